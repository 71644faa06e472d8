#pragma once

#include <QString>

namespace quelt::tools {

// Statements of the stress run's stations and of the driver that ends
// their sessions.
struct PostoCargaQueries {
    // The station's server session: PID and the server's PORTA (which host
    // of a multi-host string it reached).
    static QString Sessao();
    // Whether the weighing :ID is recorded (EXISTE: a row or none).
    static QString PesagemExiste();
    // Ends the server session :PID as a cut network would (FEITO).
    static QString EncerraSessao();
};

} // namespace quelt::tools
