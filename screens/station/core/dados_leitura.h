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
    qint64 idCarcacaPesagem = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    QVariant dataAbate;
    qint64 idEspecie = 0;
    qint64 idTipificacao = 0;
    qint64 idQualidade = 0;
    QString resultadoClassificacao;
    double idadeMinima = 0;
    double idadeMaxima = 0;
};

// A unit of a stored pallet (a row of Q_Pallet).
struct UnidadePallet {
    QString numeroCaixa;
    qint64 idPallet = 0;
    qint64 idLoteEntrada = 0;
    QString codigoProduto;
    Gramas peso;
    Gramas pesoTotal;
    int bloqueado = 0;
    bool existeProdutoRendimento = false;
};

// Q_VerificaQuarteioAutomatico's row.
struct QuarteioAutomatico {
    int quarteioAutomatico = 0;
    qint64 sequencialProduto = 0;
    QString codigoProduto;
};

struct OrdemMateriaPrima {
    qint64 idOrdemProducao = 0;
    QString descricao;
};

// A unit found for a label: its box number and id.
struct CaixaEncontrada {
    QString numeroCaixa;
    qint64 idLoteEntrada = 0;
};

// The scan flow's reads and writes, on one connection.
class DadosLeitura {
public:
    explicit DadosLeitura(sql::Database& db) : db_(db) {}

    sql::Database& DB() const { return db_; }

    // QUARTEIO_AUTOMATICO of a product; nothing while automatic quarters
    // make no stock.
    std::optional<QuarteioAutomatico> VerificaQuarteioAutomatico(const QString& codigoProduto);
    std::optional<BloqueioLote> HistoricoBloqueio(qint64 idLoteEntrada);
    AlmoxarifadoDevolucao ParametrosVendas(qint64 codigoEmpresa);
    // Q_BuscaProdutoQuarteio: the product code and the unit.
    std::optional<std::pair<QString, qint64>> BuscaProdutoQuarteio(qint64 codigoEmpresa, int banda,
                                                                   qint64 idRegistroAbate, int tipoPeca,
                                                                   const QString& numeroCaixa);
    std::optional<Gancheira> VerificaGancheira(const QString& idGancheira);
    QStringList EtiquetasGancheira(const QString& idGancheira);
    // The hook rack a box number hangs on.
    std::optional<QString> GancheiraDaCaixa(const QString& numeroCaixa);
    std::vector<UnidadePallet> Pallet(qint64 idPallet, qint64 idFamilia, int utilizaRendimento);
    int UnidadesTendal(qint64 idPallet);
    ListaPallet PalletAgrupadoPorLote(const QString& tipo, qint64 idChave, double codigoProduto,
                                      qint64 idRastreioOrigem);
    // The product of a code as the operator entered it.
    std::optional<qint64> SequencialProduto(const QString& codigoProduto);
    std::optional<CaixaEncontrada> NovaLoteEntrada(std::optional<qint64> idLoteEntrada,
                                                   std::optional<qint64> idItemRecepcao);
    // The carcass's piece flag (A1 .. B3) is set.
    bool PecaJaLida(qint64 idRegistroAbate, const QString& campo);
    QStringList ReferenciasComposicao(const QString& codigoProduto, const QString& referencia);
    std::optional<RegistroEtiqueta> RegistroAbateEtiqueta(qint64 idRegistroAbate);
    std::optional<CaixaEncontrada> RegistroQuarteio(qint64 idRegistroAbate, int tipoPeca, int banda,
                                                    const QString& numeroCaixa);
    bool EtiquetaNaOrdem(qint64 idOrdemProducao, const QString& etiqueta);
    QString TipoRecepcao(qint64 idLoteEntrada);
    std::vector<OrdemMateriaPrima> OrdensMateriaPrima(qint64 idLinhaProducao, const QDate& data,
                                                      qint64 sequencialProduto);
    std::optional<qint64> OrdemTendalAtiva(qint64 codigoEmpresa);
    std::optional<qint64> OrdemDoPallet(qint64 sequencialProduto, const QDate& data, qint64 idRegistroAbate,
                                        bool controlaProducaoTerminal, const QString& terminal);
    std::optional<qint64> OrdemDoPlano(qint64 idTabelaPcp, qint64 sequencialProduto, const QDate& data,
                                       bool controlaProducaoTerminal, const QString& terminal);

    // Writes (inside the caller's transaction). The weighings written.
    int IncluirRegistrosPallet(qint64 idPallet, qint64 idTabelaPcp, qint64 idTipificacao, qint64 idEspecie,
                                qint64 idQualidade, qint64 idEndereco, const QString& terminal, Gramas tara);
    void DesmontaPallet(qint64 idPallet);
    // The re-split of a group weighed by lot: "OP" boxes, "RP" reception items.
    void Reparte(const QString& tipo, const std::vector<qint64>& ids, qint64 idNovo, Gramas novoPeso);
    qint64 ProximoIdLoteEntrada();
    qint64 ProximoIdItemRecepcao();

private:
    sql::Database& db_;
};

} // namespace quelt::station
