#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class QMessageBox;

namespace quelt::test {

// An operator at the terminal of a module loaded as the host loads it:
// finds windows and controls by their names, clicks and types as a person
// would (real mouse and key events, which the stop control counts as
// activity), and answers the module's modal windows.
//
// Every modal window opens a loop of its own inside the call that showed
// it, so a modal window is answered from a timer that watches
// QApplication::activeModalWidget(): the test says beforehand which window
// it expects next and what to do there; every text shown is recorded, and a
// window nobody expected is recorded as such and closed.
class Operador : public QObject {
public:
    using Acao = std::function<void(QWidget&)>;

    Operador();

    // The step the day is in, for the trace printed on a failure.
    void passo(const QString& nome);
    const QStringList& trilha() const { return trilha_; }

    // The next modal window: its objectName, or a piece of its text.
    void espera(const QString& janelaOuTexto, Acao acao);
    // Everything modal shown so far ("objectName: text").
    const QStringList& mostrados() const { return mostrados_; }
    // Modal windows nobody expected.
    const QStringList& inesperados() const { return inesperados_; }
    bool todosAtendidos() const { return esperados_.empty(); }

    // A visible top-level window by its objectName.
    static QWidget* janela(const QString& nome);
    // A control of that window by its objectName; fails the test when absent.
    template <typename W = QWidget>
    static W* controle(QWidget* janela, const QString& nome)
    {
        return qobject_cast<W*>(controleQualquer(janela, nome));
    }
    static QWidget* controleQualquer(QWidget* janela, const QString& nome);

    // Waits, handling events, until the condition holds (false after the
    // deadline, with the test failed and told what was awaited).
    bool esperaAte(const std::function<bool()>& condicao, const QString& oQue, int ms = 90'000);

    static void clica(QWidget* w);
    static void tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void digita(QWidget* w, const QString& texto);

    // Ready-made answers.
    static Acao responde(int botaoPadrao);  // a QMessageBox's standard button
    static Acao enter();                    // the default button of a message screen
    // The text a modal window shows.
    static QString textoDe(QWidget& janela);

private:
    struct Esperado {
        QString quem;
        Acao acao;
    };
    void vigia();

    QTimer vigia_;
    std::deque<Esperado> esperados_;
    QList<QPointer<QWidget>> atendidos_;
    QStringList trilha_;
    QStringList mostrados_;
    QStringList inesperados_;
};

} // namespace quelt::test
