/*
 * Delivers label bytes to one of four places, tried in this order: the thread's active
 * CapturaEtiquetas, the raw spooler queue for GENERIC, the current printer for TSPRN or PRN, and
 * otherwise a device or file. EnviarTextoPorta reports a failure by throwing AppError;
 * EnviarArquivoPorta shows the operator a message and returns a ResultadoEnvio. Both log the
 * technical detail and keep it out of the operator's text.
 */
#include "labels/printer_output.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

#include "labels/label_messages.h"
#include "platform/core/app_error.h"
#include "platform/files/private_folder.h"
#include "platform/print/device_output.h"
#include "platform/print/print_error.h"
#include "platform/print/spooler.h"

namespace quelt::labels {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

bool ehGeneric(const QString& porta)
{
    return porta.toUpper() == QLatin1String("GENERIC");
}

// The innermost capture of this thread; null lets labels go out. Being thread_local, it leaves
// other threads printing.
thread_local CapturaEtiquetas* captura = nullptr;

} // namespace

// The initializer reads captura before the body replaces it, so anterior_ holds the enclosing
// capture, which must outlive this one.
CapturaEtiquetas::CapturaEtiquetas() : anterior_(captura)
{
    captura = this;
}

CapturaEtiquetas::~CapturaEtiquetas()
{
    if (captura == this)
        captura = anterior_;
}

QString MensagemImpressoraNaoRespondeu(const QString& porta)
{
    return tr("A impressora da porta %1 não respondeu!").arg(porta);
}

bool ImprimirRaw(const QString& nomeImpressora, const QByteArray& bytes, QString* erro)
{
    try {
        print::SendRawJob(nomeImpressora, bytes);
        return true;
    } catch (const print::PrintError& e) {
        if (erro)
            *erro = e.detail();
        return false;
    }
}

void EnviarTextoPorta(const QString& texto, const QString& porta)
{
    // Checked before the capture, so a blank text does not raise Envios().
    if (texto.trimmed().isEmpty())
        return;
    if (captura) {
        // The line break is added whatever the port, though the GENERIC branch sends none: the
        // capture keeps the device form.
        captura->bytes_ += texto.toUtf8() + "\r\n";
        ++captura->envios_;
        return;
    }
    try {
        if (ehGeneric(porta)) {
            // A job the spooler refuses, or no queue for it, is a label that was not printed.
            QString erro;
            // ImprimirRaw turns the exception into false; throwing again here sends the failure
            // through the one handler below.
            if (!ImprimirRaw(QStringLiteral("Generic"), texto.toUtf8(), &erro))
                throw print::PrintError(print::PrintStage::Spooler, erro);
        } else if (porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN")) {
            print::PrintTextOnCurrentPrinter(texto);
        } else {
            print::WriteToDevice(porta, texto.toUtf8() + "\r\n");
        }
    } catch (const print::PrintError& e) {
        qWarning().noquote() << "label output to" << porta << "failed:" << e.detail();
        // Timeout is the one stage with a message of its own; every other failure reads as a
        // connection problem.
        if (e.stage() == print::PrintStage::Timeout)
            throw AppError(MensagemImpressoraNaoRespondeu(porta));
        throw AppError(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    }
}

ResultadoEnvio EnviarArquivoPorta(const QString& arquivo, const QString& porta)
{
    auto falha = [](const QString& mensagem) {
        ExibeMensagemEtiqueta(mensagem, 20, true);
        return ResultadoEnvio::Falhou;
    };
    // A file that is not there is no label to send: a failure without a
    // message (whoever made none has said why). A name that cannot even be
    // looked at (its folder refused, a link loop on the way) fails before
    // the file is opened, and the operator is told.
    struct stat st {};
    if (::lstat(QFile::encodeName(arquivo).constData(), &st) != 0) {
        // Saved at once, because later calls may overwrite errno.
        const int erro = errno;
        if (erro == ENOENT || erro == ENOTDIR)
            return ResultadoEnvio::Falhou;
        qWarning().noquote() << "label file" << arquivo << "not reached:" << QString::fromLocal8Bit(std::strerror(erro));
        return falha(tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo));
    }

    QByteArray lido;
    files::ReadStage etapa = files::ReadStage::Opened;
    QString motivo;
    const bool leituraOk = files::ReadFileNoFollow(arquivo, &lido, &etapa, &motivo);
    if (!leituraOk) {
        qWarning().noquote() << "label file" << arquivo << "not read:" << motivo;
        ExibeMensagemEtiqueta(tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(arquivo), 20, true);
    }
    QByteArray conteudo;
    conteudo.reserve(lido.size());
    // The lines "^XA" and "^XZ" become "^XA^XZ"; a file of line breaks alone ends up empty and
    // counts as NadaAEnviar.
    for (char ch : lido)
        if (ch != '\r' && ch != '\n')
            conteudo.append(ch);
    // What was read before a failure is still sent, yet the label counts as failed.
    const ResultadoEnvio sucesso = leituraOk ? ResultadoEnvio::Enviado : ResultadoEnvio::Falhou;
    if (conteudo.isEmpty())
        return leituraOk ? ResultadoEnvio::NadaAEnviar : ResultadoEnvio::Falhou;

    if (captura) {
        captura->bytes_ += conteudo + "\r\n";
        ++captura->envios_;
        return sucesso;
    }
    const QString outraFalha = tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
    if (ehGeneric(porta)) {
        QString erro;
        // The spooler gets the content without the final CR LF that the device branch and the
        // capture add.
        if (!ImprimirRaw(porta, conteudo, &erro)) {
            qWarning().noquote() << "raw job for" << porta << "failed:" << erro;
            return falha(outraFalha);
        }
        return sucesso;
    }
    if (porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN")) {
        try {
            print::PrintTextOnCurrentPrinter(QString::fromLocal8Bit(conteudo));
        } catch (const print::PrintError& e) {
            qWarning().noquote() << "printing on the current printer failed:" << e.detail();
            return falha(outraFalha);
        }
        return sucesso;
    }

    // Opening, writing and closing are tried apart so each failure has its own message; a timeout
    // at any of them gives the not-responding one.
    print::DeviceWriter writer;
    try {
        writer.Open(porta);
    } catch (const print::PrintError& e) {
        qWarning().noquote() << e.detail();
        return falha(e.stage() == print::PrintStage::Timeout ? MensagemImpressoraNaoRespondeu(porta)
                                                             : tr("Problemas ao abrir a porta %1 da impressora !").arg(porta));
    }
    // Starts from sucesso, not Enviado, so a label whose file was only partly read stays Falhou
    // even if the device takes it.
    ResultadoEnvio resultado = sucesso;
    try {
        writer.Write(conteudo + "\r\n");
    } catch (const print::PrintError& e) {
        qWarning().noquote() << e.detail();
        resultado = falha(e.stage() == print::PrintStage::Timeout ? MensagemImpressoraNaoRespondeu(porta)
                                                                  : tr("Problemas ao enviar dados para a impressora !"));
    }
    // Closing is tried even after a failed write, and a failure here turns a written label into
    // Falhou.
    try {
        writer.Close();
    } catch (const print::PrintError& e) {
        qWarning().noquote() << e.detail();
        resultado = falha(e.stage() == print::PrintStage::Timeout ? MensagemImpressoraNaoRespondeu(porta)
                                                                  : tr("Problemas ao fechar a conexão com a impressora !"));
    }
    return resultado;
}

} // namespace quelt::labels
