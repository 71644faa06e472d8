/*
 * Runs operator operations one at a time: Executa queues each one and drains the queue unless an
 * outer call is already running one.
 */
#include "screens/station/core/fila_entrada.h"

#include <utility>

namespace quelt::station {

FilaEntrada::FilaEntrada(RotinaErro rotinaErro) : rotinaErro_(std::move(rotinaErro)) {}

void FilaEntrada::Executa(Operacao operacao)
{
    if (encerrada_)
        return;
    fila_.push_back(std::move(operacao));
    if (ocupada_)
        return;  // runs after the operation in progress
    while (!fila_.empty() && !encerrada_) {
        Operacao proxima = std::move(fila_.front());
        fila_.pop_front();
        ocupada_ = true;
        try {
            proxima();
        } catch (...) {
            // Cleared before the error routine is called, so an Executa made from inside it drains
            // the queue there instead of only adding to it.
            ocupada_ = false;
            if (rotinaErro_)
                rotinaErro_(std::current_exception());
            continue;
        }
        ocupada_ = false;
    }
}

void FilaEntrada::Encerra()
{
    encerrada_ = true;
    fila_.clear();
}

} // namespace quelt::station
