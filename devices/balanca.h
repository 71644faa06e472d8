#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace quelt::devices {

// The generic scale routine: turns one string received from a scale into a
// weight and a stable flag. It keeps the previous reading, so it can count
// repeated equal readings and fall back to the last good weight when a
// string is unusable. No I/O, nothing shown, never throws.
//
// Field names follow the terminal configuration they are copied from; the
// caller sets the configuration fields and reads FPeso / FPesoEstavel.
class TBalanca {
public:
    TBalanca() = default;

    // Configuration (set by the caller).
    qint16 FPosicaoCaracterEstabilizacao = 0;  // 1-based, in the raw string
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;             // 1-based, in the string without CR/LF
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;   // 1 character, 0 counting, other never
    qint16 FQuantidadeVerificacoesPeso = 0;

    // History and results (kept by the decoder).
    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;

    bool FUtilizaProtocoloPrt1 = false;  // every standard reading is stable
    qint16 FProtocoloCapturaPeso = 0;    // 2 = bracketed protocol ([12.345], [U12.345])
    QString FStringSerial;               // accumulator of geraStringLeitura
    int FCaracterInicioString = 0;
    qint16 FTamanhoBuffer = 0;           // expected string length, 0 = any
    qint16 FFormaEnvioPeso = 0;          // 1 = strings carry a weighing sequence number
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;

    int QuantidadeVezesPesoVerificado = 0;
    int QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;

    // Decodes one string (a null variant is empty text).
    void processarString(const QVariant& stringBalanca);
    void processarString(const QString& stringBalanca);

    // Appends raw characters and returns the next complete frame (the
    // characters after the start character), or empty text.
    QString geraStringLeitura(const QString& str);

    // Longest text the accumulator keeps while waiting for a frame.
    static constexpr int TamanhoMaximoAcumulado = 200;

private:
    void restauraLeituraAnterior();
    bool leSequenciaPesagem(const QString& s, double& numero);
    bool passaPreChecagemProtocolo2(const QString& s) const;
    double leituraProtocolo2(const QString& s);
    void decodificaPadrao(const QString& s);
};

// Reads a fixed-position weight field the way the scale routine does: the
// position counts in the text without CR and LF; the field may hold
// digits, surrounding blanks, at most one "," and two "."; the value is
// divided by 10^decimals. Returns false when the field is not a number.
bool LeCampoPeso(QStringView texto, int posicao, int tamanho, int decimais, double& valor);

} // namespace quelt::devices
