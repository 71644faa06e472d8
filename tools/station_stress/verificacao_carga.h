#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "tools/audit/auditoria_estoque.h"
#include "tools/station_stress/mistura.h"

namespace quelt::sql {
class Database;
}

namespace quelt::tools {

// What the stations of a stress run reported, and what the check found.
struct ResultadoCarga {
    std::vector<qint64> confirmadas;  // weighing ids reported recorded
    std::vector<qint64> falhas;       // weighing ids reported not recorded (0: none drawn)
    int recusadas = 0;
    int reconexoes = 0;

    int pesagens = 0;     // weighings of the order
    int duplicadas = 0;   // numbers taken twice in the order, ids found twice
    int ausentes = 0;     // boxes reported recorded that are not there
    int fantasmas = 0;    // boxes reported failed that are there
    int parciais = 0;     // a weighing without its consumption or quarter, a quarter without its weighing
    bool verificado = false;
};

// Checks the order's rows against what was reported: every box reported
// recorded is there exactly once, none reported failed is, the order's
// numbers are all distinct, and no box is recorded in part.
void VerificaCarga(sql::Database& db, qint64 idOrdemProducao, ResultadoCarga& resultado);

// The run's one JSON line, with what the audit found ("audit").
QString JsonCarga(qint64 idOrdemProducao, const ResultadoCarga& resultado, const std::vector<Violacao>& violacoes);

// The keys of the operations a mixed run reported with one (boxes): done,
// failed, and those whose outcome no server could tell (in doubt).
struct ChavesMistura {
    QStringList feitas;
    QStringList falhas;
    int duvidas = 0;
    // Found by VerificaChaves: done keys not recorded, failed keys recorded.
    int ausentes = 0;
    int falhasPresentes = 0;
};

// Every key reported done is recorded (once: the key is unique), none
// reported failed is.
void VerificaChaves(sql::Database& db, ChavesMistura& chaves);

// The mixed run's one JSON line: the counts of each operation, the
// reconnections, the keys checked, what the audit found and whether the run
// is verified.
QString JsonMistura(qint64 idOrdemProducao, int postos, const std::map<QString, ContagemOperacao>& contagens,
                    int reconexoes, const ChavesMistura& chaves, const std::vector<Violacao>& violacoes,
                    bool verificado);

} // namespace quelt::tools
