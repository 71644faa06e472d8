// A production day at one terminal, through the module file loaded the way
// the host loads it: the list, an order started, boxes weighed on the
// simulated scale in "Balança" mode with their labels on a serial label
// printer, the last weighing and a box by its label reversed, a return
// weighed from one of those boxes, a hook rack and a stored pallet read in
// "Leitor" mode and a traced quarter weighed in "Leitor e Balança" (labels
// read by a serial reader on a pseudo-terminal), the terminal left idle into
// a stop whose reason the operator gives, the order closed and its plan
// finalised from the list, the weighing report printed to a PDF, the module
// unloaded. Then the database, the labels and the report are checked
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
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tests/day/modulo_carregado.h"
#include "tests/day/operador.h"
#include "tests/support/auditoria_estoque.h"
#include "tests/support/pty_pair.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using test::Operador;

namespace {

constexpr auto kTerminal = "TERMINAL_DIA";
constexpr auto kSupervisor = "dia_supervisor";
constexpr auto kSenhaSupervisor = "senha-do-turno-7";

// The gross weights of the day's boxes on the scale, and of the return (the
// station's 3.3 kg reel tare comes off each: the return screen takes the
// station's tare too).
const QStringList kCaixas{QStringLiteral("18.450"), QStringLiteral("21.300"), QStringLiteral("19.800"),
                          QStringLiteral("20.600")};
constexpr auto kRetorno = "5.650";
// The traced quarter's gross weight on the scale (24.500 net).
constexpr auto kQuartoRastreado = "27.800";
// The kilos the list shows weighed for the order after the day (114.050):
// the first and third boxes (31.650; the second and fourth are reversed),
// the hook rack's two boxes (21.700), the stored pallet's three (36.200)
// and the traced quarter (24.500).
constexpr auto kRealizadaNoDia = "114";

// A simulated device on a pseudo-terminal, told what to do on its standard
// input: the scale what to show, the serial label reader (--reader) which
// code to send.
class Simulador {
public:
    Simulador(const QString& porta, bool leitor = false, const QStringList& opcoes = {})
    {
        QStringList argumentos = QStringList{QStringLiteral("--pty"), porta} + opcoes;
        if (leitor)
            argumentos.prepend(QStringLiteral("--reader"));
        processo_.start(QStringLiteral(QUELT_SCALE_SIMULATOR), argumentos);
        pronta_ = processo_.waitForStarted() && processo_.waitForReadyRead(20'000) &&
                  processo_.readLine().startsWith("ready");
    }
    ~Simulador()
    {
        processo_.write("quit\n");
        if (!processo_.waitForFinished(3000)) {
            processo_.kill();
            processo_.waitForFinished();
        }
    }
    bool pronta() const { return pronta_; }
    void mostra(const QString& comando) { processo_.write(comando.toUtf8() + '\n'); }
    void envia(const QString& codigo) { mostra(codigo); }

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
        // "PORTIMPRESSORA.INI" is read from the user's configuration folder.
        qputenv("XDG_CONFIG_HOME", pasta.path().toLocal8Bit());
        anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());

        QFile fixture(test::sourceDir() + QStringLiteral("/tests/day/dia_producao.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        scratch.exec(QString::fromUtf8(fixture.readAll()));
        scratch.exec(QStringLiteral(
                         "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                         "CREATE ROLE %1 LOGIN; END IF; END $$; ALTER ROLE %1 LOGIN PASSWORD '%2'; GRANT quelt_user, quelt_supervisor TO %1")
                         .arg(QLatin1String(kSupervisor), QLatin1String(kSenhaSupervisor)));

        balanca = std::make_unique<Simulador>(pasta.filePath(QStringLiteral("balanca")));
        ASSERT_TRUE(balanca->pronta());
        leitor = std::make_unique<Simulador>(pasta.filePath(QStringLiteral("leitor")), true);
        ASSERT_TRUE(leitor->pronta());
        ASSERT_TRUE(impressora.ready());
        impressora.collect();
        sql::Query q(scratch.db());
        q.SetSQL(QStringLiteral("UPDATE quelt_pcp.parametro_balanca_item SET porta = :PORTA"));
        q.ParamByName(QStringLiteral("PORTA")).SetAsString(pasta.filePath(QStringLiteral("balanca")));
        q.ExecSQL();
        q.SetSQL(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET porta_leitor = :PORTA"));
        q.ParamByName(QStringLiteral("PORTA")).SetAsString(pasta.filePath(QStringLiteral("leitor")));
        q.ExecSQL();
        ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("Quelt")));
        QFile ini(pasta.filePath(QStringLiteral("Quelt/PORTIMPRESSORA.INI")));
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

    QString valor(const QString& sql) { return test::PrimeiroValor(scratch.db(), sql); }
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

    // The order picked on the list, which shows the kilos weighed for it.
    void escolheOrdem(const QString& realizada)
    {
        op.passo(QStringLiteral("the operator picks the order on the list"));
        auto* grade = Operador::controle<QTreeView>(lista, QStringLiteral("cxGrid1DBBandedTableView1"));
        ASSERT_TRUE(grade);
        ASSERT_TRUE(op.esperaAte([&] { return linhaDaOrdem(QStringLiteral("2001")).isValid(); },
                                 QStringLiteral("the order on the list")));
        const QModelIndex i = linhaDaOrdem(QStringLiteral("2001"));
        grade->scrollTo(i);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, grade->visualRect(i).center());
        EXPECT_EQ(naLinhaDaOrdem(QStringLiteral("Realizada")), realizada);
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

    // Where the operator's keys go on a window.
    static QWidget* foco(QWidget* janela) { return janela->focusWidget() ? janela->focusWidget() : janela; }

    // The numbers of the weighings left, in order.
    QString pesagens()
    {
        return valor(QStringLiteral("SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM quelt_pec.pesagem_desossa"));
    }
    QString caixaDaPesagem(int numero)
    {
        return valor(QStringLiteral("SELECT le.numero_caixa FROM quelt_pec.pesagem_desossa pd "
                                    "JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada "
                                    "WHERE pd.numero = %1").arg(numero));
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
                          [&] { return QStringLiteral("%1 kg settled on the station (%2)").arg(peso, vistoNaEstacao(estacao)); }))
            return false;
        Operador::tecla(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F5);
        const bool gravada = op.esperaAte(
            [&] { return valor(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa")).toInt() == pesadasAntes + 1; },
            [&] { return QStringLiteral("box of %1 kg recorded (%2)").arg(peso, vistoNaEstacao(estacao)); });
        auto* confirmado = Operador::controle<QLabel>(estacao, QStringLiteral("Label28"));
        EXPECT_TRUE(confirmado && confirmado->isVisible()) << "\"Peso Confirmado!\" not shown";
        if (gravada)
            caixasPesadas << caixaDaPesagem(pesadasAntes + 1);
        tiraCaixa(bruto);
        return gravada;
    }

    // The box lifted off: the scale moves near zero, then settles empty. The
    // station takes the next box only after it saw the scale unsettled and
    // light; a scale that jumped from one settled box to the next would
    // leave the second one untaken.
    void tiraCaixa(QLabel* bruto)
    {
        balanca->mostra(QStringLiteral("0.400"));
        balanca->mostra(QStringLiteral("unstable"));
        op.esperaAte([&] { return bruto->text() == QLatin1String("0.399") || bruto->text() == QLatin1String("0.401"); },
                     QStringLiteral("the scale moving as the box is lifted"));
        balanca->mostra(QStringLiteral("zero"));
        op.esperaAte([&] { return bruto->text() == QLatin1String("0.000"); }, QStringLiteral("the scale emptied"));
    }

    void pesaCaixasNaBalanca(QWidget* estacao)
    {
        op.passo(QStringLiteral("boxes weighed in \"Balança\" mode"));
        for (QRadioButton* r : estacao->findChildren<QRadioButton*>()) {
            if (r->text() == QStringLiteral("Balança")) {
                EXPECT_TRUE(r->isChecked()) << "the station did not open in \"Balança\" mode";
            }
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

    // F10: the last weighing (the fourth box) reversed; its number is free again.
    void estornaUltimaPesagem(QWidget* estacao)
    {
        op.passo(QStringLiteral("the last weighing reversed with F10"));
        op.espera(QStringLiteral("Deseja estornar a ultima pesagem?"), Operador::responde(QMessageBox::Yes));
        Operador::tecla(foco(estacao), Qt::Key_F10);
        auto* numero = Operador::controle<QLineEdit>(estacao, QStringLiteral("Edit1"));
        op.esperaAte([&] { return op.todosAtendidos() && pesagens() == QLatin1String("1 2 3"); },
                     [&] { return QStringLiteral("the fourth weighing gone (left: %1)").arg(pesagens()); });
        EXPECT_EQ(numero ? numero->text() : QString(), QStringLiteral("4")) << "the next weighing's number";
    }

    // Alt+F10: the second box reversed by its label, typed in the dialog
    // ("Manual"), seen there, and confirmed with F5.
    void estornaCaixaPelaEtiqueta(QWidget* estacao)
    {
        op.passo(QStringLiteral("the second box reversed by its label (Alt+F10)"));
        const QString caixa = caixaDaPesagem(2);
        op.espera(QStringLiteral("F_PesagemDesossaDetalheEstorno"), [&](QWidget& dialogo) {
            EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Informe o Número da Etiqueta...."));
            // The label is typed: the operator ticks "Manual".
            auto* manual = Operador::controle<QAbstractButton>(&dialogo, QStringLiteral("chkManual"));
            ASSERT_TRUE(manual);
            if (!manual->isChecked())
                Operador::clica(manual);
            EXPECT_TRUE(manual->isChecked());
            auto* etiqueta = Operador::controle<QLineEdit>(&dialogo, QStringLiteral("edtEtiqueta"));
            auto* liquido = Operador::controle<QLabel>(&dialogo, QStringLiteral("lblPesoLiquido"));
            if (!etiqueta || !liquido)
                return;
            etiqueta->setFocus();
            Operador::digita(etiqueta, caixa);
            Operador::tecla(etiqueta, Qt::Key_Return);
            if (op.esperaAte([&] { return liquido->text() == QLatin1String("18.000"); },
                             [&] { return QStringLiteral("box %1 found (%2)").arg(caixa, vistoNaEstacao(&dialogo)); }))
                Operador::tecla(foco(&dialogo), Qt::Key_F5);
        });
        Operador::tecla(foco(estacao), Qt::Key_F10, Qt::AltModifier);
        op.esperaAte(
            [&] {
                return !Operador::janela(QStringLiteral("F_PesagemDesossaDetalheEstorno")) && op.todosAtendidos() &&
                       pesagens() == QLatin1String("1 3");
            },
            [&] { return QStringLiteral("the second weighing gone (left: %1)").arg(pesagens()); });
    }

    // A label read by the terminal's serial reader: the station takes the
    // code from its port.
    void leEtiqueta(const QString& codigo) { leitor->envia(codigo); }

    // The entry mode chosen on the station's "Forma de Entrada" group.
    static void escolheFormaEntrada(QWidget* estacao, const QString& forma)
    {
        QRadioButton* escolhida = nullptr;
        for (QRadioButton* r : estacao->findChildren<QRadioButton*>())
            if (r->text() == forma)
                escolhida = r;
        ASSERT_TRUE(escolhida) << forma.toStdString();
        Operador::clica(escolhida);
        EXPECT_TRUE(escolhida->isChecked()) << forma.toStdString();
    }

    // "Leitor": a hook rack and a stored pallet read by their labels, every
    // box taken whole with its stored weight.
    void leGancheiraEPallet(QWidget* estacao)
    {
        op.passo(QStringLiteral("a hook rack read in \"Leitor\" mode"));
        escolheFormaEntrada(estacao, QStringLiteral("Leitor"));
        leEtiqueta(QStringLiteral("G91"));
        // The waits stay below the terminal's idle interval.
        if (!op.esperaAte([&] { return pesagens() == QLatin1String("1 3 4 5"); },
                          [&] {
                              return QStringLiteral("the rack's two boxes weighed (left: %1; %2)")
                                  .arg(pesagens(), vistoNaEstacao(estacao));
                          },
                          10'000))
            return;
        op.passo(QStringLiteral("a stored pallet read in \"Leitor\" mode"));
        leEtiqueta(QStringLiteral("P92"));
        op.esperaAte([&] { return pesagens() == QLatin1String("1 3 4 5 6 7 8"); },
                     [&] {
                         return QStringLiteral("the pallet's three boxes weighed (left: %1; %2)")
                             .arg(pesagens(), vistoNaEstacao(estacao));
                     },
                     10'000);
        auto* campo = Operador::controle<QLineEdit>(estacao, QStringLiteral("Edit6"));
        EXPECT_TRUE(campo && campo->text().isEmpty()) << "the label field keeps the code read";
    }

    // "Leitor e Balança": a quarter's traceability label read, then the
    // quarter put on the scale and confirmed with F5. The station takes the
    // weight only after it saw the scale light and moving as the quarter
    // goes on.
    void pesaQuartoRastreado(QWidget* estacao)
    {
        op.passo(QStringLiteral("a traced quarter read and weighed in \"Leitor e Balança\" mode"));
        escolheFormaEntrada(estacao, QStringLiteral("Leitor e Balança"));
        auto* bruto = Operador::controle<QLabel>(estacao, QStringLiteral("Label8"));
        auto* confirma = Operador::controle<QAbstractButton>(estacao, QStringLiteral("B_Confirma"));
        ASSERT_TRUE(bruto && confirma);
        leEtiqueta(QStringLiteral("R000000000009111"));
        balanca->mostra(QStringLiteral("0.400"));
        balanca->mostra(QStringLiteral("unstable"));
        if (!op.esperaAte(
                [&] { return bruto->text() == QLatin1String("0.399") || bruto->text() == QLatin1String("0.401"); },
                [&] { return QStringLiteral("the scale moving as the quarter goes on (%1)").arg(vistoNaEstacao(estacao)); },
                10'000))
            return;
        balanca->mostra(QString::fromLatin1(kQuartoRastreado));
        if (!op.esperaAte([&] { return bruto->text() == QLatin1String(kQuartoRastreado) && confirma->isEnabled(); },
                          [&] { return QStringLiteral("the traced quarter settled (%1)").arg(vistoNaEstacao(estacao)); },
                          10'000))
            return;
        Operador::tecla(foco(estacao), Qt::Key_F5);
        op.esperaAte([&] { return pesagens() == QLatin1String("1 3 4 5 6 7 8 9"); },
                     [&] {
                         return QStringLiteral("the traced quarter weighed (left: %1; %2)")
                             .arg(pesagens(), vistoNaEstacao(estacao));
                     },
                     10'000);
        // The confirmation closed the reading; the quarter is lifted off.
        balanca->mostra(QStringLiteral("zero"));
    }

    // A return of 2.35 kg net from the day's first box, on the return screen.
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
            // The box's label read by the terminal's serial reader, which
            // this screen holds while it is open.
            leEtiqueta(caixa);
            // The box read shows what its label weighed.
            auto* pesoEtiqueta = Operador::controle<QLabel>(&tela, QStringLiteral("txtPesoEtiqueta"));
            if (!op.esperaAte([&] { return pesoEtiqueta && pesoEtiqueta->text() == QLatin1String("15.150"); },
                              [&] { return QStringLiteral("the box %1 read (%2)").arg(caixa, vistoNaEstacao(&tela)); }))
                return;
            balanca->mostra(QLatin1String(kRetorno));
            auto* bruto = Operador::controle<QLabel>(&tela, QStringLiteral("txtPesoBruto"));
            auto* confirma = Operador::controle<QPushButton>(&tela, QStringLiteral("btnConfirma"));
            if (op.esperaAte([&] { return bruto && bruto->text() == QLatin1String(kRetorno) && confirma && confirma->isEnabled(); },
                             [&] { return QStringLiteral("the return's weight taken (%1)").arg(vistoNaEstacao(&tela)); })) {
                Operador::tecla(tela.focusWidget() ? tela.focusWidget() : &tela, Qt::Key_F5);
                auto* mensagem = Operador::controle<QLabel>(&tela, QStringLiteral("lblMensagem"));
                retornou = op.esperaAte(
                    [&] { return mensagem && mensagem->text().contains(QStringLiteral("Retorno gravado na caixa")); },
                    [&] { return QStringLiteral("the return recorded (%1)").arg(vistoNaEstacao(&tela)); });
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
                     [&] {
                         QString timer = QStringLiteral("no idle timer");
                         for (QWidget* w : QApplication::allWidgets())
                             if (auto* t = w->findChild<QTimer*>(QStringLiteral("TimerOcioso")))
                                 timer = QStringLiteral("idle timer %1 ms %2").arg(t->interval()).arg(t->isActive() ? "running" : "stopped");
                         return QStringLiteral("the stop screen and its reason (%1; %2 stop rows)")
                             .arg(timer, valor(QStringLiteral("SELECT count(*) FROM quelt_pcp.controle_parada_producao")));
                     }, 120'000);
    }

    // The station: boxes, a return, a stop; then it is closed.
    void trabalhaNaEstacao()
    {
        op.passo(QStringLiteral("the operator starts the order"));
        op.espera(QStringLiteral("F_PesagemDesossaDetalhe"), [&](QWidget& estacao) {
            EXPECT_EQ(estacao.windowTitle(), QStringLiteral("Detalhes Entrada Produção"));
            pesaCaixasNaBalanca(&estacao);
            if (!HasFailure())
                estornaUltimaPesagem(&estacao);
            if (!HasFailure())
                estornaCaixaPelaEtiqueta(&estacao);
            if (!HasFailure())
                pesaRetorno(&estacao);
            if (!HasFailure())
                leGancheiraEPallet(&estacao);
            if (!HasFailure())
                pesaQuartoRastreado(&estacao);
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
        escolheOrdem(QLatin1String(kRealizadaNoDia));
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
        escolheOrdem(QLatin1String(kRealizadaNoDia));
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
    std::unique_ptr<Simulador> balanca;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<test::ModuloCarregado> modulo;
    QWidget* lista = nullptr;
    Operador op;
    QStringList caixasPesadas;  // the box number of each box weighed, in order
};

} // namespace

// The demo's scale as the guide plays it: the simulator started as
// scripts/run starts it (a weight shown as a box put on the pan, commands
// through its control pipe), two weights played in a row with F5 after
// each, nothing else: two boxes recorded.
TEST_F(DiaDeProducao, TheDemoScaleTakesTwoWeightsPlayedInARowAsTwoBoxes)
{
    const QString controle = pasta.filePath(QStringLiteral("scale.control"));
    balanca.reset();
    balanca = std::make_unique<Simulador>(pasta.filePath(QStringLiteral("balanca")), false,
                                          QStringList{QStringLiteral("--settle"), QStringLiteral("1500"),
                                                      QStringLiteral("--control"), controle});
    ASSERT_TRUE(balanca->pronta());
    // echo WEIGHT > <state>/scale.control
    const auto echo = [&](const char* comando) {
        QFile pipe(controle);
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write(QByteArray(comando) + '\n');
    };
    carregaModulo();
    ASSERT_FALSE(HasFailure());
    escolheOrdem(QStringLiteral("0"));
    op.espera(QStringLiteral("F_PesagemDesossaDetalhe"), [&](QWidget& estacao) {
        auto* produto = Operador::controle<QLineEdit>(&estacao, QStringLiteral("Edit3"));
        ASSERT_TRUE(produto);
        produto->setFocus();
        Operador::digita(produto, QStringLiteral("2001"));
        Operador::tecla(produto, Qt::Key_Return);
        auto* bruto = Operador::controle<QLabel>(&estacao, QStringLiteral("Label8"));
        auto* confirma = Operador::controle<QAbstractButton>(&estacao, QStringLiteral("B_Confirma"));
        ASSERT_TRUE(bruto && confirma);
        int gravadas = 0;
        for (const char* peso : {"12.5", "8.3"}) {
            auto* abrir = Operador::controle<QAbstractButton>(&estacao, QStringLiteral("SpeedButton10"));
            if (abrir && abrir->text().contains(QStringLiteral("Abrir")))
                Operador::tecla(foco(&estacao), Qt::Key_F1);
            echo(peso);
            // "F5 - Confirma" lights up once the settled weight is taken as a new box.
            const QString mostrado = QString::number(QByteArray(peso).toDouble(), 'f', 3);
            const bool tomada = op.esperaAte(
                [&] { return bruto->text() == mostrado && confirma->isEnabled(); },
                [&] { return QStringLiteral("%1 kg taken as a box (%2)").arg(mostrado, vistoNaEstacao(&estacao)); }, 20'000);
            EXPECT_TRUE(tomada);
            if (!tomada)
                break;
            Operador::tecla(foco(&estacao), Qt::Key_F5);
            ++gravadas;
            EXPECT_TRUE(op.esperaAte(
                [&] { return valor(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa")).toInt() == gravadas; },
                QStringLiteral("the box of %1 kg recorded").arg(mostrado), 20'000));
        }
        Operador::clica(Operador::controle(&estacao, QStringLiteral("B_Sair")));
    });
    Operador::clica(Operador::controle(lista, QStringLiteral("btnIniciar")));
    op.esperaAte([&] { return !Operador::janela(QStringLiteral("F_PesagemDesossaDetalhe")); },
                 QStringLiteral("the station closed"));
    descarrega();
    // Gross 12.5 and 8.3 kg less the station's reel tare.
    EXPECT_EQ(linhas(QStringLiteral("SELECT numero, peso::numeric(10,3)::text FROM quelt_pec.pesagem_desossa ORDER BY numero")),
              (QStringList{QStringLiteral("1|9.200"), QStringLiteral("2|5.000")}));
}

TEST_F(DiaDeProducao, ADayAtTheTerminalLeavesExactlyItsRowsLabelsAndReport)
{
    carregaModulo();
    ASSERT_FALSE(HasFailure());
    escolheOrdem(QStringLiteral("0"));
    trabalhaNaEstacao();
    ASSERT_FALSE(HasFailure());
    encerraEFinalizaOrdem();
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    imprimeRelatorio(pdf);
    descarrega();
    EXPECT_TRUE(op.inesperados().isEmpty());

    op.passo(QStringLiteral("what the day left"));
    // The weighings left, numbered at this terminal, each with its unit: the
    // first and third boxes, net of the station's 3.3 kg reel tare (the
    // second and fourth are reversed); the hook rack's and the stored
    // pallet's boxes at their stored weights; the traced quarter as the
    // scale weighed it.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT pd.numero, pd.peso::numeric(10,3)::text, pd.nome_terminal, le.numero_caixa "
                  "FROM quelt_pec.pesagem_desossa pd "
                  "LEFT JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada ORDER BY pd.numero")),
              (QStringList{QStringLiteral("1|15.150|TERMINAL_DIA|") + caixasPesadas.value(0),
                           QStringLiteral("3|16.500|TERMINAL_DIA|") + caixasPesadas.value(2),
                           QStringLiteral("4|10.500|TERMINAL_DIA|00091001102"),
                           QStringLiteral("5|11.200|TERMINAL_DIA|00091002102"),
                           QStringLiteral("6|12.000|TERMINAL_DIA|00092001102"),
                           QStringLiteral("7|12.300|TERMINAL_DIA|00092002102"),
                           QStringLiteral("8|11.900|TERMINAL_DIA|00092003102"),
                           QStringLiteral("9|24.500|TERMINAL_DIA|R000000000009111")}));
    // The return: one row from the first box, and its new unit.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT r.peso_retorno::numeric(10,3)::text, (lido.numero_caixa = (SELECT le.numero_caixa FROM "
                  "quelt_pec.pesagem_desossa pd JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = "
                  "pd.id_lote_entrada WHERE pd.numero = 1))::text, novo.peso::numeric(10,3)::text "
                  "FROM quelt_pec.entrada_desossa_retorno r "
                  "JOIN quelt_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido "
                  "JOIN quelt_pcp.lote_entrada novo ON novo.id_lote_entrada = r.id_lote_entrada_retorno")),
              QStringList{QStringLiteral("2.350|true|2.350")});
    // Stock units and quarters, unit by unit: every box weighed on the scale
    // is a quarter whose unit is consumed; the reversed boxes' quarters are
    // reversed (their units stay cancelled); the return's unit is live. The
    // product is quartered automatically, so each hook-rack box read gets a
    // quarter with a live unit of its own (numbered on after the return's)
    // while the box read is consumed; a stored pallet's boxes are consumed
    // as they are. The traced quarter, quartered on the rail, is consumed.
    const auto caixa = [&](int i) { return caixasPesadas.value(i); };
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT le.numero_caixa, le.peso::numeric(10,3)::text, coalesce(le.cancelado, 0), "
                  "(SELECT string_agg(concat_ws(' ', q.id_quarteio IS NOT NULL, q.data_estorno IS NOT NULL), ',') "
                  "FROM quelt_pcp.quarteio q WHERE q.id_lote_entrada = le.id_lote_entrada) "
                  "FROM quelt_pcp.lote_entrada le ORDER BY le.id_lote_entrada")),
              (QStringList{caixa(0) + QStringLiteral("|15.150|1|t f"), caixa(1) + QStringLiteral("|18.000|1|t t"),
                           caixa(2) + QStringLiteral("|16.500|1|t f"), caixa(3) + QStringLiteral("|17.300|1|t t"),
                           valor(QStringLiteral("SELECT n.numero_caixa FROM quelt_pec.entrada_desossa_retorno r "
                                                "JOIN quelt_pcp.lote_entrada n ON n.id_lote_entrada = "
                                                "r.id_lote_entrada_retorno")) +
                               QStringLiteral("|2.350|0|"),
                           QStringLiteral("00000006102|10.500|0|t f"), QStringLiteral("00000007102|11.200|0|t f"),
                           QStringLiteral("00091001102|10.500|1|"), QStringLiteral("00091002102|11.200|1|"),
                           QStringLiteral("00092001102|12.000|1|"), QStringLiteral("00092002102|12.300|1|"),
                           QStringLiteral("00092003102|11.900|1|"), QStringLiteral("R000000000009111|25.100|1|t f")}));
    // The pallet was taken apart once recorded; the hook rack keeps its boxes.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_pallet = 92")),
              QStringLiteral("0"));
    // One stop at this terminal, closed with its reason.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT estacao_trabalho, id_categoria_parada_motivo, (data_hora_final IS NOT NULL)::text "
                  "FROM quelt_pcp.controle_parada_producao")),
              QStringList{QStringLiteral("TERMINAL_DIA|102|true")});
    // The order closed by hand (its log row) and the plan's entry ended.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1")),
              QStringLiteral("A"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa_log WHERE descricao LIKE "
                                   "'ENCERRAMENTO MANUAL%'")),
              QStringLiteral("1"));
    // "Finalizar" stops the running plan with the reason "Produção Finalizada".
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || motivo_parada FROM quelt_pcp.historico_horas_tabela_pcp "
                                   "WHERE id_tabela_pcp = 1 AND data_fim IS NULL")),
              QStringLiteral("S|Produção Finalizada"));

    // The labels: one per box, with its quarter's box number, and the return's.
    const QByteArray etiquetas = impressora.received();
    QFile arquivo(pasta.filePath(QStringLiteral("etiquetas.prn")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(etiquetas);
    arquivo.close();
    // Every box weighed on the scale printed its label, reversed or not, and
    // so did each box of the hook rack and the traced quarter; a stored
    // pallet is recorded without labels.
    EXPECT_EQ(caixasPesadas.size(), 4);
    const QStringList rotulados = caixasPesadas + QStringList{QStringLiteral("00091001102"), QStringLiteral("00091002102"),
                                                             QStringLiteral("R000000000009111")};
    EXPECT_EQ(etiquetas.count("CAIXA "), rotulados.size()) << etiquetas.toStdString();
    for (const QString& caixa : rotulados)
        EXPECT_EQ(etiquetas.count(("CAIXA " + caixa).toUtf8()), 1) << caixa.toStdString();
    EXPECT_EQ(etiquetas.count("00092"), 0) << etiquetas.toStdString();
    EXPECT_EQ(etiquetas.count("RETORNO "), 1) << etiquetas.toStdString();

    // The report's totals: the eight weighings left, 114.050 kg.
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30'000));
    const QString relatorio = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(relatorio.contains(QStringLiteral("Resumo de Pesagem para Desossa"))) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral(
        "15,150 - 16,500 - 10,500 - 11,200 - 12,000 - 12,300 - 11,900 - 24,500 -"))) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("114,050"))) << relatorio.toStdString();

    // The day ends with the conservation audit a plant runs: nothing found.
    const test::Auditoria auditoria = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), scratch.keywords());
    EXPECT_EQ(auditoria.saida, 0) << auditoria.texto.toStdString();
    EXPECT_EQ(auditoria.texto, QStringLiteral("audit: clean\n"));
}
