#pragma once

namespace quelt::station {

class ContextoLista;
class DadosEstacao;
struct EstadoEstacao;

// Reads what a station works with before its first code or box, the same
// for the station's screen and the screenless station: the line's started
// orders of the day positioned on the list's order, the stock-control
// generation and yield control, the company's production parameters, the
// quartering-label setting, the user, the order's lot and the next
// weighing number.
void CarregaEstacao(DadosEstacao& dados, ContextoLista& lista, EstadoEstacao& estado);

} // namespace quelt::station
