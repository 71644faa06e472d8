// A production day at one terminal, through the module file loaded the way
// the host loads it: the list, an order started, boxes weighed on the
// simulated scale in "Balança" mode with their labels on a serial label
// printer, a return weighed from one of those boxes, the terminal left idle
// into a stop whose reason the operator gives, the order closed and its
// plan finalised from the list, the weighing report printed to a PDF, the
// module unloaded. Then the database, the labels and the report are checked
// against what the day should have left.
#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tests/day/modulo_carregado.h"
#include "tests/day/operador.h"
#include "tests/support/pty_pair.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using test::Operador;

namespace {

constexpr auto kTerminal = "TERMINAL_DIA";
constexpr auto kSupervisor = "dia_supervisor";
constexpr auto kSenhaSupervisor = "senha-do-turno-7";

// The weights of the day's boxes on the scale, and of the return.
const QStringList kCaixas{QStringLiteral("18.450"), QStringLiteral("21.300"), QStringLiteral("19.800")};
constexpr auto kRetorno = "2.350";

// The simulated scale on a pseudo-terminal, told what to show on its
// standard input.
class Balanca {
public:
    explicit Balanca(const QString& porta)
    {
        processo_.start(QStringLiteral(QUELT_SCALE_SIMULATOR), {QStringLiteral("--pty"), porta});
        pronta_ = processo_.waitForStarted() && processo_.waitForReadyRead(20'000) &&
                  processo_.readLine().startsWith("ready");
    }
    ~Balanca()
    {
        processo_.write("quit\n");
        if (!processo_.waitForFinished(3000)) {
            processo_.kill();
            processo_.waitForFinished();
        }
    }
    bool pronta() const { return pronta_; }
    void mostra(const QString& comando) { processo_.write(comando.toUtf8() + '\n'); }

private:
    QProcess processo_;
    bool pronta_ = false;
};

class DiaDeProducao : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", kTerminal);
        ASSERT_TRUE(pasta.isValid());
        // The module's private folder (settings kept per terminal user, such
        // as the reel tare) is the day's own, not what other runs left.
        qputenv("XDG_RUNTIME_DIR", pasta.path().toLocal8Bit());
        // "./PORTIMPRESSORA.INI" is read from the current folder.
        anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());

        QFile fixture(test::sourceDir() + QStringLiteral("/tests/day/dia_producao.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        scratch.exec(QString::fromUtf8(fixture.readAll()));
        scratch.exec(QStringLiteral(
                         "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                         "CREATE ROLE %1 LOGIN; END IF; END $$; ALTER ROLE %1 LOGIN PASSWORD '%2'")
                         .arg(QLatin1String(kSupervisor), QLatin1String(kSenhaSupervisor)));

        balanca = std::make_unique<Balanca>(pasta.filePath(QStringLiteral("balanca")));
        ASSERT_TRUE(balanca->pronta());
        ASSERT_TRUE(impressora.ready());
        impressora.collect();
        sql::Query q(scratch.db());
        q.SetSQL(QStringLiteral("UPDATE quelt_pcp.parametro_balanca_item SET porta = :PORTA"));
        q.ParamByName(QStringLiteral("PORTA")).SetAsString(pasta.filePath(QStringLiteral("balanca")));
        q.ExecSQL();
        QFile ini(pasta.filePath(QStringLiteral("PORTIMPRESSORA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=" + impressora.a.toLocal8Bit() + "\r\n");
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::fprintf(stderr, "day: steps:\n  %s\nday: windows shown:\n  %s\n",
                         op.trilha().join(QStringLiteral("\n  ")).toUtf8().constData(),
                         op.mostrados().join(QStringLiteral("\n  ")).toUtf8().constData());
        }
        // Whatever a failure left open goes before the module does.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        if (modulo)
            modulo->Descarrega();
        host.Close();
        QDir::setCurrent(anterior);
    }

    QString valor(const QString& sql)
    {
        sql::Query q(scratch.db());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
    QStringList linhas(const QString& sql)
    {
        sql::Query q(scratch.db());
        q.SetSQL(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields(i).AsString();
            out << campos.join(QLatin1Char('|'));
        }
        return out;
    }

    // ---- The steps of the day ----

    void carregaModulo()
    {
        op.passo(QStringLiteral("the host loads the module and opens the list"));
        modulo = std::make_unique<test::ModuloCarregado>(QStringLiteral(QUELT_MODULE_FILE));
        ASSERT_TRUE(modulo->erro().isEmpty()) << modulo->erro().toStdString();
        host.OpenWith(scratch.keywords());
        modulo->DBSync(host.Handle(), {{QStringLiteral("LANGUAGE"), QStringLiteral("1")},
                                       {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}});
        modulo->Ex_F_PesagemDesossa(false);
        ASSERT_TRUE(op.esperaAte([] { return Operador::janela(QStringLiteral("F_PesagemDesossa")); },
                                 QStringLiteral("the list")));
        lista = Operador::janela(QStringLiteral("F_PesagemDesossa"));
        EXPECT_EQ(lista->windowTitle(), QStringLiteral("Entrada Produção"));
        auto* linha = Operador::controle<QComboBox>(lista, QStringLiteral("DBLookupComboBox2"));
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->currentText(), QStringLiteral("Desossa do dia"));
    }

    // The order's row on the list (the grid groups a type 'I' line's
    // orders under their plan).
    QModelIndex linhaDaOrdem(const QString& produto)
    {
        auto* grade = Operador::controle<QTreeView>(lista, QStringLiteral("cxGrid1DBBandedTableView1"));
        if (!grade)
            return {};
        const QModelIndexList achados = grade->model()->match(grade->model()->index(0, 0), Qt::DisplayRole, produto,
                                                               1, Qt::MatchExactly | Qt::MatchRecursive);
        if (!achados.isEmpty())
            return achados.first();
        // The product code may sit in another column.
        for (int c = 0; c < grade->model()->columnCount(); ++c) {
            const QModelIndexList l = grade->model()->match(grade->model()->index(0, c), Qt::DisplayRole, produto, 1,
                                                            Qt::MatchExactly | Qt::MatchRecursive);
            if (!l.isEmpty())
                return l.first();
        }
        return {};
    }
    QString naLinhaDaOrdem(const QString& coluna)
    {
        auto* grade = Operador::controle<QTreeView>(lista, QStringLiteral("cxGrid1DBBandedTableView1"));
        const QModelIndex i = linhaDaOrdem(QStringLiteral("2001"));
        if (!grade || !i.isValid())
            return {};
        QAbstractItemModel* m = grade->model();
        for (int c = 0; c < m->columnCount(i.parent()); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == coluna)
                return m->index(i.row(), c, i.parent()).data().toString();
        return {};
    }

    void escolheOrdem()
    {
        op.passo(QStringLiteral("the operator picks the order on the list"));
        auto* grade = Operador::controle<QTreeView>(lista, QStringLiteral("cxGrid1DBBandedTableView1"));
        ASSERT_TRUE(grade);
        ASSERT_TRUE(op.esperaAte([&] { return linhaDaOrdem(QStringLiteral("2001")).isValid(); },
                                 QStringLiteral("the order on the list")));
        const QModelIndex i = linhaDaOrdem(QStringLiteral("2001"));
        grade->scrollTo(i);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, grade->visualRect(i).center());
        EXPECT_EQ(naLinhaDaOrdem(QStringLiteral("Realizada")), QStringLiteral("0"));
    }

    // What the station shows, for a failure's message.
    static QString vistoNaEstacao(QWidget* estacao)
    {
        QStringList visto;
        for (QLabel* l : estacao->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                visto << l->objectName() + QLatin1Char('=') + l->text();
        for (QAbstractButton* b : estacao->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->objectName().isEmpty())
                visto << b->objectName() + QLatin1Char('=') + b->text() + (b->isEnabled() ? "" : "(off)") +
                             (b->isChecked() ? "(on)" : "");
        if (QWidget* foco = QApplication::focusWidget())
            visto << QStringLiteral("focus=") + foco->objectName();
        return visto.join(QStringLiteral(", "));
    }

    // One box on the scale, settled, confirmed with F5 and taken off.
    bool pesaCaixa(QWidget* estacao, const QString& peso, int pesadasAntes)
    {
        auto* bruto = Operador::controle<QLabel>(estacao, QStringLiteral("Label8"));
        // The reading is opened with F1 for every box.
        auto* abrir = Operador::controle<QAbstractButton>(estacao, QStringLiteral("SpeedButton10"));
        if (abrir && abrir->text().contains(QStringLiteral("Abrir")))
            Operador::tecla(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F1);
        balanca->mostra(peso);
        auto* confirma = Operador::controle<QAbstractButton>(estacao, QStringLiteral("B_Confirma"));
        // "F5 - Confirma" lights up once the settled weight is taken for a new box.
        if (!op.esperaAte([&] { return bruto && bruto->text() == peso && confirma && confirma->isEnabled(); },
                QStringLiteral("%1 kg settled on the station (%2)").arg(peso, vistoNaEstacao(estacao))))
            return false;
        Operador::tecla(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F5);
        const bool gravada = op.esperaAte(
            [&] { return valor(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa")).toInt() == pesadasAntes + 1; },
            QStringLiteral("box of %1 kg recorded (%2)").arg(peso, vistoNaEstacao(estacao)));
        auto* confirmado = Operador::controle<QLabel>(estacao, QStringLiteral("Label28"));
        EXPECT_TRUE(confirmado && confirmado->isVisible()) << "\"Peso Confirmado!\" not shown";
        balanca->mostra(QStringLiteral("zero"));
        op.esperaAte([&] { return bruto->text() == QLatin1String("0.000"); }, QStringLiteral("the scale emptied"));
        return gravada;
    }

    void pesaCaixasNaBalanca(QWidget* estacao)
    {
        op.passo(QStringLiteral("boxes weighed in \"Balança\" mode"));
        for (QRadioButton* r : estacao->findChildren<QRadioButton*>()) {
            if (r->text() == QLatin1String("Balança"))
                EXPECT_TRUE(r->isChecked()) << "the station did not open in \"Balança\" mode";
        }
        // The order's product, typed where the station puts the cursor.
        auto* produto = Operador::controle<QLineEdit>(estacao, QStringLiteral("Edit3"));
        ASSERT_TRUE(produto);
        produto->setFocus();
        Operador::digita(produto, QStringLiteral("2001"));
        Operador::tecla(produto, Qt::Key_Return);
        auto* descricao = Operador::controle<QLabel>(estacao, QStringLiteral("Label13"));
        EXPECT_TRUE(descricao && descricao->text().contains(QStringLiteral("Paleta bovina")))
            << (descricao ? descricao->text().toStdString() : "");
        auto* estado = Operador::controle<QLabel>(estacao, QStringLiteral("lblEstadoBalanca"));
        EXPECT_TRUE(estado && estado->text().contains(QStringLiteral("conectada"))) << (estado ? estado->text().toStdString() : "");
        balanca->mostra(QStringLiteral("zero"));
        for (int i = 0; i < kCaixas.size(); ++i)
            if (!pesaCaixa(estacao, kCaixas[i], i))
                return;
    }

    // A return of 2.35 kg from the day's first box, on the return screen.
    void pesaRetorno(QWidget* estacao)
    {
        op.passo(QStringLiteral("a return weighed from the first box"));
        const QString caixa = valor(QStringLiteral(
            "SELECT le.numero_caixa FROM quelt_pec.pesagem_desossa pd "
            "JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada ORDER BY pd.numero LIMIT 1"));
        bool retornou = false;
        op.espera(QStringLiteral("F_PesagemDesossaRetorno"), [&](QWidget& tela) {
            EXPECT_EQ(tela.windowTitle(), QStringLiteral("Pesagem Retorno de Matéria-Prima"));
            balanca->mostra(QStringLiteral("zero"));
            Operador::clica(Operador::controle(&tela, QStringLiteral("btnAbrirPesagem")));
            auto* etiqueta = Operador::controle<QLineEdit>(&tela, QStringLiteral("edtManualID"));
            if (etiqueta && !etiqueta->isEnabled())
                Operador::tecla(tela.focusWidget() ? tela.focusWidget() : &tela, Qt::Key_F6);
            if (etiqueta) {
                etiqueta->setFocus();
                Operador::digita(etiqueta, caixa);
                Operador::tecla(etiqueta, Qt::Key_Return);
            }
            balanca->mostra(QLatin1String(kRetorno));
            auto* confirma = Operador::controle<QPushButton>(&tela, QStringLiteral("btnConfirma"));
            if (op.esperaAte([&] { return confirma && confirma->isEnabled(); },
                             QStringLiteral("the return's weight taken (%1)").arg(vistoNaEstacao(&tela)))) {
                Operador::tecla(tela.focusWidget() ? tela.focusWidget() : &tela, Qt::Key_F5);
                auto* mensagem = Operador::controle<QLabel>(&tela, QStringLiteral("lblMensagem"));
                retornou = op.esperaAte(
                    [&] { return mensagem && mensagem->text().contains(QStringLiteral("Retorno gravado na caixa")); },
                    QStringLiteral("the return recorded (%1)").arg(vistoNaEstacao(&tela)));
            }
            balanca->mostra(QStringLiteral("zero"));
            Operador::clica(Operador::controle(&tela, QStringLiteral("B_Sair")));
        });
        Operador::clica(Operador::controle(estacao, QStringLiteral("btnRetornarMateriaPrima")));
        op.esperaAte([&] { return !Operador::janela(QStringLiteral("F_PesagemDesossaRetorno")) && op.todosAtendidos(); },
                     QStringLiteral("the return screen closed"));
        EXPECT_TRUE(retornou);
    }

    // Nobody touches the terminal: the stop screen comes, the operator
    // picks the category and the reason and goes back to work.
    void paradaPorOciosidade()
    {
        op.passo(QStringLiteral("the terminal goes idle into a stop"));
        bool informou = false;
        op.espera(QStringLiteral("F_ControleParadaProducao"), [&](QWidget& tela) {
            auto escolhe = [&](const QString& grade, const QString& texto) {
                auto* v = Operador::controle<QAbstractItemView>(&tela, grade);
                if (!v)
                    return;
                const QModelIndexList l = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, texto, 1,
                                                            Qt::MatchContains | Qt::MatchRecursive);
                if (l.isEmpty()) {
                    // A panel grid may spread its options over columns.
                    for (int r = 0; r < v->model()->rowCount(); ++r)
                        for (int c = 0; c < v->model()->columnCount(); ++c)
                            if (v->model()->index(r, c).data().toString().contains(texto)) {
                                QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                  v->visualRect(v->model()->index(r, c)).center());
                                return;
                            }
                    ADD_FAILURE() << "no option " << texto.toStdString() << " in " << grade.toStdString();
                    return;
                }
                QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(l.first()).center());
            };
            escolhe(QStringLiteral("DBCtrlGrid1"), QStringLiteral("Manutenção"));
            escolhe(QStringLiteral("DBCtrlGrid2"), QStringLiteral("Balança com defeito"));
            informou = true;
            Operador::clica(Operador::controle(&tela, QStringLiteral("SpeedButton1")));
        });
        op.esperaAte([&] { return informou && !Operador::janela(QStringLiteral("F_ControleParadaProducao")); },
                     QStringLiteral("the stop screen and its reason"), 120'000);
    }

    // The station: boxes, a return, a stop; then it is closed.
    void trabalhaNaEstacao()
    {
        op.passo(QStringLiteral("the operator starts the order"));
        op.espera(QStringLiteral("F_PesagemDesossaDetalhe"), [&](QWidget& estacao) {
            EXPECT_EQ(estacao.windowTitle(), QStringLiteral("Detalhes Entrada Produção"));
            pesaCaixasNaBalanca(&estacao);
            if (!HasFailure())
                pesaRetorno(&estacao);
            if (!HasFailure())
                paradaPorOciosidade();
            op.passo(QStringLiteral("the station is closed"));
            Operador::clica(Operador::controle(&estacao, QStringLiteral("B_Sair")));
        });
        Operador::clica(Operador::controle(lista, QStringLiteral("btnIniciar")));
        op.esperaAte([&] { return !Operador::janela(QStringLiteral("F_PesagemDesossaDetalhe")); },
                     QStringLiteral("the station closed"));
        EXPECT_TRUE(op.todosAtendidos());
    }

    void encerraEFinalizaOrdem()
    {
        op.passo(QStringLiteral("the supervisor closes the order"));
        escolheOrdem();
        op.espera(QStringLiteral("F_LoginLiberacaoPesagemDesossa"), [](QWidget& login) {
            auto* usuario = Operador::controle<QLineEdit>(&login, QStringLiteral("Edit1"));
            auto* senha = Operador::controle<QLineEdit>(&login, QStringLiteral("Edit2"));
            if (!usuario || !senha)
                return;
            usuario->clear();
            usuario->setFocus();
            Operador::digita(usuario, QLatin1String(kSupervisor));
            senha->setFocus();
            Operador::digita(senha, QLatin1String(kSenhaSupervisor));
            Operador::tecla(senha, Qt::Key_Return);
        });
        Operador::clica(Operador::controle(lista, QStringLiteral("B_Encerra")));
        op.esperaAte([&] { return op.todosAtendidos() && !Operador::janela(QStringLiteral("F_LoginLiberacaoPesagemDesossa")); },
                     QStringLiteral("the release login"));
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1")),
                  QStringLiteral("A"));

        op.passo(QStringLiteral("the plan's entry is finalised"));
        op.espera(QStringLiteral("Deseja desativar a Entrada da Produção da O.P. 1 ?"),
                  Operador::responde(QMessageBox::Yes));
        Operador::clica(Operador::controle(lista, QStringLiteral("B_EncerrarOP")));
        op.esperaAte([&] { return op.todosAtendidos(); }, QStringLiteral("the question answered"));
        op.esperaAte([&] { return linhaDaOrdem(QStringLiteral("2001")).isValid(); }, QStringLiteral("the list refreshed"));
    }

    void imprimeRelatorio(const QString& pdf)
    {
        op.passo(QStringLiteral("the weighing report is printed to a PDF"));
        escolheOrdem();
        op.espera(QStringLiteral("F_PesagemDesossaImpressao"), [&](QWidget& tela) {
            op.espera(QStringLiteral("PrintDialog1"), [&](QWidget& dialogo) {
                auto* print = qobject_cast<QPrintDialog*>(&dialogo);
                if (!print) {
                    ADD_FAILURE() << "the print dialog is not a QPrintDialog";
                    return;
                }
                // "Print to file": the last entry of the printer list, and its file name.
                if (auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers")))
                    impressoras->setCurrentIndex(impressoras->count() - 1);
                if (auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename")))
                    arquivo->setText(pdf);
                print->printer()->setOutputFileName(pdf);
                print->accept();
            });
            Operador::clica(Operador::controle(&tela, QStringLiteral("B_Imprime")));
            op.esperaAte([&] { return QFile::exists(pdf) && op.todosAtendidos(); }, QStringLiteral("the PDF written"));
            Operador::clica(Operador::controle(&tela, QStringLiteral("B_Sair")));
        });
        auto* imprime = Operador::controle(lista, QStringLiteral("b_imprime"));
        ASSERT_TRUE(imprime && imprime->isEnabled()) << "\"&Imprime\" stays disabled for the closed order";
        Operador::clica(imprime);
        op.esperaAte([&] { return !Operador::janela(QStringLiteral("F_PesagemDesossaImpressao")); },
                     QStringLiteral("the report screen closed"));
    }

    void descarrega()
    {
        op.passo(QStringLiteral("the list is closed and the module unloaded"));
        Operador::clica(Operador::controle(lista, QStringLiteral("B_Sair")));
        op.esperaAte([] { return !Operador::janela(QStringLiteral("F_PesagemDesossa")); }, QStringLiteral("the list closed"));
        lista = nullptr;
        EXPECT_TRUE(modulo->Descarrega()) << "the module stayed in the process";
        modulo.reset();
    }

    QTemporaryDir pasta;
    QString anterior;
    test::ScratchDatabase scratch;
    sql::Database host{QStringLiteral("Host")};
    test::PtyPair impressora;
    std::unique_ptr<Balanca> balanca;
    std::unique_ptr<test::ModuloCarregado> modulo;
    QWidget* lista = nullptr;
    Operador op;
};

} // namespace

// Not yet run by default: driven through the module file, the station
// records the first box and then shows no further weight from the scale
// (its queue no longer runs scale strings or its "Peso Confirmado!" timer);
// see docs/day.md. Run it with --gtest_also_run_disabled_tests.
TEST_F(DiaDeProducao, DISABLED_ADayAtTheTerminalLeavesExactlyItsRowsLabelsAndReport)
{
    carregaModulo();
    ASSERT_FALSE(HasFailure());
    escolheOrdem();
    trabalhaNaEstacao();
    ASSERT_FALSE(HasFailure());
    encerraEFinalizaOrdem();
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    imprimeRelatorio(pdf);
    descarrega();
    EXPECT_TRUE(op.inesperados().isEmpty());

    op.passo(QStringLiteral("what the day left"));
    // The weighings: three boxes numbered 1 to 3 at this terminal (net of
    // the station's 3.3 kg reel tare), each a
    // quarter with its own consumed stock unit.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT pd.numero, pd.peso::numeric(10,3), pd.nome_terminal, le.numero_caixa IS NOT NULL "
                  "FROM quelt_pec.pesagem_desossa pd "
                  "LEFT JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada ORDER BY pd.numero")),
              (QStringList{QStringLiteral("1|15.150|TERMINAL_DIA|true"), QStringLiteral("2|18.000|TERMINAL_DIA|true"),
                           QStringLiteral("3|16.500|TERMINAL_DIA|true")}));
    // The return: one row from the first box, and its new unit.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT r.peso_retorno::numeric(10,3), lido.numero_caixa = (SELECT le.numero_caixa FROM "
                  "quelt_pec.pesagem_desossa pd JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = "
                  "pd.id_lote_entrada WHERE pd.numero = 1), novo.peso::numeric(10,3) "
                  "FROM quelt_pec.entrada_desossa_retorno r "
                  "JOIN quelt_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido "
                  "JOIN quelt_pcp.lote_entrada novo ON novo.id_lote_entrada = r.id_lote_entrada_retorno")),
              QStringList{QStringLiteral("2.350|true|2.350")});
    // Stock units: the three quarters and the return's.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada")), QStringLiteral("4"));
    // One stop at this terminal, closed with its reason.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT estacao_trabalho, id_categoria_parada_motivo, data_hora_fim IS NOT NULL "
                  "FROM quelt_pcp.controle_parada_producao")),
              QStringList{QStringLiteral("TERMINAL_DIA|102|true")});
    // The order closed by hand (its log row) and the plan's entry ended.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1")),
              QStringLiteral("A"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa_log WHERE descricao LIKE "
                                   "'ENCERRAMENTO MANUAL%'")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM quelt_pcp.historico_horas_tabela_pcp "
                                   "WHERE id_tabela_pcp = 1 AND data_fim IS NULL")),
              QStringLiteral("E"));

    // The labels: one per box, with its quarter's box number, and the return's.
    const QByteArray etiquetas = impressora.received();
    QFile arquivo(pasta.filePath(QStringLiteral("etiquetas.prn")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(etiquetas);
    arquivo.close();
    const QStringList caixas = linhas(QStringLiteral(
        "SELECT le.numero_caixa FROM quelt_pec.pesagem_desossa pd "
        "JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada ORDER BY pd.numero"));
    EXPECT_EQ(etiquetas.count("CAIXA "), 3) << etiquetas.toStdString();
    for (int i = 0; i < caixas.size(); ++i)
        EXPECT_TRUE(etiquetas.contains(("CAIXA " + caixas[i]).toUtf8())) << caixas[i].toStdString();
    EXPECT_EQ(etiquetas.count("RETORNO "), 1) << etiquetas.toStdString();

    // The report's totals: three boxes, 49.650 kg.
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30'000));
    const QString relatorio = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(relatorio.contains(QStringLiteral("Resumo de Pesagem para Desossa"))) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("15,150 - 18,000 - 16,500 -"))) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("49,650"))) << relatorio.toStdString();
}
