/*
 * Turns the text a scale sends into a weight and a stable flag, in two independent steps.
 * geraStringLeitura collects raw characters in FStringSerial and cuts one frame out of them.
 * processarString decodes one string: it checks the length, then the weighing sequence number,
 * then hands over to leituraProtocolo2 or decodificaPadrao. Both decoders compare the new weight
 * with FPesoAnterior and count repeats, so strings must come in the order the scale sent them,
 * with the configuration fields set beforehand.
 */
#include "devices/balanca.h"

#include "platform/text/copy_text.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace quelt::devices {
namespace {

QString semQuebras(QString s)
{
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// Only the first occurrence goes; a second one stays in the text for a later check to reject.
void removePrimeiro(QString& s, QChar c)
{
    const qsizetype i = s.indexOf(c);
    if (i >= 0)
        s.remove(i, 1);
}

// A decimal number with "." as separator, blanks around it allowed, an
// optional sign; nothing else.
bool converteDecimal(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    bool digito = false;
    bool separador = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digito = true;
        else if (c == QLatin1Char('.') && !separador)
            separador = true;
        else
            return false;
    }
    if (!digito)
        return false;
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok && std::isfinite(valor);
}

// The characters of the text from the 1-based `inicio`, `quantidade` of
// them (cut short at the end), counted as if every CR and LF had been
// removed; a start below 1 counts as 1.
QVarLengthArray<QChar, 32> campoSemQuebras(QStringView texto, int inicio, int quantidade)
{
    QVarLengthArray<QChar, 32> campo;
    if (inicio < 1)
        inicio = 1;
    // The loop compares the size only after appending, so a count of 0 would never match and would
    // take the whole rest of the text.
    if (quantidade <= 0)
        return campo;
    qsizetype posicao = 0;
    for (QChar c : texto) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        // The position advances only on kept characters: "1\r2345" with start 2 and count 3 gives
        // "234".
        if (posicao >= inicio - 1) {
            campo.append(c);
            if (campo.size() == quantidade)
                break;
        }
        ++posicao;
    }
    return campo;
}

// Validates and converts a weight-like field: the first "," and the first
// "." are deleted; what is left may hold digits, blanks around them and one
// more "." (the decimal point), nothing else.
bool converteCampoNumerico(QStringView campo, double& valor)
{
    // Both separators go wherever they stand, and LeCampoPeso puts the point back: "1.234,50"
    // becomes 123450, divided by 100 for two decimals. An absent separator gives -1, which matches
    // no index. A minus sign is refused below.
    const qsizetype virgula = campo.indexOf(QLatin1Char(','));
    const qsizetype ponto = campo.indexOf(QLatin1Char('.'));
    QVarLengthArray<char, 32> texto;
    bool separador = false;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        if (i == virgula || i == ponto)
            continue;
        const char16_t c = campo[i].unicode();
        if ((c >= u'0' && c <= u'9') || c == u' ') {
            texto.append(char(c));
        } else if (c == u'.' && !separador) {
            separador = true;
            texto.append('.');
        } else {
            return false;
        }
    }
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == ' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == ' ')
        --fim;
    bool digito = false;
    for (qsizetype i = inicio; i < fim; ++i) {
        if (texto[i] == ' ')
            return false;  // blanks between digits
        digito = digito || texto[i] != '.';
    }
    if (!digito)
        return false;
    const char* const primeiro = texto.data() + inicio;
    const char* const ultimo = texto.data() + fim;
    // from_chars skips no leading blanks, hence the trimming by hand; ending at ultimo proves that
    // the whole field was read.
    const auto lido = std::from_chars(primeiro, ultimo, valor);
    return lido.ec == std::errc() && lido.ptr == ultimo && std::isfinite(valor);
}

} // namespace

bool LeCampoPeso(QStringView texto, int posicao, int tamanho, int decimais, double& valor)
{
    const QVarLengthArray<QChar, 32> campo = campoSemQuebras(texto, posicao, tamanho);
    double bruto = 0;
    if (!converteCampoNumerico(QStringView(campo.data(), campo.size()), bruto))
        return false;
    valor = bruto / std::pow(10.0, decimais);
    return std::isfinite(valor);
}

void TBalanca::processarString(const QVariant& stringBalanca)
{
    processarString(stringBalanca.isNull() ? QString() : stringBalanca.toString());
}

// Puts back the weight and flag saved last when a string can't be used. The repeat counters are
// left alone, so a run of equal readings is not broken here.
void TBalanca::restauraLeituraAnterior()
{
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

// Ends the sequence number at the first blank after its start and moves FPosicaoInicioPeso just
// behind that blank, overwriting the configured value. With start 1 and "12 00500" the length is
// 3, blank included, numero is 12 and the weight begins at 4.
bool TBalanca::leSequenciaPesagem(const QString& s, double& numero)
{
    const QString t = semQuebras(s);
    const QString resto = text::Copia(t, FPosicaoInicioIndicadorPesagem, t.size());
    FTamanhoIndicadorPesagem = qint16(resto.indexOf(QLatin1Char(' ')) + 1);
    FPosicaoInicioPeso = qint16(FPosicaoInicioIndicadorPesagem + FTamanhoIndicadorPesagem);
    return converteCampoNumerico(text::Copia(t, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem), numero);
}

// Accepts at most one "[", one "]", one "." and one "U", the "U" only as first character once the
// brackets are gone.
bool TBalanca::passaPreChecagemProtocolo2(const QString& s) const
{
    QString c = s;
    removePrimeiro(c, QLatin1Char('['));
    removePrimeiro(c, QLatin1Char(']'));
    if (c.contains(QLatin1Char('[')) || c.contains(QLatin1Char(']')))
        return false;
    removePrimeiro(c, QLatin1Char('.'));
    if (c.contains(QLatin1Char('.')))
        return false;
    if (c.indexOf(QLatin1Char('U'), 1) >= 0)  // a "U" anywhere but first
        return false;
    removePrimeiro(c, QLatin1Char('U'));
    return !c.contains(QLatin1Char('U'));
}

double TBalanca::leituraProtocolo2(const QString& s)
{
    QString t = semQuebras(s);
    removePrimeiro(t, QLatin1Char('['));
    removePrimeiro(t, QLatin1Char(']'));
    // Without its brackets, a stable reading begins with a digit or a minus sign; a leading "U"
    // leaves the flag false. The counting rules below can only clear the flag, not set it.
    FPesoEstavel = !t.isEmpty() && (t[0] == QLatin1Char('-') || (t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')));
    if (t.startsWith(QLatin1Char('U')))
        t.remove(0, 1);
    double valor = 0;
    if (!converteDecimal(t, valor))
        return FPesoAnterior;
    if (valor == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    // FPeso still holds the weight from before this string, as the caller assigns the returned one
    // afterwards. processarString goes back to this saved weight while the new one is unconfirmed.
    FPesoAnterior = FPeso;
    return valor;
}

void TBalanca::decodificaPadrao(const QString& s)
{
    double valor = 0;
    FPeso = LeCampoPeso(s, FPosicaoInicioPeso, FTamanhoPeso, FCasasDecimaisPeso, valor) ? valor : FPesoAnterior;
    if (FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;

    // The stability character is counted in the string as received.
    const int posicaoEstab = std::max<int>(FPosicaoCaracterEstabilizacao, 1);
    const QStringView caracter = posicaoEstab <= s.size() ? QStringView(s).sliced(posicaoEstab - 1, 1) : QStringView();
    // The first matching rule decides, then the two checks below override it in order,
    // FUtilizaProtocoloPrt1 last. When counting with three checks, the first string of a new
    // weight sets the counter to 0 and the fourth equal one brings it to 3, which is stable.
    if (FFormaEnvioPeso == 1)
        FPesoEstavel = true;
    else if (FUtilizaEstabilizacaoBalanca == 1 && caracter == FCaracterPesoEstavel)
        FPesoEstavel = true;
    else if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso)
        FPesoEstavel = true;
    else
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true;

    // Saved only now, because the comparison above needs the weight of the string before.
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
}

void TBalanca::processarString(const QString& stringBalanca)
{
    FStringProcessada = false;
    QString s = stringBalanca;

    if (FTamanhoBuffer > 0) {
        // A short string is dropped whole and leaves FStringProcessada false; a long one only
        // loses its tail.
        if (s.size() < FTamanhoBuffer) {
            restauraLeituraAnterior();
            return;
        }
        s.truncate(FTamanhoBuffer);
    }

    if (FFormaEnvioPeso == 1) {
        double sequencia = vSeqPesagemAnterior;
        // Needed even while the number stays the same, because it also sets the position
        // decodificaPadrao reads the weight from. An unreadable number counts as no new weighing.
        if (!leSequenciaPesagem(s, sequencia))
            sequencia = vSeqPesagemAnterior;
        if (sequencia != vSeqPesagemAnterior) {
            // A new weighing has begun: one stable zero, then its weight.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = sequencia;
            return;
        }
    }

    if (FProtocoloCapturaPeso == 2) {
        if (!passaPreChecagemProtocolo2(s)) {
            restauraLeituraAnterior();
            return;
        }
        FStringProcessada = true;
    }

    try {
        if (FProtocoloCapturaPeso == 2) {
            FPeso = leituraProtocolo2(s);
            // A value is published only after three equal readings in a row.
            if (FPeso == FPesoAnteriorChecagem)
                ++QuantidadeChecagemPeso;
            else
                QuantidadeChecagemPeso = 0;
            FPesoAnteriorChecagem = FPeso;
            // The first reading of a new weight sets the counter to 0 and the third equal one
            // brings it to 2, so 12.345 sent three times shows on the third string.
            if (QuantidadeChecagemPeso >= 2) {
                FStringProcessada = true;
            } else {
                FPeso = FPesoAnterior;
                FPesoEstavelAnterior = FPesoEstavel;
                FStringProcessada = false;
            }
        } else {
            decodificaPadrao(s);
            FStringProcessada = true;
        }
    } catch (const std::exception&) {
        restauraLeituraAnterior();
    } catch (...) {
        restauraLeituraAnterior();
    }
}

QString TBalanca::geraStringLeitura(const QString& str)
{
    try {
        const int n = FTamanhoBuffer > 0 ? FTamanhoBuffer : 25;
        FStringSerial += str;
        if (FStringSerial.size() < n)
            return {};
        QString quadro;
        qsizetype inicio = -1;
        for (qsizetype i = 0; i < FStringSerial.size(); ++i) {
            if (FStringSerial[i].unicode() == FCaracterInicioString) {
                inicio = i;
                break;
            }
        }
        if (inicio >= 0) {
            // A frame is the n characters after the start character. With n 5 and "#" as start,
            // "xx#12345#1" returns "12345" and keeps "#1" for a later call; one call returns at
            // most one frame.
            if (FStringSerial.size() - inicio - 1 >= n) {
                quadro = FStringSerial.mid(inicio + 1, n);
                FStringSerial.remove(0, inicio + 1 + n);
            } else {
                // The start character stays at the front so that later calls can complete its
                // frame.
                FStringSerial.remove(0, inicio);
            }
        }
        // Nothing grows without limit, whether a start character came or not.
        if (FStringSerial.size() > TamanhoMaximoAcumulado)
            FStringSerial = FStringSerial.right(TamanhoMaximoAcumulado);
        return quadro;
    } catch (...) {
        FStringSerial.clear();
        return {};
    }
}

} // namespace quelt::devices
