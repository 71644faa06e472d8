#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "screens/station/core/busca_produto.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/totais.h"

namespace quelt::sql {
class Database;
class Query;
}

namespace quelt::station {

// A distinct scale port of the terminal and the first item that reads it.
struct PortaBalanca {
    int indice = 0;
    QString chave;          // "S:/DEV/TTYUSB0", "I:10.0.0.5:4001"
    QString comunicacao;    // "S" serial, "I" TCP/IP, anything else: no device
    qint64 idParametroBalancaItem = 0;
};

// A product's tares and switches (product table).
struct TarasProduto {
    bool encontrado = false;
    int utilizaRecipienteIndustrial = 0;
    Gramas taraVara;
    Gramas taraGancheira;
    Gramas taraBalancim;
    Gramas taraCarretilha;
    Gramas pesoBruto;
};

// The company's fixed tares.
struct TaraFixaEmpresa {
    int taraFixaDesossa = 0;
    Gramas taraCarretilha;
    Gramas taraGancheira;
};

struct Lote {
    qint64 idParametroLote = 0;
    QString descricao;
};

struct RecipienteDaPesagem {
    QVariant idRecipienteIndustrial;  // null: the weighing had no container
    QString codigo;
    double qtdeVara = 0;
};

// The station's datasets and reads, without widgets: what the screen shows
// in its lists and grids and what its handlers ask the database. Every
// statement is in EstacaoQueries; values are bound.
class DadosEstacao {
public:
    explicit DadosEstacao(sql::Database& db);
    ~DadosEstacao();
    DadosEstacao(const DadosEstacao&) = delete;
    DadosEstacao& operator=(const DadosEstacao&) = delete;

    sql::Database& DB() const { return *db_; }

    std::unique_ptr<sql::Query> Q_OrdemProducao;
    std::unique_ptr<sql::Query> qryBalanca;
    std::unique_ptr<sql::Query> Q_Parametros;
    std::unique_ptr<sql::Query> Q_ParametrosVendas;
    std::unique_ptr<sql::Query> Q_ParametroNumeroEtiqueta;
    std::unique_ptr<sql::Query> Q_Funcionario;
    std::unique_ptr<sql::Query> Q_Enderecamento;
    std::unique_ptr<sql::Query> Q_Especie;
    std::unique_ptr<sql::Query> Q_SiglaTipificacao;
    std::unique_ptr<sql::Query> Q_QualidadeCarcaca;
    std::unique_ptr<sql::Query> Q_Principal;
    std::unique_ptr<sql::Query> Q_Total;
    std::unique_ptr<sql::Query> Q_VerificaDestino;
    std::unique_ptr<sql::Query> Q_RecipienteIndustrial;
    std::unique_ptr<sql::Query> Q_Grf;
    // The products the order admitted at the last validation.
    std::unique_ptr<sql::Query> Q_BuscaProduto;

    void AbreOrdemProducao(qint64 idLinha, const QDate& data, const QString& terminal, qint64 controlaTerminal,
                           qint64 idProcesso);
    void AbreBalancas(qint64 codigoEmpresa, const QString& estacao);
    std::vector<PortaBalanca> PortasBalanca(qint64 codigoEmpresa, const QString& estacao);
    void AbreParametros(qint64 codigoEmpresa);
    Funcionario AbreFuncionario(const QString& usuario);
    void AbreEnderecamento(qint64 codigoAlmoxarifado);
    void AbreEspecie(qint64 codigoEmpresa, const QString& usuario, qint64 idFamilia, const QString& origem);
    void AbreTipificacaoEQualidade();
    void AbrePrincipal(qint64 idOrdemProducao, int idLocalProducao);
    void AbreRecipienteIndustrial();

    // Number of the next weighing of the order: its highest number + 1, or 1.
    double NumeroPesagem(qint64 idOrdemProducao);

    // The totals of the plan, the product and the day.
    Totais AbreTotais(qint64 idTabelaPcp, const QDate& dataProducao, const QString& tipoLinha,
                      const FiltroTotais& filtro);

    // LAYOUT of the order's destinations (0 when none).
    qint64 DestinoLayout(qint64 idOrdemProducao);
    // The layouts in use (the destination's, the materials' of the units
    // weighed in the order, the line's entry label) go under key 33 of the
    // session list, in one transaction, and the packages they use are read.
    std::vector<qint64> LayoutsEmUso(qint64 idOrdemProducao, qint64 fpLayout, qint64 layoutLinha);

    bool HabilitadoUE(qint64 codigoEmpresa);
    // One numeric column of the company's production parameters (a name
    // written in the program); 0 without a row or a value.
    double ValorParametro(qint64 codigoEmpresa, const QString& coluna);
    std::optional<TaraFixaEmpresa> TaraFixa(qint64 codigoEmpresa);

    // The server's clock when asked, as "HH24:MI": the time a weighing is
    // recorded, compared with the company's day start.
    QString HoraTransacao();

    // Products.
    // Runs the product statement for the current order: true when it
    // returned rows (Q_BuscaProduto holds them).
    bool BuscaProduto(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto, qint64 idFamilia);
    QString DescricaoProduto(const QString& codigo, std::optional<qint64> idFamiliaRestrita);
    TarasProduto Taras(const QString& codigo);
    // IGNORA_LEITURA_ETIQUETA and IGNORA_PESAGEM_CONFERENCIA of the plan's
    // order of the product (0 and 0 without one).
    std::pair<int, int> FlagsOrdem(qint64 idTabelaPcp, const QString& codigo);
    std::optional<RecipienteDaPesagem> RecipienteUltimaPesagem(qint64 idLinha, const QString& codigo);
    bool ExisteOrdemAtivaProduto(qint64 idLinha, const QDate& data, const QString& codigo, int utilizaControleProducao);

    // Lots.
    std::optional<Lote> LoteDaFamilia(qint64 codigoEmpresa, const QString& numeroLote, qint64 idFamilia);
    std::optional<Lote> LoteDaEmpresa(qint64 codigoEmpresa, const QString& numeroLote);

private:
    std::unique_ptr<sql::Query> nova(const QString& texto);
    std::unique_ptr<sql::Query> executa(const QString& texto, const std::vector<std::pair<QString, QVariant>>& binds);

    sql::Database* db_;
};

// A product code as the operator types it: a whole number (blanks around
// it allowed), written without leading zeros; nothing when it is not one.
std::optional<QString> CodigoProdutoNumerico(const QString& texto);

} // namespace quelt::station
