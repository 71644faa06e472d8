#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "screens/returns/core/gravacao_retorno.h"

namespace quelt::sql {
class Database;
class Query;
} // namespace quelt::sql

namespace quelt::returns {

// A product among the weighings of a plan.
struct ProdutoDaTabela {
    QString codigo;
    QString descricao;
    qint64 sequencialProduto = 0;
    qint64 idOrdemProducao = 0;
};

// Whether the product's boxes get a production label
// (IMPRIMIR_ETIQUETA_PRODUCAO = 1).
bool ImprimeEtiquetaProducao(sql::Database& db, const QString& codigoProduto);

// The return screen's datasets and reads, without widgets.
class DadosRetorno {
public:
    explicit DadosRetorno(sql::Database& db);
    ~DadosRetorno();
    DadosRetorno(const DadosRetorno&) = delete;
    DadosRetorno& operator=(const DadosRetorno&) = delete;

    sql::Database& DB() const { return *db_; }

    // The grid: the order's returns, newest first.
    std::unique_ptr<sql::Query> Q_PesagemRetorno;
    void AbreRetornos(qint64 idOrdemProducao);
    qint64 OrdemDosRetornos() const { return ordemDosRetornos_; }

    // The box of that number weighed in the order (its newest unit).
    std::optional<CaixaLida> LeCaixa(const QString& numeroCaixa, qint64 idOrdemProducao) const;
    // The plan is running (started or stopped, not ended).
    bool OrdemAtiva(qint64 idTabelaPcp) const;
    // QTD_DIGITOS of the box number in the barcode layout of that length.
    std::optional<int> QtdDigitosNumeroCaixa(int comprimento) const;
    std::optional<ProdutoDaTabela> Produto(qint64 idTabelaPcp, const QString& codigo) const;
    // The employee (a database user name) may print second copies.
    bool PermiteSegundaVia(const QString& usuario) const;
    bool ImprimeEtiquetaProducao(const QString& codigoProduto) const;

private:
    sql::Database* db_;
    qint64 ordemDosRetornos_ = 0;
};

} // namespace quelt::returns
