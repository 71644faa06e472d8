/*
 * Copies a terminal's stored scale settings into the fields of a scale object, narrowing the
 * numeric ones to 16 bits.
 */
#include "screens/station/core/decodificador_balanca.h"

#include "devices/balanca.h"
#include "frame/terminal_parametros.h"

namespace quelt::station {

void ConfiguraDecodificador(devices::TBalanca& b, const frame::TParametrizacaoPeriferico& p)
{
    b.FPosicaoCaracterEstabilizacao = qint16(p.PosicoesInicioEstab);
    // Only the first character is kept: "ST" becomes "S", and an empty setting stays empty.
    b.FCaracterPesoEstavel = p.CaracterEstab.left(1);
    b.FPosicaoInicioPeso = qint16(p.PosicoesInicioPeso);
    b.FTamanhoPeso = qint16(p.TamanhoString);
    b.FCasasDecimaisPeso = qint16(p.NumeroDecimais);
    b.FUtilizaEstabilizacaoBalanca = qint16(p.UtilizaEstabilizacaoBalanca);
    b.FQuantidadeVerificacoesPeso = qint16(p.QuantidadeVerificacaoPeso);
    b.FUtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
}

} // namespace quelt::station
