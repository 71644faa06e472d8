/*
 * Tells what kind of label a scanned code is and takes its fixed-position fields apart, or builds
 * and rewrites such codes. TipoDaEtiqueta looks only at the first characters; the readers then
 * check the fields. Apart from the lot-grouped reader, they do not check the kind themselves, so a
 * caller has to settle it first.
 */
#include "devices/codigo_etiqueta.h"

#include "platform/text/copy_text.h"

namespace quelt::devices {
namespace {

bool soDigitos(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int bandaDoCaracter(QChar c)
{
    if (c == QLatin1Char('A') || c == QLatin1Char('1'))
        return 1;
    if (c == QLatin1Char('B') || c == QLatin1Char('2'))
        return 2;
    return 0;
}

} // namespace

TipoEtiqueta TipoDaEtiqueta(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.startsWith(QLatin1Char('P')))
        return TipoEtiqueta::Pallet;
    if (c.startsWith(QLatin1Char('G')))
        return TipoEtiqueta::Gancheira;
    // Must come before the test for "R" alone, which would take an "RP" code for a traceability
    // label.
    if (c.startsWith(QLatin1String("OP")) || c.startsWith(QLatin1String("RP")))
        return TipoEtiqueta::LoteAgrupado;
    if (c.startsWith(QLatin1Char('R')))
        return TipoEtiqueta::Rastreabilidade;
    return TipoEtiqueta::Caixa;
}

std::optional<qint64> IdPalletDaEtiqueta(const QString& codigo)
{
    // Drops the first character whatever it is. The digit check below is still needed after
    // toLongLong, which would accept a sign.
    const QString numero = codigo.trimmed().mid(1).trimmed();
    bool cabe = false;
    const qint64 id = numero.toLongLong(&cabe);
    // Digits only, and a number that fits an id: another code is no pallet's.
    if (!soDigitos(numero) || !cabe)
        return std::nullopt;
    return id;
}

QString IdGancheiraDaEtiqueta(const QString& codigo)
{
    return text::Copia(codigo.trimmed(), 2, 15).trimmed();
}

std::optional<EtiquetaLoteAgrupado> LeEtiquetaLoteAgrupado(const QString& codigo)
{
    const QString c = codigo.trimmed();
    const QString id = text::Copia(c, 3, 9);
    const QString produto = text::Copia(c, 12, 8);
    if (TipoDaEtiqueta(c) != TipoEtiqueta::LoteAgrupado || id.size() != 9 || produto.size() != 8
        || !soDigitos(id) || !soDigitos(produto))
        return std::nullopt;
    return EtiquetaLoteAgrupado{c.left(2), id.toLongLong(), produto.toLongLong()};
}

QString MontaEtiquetaLoteAgrupado(const QString& origem, qint64 id, qint64 codigoProduto)
{
    // Id 123 and product 45 with "OP" give "OP00000012300000045". The padding never cuts, so
    // LeEtiquetaLoteAgrupado gets the same values back only if the id has at most 9 digits and the
    // product at most 8.
    return origem + QStringLiteral("%1").arg(id, 9, 10, QLatin1Char('0'))
         + QStringLiteral("%1").arg(codigoProduto, 8, 10, QLatin1Char('0'));
}

EtiquetaRastreabilidade LeEtiquetaRastreabilidade(const QString& codigo)
{
    const QString c = codigo.trimmed();
    EtiquetaRastreabilidade r;
    r.tamanhoPadrao = c.size() == 16;
    // Each field is judged on its own, so a bad id still leaves side and piece type filled in.
    // "R0000000001234A5" gives id 1234, side 1 and piece type 5.
    const QString id = text::Copia(c, 2, 13);
    r.idValido = id.size() == 13 && soDigitos(id);
    if (r.idValido)
        r.idRegistroAbate = id.toLongLong();
    if (c.size() >= 15)
        r.banda = bandaDoCaracter(c[14]);
    if (c.size() >= 16 && c[15] >= QLatin1Char('0') && c[15] <= QLatin1Char('9'))
        r.tipoPeca = c[15].digitValue();
    return r;
}

QString ReescreveEtiquetaRastreabilidade(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.size() < 15)
        return c;
    const int banda = bandaDoCaracter(c[14]);
    if (banda == 0)
        return c;
    // Anything after character 16 is dropped; a code of 15 characters stays at 15.
    return c.left(14) + QString::number(banda) + c.mid(15, 1);
}

QString CortaCampoEtiqueta(const QString& codigo, int posicao, int quantidade)
{
    return text::Copia(codigo.trimmed(), posicao, quantidade);
}

} // namespace quelt::devices
