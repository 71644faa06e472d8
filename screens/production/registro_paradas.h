#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "screens/production/parada_producao.h"

namespace quelt::sql {
class Database;
}

namespace quelt::production {

// Reads and writes the production stops of a terminal; no widgets.
//
// Each write runs in a transaction of its own and is committed before the
// call returns, so a stop never depends on other work in progress. The
// statements go to the module's shared connection unless that connection is
// inside a transaction (a hook rack or pallet being read, the idle timer
// firing under one of its messages): then they go to a connection of their
// own to the same server, as the same user and company, so the stop
// neither joins that transaction (a rollback of the rack keeps the stop)
// nor disturbs it (a failing statement of the stop does not abort it).
// Database failures reach the caller as quelt::sql::SqlError.
class RegistroParadas {
public:
    explicit RegistroParadas(sql::Database& compartilhada);
    ~RegistroParadas();
    RegistroParadas(const RegistroParadas&) = delete;
    RegistroParadas& operator=(const RegistroParadas&) = delete;

    // The session's company when this object was made (null while unknown).
    const QVariant& EmpresaSessao() const { return empresa_; }

    // The company's idle interval in milliseconds (IntervaloOciosoMs); 30 s
    // when the company has no parameter row.
    int IntervaloOcioso(const QVariant& codigoEmpresa);

    // The terminal's oldest open stop, if any.
    std::optional<Parada> ParadaAberta(const QString& estacao);
    // The stop now belongs to the user of this session; saved at once.
    void AssumeParada(Parada& parada);

    // The plan a stop started now refers to: with idTabelaPcp 0 the plan
    // most recently weighed today at the terminal on the line, otherwise
    // that plan when the terminal weighed it on the line; nothing when the
    // plan is closed or there is none.
    std::optional<PlanoAtivo> PlanoDaParada(TPrograma programa, const QString& terminal, qint64 idLinhaProducao,
                                            qint64 idTabelaPcp);
    // Records a new open stop of the terminal for that plan, started at
    // `inicio`, with the session's user as operator.
    Parada InsereParada(TPrograma programa, const QString& estacao, const PlanoAtivo& plano,
                        const QDateTime& inicio);

    enum class Encerramento {
        Encerrada,     // ended now with the reason
        JaEncerrada,   // someone else ended it first; its reason stays
    };
    // Ends an open stop at the server's time with the reason chosen.
    Encerramento EncerraParada(const Parada& parada, qint64 idCategoriaParadaMotivo);

    std::vector<OpcaoParada> Categorias();
    std::vector<OpcaoParada> Motivos(qint64 idCategoriaParada);

    // The server's clock, to the millisecond.
    QDateTime HoraServidor();

    // True when the next statement would go to the connection of its own.
    bool UsaConexaoPropria() const;

private:
    sql::Database& conexao();

    sql::Database& compartilhada_;
    std::unique_ptr<sql::Database> propria_;
    QVariant empresa_;
};

} // namespace quelt::production
