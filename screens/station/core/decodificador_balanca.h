#pragma once

namespace quelt::devices {
class TBalanca;
}
namespace quelt::frame {
struct TParametrizacaoPeriferico;
}

namespace quelt::station {

// Sets the generic scale decoder from the terminal's parameters, as every
// screen that reads a scale does: stability position and character, weight
// position, length and decimals, the stability rule, the repetitions, and
// every reading stable for the request/response scale
// (PROTOCOLO_CAPTURA_PESO = 1).
void ConfiguraDecodificador(devices::TBalanca& decodificador, const frame::TParametrizacaoPeriferico& parametro);

} // namespace quelt::station
