#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "labels/layout_campos.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/unidade_materia_prima.h"

namespace quelt::devices {
class TLayoutCodigoBarras;
}

namespace quelt::sql {
class Database;
class Query;
}

namespace quelt::station {

// What a confirmation reads before it writes (one round trip).
struct FatosConfirmacao {
    QString recepcoes;               // the order's receptions, ", "-joined; empty when none
    bool produtoRecepcionado = false;
    QString situacaoTabela;          // the list plan's SITUACAO
    bool produtoEncontrado = false;
    qint64 sequencialProduto = 0;
    Gramas pesoBruto;                // the product's reference weight
    int diasValidade = 0;
    bool itemSobra = false;          // the plan's order of the product asks for leftover raw material
    bool naFamilia = false;          // the product's material is a raw material of the order's family
    int quarteioAutomatico = 0;      // 1: the product is quartered automatically
    qint64 idPesagemDesossa = 0;     // the weighing id drawn for the box
    std::vector<qint64> idsSeguintes; // the ids drawn for its other units (LeFatos with units)
    int imprimeEtiquetaDestino = 0;
    QVariant layoutDestino;          // null when the destinations name none
    QVariant ativoDestino;
};

// A new quarter's ids and packaging tares, and what its box number and
// label take from the line and the company.
struct NovoQuarteio {
    qint64 idQuarteio = 0;
    qint64 idLoteEntrada = 0;
    double taraEmbalagem = 0;        // individual x pieces + collective
    QVariant taraTotal;              // quelt_ven.peso_bruto_produto(product, 0, 1, 1)
    double pesoEmbalagem = 0;
    int diasValidade = 0;
    QString sif;
    QString codigoFabrica;
};

// Every value of the record block of one unit. Each is bound on every
// execution, a missing one as null, so nothing one unit bound is left over
// for the next.
struct ValoresPrincipalGrava {
    qint64 idPesagemDesossa = 0;
    qint64 idOrdemProducao = 0;
    qint64 sequencialProduto = 0;
    Gramas peso;
    QString usuario;
    QString formaEntrada;
    QString nomeTerminal;
    bool aplicaInicioDia = false;
    QString horaInicioDia;
    std::optional<qint64> idParametroLote;
    std::optional<qint64> idLocalProducao;
    std::optional<qint64> idLoteEntrada;
    bool consomeDisponivel = false;
    std::optional<qint64> idEnderecoAlmoxarifado;
    std::optional<qint64> idRegistroAbate;
    QString etiquetaRastreabilidade;     // empty: null
    std::optional<int> banda;
    std::optional<qint64> idQualidadeCarcaca;
    std::optional<qint64> idTipificacaoGado;
    std::optional<qint64> idEspecieGado;
    std::optional<Gramas> taraGancheira;
    Gramas taraCarretilha;
    Gramas taraGancheiraProduto;
    Gramas taraCarretilhaProduto;
    Gramas taraBalancim;
    std::optional<qint64> idRecipienteIndustrial;
    std::optional<Gramas> pesoRecipiente;
    std::optional<double> qtdeVara;
    std::optional<Gramas> taraTotalVara;
    int atualizaTaraGancheira = 0;

    // The automatic quarter (insereQuarteio = 1).
    int insereQuarteio = 0;
    std::optional<NovoQuarteio> quarteio;
    QString numeroCaixa;
    qint64 codigoAlmoxarifado = 0;
    std::optional<qint64> idCarcacaPesagem;
    Gramas tara;
    qint64 idLinhaProducao = 0;
    int tipoPeca = 0;
    QString tipoMovimento;
    QString especieMovimento;
    QDate dataValidade;
    std::optional<qint64> idTabelaPcpTendal;

    // The composite product read from another producer's label.
    int produtoComposto = 0;
    std::optional<LoteEntrada> composto;
};

// The station's reads and writes of a confirmation, on one connection. The
// statements run over and over are prepared once per object.
class DadosConfirmacao {
public:
    explicit DadosConfirmacao(sql::Database& db);
    ~DadosConfirmacao();
    DadosConfirmacao(const DadosConfirmacao&) = delete;
    DadosConfirmacao& operator=(const DadosConfirmacao&) = delete;

    sql::Database& DB() const { return *db_; }

    FatosConfirmacao LeFatos(const QString& codigoProduto, qint64 idOrdemProducao, qint64 idTabelaPcp,
                             qint64 idTabelaPcpLista, qint64 idFamilia);
    // The same for a box of `unidades` units: their weighing ids are drawn
    // in the same round trip (the first in idPesagemDesossa, the others in
    // idsSeguintes).
    FatosConfirmacao LeFatos(const QString& codigoProduto, qint64 idOrdemProducao, qint64 idTabelaPcp,
                             qint64 idTabelaPcpLista, qint64 idFamilia, int unidades);
    // Q_RegistroQuarteio: the first live unit of an existing quarter.
    std::optional<qint64> RegistroQuarteio(qint64 idRegistroAbate, int tipoPeca, int banda, const QString& numeroCaixa);
    NovoQuarteio LeNovoQuarteio(qint64 sequencialProduto, int pecas, qint64 idLinhaProducao);
    bool LotePermitido(qint64 codigoEmpresa, qint64 idEspecieGado, qint64 idParametroLote, qint64 idFamilia,
                       int utilizaRendimento);
    bool ProdutoDaFamiliaRendimento(const QString& codigoProduto, int tipoPeca);
    bool ProdutoDaFamilia(qint64 idFamilia, const QString& codigoProduto);
    bool JaExpedido(qint64 idRegistroAbate, int banda, int tipoPeca, qint64 codigoEmpresa, qint64 idLoteEntrada);
    qint64 ProximoIdPesagem();
    // Q_NumeroPesagem: the order's highest NUMERO + 1, or 1.
    double NumeroPesagem(qint64 idOrdemProducao);
    // Q_PrincipalGrava: records one unit; the weighing's NUMERO.
    qint64 PrincipalGrava(const ValoresPrincipalGrava& v);
    // Q_PesagemCapote.
    void PesagemCapote(qint64 idPesagemDesossa);
    // Q_GravaCaixa: the record block of every unit (each as PrincipalGrava,
    // with its hide record when `capote`), the order marked in production
    // when `marcaOrdem` is given, and the labels' data queries (`etiquetas`,
    // see pkg_pesagem_desossa.grava_caixa) in one statement. Returns the
    // routine's answer: "numeros" (each unit's NUMERO) and "etiquetas".
    // The box's key is recorded in the same call (quelt.operacao_confirmada;
    // a key recorded before undoes it).
    QJsonObject GravaCaixa(const std::vector<ValoresPrincipalGrava>& unidades, bool capote,
                           std::optional<qint64> marcaOrdem, const QJsonArray& etiquetas, const QUuid& chave);

    // Label layouts as read for an earlier box, by id, with what
    // quelt.versao_layout said of them: a box's label is composed from the
    // kept layout as long as the layout is still what that text says.
    struct LayoutGuardado {
        labels::LayoutEtiqueta layout;
        QString versao;
    };
    std::map<qint64, LayoutGuardado>& LayoutsGuardados() { return layoutsGuardados_; }
    void GravaLog(qint64 idPesagemDesossa, const QDate& data, const QString& usuario, const QString& descricao,
                  qint64 idOrdemProducao);
    void AtualizaOrdemProducao(qint64 idOrdemProducao);
    // Locks these stock units, then the rows of these orders, each in
    // ascending id order, until the transaction ends (a box whose units go
    // to several orders takes them all before its first unit).
    void TravaGrupo(const std::vector<qint64>& idsLoteEntrada, const std::vector<qint64>& idsOrdemProducao);

    // The station's datasets of the label read.
    std::optional<LoteEntrada> LeLoteEntrada(qint64 codigoEmpresa, const QString& numeroCaixa);
    std::optional<RegistroAbate> LeRegistroAbate(qint64 idCarcacaPesagem, std::optional<qint64> idLoteEntrada,
                                                 const QString& banda);
    // The same for a carcass already known (idRegistroAbate not 0): nothing
    // but that carcass's record, found by its carcass weighing, by the
    // quarter of the box or by its id; nothing when it does not exist.
    std::optional<RegistroAbate> LeRegistroAbate(qint64 idCarcacaPesagem, std::optional<qint64> idLoteEntrada,
                                                 const QString& banda, qint64 idRegistroAbate);

    // The barcode layouts a label is cut by, for the session's company.
    // While a group is recorded (MantemLayoutsDoGrupo) its boxes share what
    // was read; a box read alone reads them afresh, so a change of the
    // layouts reaches the next read.
    devices::TLayoutCodigoBarras& LayoutsCodigoBarras(qint64 codigoEmpresa);
    void MantemLayoutsDoGrupo(bool manter);

private:
    sql::Database* db_;
    bool manterLayouts_ = false;
    std::unique_ptr<devices::TLayoutCodigoBarras> layouts_;
    qint64 empresaLayouts_ = 0;
    std::unique_ptr<sql::Query> fatos_;
    std::unique_ptr<sql::Query> principalGrava_;
    std::unique_ptr<sql::Query> capote_;
    std::unique_ptr<sql::Query> gravaCaixa_;
    std::map<qint64, LayoutGuardado> layoutsGuardados_;
};

} // namespace quelt::station
