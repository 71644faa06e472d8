/*
 * Reads the fields of a carcass label by character position and words the refusals that go with
 * it. The parsers trim the code first and then count from its first character. LeEtiquetaCarcaca
 * builds on RegistroDaEtiqueta and LadoDaEtiqueta, and a field that does not read raises
 * EtiquetaInvalida. The side and piece it gives are the inputs CampoPecaLida expects.
 */
#include "screens/station/core/etiqueta_carcaca.h"

#include <QCoreApplication>

#include "platform/text/format_float.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/formato_estacao.h"

namespace quelt::station {
namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::station", texto);
}

// Accepts ASCII digits only; QChar::isDigit would also let digits of other scripts through.
bool digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

qint64 RegistroDaEtiqueta(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.size() < 14)
        throw EtiquetaInvalida(c);
    const QString id = c.mid(1, 13);
    for (QChar ch : id)
        if (!digito(ch))
            throw EtiquetaInvalida(c);
    // Thirteen digits reach at most 9999999999999, well under 2^53, so the pass through double
    // loses nothing.
    return double(id.toLongLong());
}

// Unlike LadoDaEtiqueta this does not throw: a short number gives an empty string and an
// unexpected character comes back unchanged.
QString LadoDaCaixa(const QString& numeroCaixa)
{
    const QString n = numeroCaixa.trimmed();
    if (n.size() < 15)
        return QString();
    const QChar c = n.at(14);
    return c == QLatin1Char('A') ? QStringLiteral("1") : c == QLatin1Char('B') ? QStringLiteral("2") : QString(c);
}

int LadoDaEtiqueta(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.size() < 15)
        throw EtiquetaInvalida(c);
    const QChar lado = c.at(14);
    if (lado == QLatin1Char('A'))
        return 1;
    if (lado == QLatin1Char('B'))
        return 2;
    if (!digito(lado))
        throw EtiquetaInvalida(c);
    return lado.digitValue();
}

// "R0000000012345A2" gives idRegistroAbate 12345, banda 1 and tipoPeca 2. Characters after the
// sixteenth are ignored.
EtiquetaCarcaca LeEtiquetaCarcaca(const QString& codigo)
{
    const QString c = codigo.trimmed();
    EtiquetaCarcaca e;
    e.idRegistroAbate = RegistroDaEtiqueta(c);
    e.banda = LadoDaEtiqueta(c);
    if (c.size() < 16 || !digito(c.at(15)))
        throw EtiquetaInvalida(c);
    e.tipoPeca = c.at(15).digitValue();
    return e;
}

QString CampoPecaLida(int banda, int tipoPeca)
{
    // The parsers let through digits such as side 3 or piece 0, so the range is checked here: 1
    // and 2 give "A2", while 3 and 2 give an empty string.
    if ((banda != 1 && banda != 2) || tipoPeca < 1 || tipoPeca > 3)
        return {};
    return (banda == 1 ? QStringLiteral("A") : QStringLiteral("B")) + QString::number(tipoPeca);
}

QString TextoDevolucaoEmAberto()
{
    return tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto! É "
              "necessário concluir a Devolução para efetuar a saida desta etiqueta!");
}

QString TextoRastreioDivergente(qint64 idRastreioOrigem)
{
    return tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !")
        .arg(text::FloatToStr(idRastreioOrigem, FormatoEstacao()));
}

QString TextoBloqueio(const std::optional<BloqueioLote>& b, bool dentroDePallet)
{
    if (!b)
        return tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
                  "Pallet! Verifique!");
    // The four-argument arg replaces all markers in one pass, so a "%1" inside a description is
    // left as plain text.
    return dentroDePallet
               ? tr("Operação não permitida! Existem etiquetas bloqueadas pelo Setor: %1-%2! Pelo motivo: %3-%4 dentro "
                    "deste Pallet! Verifique!")
                     .arg(b->codigoSetor, b->descricaoSetor, b->codigoMotivo, b->descricaoMotivo)
               : tr("Operação não permitida! Esse produto foi bloqueado pelo Setor: %1-%2! Pelo motivo: %3-%4! Verifique!")
                     .arg(b->codigoSetor, b->descricaoSetor, b->codigoMotivo, b->descricaoMotivo);
}

} // namespace quelt::station
