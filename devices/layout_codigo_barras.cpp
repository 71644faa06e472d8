/*
 * Finds where the box number stands in a bar code, using layouts kept in the database by code
 * length. NumeroCaixaDaEtiqueta gets the layout from DoComprimento, which queries once for each
 * length and then answers from lidos_, and has CortaCampoEtiqueta cut the digits out.
 * LocalizaParametros and ImprimeEmpresa go to the database on each call.
 */
#include "devices/layout_codigo_barras.h"

#include "devices/codigo_etiqueta.h"
#include "devices/layout_codigo_barras_queries.h"

namespace quelt::devices {

TLayoutCodigoBarras::TLayoutCodigoBarras(qint64 codigoEmpresa)
    : TLayoutCodigoBarras(codigoEmpresa, sql::Database::Shared())
{
}

TLayoutCodigoBarras::TLayoutCodigoBarras(qint64 codigoEmpresa, sql::Database& database)
    : Q_ParametoCodigoBarras(database), db_(database), codigoEmpresa_(codigoEmpresa)
{
    // The text is set once here; LocalizaParametros only changes the parameters and runs it again.
    Q_ParametoCodigoBarras.SetSQL(LayoutCodigoBarrasQueries::ParametrosCodigoBarras());
}

void TLayoutCodigoBarras::LocalizaParametros(int campo_chave, const QString& coluna_relacionada)
{
    // Closed first so that Open runs with the new values. The result stays open in
    // Q_ParametoCodigoBarras after the call.
    Q_ParametoCodigoBarras.Close();
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("campo_chave")).SetAsInteger(campo_chave);
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("coluna_relacionada")).SetAsString(coluna_relacionada);
    Q_ParametoCodigoBarras.Open();
}

const TLayoutCodigoBarras::LayoutDoComprimento& TLayoutCodigoBarras::DoComprimento(int comprimento)
{
    // A length found here is not read again, so a layout changed in the database afterwards goes
    // unnoticed for that length.
    const auto lido = lidos_.find(comprimento);
    if (lido != lidos_.end())
        return lido->second;
    // Each field the first row of its layout lines, the company's choice
    // its first row, as each was read alone before.
    sql::Query q(db_);
    // The one-row subquery X with left joins on TRUE yields exactly one row, even when a layout
    // line is missing; its columns are then null. One trip to the server thus brings both fields
    // and the company's choice.
    q.SetSQL(QStringLiteral(
        "/*LAYOUT DO COMPRIMENTO*/\n"
        "SELECT N.POSICAO AS POSICAO_NUMERO, N.QTD_DIGITOS AS DIGITOS_NUMERO,\n"
        "       F.POSICAO AS POSICAO_FABRICA, F.QTD_DIGITOS AS DIGITOS_FABRICA,\n"
        "       (SELECT E.IMPRIME_EMPRESA FROM QUELT_PCP.PARAMETRO_NUMERO_ETIQUETA E\n"
        "         WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA LIMIT 1) AS IMPRIME_EMPRESA\n"
        "  FROM (SELECT 1) X\n"
        "  LEFT JOIN LATERAL (SELECT I.POSICAO, I.QTD_DIGITOS\n"
        "                       FROM QUELT_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I\n"
        "                       JOIN QUELT_PCP.PARAMETRO_CODIGO_BARRAS P\n"
        "                         ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS\n"
        "                      WHERE P.CAMPO_CHAVE = :CAMPO_CHAVE AND I.COLUNA_RELACIONADA = 'NUMERO_CAIXA'\n"
        "                      LIMIT 1) N ON TRUE\n"
        "  LEFT JOIN LATERAL (SELECT I.POSICAO, I.QTD_DIGITOS\n"
        "                       FROM QUELT_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I\n"
        "                       JOIN QUELT_PCP.PARAMETRO_CODIGO_BARRAS P\n"
        "                         ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS\n"
        "                      WHERE P.CAMPO_CHAVE = :CAMPO_CHAVE AND I.COLUNA_RELACIONADA = 'CODIGO_FABRICA'\n"
        "                      LIMIT 1) F ON TRUE"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa_);
    q.ParamByName(QStringLiteral("CAMPO_CHAVE")).SetAsFloat(comprimento);
    q.Open();
    auto inteiro = [&q](const char* coluna) { return int(q.FieldByName(QLatin1String(coluna)).AsInteger()); };
    LayoutDoComprimento l;
    l.numeroCaixa = {inteiro("POSICAO_NUMERO"), inteiro("DIGITOS_NUMERO")};
    l.codigoFabrica = {inteiro("POSICAO_FABRICA"), inteiro("DIGITOS_FABRICA")};
    l.imprimeEmpresa = inteiro("IMPRIME_EMPRESA") == 1;
    return lidos_.emplace(comprimento, l).first->second;
}

bool TLayoutCodigoBarras::ImprimeEmpresa()
{
    sql::Query q(db_);
    q.SetSQL(LayoutCodigoBarrasQueries::ImprimeEmpresa());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa_);
    q.Open();
    // A company without a row counts as not printing its code, and so does a value other than 1.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger() == 1;
}

QString TLayoutCodigoBarras::NumeroCaixaDaEtiqueta(const QString& codigo, bool comCodigoFabrica)
{
    // The layout is chosen by the length as given, blanks included, while the cut counts in the
    // trimmed text, so codigo has to come without surrounding blanks.
    const LayoutDoComprimento& layout = DoComprimento(int(codigo.size()));
    int digitos = layout.numeroCaixa.digitos;
    // Only the count grows and the factory field's own position is not used. A number at position
    // 5 with 6 digits and a factory code of 2 gives the 8 characters from 5 to 12.
    if (comCodigoFabrica && layout.imprimeEmpresa)
        digitos += layout.codigoFabrica.digitos;
    // Tests the box number's own digits, not the sum, so factory digits alone never produce a
    // number.
    if (layout.numeroCaixa.digitos <= 0)
        return {};
    return CortaCampoEtiqueta(codigo, layout.numeroCaixa.posicao, digitos);
}

} // namespace quelt::devices
