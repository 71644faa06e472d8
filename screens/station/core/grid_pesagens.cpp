/*
 * Turns one row of a weighing dataset into the display strings of the station's grid and formats
 * the totals shown as text. It only reads the dataset and keeps nothing between calls.
 */
#include "screens/station/core/grid_pesagens.h"

#include "platform/sql/dataset.h"
#include "platform/text/format_float.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/core/verificacao_etiqueta.h"

namespace quelt::station {

QStringList CelulasPesagem(const sql::Dataset& d, int linha)
{
    auto v = [&](const char* campo) { return d.ValueAt(linha, d.FieldIndex(QLatin1String(campo))); };
    const QString codigo = Texto(v("CODIGO_PRODUTO"));
    const QString descricao = Texto(v("DESCRICAO_PRODUTO"));
    // A row without a product code shows the bare description, with no " - " before it. A null
    // NUMERO gives an empty cell, while 7 gives "0007".
    return {codigo.isEmpty() ? descricao : codigo + QStringLiteral(" - ") + descricao,
            Texto(v("ESPECIE")),
            v("NUMERO").isNull() ? QString() : text::FormatFloat(QStringLiteral("0000"), Numero(v("NUMERO"))),
            text::FormatFloat(QStringLiteral("##,###,##0.000"), Numero(v("PESO"))),
            Texto(v("TIPIFICACAO")),
            Texto(v("QUALIDADE")),
            Texto(v("LOTE")),
            DescricaoFormaEntrada(v("FORMA_ENTRADA")),
            Texto(v("ETIQUETA_RASTREABILIDADE")),
            VerificacaoEtiqueta::TextoSituacao(Texto(v("SITUACAO_ETIQUETA")), v("DATA_VERIFICACAO_ETIQUETA").toDateTime())};
}

QString TextoQuantidade(double quantidade)
{
    return text::FormatFloat(QStringLiteral("0000"), quantidade);
}

// Two decimals, where the PESO cell of CelulasPesagem has three.
QString TextoPeso(double quilos)
{
    return text::FormatFloat(QStringLiteral("##,###,##0.00"), quilos);
}

} // namespace quelt::station
