/*
 * Turns a box and its print destination into a label request; a second copy is built from the same
 * request with its flag and reason added, so both carry the same box data.
 */
#include "screens/returns/core/etiqueta_retorno.h"

namespace quelt::returns {

labels::TEtiqueta EtiquetaDoRetorno(const CaixaRetorno& caixa, const DestinoEtiqueta& destino)
{
    labels::TEtiqueta e;
    e.imprimeTesteira = destino.imprime;
    e.seta2ViaImpressa = false;
    e.nomeTerminal = destino.nomeTerminal;
    e.qtdEtiquetas = 1;
    e.numeroCaixa = caixa.numeroCaixa.trimmed();
    e.portaImpressora = destino.portaImpressora.trimmed();
    // A null layout converts to 0.0 and so gives layout 0.
    e.idLayoutImpressao = std::llround(caixa.idLayoutExp.toDouble());
    // The plan's language is used only when the box has none; if both are null, the request's
    // language stays null.
    e.idIdioma = caixa.idIdioma.isNull() ? caixa.idIdiomaPcp : caixa.idIdioma;
    e.idLoteEntrada = caixa.idLoteEntrada;
    e.idLinhaProducao = 0;
    e.codigoEmpresa = destino.codigoEmpresa;
    e.codigoProduto = caixa.codigoProduto;
    e.pesoLiquido = caixa.peso.Quilos();
    e.qtdPC = caixa.pecas;
    e.dataProducao = caixa.dataProducao.toDateTime();
    e.dataValidade = caixa.dataValidade.toDateTime();
    return e;
}

labels::TEtiqueta EtiquetaSegundaVia(const CaixaRetorno& caixa, const DestinoEtiqueta& destino,
                                     const QVariant& idMotivoSegundaVia)
{
    labels::TEtiqueta e = EtiquetaDoRetorno(caixa, destino);
    e.seta2ViaImpressa = true;
    e.idMotivoSegundaVia = idMotivoSegundaVia;
    return e;
}

} // namespace quelt::returns
