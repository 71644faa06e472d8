#pragma once

#include <QByteArray>
#include <QString>

namespace quelt::labels {

// What sending a label file did.
enum class ResultadoEnvio {
    Enviado,      // the content reached the destination
    NadaAEnviar,  // the file was empty: nothing to send
    Falhou,       // missing file, read, open, write, close, spooler or deadline problem
};

// Sends one label text to a destination: "GENERIC" (any case) a raw spooler
// job to a queue whose name contains "Generic", "TSPRN" or "PRN" the current
// printer (as for a label file),
// anything else a device or file (the text in UTF-8 and CR LF). A blank
// text sends nothing. Failures throw AppError: "Problemas ao abrir conexão
// com a porta <porta> da impressora !", or, when the device did not take the
// label before the write deadline, "A impressora da porta <porta> não
// respondeu!".
void EnviarTextoPorta(const QString& texto, const QString& porta);

// Sends a label file's content (its lines joined with nothing between them)
// to a destination, showing the operator every problem (font 20, error
// sound). The file is read without following a link.
ResultadoEnvio EnviarArquivoPorta(const QString& arquivo, const QString& porta);

// A raw job to the first installed printer whose name contains
// nomeImpressora. False when no queue matches or the spooler could not be
// reached or refused the job; the reason goes to *erro.
bool ImprimirRaw(const QString& nomeImpressora, const QByteArray& bytes, QString* erro = nullptr);

// The operator's text for a destination that did not take the data in time.
QString MensagemImpressoraNaoRespondeu(const QString& porta);

// While one lives, the labels this thread would send (EnviarTextoPorta,
// EnviarArquivoPorta) are kept here instead, as the bytes a device or file
// destination would get, and nothing reaches a printer: a preview composes
// a label exactly as it is printed. Captures nest (the innermost keeps).
class CapturaEtiquetas {
public:
    CapturaEtiquetas();
    ~CapturaEtiquetas();
    CapturaEtiquetas(const CapturaEtiquetas&) = delete;
    CapturaEtiquetas& operator=(const CapturaEtiquetas&) = delete;

    const QByteArray& Bytes() const { return bytes_; }
    int Envios() const { return envios_; }

private:
    friend void EnviarTextoPorta(const QString&, const QString&);
    friend ResultadoEnvio EnviarArquivoPorta(const QString&, const QString&);
    QByteArray bytes_;
    int envios_ = 0;
    CapturaEtiquetas* anterior_;
};

} // namespace quelt::labels
