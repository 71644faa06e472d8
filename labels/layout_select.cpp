/*
 * Builds the SQL statement that makes the database render a field layout as text. Adiciona is
 * called once per field, in print order, and stores the expression MontaCampoLayout makes from the
 * field's kind, its column's type, its mask and its padding or trimming. Comando or ComandoSobre
 * then joins the stored items over the data query, so they come after the last Adiciona. Nothing
 * here runs SQL; a field that cannot be rendered either yields no item or throws AppError.
 */
#include "labels/layout_select.h"

#include <QCoreApplication>

#include "platform/core/app_error.h"

namespace quelt::labels {

using sql::FieldKind;

// Nenhum means the field is dropped from the select list without an error. A time of day arrives
// with the DateTime kind, so only its type OID tells it from a date or timestamp.
TipoColuna TipoDaColuna(const ColunaDados& coluna)
{
    constexpr unsigned kTime = 1083, kTimeTz = 1266;  // no to_char for a time of day
    switch (coluna.kind) {
    case FieldKind::Integer:
    case FieldKind::Float:
    case FieldKind::Numeric:
        return TipoColuna::Numero;
    case FieldKind::DateTime:
        return coluna.typeOid == kTime || coluna.typeOid == kTimeTz ? TipoColuna::Nenhum : TipoColuna::Data;
    case FieldKind::Text:
        return TipoColuna::Texto;
    default:
        return TipoColuna::Nenhum;
    }
}

// Walks the mask once, with a quote toggling between mask and text. For example 999G990D00" kg"
// gives the mask 999,990.00"\x01", both flags set and " kg" as the only stored text.
MascaraNumero MascaraNumeroPostgres(const QString& formato)
{
    MascaraNumero m;
    m.mascara.reserve(formato.size());
    QString texto;
    bool quoted = false;
    for (QChar c : formato) {
        if (c == QLatin1Char('"')) {
            if (quoted) {
                m.textos << texto;
                texto.clear();
                // The text was appended just before, so size() is its number counted from 1;
                // numero() relies on this when it looks for i + 1. The quotes stay so that to_char
                // copies the placeholder as it is.
                m.mascara += QLatin1Char('"') + QChar(char16_t(m.textos.size())) + QLatin1Char('"');
            }
            quoted = !quoted;
        } else if (quoted) {
            texto += c;
        } else if (c == QLatin1Char('D') || c == QLatin1Char('d')) {
            m.decimalLocal = true;
            m.mascara += QLatin1Char('.');
        } else if (c == QLatin1Char('G') || c == QLatin1Char('g')) {
            m.grupoLocal = true;
            m.mascara += QLatin1Char(',');
        } else {
            m.mascara += c;
        }
    }
    if (quoted)  // an unclosed quote: its text stays text
        m.mascara += QLatin1Char('"') + texto;
    return m;
}

MontadorSelectLayout::MontadorSelectLayout(std::vector<ColunaDados> colunas, Quoter quoteIdentifier,
                                           Quoter quoteLiteral, OpcoesLayout opcoes)
    : colunas_(std::move(colunas)), ident_(std::move(quoteIdentifier)), literal_(std::move(quoteLiteral)),
      opcoes_(opcoes)
{
}

const ColunaDados* MontadorSelectLayout::coluna(const QString& nome) const
{
    // The name as the server spells it first; otherwise a name written in
    // another letter case (layouts store names in upper case, PostgreSQL
    // folds unquoted names to lower case) when it matches one column only.
    for (const ColunaDados& c : colunas_)
        if (c.nome == nome)
            return &c;
    // Two columns that differ only in letter case make the name ambiguous; the result is then
    // null, which MontaCampoLayout reports as a column not found.
    const ColunaDados* found = nullptr;
    for (const ColunaDados& c : colunas_)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) {
            if (found)
                return nullptr;
            found = &c;
        }
    return found;
}

// Wraps the column from the inside out: TO_CHAR, then the separator swap, then the quoted texts.
// With the mask 999G990D00, 1234.5 becomes "   1,234.50" and then "   1.234,50".
QString MontadorSelectLayout::numero(const QString& col, const QString& formato) const
{
    const MascaraNumero m = MascaraNumeroPostgres(formato);
    QString expr = QStringLiteral("TO_CHAR(%1, %2)").arg(col, literal_(m.mascara));
    QString de, para;
    if (m.decimalLocal) {
        de += QLatin1Char('.');
        para += QLatin1Char(',');
    }
    if (m.grupoLocal) {
        de += QLatin1Char(',');
        para += QLatin1Char('.');
    }
    // TRANSLATE exchanges both characters in a single pass. Two REPLACE calls in a row would turn
    // the separators changed by the first back again with the second.
    if (!de.isEmpty())
        expr = QStringLiteral("TRANSLATE(%1, '%2', '%3')").arg(expr, de, para);
    for (int i = 0; i < m.textos.size(); ++i)
        expr = QStringLiteral("REPLACE(%1, %2, %3)")
                   .arg(expr, literal_(QString(QChar(char16_t(i + 1)))), literal_(m.textos[i]));
    return expr;
}

QString MontadorSelectLayout::MontaCampoLayout(const CampoLayout& campo)
{
    const QString tipo = campo.tipo.trimmed().toUpper();
    const bool unicode = opcoes_.camposUnicode && tipo == QLatin1String("U");
    const bool doDados = tipo == QLatin1String("V") || unicode;
    // Both the caller's option and the field's own flag are needed; without the option a flagged
    // field is padded or left as it is.
    const bool trim = opcoes_.eliminaEspacoVazio && campo.eliminaEspacoVazio;
    // A field of record 3 is named X3, or X3UNICODE when it holds Unicode text, so fields with the
    // same ordemRegistro share a name.
    const QString alias = QStringLiteral(" AS X%1%2").arg(QString::number(campo.ordemRegistro),
                                                            unicode ? QStringLiteral("UNICODE") : QString());
    // Set before the column is looked up, so it stays true even when the column's type gives no
    // expression.
    if (unicode)
        unicode_ = true;

    QString valor;  // the field's text before padding or trimming
    if (!doDados) {
        valor = literal_(campo.conteudo);
    } else {
        const ColunaDados* c = coluna(campo.conteudo);
        if (!c)
            throw AppError(QCoreApplication::translate("Etiqueta", "Campo '%1' não encontrado no SQL do layout.")
                               .arg(campo.conteudo));
        const QString col = ident_(c->nome);
        switch (TipoDaColuna(*c)) {
        case TipoColuna::Nenhum:
            return {};
        case TipoColuna::Numero:
            valor = numero(col, campo.formato);
            // A fixed number is trimmed of to_char's sign blank before padding.
            if (campo.fixo && !trim)
                valor = QStringLiteral("TRIM(%1)").arg(valor);
            break;
        case TipoColuna::Data:
            valor = QStringLiteral("TO_CHAR(%1, %2)").arg(col, literal_(campo.formato));
            break;
        case TipoColuna::Texto:
            valor = col;
            break;
        }
    }
    // Trimming wins over the fixed width: a trimmed field needs no tamanho, even in a fixed
    // record.
    if (trim)
        return QStringLiteral(" TRIM(%1)%2").arg(valor, alias);
    // RPAD also cuts: with a width of 4, "AB" becomes "AB  " and "ABCDEF" becomes "ABCD". Hence a
    // missing width is an error, not a default.
    if (campo.fixo) {
        bool ok = false;
        const int largura = campo.tamanho.toInt(&ok);
        if (!ok || campo.tamanho.isNull())
            throw AppError(QCoreApplication::translate("Etiqueta", "Campo '%1' de registro fixo sem tamanho.")
                               .arg(campo.nome.isEmpty() ? campo.conteudo : campo.nome));
        // One substitution for all three: a constant's text may hold "%2".
        return QStringLiteral(" RPAD(%1, %2)%3").arg(valor, QString::number(largura), alias);
    }
    return QStringLiteral(" %1%2").arg(valor, alias);
}

void MontadorSelectLayout::Adiciona(const CampoLayout& campo)
{
    const QString item = MontaCampoLayout(campo);
    if (!item.trimmed().isEmpty())
        itens_ << item;
}

QString MontadorSelectLayout::Comando(const QString& sqlDados) const
{
    QString dados = sqlDados.trimmed();
    // A semicolon would end the statement inside the parentheses. Each pass removes one and trims
    // again, so "SELECT 1 ; ;" ends as "SELECT 1".
    while (dados.endsWith(QLatin1Char(';')))
        dados = dados.chopped(1).trimmed();
    // Line breaks around the data query keep a trailing comment in it from
    // swallowing the closing parenthesis; PostgreSQL wants the alias.
    return ComandoSobre(QStringLiteral("(\n%1\n) DADOS_LAYOUT").arg(dados));
}

QString MontadorSelectLayout::ComandoSobre(const QString& origem) const
{
    const QString from = QStringLiteral("\n   FROM ") + origem;
    // With no usable field the statement stays valid and still returns one null per data row.
    if (itens_.isEmpty())
        return QStringLiteral("SELECT NULL LINHA") + from;
    // Each item starts with its own blank, put there by MontaCampoLayout, which is why SELECT is
    // joined without one.
    return QStringLiteral("SELECT") + itens_.join(QStringLiteral(",\n")) + from;
}

} // namespace quelt::labels
