/*
 * Declares statement texts as static functions that take no arguments, so no object is needed and
 * a value that varies from call to call cannot enter through these signatures.
 */
#pragma once

#include <QString>

namespace quelt::tools {

struct MisturaQueries {
    static QString ProdutoDaOrdem();
    static QString LayoutNumeroInteiro();
    static QString DigitosNumeroCaixa();
    static QString InsereCaixas();
    static QString ProximoIdGancheira();
    static QString InsereGancheiras();
    static QString ProximoIdPallet();
    static QString ProximoIdAgrupado();
    static QString InserePallets();
    static QString MateriaPrima();
    static QString RetornosDaOrdem();
    static QString LinhaRetorno();
};

} // namespace quelt::tools
