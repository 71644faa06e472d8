#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace quelt::sql {
class Database;
}
namespace quelt::station {
class EstacaoSemTela;
}

namespace quelt::tools {

// One station of the stress run, in a process of its own: confirms `caixas`
// boxes into the order through the station's confirmation, on its own
// connection, and reports each outcome on stdout, one line each:
//   "PID <backend pid> <server port>"  after every (re)connection
//   "OK <weighing id>"   the box is recorded (for an uncertain commit, once found)
//   "REFUSED"            a check refused the box
//   "FAILED <id>"        nothing was recorded (0 when no id was drawn)
//   "DONE <reconnects>"  at the end
// A lost connection is opened again; a commit whose outcome was lost with
// the connection is looked up once connected again.
struct PostoCarga {
    std::vector<std::pair<QString, QString>> conexao;
    qint64 idOrdemProducao = 0;
    int numero = 0;     // this station's number (terminal "STRESS-<numero>")
    int caixas = 0;     // boxes, or operations with `mistura`
    QString portaEtiqueta;
    bool mistura = false;  // the mixed work of --mix (ExecutaPostoMistura)
    QString marca;         // the raw material of the mixed run
};

int ExecutaPosto(const PostoCarga& posto);

// A station's connection, opened as the module opens its own, and the
// screenless station on it.
struct ConexaoPosto {
    ConexaoPosto();
    ~ConexaoPosto();
    std::unique_ptr<sql::Database> db;
    std::unique_ptr<station::EstacaoSemTela> estacao;
};

// Connects (again) and reports "PID <backend pid> <server port>"; false when it could not.
bool ConectaPosto(ConexaoPosto& c, const PostoCarga& posto);

// One line on standard output, flushed at once (the driver reads it).
void RelataLinha(const QString& texto);

} // namespace quelt::tools
