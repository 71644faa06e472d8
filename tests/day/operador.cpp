#include "tests/day/operador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include <gtest/gtest.h>

namespace quelt::test {

Operador::Operador()
{
    vigia_.setInterval(30);
    connect(&vigia_, &QTimer::timeout, this, &Operador::vigia);
    vigia_.start();
}

void Operador::passo(const QString& nome)
{
    trilha_ << nome;
    std::fprintf(stderr, "day: %s\n", nome.toUtf8().constData());
}

void Operador::espera(const QString& janelaOuTexto, Acao acao)
{
    esperados_.push_back({janelaOuTexto, std::move(acao)});
}

QString Operador::textoDe(QWidget& janela)
{
    if (auto* box = qobject_cast<QMessageBox*>(&janela))
        return box->text();
    if (auto* input = qobject_cast<QInputDialog*>(&janela))
        return input->labelText();
    const QVariant texto = janela.property("messageText");
    if (texto.isValid())
        return texto.toString();
    return janela.windowTitle();
}

// Runs on its own timer inside whatever modal loop is running. The answer
// itself runs from a single-shot timer of its own, so this watch keeps
// going (Qt never re-enters a timer's handler) while the answer works in a
// window that opens others.
void Operador::vigia()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    for (const QPointer<QWidget>& j : atendidos_)
        if (j == modal)
            return;
    atendidos_.removeAll(nullptr);
    atendidos_ << modal;
    const QString texto = textoDe(*modal);
    mostrados_ << modal->objectName() + QStringLiteral(": ") + texto;
    std::fprintf(stderr, "day:   shown %s: %s\n", modal->objectName().toUtf8().constData(), texto.toUtf8().constData());
    if (!esperados_.empty()) {
        const Esperado& proximo = esperados_.front();
        if (modal->objectName() == proximo.quem || texto.contains(proximo.quem)) {
            Acao acao = proximo.acao;
            esperados_.pop_front();
            QPointer<QWidget> janela(modal);
            QTimer::singleShot(0, this, [janela, acao] {
                if (janela)
                    acao(*janela);
            });
            return;
        }
    }
    inesperados_ << modal->objectName() + QStringLiteral(": ") + texto;
    ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString() << ": " << texto.toStdString()
                  << (esperados_.empty() ? std::string() : " (expected " + esperados_.front().quem.toStdString() + ")");
    QPointer<QWidget> janela(modal);
    QTimer::singleShot(0, this, [janela] {
        if (auto* d = qobject_cast<QDialog*>(janela.data()))
            d->reject();
        else if (janela)
            janela->close();
    });
}

QWidget* Operador::janela(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

QWidget* Operador::controleQualquer(QWidget* janela, const QString& nome)
{
    QWidget* w = janela ? janela->findChild<QWidget*>(nome) : nullptr;
    if (!w)
        ADD_FAILURE() << "no control " << nome.toStdString() << " in "
                      << (janela ? janela->objectName().toStdString() : std::string("(no window)"));
    return w;
}

bool Operador::esperaAte(const std::function<bool()>& condicao, const QString& oQue, int ms)
{
    return esperaAte(condicao, [&oQue] { return oQue; }, ms);
}

// Waits in an event loop of its own, as the operator's terminal idles:
// unlike QTest::qWaitFor, which only polls, the loop blocks between events,
// so the module sees the application idle (its stop detection counts from
// there).
bool Operador::esperaAte(const std::function<bool()>& condicao, const std::function<QString()>& descreve, int ms)
{
    bool cumprida = condicao();
    if (!cumprida) {
        QEventLoop loop;
        QTimer sonda;
        sonda.setInterval(20);
        connect(&sonda, &QTimer::timeout, &loop, [&] {
            if (condicao()) {
                cumprida = true;
                loop.quit();
            }
        });
        QTimer prazo;
        prazo.setSingleShot(true);
        connect(&prazo, &QTimer::timeout, &loop, &QEventLoop::quit);
        sonda.start();
        prazo.start(ms);
        loop.exec();
    }
    if (cumprida)
        return true;
    const QString oQue = descreve();
    // Also on the step trace's stream, in its place among the steps.
    std::fprintf(stderr, "day:   waited in vain for: %s\n", oQue.toUtf8().constData());
    ADD_FAILURE() << "waited in vain for: " << oQue.toStdString();
    return false;
}

void Operador::clica(QWidget* w)
{
    if (!w)
        return;
    // A radio button or check box laid out wider than its text takes a
    // click on its indicator or text only, as the operator aims it.
    const bool opcao = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, opcao ? QPoint(8, w->height() / 2) : w->rect().center());
}

void Operador::tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods)
{
    if (w)
        QTest::keyClick(w, Qt::Key(tecla), mods);
}

void Operador::digita(QWidget* w, const QString& texto)
{
    if (w)
        QTest::keyClicks(w, texto);
}

Operador::Acao Operador::responde(int botaoPadrao)
{
    return [botaoPadrao](QWidget& janela) {
        auto* box = qobject_cast<QMessageBox*>(&janela);
        QAbstractButton* botao = box ? box->button(QMessageBox::StandardButton(botaoPadrao)) : nullptr;
        if (!botao) {
            ADD_FAILURE() << "no such button in " << janela.objectName().toStdString();
            if (auto* d = qobject_cast<QDialog*>(&janela))
                d->reject();
            return;
        }
        clica(botao);
    };
}

Operador::Acao Operador::enter()
{
    return [](QWidget& janela) {
        QWidget* foco = janela.focusWidget() ? janela.focusWidget() : &janela;
        tecla(foco, Qt::Key_Return);
    };
}

} // namespace quelt::test
