#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "screens/station/core/etiqueta_estorno.h"
#include "screens/station/core/gramas.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

// How a label names its box in Q_Etiqueta.
enum class TipoChaveEtiqueta {
    Caixa,            // the box number
    Rastreabilidade,  // the traceability label of the box's weighing
};

// The order's last weighing (Q_UltimoPeso).
struct UltimaPesagem {
    qint64 idPesagemDesossa = 0;
    double numero = 0;
    QString etiquetaRastreabilidade;
};

// A hook rack as the reversal dialog shows it (Q_EtiquetaGancheira):
// its product and the totals of its boxes not shipped nor allocated.
struct ResumoGancheira {
    QString idGancheira;
    QString codigoProduto;
    QString descricaoProduto;
    QDate dataCriacao;
    double quantidade = 0;
    Gramas pesoBruto;
    Gramas taraTotal;
    Gramas pesoLiquido;
};

// What the reversal reads, on one connection; every value is bound.
class DadosEstorno {
public:
    explicit DadosEstorno(sql::Database& db);

    sql::Database& DB() const { return *db_; }

    // Q_Etiqueta: the box of the order named by the key, with its newest
    // weighing there; nothing when the box is shipped, allocated to a sales
    // order or not weighed in the order.
    std::optional<TEtiqueta> Etiqueta(TipoChaveEtiqueta tipo, const QString& chave, qint64 idOrdemProducao);
    // The record of one weighing, with the box it consumed (box fields
    // empty when it consumed none); nothing when the weighing is gone.
    std::optional<TEtiqueta> EtiquetaDaPesagem(qint64 idPesagemDesossa);
    // Q_UltimoPeso.
    std::optional<UltimaPesagem> UltimoPeso(qint64 idOrdemProducao, qint64 idLocalProducao);
    // Q_VerificaEtqGancheira: the hook rack the box hangs on.
    std::optional<QString> VerificaEtqGancheira(const QString& numeroCaixa);
    // Q_EtiquetasGancheira: the rack's box numbers, in the order they were made.
    QStringList EtiquetasGancheira(const QString& idGancheira);
    // Q_EtiquetaGancheira; nothing for an unknown rack or an id that is no number.
    std::optional<ResumoGancheira> EtiquetaGancheira(const QString& idGancheira);

private:
    sql::Database* db_;
};

// Every box of a hook rack looked up in the order before anything is
// reversed: all their records, or the first box that was not found.
struct EtiquetasDaGancheira {
    std::vector<TEtiqueta> etiquetas;
    QString caixaNaoEncontrada;  // empty when every box was found
    bool completa() const { return caixaNaoEncontrada.isEmpty() && !etiquetas.empty(); }
};
EtiquetasDaGancheira LeEtiquetasDaGancheira(DadosEstorno& dados, const QString& idGancheira, qint64 idOrdemProducao);

} // namespace quelt::station
