// The destination requirements of the carcass checks, in their order, and
// the record block of one unit, against the database without a screen.
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include "devices/layout_codigo_barras.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista_ordem.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/tela_sem_operador.h"
#include "screens/station/core/validacao.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using namespace quelt::station;

namespace {

// The origin allowed (a European Union company has to say so).
#define PERMITIDA "INSERT INTO quelt_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) VALUES (10, 10, 1); "

// Company 1, line 1, a plan of today whose item has no sales order (so the
// domestic-market destination 10 "MI" is the order's), order 1 of product
// 1001 dated 09/05/2024 for slaughter, and carcass 70 (slaughtered
// 10/05/2024, sequence 12, 24 to 30 months) whose side A quarter is box 900.
class Destino : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.OpenWith(scratch.keywords());
        // The plan and the order carry current_date so that they count as today's, while the
        // slaughter dates are fixed. The messages the cases compare, such as 09/05/2024 against
        // 10/05/2024, therefore come out the same whatever day the tests run.
        db.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 0);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, data_abate_mercado_destino) VALUES (1, 1, 1);
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (1, 1, 'Desossa', 1, 'D');
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Desossa');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1001, '1001', 'Dianteiro');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, operacao, situacao)
VALUES (1, 1, 1, current_date, 'N', 'A');
INSERT INTO quelt_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1001);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, data, data_abate,
    sequencial_produto, situacao)
VALUES (1, 1, 1, current_date, '2024-05-09', 1001, 'P');
INSERT INTO quelt_pec.destino_abate (id_destino_abate, sigla, descricao, mercado_interno, tipo_destino)
VALUES (10, 'MI', 'Mercado interno', 1, 'D'), (20, 'UE', 'União Europeia', 0, 'E');
INSERT INTO quelt_pec.lote_abate (id_lote_abate, numero_lote, sequencia, id_destino_abate) VALUES (5, 'L5', 3, 10);
INSERT INTO quelt_pec.idade (id_idade, meses_inicio, meses_fim) VALUES (1, 24, 30);
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_lote_abate, data_abate, sequencia_abate, id_idade,
    resultado_classificacao, classificacao_chile_a)
VALUES (70, 5, '2024-05-10', 12, 1, 'EX', 'V');
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado)
VALUES (900, '000900', 1001, 11, 10);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_registro_abate, banda, tipo_peca, id_lote_entrada)
VALUES (90, 70, 1, 0, 900);
INSERT INTO quelt_mat.camara (id_camara, numero_camara, descricao) VALUES (3, 3, 'Maturação');
)"));
    }

    // What a confirmation of order 1 works in, at terminal "T1".
    ContextoConfirmacao contexto()
    {
        // Everything here is read from the database at the moment of the call, so a test has to
        // run its configuration statements first. A change to the order or the destination made
        // afterwards does not reach a context already built.
        ContextoListaOrdem lista(db, 1, QStringLiteral("T1"));
        DadosEstacao dadosEstacao(db);
        // The parameters are opened before dadosEstacao is handed over, because the context is put
        // together from the list and from these station data.
        dadosEstacao.AbreParametros(1);
        return LeContextoConfirmacao(lista, dadosEstacao);
    }

    // Checks the requirements for side A of carcass 70, read from box 900.
    bool valida(bool habilitadoUE = false)
    {
        // The this-> is needed: from its own declarator on, the local name contexto hides the
        // method, so a plain contexto() in the initializer would refer to the variable being
        // declared.
        const ContextoConfirmacao contexto = this->contexto();
        DadosConfirmacao dados(db);
        // The European Union flag belongs to the station's state and not to the unit. Since estado
        // is a member of the fixture, the test can still read v_erro from it after this method has
        // returned and its locals are gone.
        estado.habilitadoUE = habilitadoUE;
        UnidadeLida unidade;
        unidade.CodBarra = QStringLiteral("000900");
        // No slaughter record is set on the unit here. Carcass 70 has to be reached from the box:
        // lote_entrada 900 is the piece of quarteio 90, which points at registro_abate 70 with
        // banda 1, the same side set below.
        unidade.loteEntrada = dados.LeLoteEntrada(1, QStringLiteral("000900"));
        unidade.banda = 1;
        Validacao v(dados, estado, unidade, contexto, CondicoesEstacao{3, false, QStringLiteral("S")}, 1, tela);
        return v.ValidaExigenciasDestino(QStringLiteral("1"));
    }

    // The order of these members matters. Members are destroyed in reverse, so the connection goes
    // before the scratch database it is open on, and tela is built from estado, which therefore
    // has to be declared above it.
    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
    EstadoEstacao estado;
    TelaSemOperador tela{estado};
};

// One row of the table below: configuracao is SQL run on top of the fixture's rows, and mensagem
// is the full text the operator would see. The texts are UTF-8 literals with accents, so the test
// decodes them with fromUtf8 before it compares.
struct CasoDestino {
    const char* nome;
    const char* configuracao;
    bool habilitadoUE;
    const char* mensagem;  // empty: the carcass may go
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as the raw bytes of the struct and not by its
// name.
void PrintTo(const CasoDestino& c, std::ostream* os)
{
    *os << c.nome;
}

class ExigenciaDestino : public Destino, public ::testing::WithParamInterface<CasoDestino> {};

// A refusal has to show in three places that agree: the result is false, the screen got exactly
// one message, and v_erro is set. A carcass let through leaves the message list empty and v_erro
// false, so a check that warns but still accepts fails here too.
TEST_P(ExigenciaDestino, RefusesWithItsMessageOrLetsTheCarcassGo)
{
    const CasoDestino c = GetParam();
    // This runs before valida(), which reads the context and the box from the database. A case
    // that needs nothing beyond the fixture's rows passes "SELECT 1", a statement that changes
    // nothing.
    db.ExecuteDirect(QString::fromUtf8(c.configuracao));
    const QString esperada = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(valida(c.habilitadoUE), esperada.isEmpty());
    // The whole list is compared, so a second message after the first refusal would fail the case,
    // and so would a different number format, such as 5.810 in place of 5.81.
    EXPECT_EQ(tela.Textos(), esperada.isEmpty() ? QStringList() : QStringList{esperada});
    EXPECT_EQ(estado.v_erro, !esperada.isEmpty());
}

// The numbers sit on the edges of the rules. With a pH range of 5.5 to 5.8, 5.8 passes and 5.81 is
// refused. A chamber closed three days ago and opened one day ago gives 48 hours, short of the 72
// asked. Ages 24 to 30 fit 0 to 30 but not 0 to 24. Of the three anomalies, those of sides A and
// AB count for side A and the one of side B does not; the message lists them alphabetically,
// although Contusão was inserted first.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExigenciaDestino,
    ::testing::Values(
        CasoDestino{"semExigencias", "SELECT 1", false, ""},
        CasoDestino{"dataSemDataNaOrdem",
                    "UPDATE quelt_pec.destino_abate SET data_abate = 1; "
                    "UPDATE quelt_pcp.ordem_producao SET data_abate = NULL",
                    false,
                    "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "
                    "\"Lote Matéria-Prima\"."},
        CasoDestino{"dataDiferente", "UPDATE quelt_pec.destino_abate SET data_abate = 1", false,
                    "A data de abate da ordem de produção (09/05/2024) não é a mesma do abate da carcaça (10/05/2024). "
                    "\rE o destino M.I. exige que essas datas sejam iguais!"},
        CasoDestino{"dataIgual",
                    "UPDATE quelt_pec.destino_abate SET data_abate = 1; "
                    "UPDATE quelt_pcp.ordem_producao SET data_abate = '2024-05-10'",
                    false, ""},
        CasoDestino{"loteDesclassificado",
                    "INSERT INTO quelt_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica) "
                    "VALUES (10, 'Tuberculose', 1)",
                    false,
                    "Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o Mercado de Destino "
                    "MI!"},
        CasoDestino{"procedenciaSemCadastroUE", "SELECT 1", true,
                    "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de "
                    "Produção.\rAcesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"},
        CasoDestino{"procedenciaNaoPermitida",
                    "INSERT INTO quelt_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                    "VALUES (10, 10, 0)",
                    true, "O Mercado Destino \"MI\" - Mercado interno da O.V. não permite carcaças habilitada para \"MI\" "
                          "- Mercado interno"},
        CasoDestino{"classificacaoChile",
                    "INSERT INTO quelt_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir, "
                    "exige_classificacao_chile, classificacoes_permitidas) VALUES (10, 10, 1, 1, 'U;N')",
                    false, "O Mercado Destino \"Mercado interno\" da O.V. não permite a Classificação Chile \"V\""},
        CasoDestino{"phSemMedicao", "UPDATE quelt_pec.destino_abate SET ph = 1", false,
                    "PH não informado para esta Carcaça!\rData Abate: 10/05/2024\rSequência: 12"},
        CasoDestino{"phNoLimite",
                    "UPDATE quelt_pec.destino_abate SET ph = 1, minimo_ph = 5.5, limite_ph = 5.8; " PERMITIDA
                    "INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 0); "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'EX', 5.8)",
                    true, ""},
        CasoDestino{"phAcima",
                    "UPDATE quelt_pec.destino_abate SET ph = 1, minimo_ph = 5.5, limite_ph = 5.8; " PERMITIDA
                    "INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 0); "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'EX', 5.81)",
                    true, "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.81\rPH Mercado Destino = 5.5 a 5.8"},
        CasoDestino{"phNaoExportavel",
                    "UPDATE quelt_pec.destino_abate SET ph = 1, modelo_rastreabilidade = 'B'; "
                    "INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 0); "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'NE', 5.6)",
                    false,
                    "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \rE o destino "
                    "informado na Ordem de Venda exige que o PH seja verificado.!!"},
        CasoDestino{"camaraNaoMaturada",
                    "UPDATE quelt_pec.destino_abate SET tempo_maturacao = 1, quantidade_tempo = 24; "
                    "INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 0); "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'EX', 5.6)",
                    false, "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"},
        CasoDestino{"maturacaoCurta",
                    "UPDATE quelt_pec.destino_abate SET tempo_maturacao = 1, quantidade_tempo = 72; "
                    "INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 1); "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'EX', 5.6)",
                    false,
                    "A quantidade de tempo de maturação - 72 hora(s) -  é maior que o intervalo entre o fechamento e a "
                    "abertura da câmara (3 - Maturação) - 48 hora(s) -. \rE o destino informado na Ordem de Venda exige "
                    "que seja maior ou igual.!!"},
        CasoDestino{"desclassificadaPorAnomalias",
                    "UPDATE quelt_pec.destino_abate SET classificado_abate = 1; "
                    "INSERT INTO quelt_pec.destino_abate_motivo VALUES (0, 10, 'Contusão'), (0, 10, 'Abcesso'); "
                    "UPDATE quelt_pec.destino_abate_motivo SET desclassifica = 1; "
                    "UPDATE quelt_pec.lote_abate SET id_destino_abate = 20; "
                    "INSERT INTO quelt_pec.historico_anomalia VALUES ('A', 70, 'Contusão'), ('AB', 70, 'Abcesso'), "
                    "('B', 70, 'Fratura')",
                    false,
                    "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino MI\rMotivo(s) "
                    ":Abcesso , Contusão"},
        CasoDestino{"cronologiaDentro",
                    "UPDATE quelt_pec.destino_abate SET exigencia_cronologia = 1, mes_minino_cronologia = 0, "
                    "mes_maximo_cronologia = 30",
                    false, ""},
        CasoDestino{"cronologiaFora",
                    "UPDATE quelt_pec.destino_abate SET exigencia_cronologia = 1, mes_minino_cronologia = 0, "
                    "mes_maximo_cronologia = 24",
                    false,
                    "Esta carcaça possui uma cronologia(24 - 30) não válida para o Destino da Ordem de Venda que prevê "
                    "Cronologia de \"0 à 24\". \rO destino informado na Ordem de Venda exige que a Cronologia seja "
                    "válida!!"},
        CasoDestino{"caixaDeItemSemQuarteio",
                    "UPDATE quelt_pec.destino_abate SET data_abate = 1; DELETE FROM quelt_pcp.quarteio; "
                    "UPDATE quelt_pcp.lote_entrada SET id_item_tabela_pcp = 1",
                    false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- a carcass named by its traceability label ----

struct CasoCarcaca {
    const char* nome;
    const char* configuracao;
    // The value 72 stands for a record that does not exist, as the fixtures insert just 70 and 71.
    qint64 idRegistroAbate;    // the record the label names
    qint64 idCarcacaPesagem;   // 1: the mark of a carcass received traced
    const char* mensagem;      // empty: the carcass may go
};

// Same purpose as the overload for CasoDestino: overloads are chosen by the type of the case, so
// each case struct needs its own to be printed by name.
void PrintTo(const CasoCarcaca& c, std::ostream* os)
{
    *os << c.nome;
}

// Carcass 70 came in a traced reception: it has no carcass weighing, and
// the label path marks it found with 1. Carcass 71 is the one whose
// carcass weighing is 1: slaughtered on the order's date, pH measured.
class CarcacaDaEtiqueta : public Destino, public ::testing::WithParamInterface<CasoCarcaca> {
protected:
    void SetUp() override
    {
        // The base rows come first because the ones below refer to them: lot 5, age 1 and chamber
        // 3.
        Destino::SetUp();
        // Carcass 71 is a decoy that meets the date and the pH requirements. The chamber opening
        // stored here has number 1 and holds a measurement for 71 alone, so a case that wants a pH
        // for carcass 70 just adds an item to that opening.
        db.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate, sequencia_abate,
    id_idade, resultado_classificacao)
VALUES (71, 1, 5, '2024-05-09', 13, 1, 'EX');
INSERT INTO quelt_pec.historico_abertura_camara VALUES (now() - interval '1 day', now() - interval '3 days', 3, 1, 1);
INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 71, 'EX', 5.6);
)"));
    }
};

// The unit carries the id of its slaughter record and the mark 1, and the record must win. If the
// mark were taken for a carcass weighing, the check would land on carcass 71, whose date and pH
// are in order, and the first two cases would pass where a refusal is expected.
TEST_P(CarcacaDaEtiqueta, IsCheckedByItsOwnRecordOrRefusedWithoutOne)
{
    const CasoCarcaca c = GetParam();
    db.ExecuteDirect(QString::fromUtf8(c.configuracao));
    const ContextoConfirmacao contexto = this->contexto();
    DadosConfirmacao dados(db);
    UnidadeLida unidade;
    unidade.CodBarra = QStringLiteral("R000000000007011");
    // Here the carcass is named on the unit directly and loteEntrada stays empty, unlike in
    // valida(), where it is reached through the box and its quarter.
    unidade.id_registro_abate = c.idRegistroAbate;
    unidade.id_carcaca_pesagem = c.idCarcacaPesagem;
    unidade.banda = 1;
    Validacao v(dados, estado, unidade, contexto, CondicoesEstacao{3, false, QStringLiteral("S")}, 1, tela);
    const QString esperada = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(v.ValidaExigenciasDestino(QStringLiteral("1")), esperada.isEmpty());
    EXPECT_EQ(tela.Textos(), esperada.isEmpty() ? QStringList() : QStringList{esperada});
    EXPECT_EQ(estado.v_erro, !esperada.isEmpty());
}

// Carcass 70 is refused for its date, 10/05 against the order's 09/05, then for having no pH, and
// passes once a pH of 5.7 is stored for it. For record 72 there is nothing to read, so the date
// and the sequence in the message stay blank. Asking it for maturation ends in that same pH
// message, since without a record there is no measurement and no chamber to compare.
INSTANTIATE_TEST_SUITE_P(
    Casos, CarcacaDaEtiqueta,
    ::testing::Values(
        CasoCarcaca{"rastreadaComOutraData", "UPDATE quelt_pec.destino_abate SET data_abate = 1", 70, 1,
                    "A data de abate da ordem de produção (09/05/2024) não é a mesma do abate da carcaça "
                    "(10/05/2024). \rE o destino M.I. exige que essas datas sejam iguais!"},
        CasoCarcaca{"rastreadaSemPh", "UPDATE quelt_pec.destino_abate SET ph = 1", 70, 1,
                    "PH não informado para esta Carcaça!\rData Abate: 10/05/2024\rSequência: 12"},
        CasoCarcaca{"rastreadaComPh",
                    "UPDATE quelt_pec.destino_abate SET ph = 1; "
                    "INSERT INTO quelt_pec.historico_abertura_camara_item VALUES (1, 70, 'EX', 5.7)",
                    70, 1, ""},
        CasoCarcaca{"semRegistroPedindoPh", "UPDATE quelt_pec.destino_abate SET ph = 1", 72, 0,
                    "PH não informado para esta Carcaça!\rData Abate: \rSequência: "},
        CasoCarcaca{"semRegistroPedindoMaturacao",
                    "UPDATE quelt_pec.destino_abate SET tempo_maturacao = 1, quantidade_tempo = 24", 72, 0,
                    "PH não informado para esta Carcaça!\rData Abate: \rSequência: "}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- a box label of a pallet, and the box's slaughter date ----

struct CasoEtiqueta {
    const char* nome;
    const char* configuracao;
    // The label as the reader delivers it. 0009000000 is cut to box number 000900, which is box
    // 900; 0009990000 is cut to 000999, which no row has; and 000900 has 6 characters where the
    // layout expects 10.
    const char* codigo;
    const char* mensagem;  // empty: the box is accepted
};

void PrintTo(const CasoEtiqueta& c, std::ostream* os)
{
    *os << c.nome;
}

// Box labels of 10 characters: the box number is their first 6.
class EtiquetaPallet : public Destino, public ::testing::WithParamInterface<CasoEtiqueta> {
protected:
    void SetUp() override
    {
        // The base rows must exist first: the labels of these cases name box 900, which Destino
        // inserts.
        Destino::SetUp();
        // Positions count from 1: characters 1 to 6 are the box number and 7 to 9 the factory
        // code. The tenth belongs to no column but still counts towards the length of 10 that
        // selects this layout.
        db.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 10);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 1, 6), (1, 'CODIGO_FABRICA', 7, 3);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, '000000', 0);
)"));
    }
};

// Unlike the carcass checks, this path returns a structure. Besides the message and aceita, the
// test looks at what an accepted label yields, both in the result and in the unit.
TEST_P(EtiquetaPallet, IsRefusedWithItsMessageOrAccepted)
{
    const CasoEtiqueta c = GetParam();
    db.ExecuteDirect(QString::fromUtf8(c.configuracao));
    // Read after the configuration, because a case may change the order as well as the box:
    // outroSif gives the order SIF 100, which has to be in place before the order is read.
    const ContextoConfirmacao contexto = this->contexto();
    DadosConfirmacao dados(db);
    UnidadeLida unidade;
    unidade.CodBarra = QString::fromUtf8(c.codigo);
    Validacao v(dados, estado, unidade, contexto, CondicoesEstacao{2, false, QStringLiteral("S")}, 1, tela);
    const EtiquetaValidada e = v.validarEtiqueta(QString());
    const QString esperada = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(tela.Textos(), esperada.isEmpty() ? QStringList() : QStringList{esperada});
    EXPECT_EQ(e.aceita, esperada.isEmpty());
    // A refused label is not examined further, since just an accepted one is expected to carry a
    // product and a weight.
    if (e.aceita) {
        EXPECT_EQ(e.codigoProduto, "1001");
        // The displayed weight is optional. With value_or a missing one shows up as a failed
        // comparison against 11.000, the box's weight of 11 with three decimals, instead of being
        // read while empty.
        EXPECT_EQ(e.pesoExibido.value_or(QString()), "11.000");
        // The test never sets this id. Validacao works on the caller's unidade and not on a copy,
        // and validarEtiqueta leaves in it the box it found.
        EXPECT_EQ(unidade.id_lote_entrada, 900);
    }
}

// Each refusal changes one thing about an otherwise acceptable box 900, or changes the label
// itself. In jaLida a weighing that points at the box is enough to count it as read; in
// devolucaoAberta the box is a return (DEV) not yet released; in outroSif the box says 200 and the
// order 100.
INSTANTIATE_TEST_SUITE_P(
    Casos, EtiquetaPallet,
    ::testing::Values(
        CasoEtiqueta{"aceita", "SELECT 1", "0009000000", ""},
        CasoEtiqueta{"semLayout", "SELECT 1", "000900", "Código de Barras Inválido!"},
        CasoEtiqueta{"inexistente", "SELECT 1", "0009990000", "Etiqueta Inexistente!"},
        CasoEtiqueta{"jaLida",
                     "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada) "
                     "VALUES (1, 1, 1, 900)",
                     "0009000000", "Etiqueta já lida na Desossa!"},
        CasoEtiqueta{"devolucaoAberta",
                     "UPDATE quelt_pcp.lote_entrada SET especie_movimento = 'DEV', liberado = 0", "0009000000",
                     "Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto! É "
                     "necessário concluir a Devolução para efetuar a saida desta etiqueta!"},
        CasoEtiqueta{"outroSif",
                     "UPDATE quelt_pcp.lote_entrada SET codigo_sif = '200'; UPDATE quelt_pcp.ordem_producao SET sif = '100'",
                     "0009000000",
                     "Não é permitido gravar o SIF 200!\rO lote de Matéria-Prima 1, da Ordem de Produção 1 pertence ao SIF 100!"},
        CasoEtiqueta{"pesoZero", "UPDATE quelt_pcp.lote_entrada SET peso = 0", "0009000000",
                     "Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Destino, ABoxOfAnotherSlaughterDateIsRefusedWhenTheDestinationAsksForTheSame)
{
    // With the quarter deleted the box no longer leads to carcass 70, so the date at stake is its
    // own, 08/05/2024, against 09/05/2024 on the order.
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pec.destino_abate SET data_abate = 1; DELETE FROM quelt_pcp.quarteio; "
                                    "UPDATE quelt_pcp.lote_entrada SET data_abate = '2024-05-08'"));
    const ContextoConfirmacao contexto = this->contexto();
    DadosConfirmacao dados(db);
    UnidadeLida unidade;
    unidade.loteEntrada = dados.LeLoteEntrada(1, QStringLiteral("000900"));
    Validacao v(dados, estado, unidade, contexto, CondicoesEstacao{2, true, QStringLiteral("L")}, 1, tela);
    EXPECT_FALSE(v.ValidaDataAbateLote());
    EXPECT_EQ(tela.Textos(), QStringList{"Data de Abate lido(08/05/2024) diferente da Matéria-Prima Informada na OP!"});
    // The refusal leaves its trace in erroUSB. ValidaExigenciasDestino differs in this: it has
    // already set v_erro when it returns false.
    EXPECT_TRUE(estado.erroUSB);
    EXPECT_FALSE(estado.v_erro);  // the confirmation sets it on the result
    // The same date passes.
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET data_abate = '2024-05-09'"));
    // loteEntrada holds the values read earlier, so the UPDATE alone would not be noticed. Reading
    // the box again into the same unidade is enough, because the validator refers to that object;
    // it does not have to be built again.
    unidade.loteEntrada = dados.LeLoteEntrada(1, QStringLiteral("000900"));
    EXPECT_TRUE(v.ValidaDataAbateLote());
}

// ---- the record block of one unit ----

class Registro : public Destino {
protected:
    // The smallest unit the tests record: 10.500 kg of product 1001 for order 1. Fields not set
    // here keep their defaults, and each test adds just the ones it is about, so a stored value
    // can be traced to the line that set it.
    ValoresPrincipalGrava unidade(qint64 idPesagem)
    {
        ValoresPrincipalGrava v;
        v.idPesagemDesossa = idPesagem;
        v.idOrdemProducao = 1;
        v.sequencialProduto = 1001;
        v.peso = Gramas(10500);
        v.usuario = QStringLiteral("X");
        v.formaEntrada = QStringLiteral("L");
        v.idLinhaProducao = 1;
        return v;
    }
    // Returns the first value of the first row as text, so several columns have to be joined in
    // the SQL, and a query with more than one row needs an ORDER BY to be predictable.
    QString valor(const QString& sql) { return test::PrimeiroValor(db, sql); }
};

// Both units go through the same DadosConfirmacao, as they would at a station that stays open.
// Values bound for the first must not remain in the statement when the second sets fewer of them.
TEST_F(Registro, AValueBoundForOneUnitIsNotLeftOverForTheNext)
{
    DadosConfirmacao dados(db);
    ValoresPrincipalGrava com = unidade(1);
    com.banda = 1;
    com.idEspecieGado = 4;
    com.taraGancheira = Gramas(1500);
    com.idParametroLote = 9;
    com.idEnderecoAlmoxarifado = 100;
    EXPECT_EQ(dados.PrincipalGrava(com), 1);
    EXPECT_EQ(dados.PrincipalGrava(unidade(2)), 2);
    // Two rows match by now; ordering by numero puts the first unit in front. Its 1500 grams of
    // tara are stored as 1.500 kg.
    EXPECT_EQ(valor("SELECT concat_ws(',', numero, banda, id_especie_gado, tara_gancheira, id_parametro_lote, "
                    "id_endereco_almoxarifado) FROM quelt_pec.pesagem_desossa ORDER BY numero"),
              "1,1,4,1.500,9,100");
    // concat_ws skips nulls, so "2,0" says more than it seems: numero is 2, banda is 0, and the
    // other four columns are null. A value left over from the first unit would appear as an extra
    // item, for example "2,0,4".
    EXPECT_EQ(valor("SELECT concat_ws(',', numero, banda, id_especie_gado, tara_gancheira, id_parametro_lote, "
                    "id_endereco_almoxarifado) FROM quelt_pec.pesagem_desossa WHERE numero = 2"),
              "2,0");
}

// The product read, box 900, is used up by the new unit: its row is marked cancelled and its 11 kg
// are posted once to the product's current account, while the new box gets a quarter of its own.
TEST_F(Registro, ACompositeProductReadIsCancelledAndPostedOnceWithItsQuarter)
{
    DadosConfirmacao dados(db);
    ValoresPrincipalGrava v = unidade(1);
    v.insereQuarteio = 1;
    v.quarteio = dados.LeNovoQuarteio(1001, 1, 1);
    v.numeroCaixa = QStringLiteral("0000001");
    v.produtoComposto = 1;
    v.composto = dados.LeLoteEntrada(1, QStringLiteral("000900"));
    // An assertion that stops the test: without the box there would be nothing to cancel or post,
    // and the checks below would fail for a misleading reason.
    ASSERT_TRUE(v.composto);
    dados.PrincipalGrava(v);
    // A plain unit recorded right after, through the same object. If the composite values were
    // still bound, box 900 would be posted again and the count below would be 2.
    dados.PrincipalGrava(unidade(2));
    EXPECT_EQ(valor("SELECT cancelado FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 900"), "1");
    EXPECT_EQ(valor("SELECT count(*) || ' ' || min(quantidade2) FROM quelt_ven.conta_corrente_produto "
                    "WHERE id_lote_entrada = 900"),
              "1 11.000");
}

// The row is cancelled before the weighing starts, which is the state this station would find if
// another had consumed the box between the reading of the label and the recording.
TEST_F(Registro, AUnitAnotherStationConsumedMeanwhileIsRefused)
{
    DadosConfirmacao dados(db);
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 900"));
    ValoresPrincipalGrava v = unidade(1);
    v.idLoteEntrada = 900;
    // Asks that the box be consumed only if it is still available; this is the condition the
    // cancelled row fails.
    v.consomeDisponivel = true;
    sql::Transaction tx(db);
    try {
        dados.PrincipalGrava(v);
        // Reached only when PrincipalGrava returns normally. The try block is used instead of
        // EXPECT_THROW because the message has to be checked too: it is the same text that
        // validarEtiqueta gives for a label already read.
        ADD_FAILURE() << "a consumed unit was consumed again";
    } catch (const sql::SqlError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Etiqueta já lida na Desossa!"));
    }
}

TEST_F(Registro, ReplicationModeAndThePackageVariableAreBackWhenTheConsumptionFails)
{
    // A unit whose cancellation the database refuses, after seeing the variable set.
    db.ExecuteDirect(QStringLiteral(R"(
CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'recusado com %/%', current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true),
                    current_setting('pkg_rpl.replication_mode', true);
END $$;
CREATE TRIGGER recusa BEFORE UPDATE OF cancelado ON quelt_pcp.lote_entrada FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa();
)"));
    DadosConfirmacao dados(db);
    ValoresPrincipalGrava v = unidade(1);
    // Naming the box makes PrincipalGrava update its cancelado column, and that fires the trigger
    // above. The trigger's exception text carries the two settings as they stood at that moment.
    v.idLoteEntrada = 900;
    QString erro;
    {
        // The inner block ends the transaction before the checks. PostgreSQL rejects further
        // statements in a transaction that has failed, so the queries below could not run while tx
        // was still open.
        sql::Transaction tx(db);
        try {
            dados.PrincipalGrava(v);
        } catch (const sql::SqlError& e) {
            erro = e.message();
        }
    }
    // Both settings were 1 while the box was being updated. If nothing had been thrown, erro would
    // still be empty and this comparison would fail.
    EXPECT_EQ(erro, QStringLiteral("recusado com 1/1"));
    // A custom setting that was never set reads as null, and one that was set and rolled back may
    // read as an empty string. The coalesce treats both as cleared; without it a single null would
    // make the whole concatenation null.
    EXPECT_EQ(valor("SELECT coalesce(current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true), '') || "
                    "coalesce(current_setting('pkg_rpl.replication_mode', true), '')"),
              "");
    // The weighing goes back together with the failed consumption, so no record remains for a box
    // that was not consumed.
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa"), "0");
}

// The insert uses a new id, 2, but repeats number 1 of order 1, which the recorded unit already
// took. The refusal therefore comes from the uniqueness of the number within the order and not
// from the primary key.
TEST_F(Registro, TheDatabaseRefusesASecondWeighingWithANumberTaken)
{
    DadosConfirmacao dados(db);
    dados.PrincipalGrava(unidade(1));
    EXPECT_THROW(db.ExecuteDirect(QStringLiteral(
                     "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero) VALUES (2, 1, 1)")),
                 sql::IntegrityError);
}

TEST_F(Registro, AMovementBeforeTheDayStartBelongsToThePreviousDayByTheTimeOfTheConfirmation)
{
    // The time is asked of the database, whose clock also gives the current_date used in the check
    // below, and not of the machine that runs the test.
    const QString agora = valor("SELECT to_char(localtime, 'HH24:MI')");
    // Comparing text works because HH24:MI is padded with zeros. The test needs a start of 23:59
    // to lie ahead of the present, and stopping at 23:58 leaves a margin so that the minute does
    // not turn while the cases run.
    if (agora >= QLatin1String("23:58"))
        GTEST_SKIP() << "no day start later than now today";
    DadosConfirmacao dados(db);
    // A start of 23:59 is still to come, so the movement falls on the day before. At 00:00 no time
    // of day is earlier, so the date stays. An empty start and "6", which is not in the HH:MI
    // form, are expected to shift nothing.
    struct Caso {
        QString inicio;
        int diasAtras;
    } casos[] = {{QStringLiteral("23:59"), 1}, {QStringLiteral("00:00"), 0}, {QString(), 0}, {QStringLiteral("6"), 0}};
    qint64 id = 1;
    for (const Caso& c : casos) {
        ValoresPrincipalGrava v = unidade(id);
        v.aplicaInicioDia = true;
        v.horaInicioDia = c.inicio;
        dados.PrincipalGrava(v);
        // Subtracting two dates in PostgreSQL gives a whole number of days, so the text is "1" for
        // the previous day and "0" for today.
        EXPECT_EQ(valor(QStringLiteral("SELECT current_date - CAST(data_movimento AS DATE) FROM quelt_pec.pesagem_desossa "
                                       "WHERE id_pesagem_desossa = %1").arg(id)),
                  QString::number(c.diasAtras))
            << c.inicio.toStdString();
        // A new id for each case keeps the rows apart, and the query above finds the one just
        // recorded.
        ++id;
    }
}

// The barcode layouts a label is cut by are kept only while a group is
// recorded: its boxes share one read, and a layout changed meanwhile reaches
// the next box read alone.
TEST(LayoutsDoGrupo, AreSharedByAGroupsBoxesAndReadAfreshForABoxReadAlone)
{
    test::ScratchDatabase scratch;
    scratch.exec(QStringLiteral(R"(
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 20);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 5, 10);
)"));
    sql::Database db(QStringLiteral("Layouts"));
    db.OpenWith(scratch.keywords());
    DadosConfirmacao dados(db);
    // Twenty characters, the length the layout is chosen by. The number starts at position 5,
    // after PPPP, and takes 10 digits, 0000012345; the rest, 777XYZ, must not get into it.
    const QString codigo = QStringLiteral("PPPP0000012345777XYZ");
    // Stands for someone editing the layout while the station works. It goes through scratch and
    // not through db, so it does not count among the round trips measured below. Each call takes
    // one digit off the number: from 10 to 9, and then to 8.
    auto encurta = [&] {
        scratch.exec(QStringLiteral("UPDATE quelt_pcp.item_parametro_codigo_barras SET qtd_digitos = qtd_digitos - 1"));
    };

    // From here until the matching call with false, the layouts are read once and kept.
    dados.MantemLayoutsDoGrupo(true);
    const quint64 antes = db.RoundTrips();
    EXPECT_EQ(dados.LayoutsCodigoBarras(1).NumeroCaixaDaEtiqueta(codigo, false), QStringLiteral("0000012345"));
    encurta();
    // The table already says 9 digits, but the group goes on with the 10 it began with, so all its
    // boxes are cut the same way.
    EXPECT_EQ(dados.LayoutsCodigoBarras(1).NumeroCaixaDaEtiqueta(codigo, false), QStringLiteral("0000012345"));
    // Two lookups at the cost of one trip to the database: the second was answered from what the
    // first had read.
    EXPECT_EQ(db.RoundTrips() - antes, 1u);
    dados.MantemLayoutsDoGrupo(false);

    // Ending the group drops the kept layouts, and the 9 digits stored meanwhile now apply.
    EXPECT_EQ(dados.LayoutsCodigoBarras(1).NumeroCaixaDaEtiqueta(codigo, false), QStringLiteral("000001234"));
    encurta();
    // A second change, seen at once, shows that the lookup just above was not kept either: outside
    // a group each call reads the layout again.
    EXPECT_EQ(dados.LayoutsCodigoBarras(1).NumeroCaixaDaEtiqueta(codigo, false), QStringLiteral("00000123"));
}

} // namespace
