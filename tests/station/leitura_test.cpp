// Raw-material labels read at the station against the database: each kind
// of code reaches its path, every refusal disarms and records nothing, a
// hook rack and a stored pallet are recorded whole or not at all, and what
// arrives while a group is processed waits for it.
#include "tests/support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "labels/screens/port_dialogs.h"
#include "screens/production/leitura_etiqueta.h"
#include "screens/station/grupo_opcoes.h"
#include "tests/station/estacao_fixture.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// Order 1 (product 1001, moved by label) in the reader mode; boxes of
// product 1001 in the company's store, each taken whole with its stored
// weight: 9001 (11 kg) and 9002 (12 kg); box 9010 of product 1004; a hook
// rack 55 of boxes 9021..9023 and a pallet 77 of twenty boxes.
class Leitura : public test::EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec(R"(
UPDATE quelt_ven.produto SET forma_movimentacao = 'S', peso_bruto = 11;
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501), (7, 504);
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao)
VALUES (10, 1, 'Desossa', 0), (20, 1, 'Devolução', 1);
INSERT INTO quelt_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 20);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 4);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 1, 4);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, '0000', 0);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9003, 'R123456789012X1', 1001, 9, 1, 10);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9001, '9001', 1001, 11, 1, 10), (9002, '9002', 1001, 12, 1, 10), (9010, '9010', 1004, 10, 1, 10);
INSERT INTO quelt_pcp.gancheira (id_gancheira) VALUES (55);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_gancheira)
VALUES (9021, '9021', 1001, 10, 1, 10, 55), (9022, '9022', 1001, 10.5, 1, 10, 55), (9023, '9023', 1001, 11, 1, 10, 55);
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (77);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_pallet)
SELECT 9100 + g, (9100 + g)::text, 1001, 10 + g / 10.0, 1, 10, 77 FROM generate_series(1, 20) g;
)");
    }

    TF_PesagemDesossaDetalhe& leitor()
    {
        auto& e = abre(1);
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("etq.txt"));
        // As the operator has it: the reader mode hides the manual box, and
        // each unit read is taken with its stored weight.
        e.cxRadioGroup1->SetItemIndex(2);
        e.cxRadioGroup1Click();
        EXPECT_FALSE(e.ChkPesagemManual->isChecked());
        e.Edit3->setText(QStringLiteral("1001"));
        e.Edit3Exit();
        antes_ = int(textos().size());
        return e;
    }

    // A hook rack of three quarters of carcass 81 (labels R000000000008111
    // to ..113), each its own stock unit, read in the reader-and-scale mode.
    TF_PesagemDesossaDetalhe& gancheiraRastreada()
    {
        exec(R"(
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem) VALUES (81, 5);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (2, 16);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (2, 'NUMERO_CAIXA', 1, 16);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
SELECT 9200 + p, 'R0000000000081' || '1' || p, 1001, 10, 1, 10 FROM generate_series(1, 3) p;
)");
        auto& e = leitor();
        e.cxRadioGroup1->SetItemIndex(3);
        e.cxRadioGroup1Click();
        e.cbGancheira->setChecked(true);
        e.cbGancheiraClick();
        e.SpinGancheira->setValue(3);
        return e;
    }
    // The label of a piece (1 to 3) of that rack.
    static QString etiquetaDaPeca(int peca) { return QStringLiteral("R00000000000811%1").arg(peca); }

    // A code read by the keyboard-type reader, through the station's queue.
    static void le(TF_PesagemDesossaDetalhe& e, const QString& codigo) { e.LerCodigoBarraAcumulado(codigo); }

    // The label list in front, its typing field focused, as the operator
    // has it to type a label there.
    static void focaDigitacao(TF_PesagemDesossaLeituraEtiqueta& lista)
    {
        lista.cbCodBarManual->setChecked(true);
        lista.cbCodBarManualClick();
        lista.activateWindow();
        QCoreApplication::processEvents();
        lista.edtCodBarManual->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(lista.edtCodBarManual->hasFocus());
    }
    // A label typed in the list and ended with Enter.
    static void digitaNaLista(TF_PesagemDesossaLeituraEtiqueta& lista, const QString& codigo)
    {
        lista.edtCodBarManual->setText(codigo);
        QTest::keyClick(lista.edtCodBarManual, Qt::Key_Return);
    }

    QStringList pesagens()
    {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT id_lote_entrada || ' ' || to_char(peso, 'FM990.000') FROM "
                                "quelt_pec.pesagem_desossa ORDER BY numero"));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString();
        return linhas;
    }
    // The line's entry label ("CAIXA" and the number of the order's last
    // weighing) for every box recorded, printed to etq.txt.
    void etiquetaDeEntrada()
    {
        exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (50, 'Entrada desossa', 'E', 1, 0,
 'select pd.numero as "NUMERO" from quelt_pec.pesagem_desossa pd
   where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
     and pd.numero = (select max(x.numero) from quelt_pec.pesagem_desossa x where x.id_ordem_producao = :ID_ORDEM_PRODUCAO)');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (501, 50, 1, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
VALUES (5011, 501, 1, 'C', NULL, NULL, 'CAIXA ', 'rotulo'), (5012, 501, 2, 'V', 'FM0000', NULL, 'NUMERO', 'numero');
UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 50;
)");
    }
    // The labels printed, one line each.
    QStringList etiquetasImpressas() const
    {
        QFile f(dir.filePath(QStringLiteral("etq.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    }

    // What the station told since it was set up for the test.
    QStringList ditos() const { return textos().mid(antes_); }
    int antes_ = 0;
    int contaPesagens() { return valor("SELECT count(*) FROM quelt_pec.pesagem_desossa").toInt(); }
};

TEST_F(Leitura, ABoxLabelInTheReaderModeIsRecordedWithItsStoredWeightAndConsumed)
{
    auto& e = leitor();
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
    EXPECT_EQ(valor("SELECT cancelado FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 9001"), "1");
    // Read again, it is refused: it was weighed.
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(contaPesagens(), 1);
}

struct CasoRecusa {
    const char* nome;
    const char* preparo;
    const char* codigo;
    const char* mensagem;
};

void PrintTo(const CasoRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

class RecusaLeitura : public Leitura, public ::testing::WithParamInterface<CasoRecusa> {};

// Every refusal is told once, writes nothing and disarms the station: the
// unit is forgotten and the weighing is not open, whether or not the
// refusal marked v_erro.
TEST_P(RecusaLeitura, IsToldWritesNothingAndDisarms)
{
    const CasoRecusa c = GetParam();
    if (*c.preparo)
        exec(QString::fromUtf8(c.preparo));
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    e.Estado().pesagem.Pesando = true;
    le(e, QString::fromUtf8(c.codigo));
    EXPECT_EQ(ditos().join('|').toStdString(), c.mensagem);
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    EXPECT_FALSE(e.Estado().unidade.loteEntrada.has_value());
    EXPECT_EQ(e.Estado().unidade.id_lote_entrada, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaLeitura,
    ::testing::Values(
        CasoRecusa{"Expired",
                   "UPDATE quelt_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1; "
                   "UPDATE quelt_pcp.lote_entrada SET data_validade = '2024-01-31' WHERE id_lote_entrada = 9001",
                   "9001", "Operação não permitida! Produto com data validade vencida (31/01/2024)! Verifique!"},
        CasoRecusa{"BlockedWithItsSectorAndReason",
                   "UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9001; "
                   "INSERT INTO quelt_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, "
                   "codigo_setor, descricao_setor_industria, codigo_motivo_bloqueio, descricao_motivo_bloqueio) "
                   "VALUES (1, 9001, 3, 'Qualidade', 8, 'Temperatura')",
                   "9001",
                   "Operação não permitida! Esse produto foi bloqueado pelo Setor: 3-Qualidade! Pelo motivo: "
                   "8-Temperatura! Verifique!"},
        CasoRecusa{"ReturnStore", "UPDATE quelt_pcp.lote_entrada SET codigo_almoxarifado = 20 WHERE id_lote_entrada = 9001",
                   "9001",
                   "Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"Devolução\".\r É "
                   "Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de "
                   "Produção!"},
        CasoRecusa{"NotInStock", "", "8888", "Etiqueta não localizada no estoque!"},
        CasoRecusa{"WrongProductForTheOrder", "", "9010",
                   "O Produto 1004 não está cadastrado como Matéria-Prima na OP 1! Verifique!"},
        CasoRecusa{"ThePiecesOfTheOrderAreUsedUp",
                   "UPDATE quelt_pcp.ordem_producao SET quantidade = 5 WHERE id_ordem_producao = 1", "9001",
                   "Operação não Permitida! Quantidade de peças esgotada! "},
        CasoRecusa{"Shipped", "UPDATE quelt_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 9001", "9001",
                   "Etiqueta não localizada no estoque!"},
        CasoRecusa{"OnAHookRackReadAlone", "", "9021", "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 55 !"},
        CasoRecusa{"ALetterWhereADigitBelongs", "", "R123456789012X1", "Etiqueta inválida!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Leitura, AHookRackIsRecordedWhole)
{
    auto& e = leitor();
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(pesagens(), (QStringList{"9021 10.000", "9022 10.500", "9023 11.000"}));
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
}

TEST_F(Leitura, AHookRackWithOneRefusedPieceWritesNothing)
{
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9023");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_gancheira = 55 AND coalesce(cancelado, 0) = 0"),
              "3");
    ASSERT_EQ(ditos().size(), 1);
    EXPECT_TRUE(ditos().front().contains("bloqueado"));
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_FALSE(e.Estado().lendo_gancheira);
}

// The labels of a rack go out only once the whole rack is recorded; the
// order is marked in production with the rack, and undone with it.
TEST_F(Leitura, AHookRackPrintsItsLabelsOnlyWhenItIsRecordedWhole)
{
    etiquetaDeEntrada();
    exec("UPDATE quelt_pcp.ordem_producao SET situacao = 'L' WHERE id_ordem_producao = 1");
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9023");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(etiquetasImpressas(), QStringList());
    EXPECT_EQ(valor("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "L");
    // The numbers the undone boxes took are shown free again.
    EXPECT_EQ(e.Edit1->text(), "1");

    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 9023");
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 3);
    EXPECT_EQ(etiquetasImpressas(), (QStringList{"CAIXA 0001", "CAIXA 0002", "CAIXA 0003"}));
    EXPECT_EQ(valor("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "P");
}

struct CasoDepoisDaRecusa {
    const char* nome;
    const char* codigo;
    int pesagens;
};

void PrintTo(const CasoDepoisDaRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

class DepoisDaRecusa : public Leitura, public ::testing::WithParamInterface<CasoDepoisDaRecusa> {};

// A refusal that marks the station belongs to its own code: the next
// label of any kind is read, never dropped in silence.
TEST_P(DepoisDaRecusa, TheNextLabelIsRead)
{
    const CasoDepoisDaRecusa c = GetParam();
    exec("UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("9010"));
    ASSERT_EQ(ditos().size(), 1);
    ASSERT_TRUE(e.Estado().v_erro);
    le(e, QString::fromUtf8(c.codigo));
    EXPECT_EQ(ditos().size(), 1) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), c.pesagens);
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
}

INSTANTIATE_TEST_SUITE_P(Casos, DepoisDaRecusa,
                         ::testing::Values(CasoDepoisDaRecusa{"HookRack", "G55", 3},
                                           CasoDepoisDaRecusa{"StoredPallet", "P77", 20},
                                           CasoDepoisDaRecusa{"Box", "9001", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Leitura, AStoredPalletOfTwentyBoxesIsRecordedInOneTransaction)
{
    // Room in the order for the pallet and a box after it.
    exec("UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1");
    auto& e = leitor();
    int passos = 0;
    QObject::connect(&e, &TF_PesagemDesossaDetalhe::progressoGrupo, &e, [&] { ++passos; });
    le(e, QStringLiteral("P77"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), 20);
    EXPECT_EQ(valor("SELECT count(DISTINCT numero) FROM quelt_pec.pesagem_desossa"), "20");
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 9101 AND 9120 "
                    "AND cancelado = 1"),
              "20");
    EXPECT_GT(passos, 20);
    // Each box with its stored weight, as when read alone: the reel's tare
    // is no part of a labelled box.
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa pd JOIN quelt_pcp.lote_entrada le "
                    "ON le.id_lote_entrada = pd.id_lote_entrada WHERE pd.peso = le.peso"),
              "20");
    // Nothing of the pallet stays to be confirmed with the next box.
    EXPECT_FALSE(e.Estado().vLendoPallet);
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    // The next box is a box of its own.
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), 21);
    EXPECT_EQ(pesagens().last(), "9001 11.000");
}

TEST_F(Leitura, AStoredPalletWithOneBlockedBoxIsNotRecordedAtAll)
{
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9115");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("P77"));
    EXPECT_EQ(contaPesagens(), 0);
    ASSERT_EQ(ditos().size(), 1);
    EXPECT_EQ(ditos().front(), "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção "
                                "dentro deste Pallet! Verifique!");
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    EXPECT_FALSE(e.Estado().lendo_pallet);
}

TEST_F(Leitura, ACodeArrivingMidPalletIsProcessedAfterIt)
{
    auto& e = leitor();
    bool enviado = false;
    QObject::connect(&e, &TF_PesagemDesossaDetalhe::progressoGrupo, &e, [&](int feitos, int) {
        if (feitos == 5 && !enviado && e.Estado().lendo_pallet) {
            enviado = true;
            dialogs.thenScreen([&](QDialog&) {
                // Told after the pallet was recorded.
                EXPECT_EQ(contaPesagens(), 20);
                return 1;
            });
            le(e, QStringLiteral("8888"));
            // It waits: the pallet is still being processed.
            EXPECT_FALSE(e.Estado().unidade.CodBarra.startsWith(QLatin1String("88")));
        }
    });
    le(e, QStringLiteral("P77"));
    ASSERT_TRUE(enviado);
    EXPECT_EQ(ditos(), QStringList{"Etiqueta não localizada no estoque!"});
    EXPECT_EQ(contaPesagens(), 20);
}

} // namespace

namespace {

// The database lost while a box or a whole hook rack is written: the
// module tells the loss in its one message, not as a failed confirmation,
// and nothing is recorded.
class PerdaNaGravacao : public Leitura, public ::testing::WithParamInterface<const char*> {};

TEST_P(PerdaNaGravacao, IsToldAsALostDatabase)
{
    // As the module's: a lost session is replaced at the next statement.
    db.SetReconnects(true);
    // The session ends itself at its first weighing.
    exec(R"(
CREATE FUNCTION public.encerra_sessao() RETURNS trigger LANGUAGE plpgsql AS
$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;
CREATE TRIGGER encerra_sessao BEFORE INSERT ON quelt_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION public.encerra_sessao();
)");
    auto& e = leitor();
    dialogs.thenButton(ui::DialogButton::Ok);
    le(e, QString::fromUtf8(GetParam()));
    ASSERT_EQ(ditos().size(), 1) << ditos().join('|').toStdString();
    EXPECT_TRUE(ditos().front().contains("SQLSTATE 08006")) << ditos().front().toStdString();
    EXPECT_FALSE(e.Estado().lendo_gancheira);
    exec("DROP TRIGGER encerra_sessao ON quelt_pec.pesagem_desossa");
    EXPECT_EQ(contaPesagens(), 0);
}

INSTANTIATE_TEST_SUITE_P(Leituras, PerdaNaGravacao, ::testing::Values("9001", "G55"),
                         [](const auto& info) { return info.index == 0 ? std::string("ABox") : std::string("AHookRack"); });

} // namespace

namespace {

// A hook rack of three quarters read label by label in the reader-and-scale
// mode: the weighing opens only once every piece has its label.
TEST_F(Leitura, ARackOfTracedPiecesOpensTheWeighingOnlyWhenEveryPieceIsRead)
{
    auto& e = gancheiraRastreada();
    for (int peca = 1; peca <= 3; ++peca) {
        le(e, etiquetaDaPeca(peca));
        EXPECT_EQ(ditos().join('|').toStdString(), "");
        EXPECT_EQ(e.Estado().pesagem.Pesando, peca == 3) << peca;
        if (peca == 2) {
            // Weighed now, the third piece would go untraced.
            e.Estado().pesagem.Peso_Gravar = station::Gramas(30000);
            e.Estado().pesagem.Nova_Pesagem = true;
            e.B_Confirma->setEnabled(true);
            dialogs.thenScreen([](QDialog&) { return 1; });
            e.B_ConfirmaClick();
            EXPECT_EQ(ditos().join('|').toStdString(),
                      "Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\rCancele a operação ou "
                      "complete a leitura!");
            EXPECT_EQ(contaPesagens(), 0);
            antes_ = int(textos().size());
        }
    }
    // The scale's weight accepted, as its acceptance leaves the station.
    e.Estado().pesagem.Peso_Gravar = station::Gramas(30000);
    e.Estado().pesagem.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_ConfirmaClick();
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(valor("SELECT string_agg(etiqueta_rastreabilidade, ' ' ORDER BY numero) FROM quelt_pec.pesagem_desossa"),
              "R000000000008111 R000000000008112 R000000000008113");
}

// A quarter's label is held to the order's inspection number (SIF) like a
// box: one of another establishment is refused before it is collected.
TEST_F(Leitura, ATracedPieceOfAnotherInspectionNumberIsRefused)
{
    auto& e = gancheiraRastreada();
    exec("UPDATE quelt_pcp.ordem_producao SET sif = '100' WHERE id_ordem_producao = 1;"
         "UPDATE quelt_pcp.lote_entrada SET codigo_sif = '200' WHERE id_lote_entrada = 9201");
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, etiquetaDaPeca(1));
    EXPECT_EQ(ditos().join('|').toStdString(),
              "Não é permitido gravar o SIF 200!\rO lote de Matéria-Prima 1, da Ordem de Produção 1 pertence ao SIF 100!");
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_TRUE(e.LeituraEtiquetas() == nullptr || e.LeituraEtiquetas()->Linhas() == 0);
    // The piece of the order's own establishment is collected.
    le(e, etiquetaDaPeca(2));
    ASSERT_NE(e.LeituraEtiquetas(), nullptr);
    EXPECT_EQ(e.LeituraEtiquetas()->Linhas(), 1);
}

} // namespace

namespace {

// "Etiquetas Lidas", the list of the rack's pieces: a label it already
// holds is refused, and only "&OK" with every piece read or "&Cancela"
// close it; Cancel also gives the pieces collected up.
TEST_F(Leitura, TheSameLabelTypedTwiceInTheListIsRefusedAndStaysToBeCorrected)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    dialogs.thenScreen([](QDialog&) { return 1; });
    digitaNaLista(*lista, etiquetaDaPeca(1));
    EXPECT_EQ(ditos(), QStringList{"Etiqueta já Lida!"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(lista.isNull());
    EXPECT_EQ(lista->Linhas(), 1);
    EXPECT_EQ(lista->lblLidas->text(), "001");
    EXPECT_EQ(lista->lblRestantes->text(), "002");
    EXPECT_EQ(lista->edtCodBarManual->text(), etiquetaDaPeca(1));
    // The next piece typed there is taken.
    focaDigitacao(*lista);
    digitaNaLista(*lista, etiquetaDaPeca(2));
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
    // Fewer pieces than labels read: the pieces missing go negative.
    lista->qtd_registros = 1;
    lista->AtualizaResumoEtiquetas();
    EXPECT_EQ(lista->lblRestantes->text(), "-001");
}

TEST_F(Leitura, ALabelTypedInTheListWhileTheStationIsBusyIsClearedOnceTaken)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    e.Executa([&] {
        digitaNaLista(*lista, etiquetaDaPeca(2));
        // The station gets to it after what it is doing.
        EXPECT_EQ(lista->Linhas(), 1);
        EXPECT_EQ(lista->edtCodBarManual->text(), etiquetaDaPeca(2));
    });
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
}

TEST_F(Leitura, ALabelHalfTypedInTheListIsNotSentWhenTheFocusLeavesIt)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    QTest::keyClicks(lista->edtCodBarManual, QStringLiteral("R00000"));
    lista->grdEtq->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(lista->edtCodBarManual->hasFocus());
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 1);
    EXPECT_EQ(lista->edtCodBarManual->text(), "R00000");
    // Typed to its end, Enter sends it.
    focaDigitacao(*lista);
    digitaNaLista(*lista, etiquetaDaPeca(2));
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
}

enum class Saida { Ok, Cancela, BotaoFechar };

struct CasoFechamento {
    const char* nome;
    int pecasLidas;     // of the rack's 3
    int qtdRegistros;   // the pieces the list asks for when it is closed
    Saida saida;
    const char* mensagem;  // empty: none
    bool continuaAberta;
};

void PrintTo(const CasoFechamento& c, std::ostream* os)
{
    *os << c.nome;
}

class FechamentoListaEtiquetas : public Leitura, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoListaEtiquetas, FollowsItsRules)
{
    const CasoFechamento c = GetParam();
    auto& e = gancheiraRastreada();
    for (int peca = 1; peca <= c.pecasLidas; ++peca)
        le(e, etiquetaDaPeca(peca));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    ASSERT_TRUE(lista->isVisible());
    // As the station sets it (reading every piece would close the list itself).
    lista->qtd_registros = c.qtdRegistros;
    if (*c.mensagem)
        dialogs.thenScreen([](QDialog&) { return 1; });
    switch (c.saida) {
    case Saida::Ok:
        lista->SpeedButton2Click();
        break;
    case Saida::Cancela:
        lista->SpeedButton1Click();
        break;
    case Saida::BotaoFechar:
        lista->close();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ditos().join('|').toStdString(), c.mensagem);
    EXPECT_EQ(!lista.isNull() && lista->isVisible(), c.continuaAberta);
    if (c.continuaAberta) {
        EXPECT_EQ(lista->Linhas(), c.pecasLidas);
    }
    if (c.saida != Saida::Cancela)
        return;
    // Cancel gave the pieces up: the reading is closed and the next label
    // starts the rack again, in a list of its own.
    EXPECT_TRUE(lista.isNull());
    EXPECT_EQ(e.LeituraEtiquetas(), nullptr);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    le(e, etiquetaDaPeca(3));
    ASSERT_NE(e.LeituraEtiquetas(), nullptr);
    EXPECT_EQ(e.LeituraEtiquetas()->Linhas(), 1);
    EXPECT_EQ(e.LeituraEtiquetas()->qEtq().front().CODBAR_ETIQUETA, etiquetaDaPeca(3));
    EXPECT_EQ(contaPesagens(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechamentoListaEtiquetas,
    ::testing::Values(
        CasoFechamento{"OkWithAPieceMissingIsRefused", 2, 3, Saida::Ok,
                       "Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\rCancele a operação ou "
                       "complete a leitura!",
                       true},
        CasoFechamento{"OkWithEveryPieceCloses", 2, 2, Saida::Ok, "", false},
        CasoFechamento{"TheCloseBoxIsRefused", 2, 3, Saida::BotaoFechar,
                       "Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair "
                       "desse tela!",
                       true},
        CasoFechamento{"CancelDiscardsTheCollectedPieces", 2, 3, Saida::Cancela, "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

// A hanging-rail pallet 78 of three boxes (10, 20 and 30 kg) read in the
// reader-and-scale mode by an employee who may weigh it by hand.
class PalletTendal : public Leitura {
protected:
    void SetUp() override
    {
        Leitura::SetUp();
        exec(R"(
UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1;
UPDATE quelt_ven.produto SET peso_bruto = 40;
UPDATE quelt_rh.funcionario SET pesagem_desossa_leitor = 1;
INSERT INTO quelt_ven.linha (sequencial_linha, origem) VALUES (5, 'T');
UPDATE quelt_ven.produto SET sequencial_linha = 5 WHERE sequencial_produto = 1001;
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (78);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_pallet)
SELECT 9300 + g, (9300 + g)::text, 1001, 10 * g, 1, 10, 78 FROM generate_series(1, 3) g;
)");
    }

    TF_PesagemDesossaDetalhe& leitorEBalanca()
    {
        auto& e = leitor();
        e.cxRadioGroup1->SetItemIndex(3);
        e.cxRadioGroup1Click();
        // The operator weighs by hand: the box is offered in this mode.
        EXPECT_FALSE(e.ChkPesagemManual->isHidden());
        e.ChkPesagemManual->setChecked(true);
        e.ChkPesagemManualClick();
        return e;
    }

    static void pesaAMao(TF_PesagemDesossaDetalhe& e, const QString& quilos)
    {
        e.Edit2->setText(quilos);
        e.Edit2Exit();
    }
};

TEST_F(PalletTendal, WeighedByHandItsBoxesShareTheTypedWeight)
{
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    pesaAMao(e, QStringLiteral("120"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), (QStringList{"9301 20.000", "9302 40.000", "9303 60.000"}));
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
}

TEST_F(PalletTendal, EachBoxIsRecordedAsItsOwnProduct)
{
    exec("UPDATE quelt_pcp.lote_entrada SET sequencial_produto = 1004 WHERE id_lote_entrada = 9303;"
         "UPDATE quelt_ven.produto SET sequencial_linha = 5 WHERE sequencial_produto = 1004");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    pesaAMao(e, QStringLiteral("120"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(valor("SELECT string_agg(id_lote_entrada || ':' || sequencial_produto, ' ' ORDER BY numero) "
                    "FROM quelt_pec.pesagem_desossa"),
              "9301:1001 9302:1001 9303:1004");
}

// The weight typed for a pallet is spent with it: the next unit read is
// not confirmed with it when the weight field is left.
TEST_F(PalletTendal, LeavesNoWeightBehindForTheNextUnit)
{
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    // Typed and confirmed with F5, the field not left.
    e.Edit2->setText(QStringLiteral("120"));
    e.B_ConfirmaClick();
    ASSERT_EQ(contaPesagens(), 3);
    EXPECT_EQ(e.Edit2->text(), "");
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    le(e, QStringLiteral("9001"));
    e.Edit2Exit();
    EXPECT_EQ(contaPesagens(), 3);
}

struct CasoParte {
    const char* nome;
    const char* preparo;
    const char* peso;
    const char* mensagem;
};

void PrintTo(const CasoParte& c, std::ostream* os)
{
    *os << c.nome;
}

class PartePallet : public PalletTendal, public ::testing::WithParamInterface<CasoParte> {};

// Each box's share of the weight is held to the product's range (4 kg to
// 60 kg here) as a box weighed alone, and a share of nothing is refused:
// the pallet is then not recorded at all.
TEST_P(PartePallet, OutsideTheRangeRecordsNothing)
{
    const CasoParte c = GetParam();
    if (*c.preparo)
        exec(QString::fromUtf8(c.preparo));
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    dialogs.thenScreen([](QDialog&) { return 1; });
    pesaAMao(e, QString::fromUtf8(c.peso));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_TRUE(ditos().join('|').startsWith(QString::fromUtf8(c.mensagem))) << ditos().join('|').toStdString();
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_pallet = 78 AND coalesce(cancelado, 0) = 0"),
              "3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PartePallet,
    ::testing::Values(CasoParte{"AboveTheRange", "", "240", "Peso Inválido !!! 80.00 acima do peso máximo 60.00"},
                      CasoParte{"BelowTheRange", "", "12", "Peso Inválido !!! 2.00 abaixo do peso mínimo 4.00"},
                      CasoParte{"Nothing", "UPDATE quelt_pcp.parametros SET limite_peso_minimo = 0", "0.002",
                                "O Peso deve ser maior que zero!"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A rail pallet left waiting for its weight does not steer the next label:
// the box leads to its own order as if no pallet had been read.
TEST_F(PalletTendal, AnAbandonedPalletDoesNotKeepTheNextBoxFromItsOrder)
{
    exec(R"(
UPDATE quelt_pcp.parametros SET localiza_materia_prima_desossa = 1, utiliza_quebra_frio_desossa = 1;
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
    sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (4, 1, 1, 1, current_date, 1004, 100, 'KG', 'P');
)");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    le(e, QStringLiteral("9010"));
    EXPECT_EQ(e.OrdemAtual(), 4);
    EXPECT_EQ(e.Edit3->text(), "1004");
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
}

TEST_F(PalletTendal, ABoxReadAfterItIsWeighedAloneAndThePalletForgotten)
{
    // A box, not a quarter: it needs no traceability label in this mode.
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    pesaAMao(e, QStringLiteral("11"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_pallet = 78 AND coalesce(cancelado, 0) = 0"),
              "3");
}

} // namespace

namespace {

// A box label reaching the station by each reader, end to end.
TEST_F(Leitura, AKeyboardTypeReaderTypesTheLabelIntoItsField)
{
    auto& e = leitor();
    e.activateWindow();
    e.Edit6->setFocus();
    QTest::keyClicks(e.Edit6, QStringLiteral("9001"));
    // The reader's Enter leaves the field, which hands the code in.
    e.Edit2->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
}

TEST_F(Leitura, ASerialReaderSendsTheLabelThroughItsPort)
{
    balancaNoPty(QStringLiteral("balanca"));
    test::PtyPair pty(dir.path(), QStringLiteral("leitor"));
    test::PtyPeer leitorSerial(pty.otherSide());
    ASSERT_TRUE(leitorSerial.ok());
    exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1', "
                        "string_inicio_leitor = '', string_fim_leitor = E'\\r', bits_segundos_leitor = 9600, "
                        "bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'Nenhum', "
                        "controle_fluxo_leitor = 'Nenhum'")
             .arg(pty.moduleSide()));
    leitor();
    // Some readers pad the code with NULs.
    leitorSerial.send(QByteArray("9001\0\0\r", 7));
    ASSERT_TRUE(test::waitUntil([&] { return contaPesagens() == 1; }));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
}

} // namespace

namespace {

// In the reader-and-scale mode the box read is weighed by the scale: the
// read closes the weighing to what stood on the scale before, and the box
// put on it after the scale was seen light is taken.
TEST_F(Leitura, ABoxReadInTheReaderAndScaleModeIsWeighedByTheScale)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitor();
    e.cxRadioGroup1->SetItemIndex(3);
    e.cxRadioGroup1Click();
    ASSERT_TRUE(e.CheckBox1->isChecked());
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    auto quadro = [](const char* peso, char estab = 'S') { return QByteArray("\x02") + estab + peso + "\r"; };
    balanca.send(quadro("000200", 'M') + quadro("011200") + quadro("011200"));
    ASSERT_TRUE(test::waitUntil([&] { return contaPesagens() == 1; }));
    // Net of the reel's tare (3.3 kg).
    EXPECT_EQ(pesagens(), QStringList{"9001 7.900"});
    EXPECT_EQ(ditos().join('|').toStdString(), "");
}

} // namespace
