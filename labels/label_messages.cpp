/*
 * Takes operator messages to the function installed to show them, or to the log when there is
 * none. A message goes first to the innermost active MensagensAdiadas of the calling thread;
 * without one, the installed function is called on the application's thread. That function is
 * shared by all threads under a mutex, while the chain of active keepers is separate for each
 * thread.
 */
#include "labels/label_messages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtDebug>
#include <mutex>
#include <utility>

#include "platform/core/app_error.h"
#include "platform/sql/sql_error.h"

namespace quelt::labels {
namespace {

std::mutex exibidorMutex;
ExibidorMensagemEtiqueta& exibidor()
{
    static ExibidorMensagemEtiqueta e;
    return e;
}

thread_local MensagensAdiadas* adiadas = nullptr;

} // namespace

// Keepers nest: each remembers the one before it, so they must end in reverse order of creation,
// on the same thread.
MensagensAdiadas::MensagensAdiadas() : anterior_(adiadas)
{
    adiadas = this;
}

MensagensAdiadas::~MensagensAdiadas()
{
    if (adiadas == this)
        adiadas = anterior_;
}

void MensagensAdiadas::Exibir()
{
    // Unlinked first, or ExibeMensagemEtiqueta would put each message back into this list. An
    // outer keeper, if there is one, receives them instead.
    if (adiadas == this)
        adiadas = anterior_;
    const QList<Mensagem> mensagens = std::exchange(mensagens_, {});
    for (const Mensagem& m : mensagens)
        ExibeMensagemEtiqueta(m.texto, m.tamanhoFonte, m.somErro);
}

QStringList MensagensAdiadas::Textos() const
{
    QStringList textos;
    for (const Mensagem& m : mensagens_)
        textos << m.texto;
    return textos;
}

void DefinirExibidorMensagens(ExibidorMensagemEtiqueta e)
{
    std::lock_guard lock(exibidorMutex);
    exibidor() = std::move(e);
}

void ExibeMensagemEtiqueta(const QString& texto, int tamanhoFonte, bool somErro)
{
    if (adiadas) {
        adiadas->mensagens_.append({texto, tamanhoFonte, somErro});
        return;
    }
    ExibidorMensagemEtiqueta show;
    {
        // Copied out so that the lock is not held while the operator reads, which would block
        // DefinirExibidorMensagens.
        std::lock_guard lock(exibidorMutex);
        show = exibidor();
    }
    if (!show) {
        qWarning().noquote() << "label message:" << texto;
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the caller's own thread would never return, so there the function
    // is called directly.
    if (!app || QThread::currentThread() == app->thread()) {
        show(texto, tamanhoFonte, somErro);
        return;
    }
    // The caller waits here, so the captured references stay valid.
    QMetaObject::invokeMethod(
        app, [&] { show(texto, tamanhoFonte, somErro); }, Qt::BlockingQueuedConnection);
}

QString MensagemEtiquetaSemDados(const QString& idLayout, const QStringList& parametros)
{
    return QCoreApplication::translate("Etiqueta", "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
               .arg(idLayout)
           + parametros.join(QLatin1Char('\n')) + (parametros.isEmpty() ? QString() : QStringLiteral("\n"))
           + QCoreApplication::translate("Etiqueta", "Total parametros: ") + QString::number(parametros.size());
}

QString TextoDoErro(const std::exception& e)
{
    if (auto* a = dynamic_cast<const AppError*>(&e))
        return a->message();
    if (auto* s = dynamic_cast<const sql::SqlError*>(&e))
        return s->message();
    return QString::fromUtf8(e.what());
}

} // namespace quelt::labels
