#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "screens/station/core/gramas.h"
#include "screens/station/core/pallet.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

// The blocking of a stock unit as its history tells it.
struct BloqueioLote {
    QString codigoSetor;
    QString descricaoSetor;
    QString codigoMotivo;
    QString descricaoMotivo;
};

// The company's return store (Q_ParametrosVendas).
struct AlmoxarifadoDevolucao {
    double codigo = 0;
    QString descricao;
    int devolucao = 0;
};

// A hook rack (Q_VerificaGancheira).
struct Gancheira {
    QVariant dataDesmontagem;  // null while it is assembled
    QString usuarioDesmontagem;
};

// The slaughter record of a traceability label.
struct RegistroEtiqueta {
    double idCarcacaPesagem = 0;
    double idEnderecoAlmoxarifado = 0;
    QVariant dataAbate;
    double idEspecie = 0;
    double idTipificacao = 0;
    double idQualidade = 0;
    QString resultadoClassificacao;
    double idadeMinima = 0;
    double idadeMaxima = 0;
};

// A unit of a stored pallet (a row of Q_Pallet).
struct UnidadePallet {
    QString numeroCaixa;
    double idPallet = 0;
    double idLoteEntrada = 0;
    QString codigoProduto;
    Gramas peso;
    Gramas pesoTotal;
    int bloqueado = 0;
    bool existeProdutoRendimento = false;
};

// Q_VerificaQuarteioAutomatico's row.
struct QuarteioAutomatico {
    int quarteioAutomatico = 0;
    double sequencialProduto = 0;
    QString codigoProduto;
};

struct OrdemMateriaPrima {
    double idOrdemProducao = 0;
    QString descricao;
};

// A unit found for a label: its box number and id.
struct CaixaEncontrada {
    QString numeroCaixa;
    double idLoteEntrada = 0;
};

// The scan flow's reads and writes, on one connection.
class DadosLeitura {
public:
    explicit DadosLeitura(sql::Database& db) : db_(db) {}

    sql::Database& DB() const { return db_; }

    // QUARTEIO_AUTOMATICO of a product; nothing while automatic quarters
    // make no stock.
    std::optional<QuarteioAutomatico> VerificaQuarteioAutomatico(const QString& codigoProduto);
    std::optional<BloqueioLote> HistoricoBloqueio(double idLoteEntrada);
    AlmoxarifadoDevolucao ParametrosVendas(double codigoEmpresa);
    // Q_BuscaProdutoQuarteio: the product code and the unit.
    std::optional<std::pair<QString, double>> BuscaProdutoQuarteio(double codigoEmpresa, int banda,
                                                                   double idRegistroAbate, int tipoPeca,
                                                                   const QString& numeroCaixa);
    std::optional<Gancheira> VerificaGancheira(const QString& idGancheira);
    QStringList EtiquetasGancheira(const QString& idGancheira);
    // The hook rack a box number hangs on.
    std::optional<QString> GancheiraDaCaixa(const QString& numeroCaixa);
    std::vector<UnidadePallet> Pallet(double idPallet, double idFamilia, int utilizaRendimento);
    int UnidadesTendal(double idPallet);
    ListaPallet PalletAgrupadoPorLote(const QString& tipo, double idChave, double codigoProduto,
                                      double idRastreioOrigem);
    // The product of a code as the operator entered it.
    std::optional<double> SequencialProduto(const QString& codigoProduto);
    std::optional<CaixaEncontrada> NovaLoteEntrada(std::optional<double> idLoteEntrada,
                                                   std::optional<double> idItemRecepcao);
    // The carcass's piece flag (A1 .. B3) is set.
    bool PecaJaLida(double idRegistroAbate, const QString& campo);
    QStringList ReferenciasComposicao(const QString& codigoProduto, const QString& referencia);
    std::optional<RegistroEtiqueta> RegistroAbateEtiqueta(double idRegistroAbate);
    std::optional<CaixaEncontrada> RegistroQuarteio(double idRegistroAbate, int tipoPeca, int banda,
                                                    const QString& numeroCaixa);
    bool EtiquetaNaOrdem(double idOrdemProducao, const QString& etiqueta);
    QString TipoRecepcao(double idLoteEntrada);
    std::vector<OrdemMateriaPrima> OrdensMateriaPrima(double idLinhaProducao, const QDate& data,
                                                      double sequencialProduto);
    std::optional<double> OrdemTendalAtiva(double codigoEmpresa);
    std::optional<double> OrdemDoPallet(double sequencialProduto, const QDate& data, double idRegistroAbate,
                                        bool controlaProducaoTerminal, const QString& terminal);
    std::optional<double> OrdemDoPlano(double idTabelaPcp, double sequencialProduto, const QDate& data,
                                       bool controlaProducaoTerminal, const QString& terminal);

    // Writes (inside the caller's transaction). The weighings written.
    int IncluirRegistrosPallet(double idPallet, double idTabelaPcp, double idTipificacao, double idEspecie,
                                double idQualidade, double idEndereco, const QString& terminal, Gramas tara);
    void DesmontaPallet(double idPallet);
    // The re-split of a group weighed by lot: "OP" boxes, "RP" reception items.
    void Reparte(const QString& tipo, const std::vector<double>& ids, double idNovo, Gramas novoPeso);
    double ProximoIdLoteEntrada();
    double ProximoIdItemRecepcao();

private:
    sql::Database& db_;
};

} // namespace quelt::station
