// Draws every screen of the module, as the operator would see it, into PNG
// files of one folder: quelt_screenshots FOLDER. Screens that list data read
// it from the database of the PG* environment (kept in literal rows, so an
// empty schema is enough).
#include <QAction>
#include <QPainter>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>
#include <QFormLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "frame/terminal_parametros.h"
#include "platform/sql/database.h"
#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "platform/ui/dialog_service.h"
#include "labels/grf_upload.h"
#include "screens/labels/impressao_2via.h"
#include "screens/labels/impressao_etiqueta_interna_grf.h"
#include "screens/labels/impressao_etiqueta_interna_grf_enviar.h"
#include "screens/labels/port_dialogs.h"
#include "screens/base/detail_grid5.h"
#include "screens/base/filter5.h"
#include "screens/base/global_forms.h"
#include "screens/base/mensagem.h"
#include "screens/base/mensagem_padrao.h"
#include "screens/base/num_edit.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/base/print_form5.h"
#include "screens/base/sounds.h"
#include "frame/f_erro.h"
#include "frame/language_dispatcher.h"
#include "screens/base/processar_contabilizacao_inconsistencia.h"
#include "frame/shared_routines.h"
#include "screens/production/controle_parada_producao.h"
#include "screens/production/grade_paineis.h"
#include "screens/production/login_liberacao.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/production/report/relatorio_pesagem_desossa.h"
#include "screens/production/report/tf_pesagem_desossa_impressao.h"
#include "platform/report/report_document.h"
#include "screens/station/mensagens_pesagem_desossa.h"
#include "screens/production/verifica_senha.h"
#include "tools/screenshots/confirmation_shots.h"
#include "tools/screenshots/returns_shots.h"
#include "tools/screenshots/reversal_shots.h"
#include "tools/screenshots/scan_shots.h"
#include "tools/screenshots/station_shots.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// Set once in main from the command line, before the first picture; save and the blocks that write
// a PDF or a page image build their paths from it.
QDir output;
// Paths in the order they were written, printed at the end. A path is added after its write
// succeeded, so a failed picture is missing here.
QStringList written;

// Shows the widget, lets Qt lay it out and paint it, then renders it into a PNG named after
// `name`. The widget is left visible, so the caller hides or destroys it. A file of the same name
// is replaced, and a failed write is reported on stderr without stopping the run.
void save(QWidget& w, const QString& name)
{
    w.show();
    // One pass is not enough: handling an event can post another, as a show leads to layout and
    // the layout to a repaint. Without these passes the picture could show a half-arranged window.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QString file = output.filePath(name + ".png");
    if (w.grab().save(file))
        written << file;
    else
        QTextStream(stderr) << "could not write " << file << "\n";
}

// Stands in for the operator: each modal screen is drawn and closed.
class Photographer : public ui::DialogResponder {
public:
    // Has to be set before the call that opens the dialog, because answer runs inside that call.
    // It is not cleared after use, so a second dialog under the same name overwrites the first
    // one's file.
    QString next;
    // Runs just before the picture, to fill or change the dialog. It stays in place for later
    // dialogs until it is set to nullptr, which matters when the lambda holds references to a
    // block's locals.
    std::function<void(QDialog&)> prepare;
    // Called by the dialog service in place of a modal loop: prepares the screen, draws it, hides
    // it and answers at once, so the code that asked carries on without an operator.
    ui::DialogAnswer answer(const ui::DialogRequest& request) override
    {
        ui::DialogAnswer a;
        // A request without a screen, such as a standard message box, gets no picture here and
        // goes straight to the answer.
        if (request.screen) {
            if (prepare)
                prepare(*request.screen);
            save(*request.screen, next);
            request.screen->hide();
        }
        // The same refusal goes back for each request, so the calling code takes its cancelled
        // path. Fotografo, used for the confirmation pictures, answers Ok instead.
        a.button = ui::DialogButton::Cancel;
        a.result = QDialog::Rejected;
        return a;
    }
};

// Literal rows, so no table is read. "CO", typed in the word search picture, occurs in four of the
// descriptions: products 1001, 1002, 1004 and 1005.
const QString kProdutos = QStringLiteral(
    "SELECT * FROM (VALUES ('AAAA1', 1001, 'ALCATRA COM MAMINHA', 'KG'), ('AAAA2', 1002, 'CONTRA FILE', 'KG'),"
    " ('AAAA3', 1003, 'PICANHA', 'KG'), ('AAAA4', 1004, 'COXAO MOLE', 'KG'), ('AAAA5', 1005, 'COXAO DURO', 'KG'),"
    " ('AAAA6', 1006, 'PATINHO', 'KG'), ('AAAA7', 1007, 'FRALDINHA', 'KG'), ('AAAA8', 1008, 'MUSCULO DIANTEIRO', 'KG'))"
    " AS p(rowid, codigo_produto, descricao, unidade)");

// Puts the label and widget pairs into a new form layout on `area`. The area must not have a
// layout yet, since Qt refuses a second one. Adding a row makes the widget a child of the area, so
// those created with new and no parent are deleted with the screen.
void fillForm(QWidget* area, const QList<QPair<QString, QWidget*>>& rows)
{
    auto* form = new QFormLayout(area);
    form->setContentsMargins(16, 16, 16, 16);
    for (const auto& [label, w] : rows)
        form->addRow(label, w);
}

} // namespace

// Sets up application, folder, language, database and dialog responder in that order, then draws
// one block after another. Returns 2 for a wrong argument count; a picture that cannot be written
// does not change the final 0.
int main(int argc, char** argv)
{
    // Built before argc is checked because Qt removes its own options from argc and argv. With
    // "-platform offscreen FOLDER" argc starts at 4 and is 2 after this line, so the check below
    // still passes.
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quelt_screenshots FOLDER\n";
        return 2;
    }
    output = QDir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder together with missing parent folders; one that already exists is kept.
    output.mkpath(QStringLiteral("."));
    // QUELT_LANGUAGE=2 (Spanish) or 3 (English) draws the translated screens.
    frame::LanguageDispatcher idioma;
    // Done before the first screen is built, so that texts translated in a constructor already
    // come out in the chosen language. An unset variable arrives as an empty string.
    idioma.SetActiveLanguage(frame::LanguageDispatcher::LanguageFromParameter(qEnvironmentVariable("QUELT_LANGUAGE")));
    SetObservadorSom([](const QString&) {});  // silence

    // Declared before the query, the model and the blocks that use it, so it is destroyed after
    // them.
    sql::Database db(QStringLiteral("Data_Base"));
    db.Open();

    // The dialog service is given this object's address, so it has to live until the responder is
    // reset at the end of main.
    Photographer photographer;
    ui::DialogService::instance().setResponder(&photographer);

    {
        // Each screen lives in a block of its own: save leaves it visible, and the closing brace
        // destroys it before the next one is drawn.
        TF_Global_Form5 f;
        f.resize(640, 360);
        save(f, "TF_Global_Form5");
    }
    {
        TF_Single_Form5 f;
        f.setWindowTitle(QStringLiteral("TF_Single_Form5"));
        fillForm(f.ClientArea(), {{QStringLiteral("Código:"), new QLineEdit(QStringLiteral("1001"))},
                                  {QStringLiteral("Observação:"), new QPlainTextEdit()}});
        f.resize(720, 420);
        save(f, "TF_Single_Form5");
    }
    // Kept outside the blocks because two screens, the consultation form and the detail grid, show
    // the same rows through one model.
    sql::Query list(db);
    list.SetSQL(kProdutos);
    list.Open();
    list.SetVisible(QStringLiteral("ROWID"), false);
    list.SetDisplayLabel(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"));
    list.SetDisplayLabel(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    list.SetDisplayLabel(QStringLiteral("UNIDADE"), QStringLiteral("Un."));
    sql::DatasetModel listModel(list);
    {
        TF_Consult_Form5 f;
        f.setWindowTitle(QStringLiteral("TF_Consult_Form5"));
        auto* grid = new QTableView(f.ClientArea());
        grid->setModel(&listModel);
        grid->setAlternatingRowColors(true);
        // Comes after setModel, since the widths are measured from the model's contents.
        grid->resizeColumnsToContents();
        (new QVBoxLayout(f.ClientArea()))->addWidget(grid);
        f.resize(1000, 560);
        save(f, "TF_Consult_Form5");
    }
    {
        TFilter5 f;
        f.setWindowTitle(QStringLiteral("TFilter5"));
        fillForm(f.ClientArea(), {{QStringLiteral("Data inicial:"), new QLineEdit(QStringLiteral("01/12/2026"))},
                                  {QStringLiteral("Data final:"), new QLineEdit(QStringLiteral("15/12/2026"))}});
        save(f, "TFilter5");
    }
    {
        TCF_Login f;
        save(f, "TCF_Login");
    }
    {
        TF_DetailGrid5 f;
        f.setWindowTitle(QStringLiteral("TF_DetailGrid5"));
        // Has no parent here; fillForm hands it to the client area, which then owns it.
        auto* grid = new QTableView();
        grid->setModel(&listModel);
        grid->setAlternatingRowColors(true);
        grid->resizeColumnsToContents();
        fillForm(f.ClientArea(), {{QStringLiteral("Produto:"), new QLineEdit(QStringLiteral("1001"))},
                                  {QStringLiteral("Itens:"), grid}});
        f.resize(900, 560);
        save(f, "TF_DetailGrid5");
    }
    {
        TF_Print_Form5 f;
        f.setWindowTitle(QStringLiteral("TF_Print_Form5"));
        auto* peso = new TNumEdit();
        peso->setObjectName(QStringLiteral("NumEdit1"));
        peso->SetValue(12345.678);
        fillForm(f.ClientArea(), {{QStringLiteral("Peso (TNumEdit):"), peso}});
        f.resize(800, 300);
        save(f, "TF_Print_Form5");
    }
    {
        TF_PesquisaGlobal5 f;
        photographer.next = QStringLiteral("TF_PesquisaGlobal5_pesquisa");
        // Holds `f` by reference and types into it while Open is still running, so it may not
        // outlive this block.
        photographer.prepare = [&f](QDialog&) { f.Word_Search->setText(QStringLiteral("CO")); };
        f.Open(kProdutos, 2, 3, 3, pgWordSearch, QStringLiteral("descricao"));
        photographer.next = QStringLiteral("TF_PesquisaGlobal5_lista");
        // Dropped before the second Open; otherwise the list picture would have its search text
        // changed too, and later dialogs would reach a destroyed `f`.
        photographer.prepare = nullptr;
        f.Open(kProdutos, 2, 3, 3, pgSingle, QStringLiteral("codigo_produto"));
    }
    {
        photographer.next = QStringLiteral("TF_MensagemPadrao");
        ExibeMensagemPadrao(QStringLiteral("Peso informado está fora da faixa permitida para o produto!"), 22, false);
        photographer.next = QStringLiteral("TF_Mensagem_linhas");
        ExibeMensagem(QStringLiteral("\nEtiqueta inválida, ou não Efetuada a Entrada na Desossa!\n"
                                     "Verifique a etiqueta da caixa e leia novamente."),
                      20);
    }
    {
        TF_Mensagem f;
        f.SetMensagemPainel(QStringLiteral("Confirma a pesagem da caixa?"), 20);
        photographer.next = QStringLiteral("TF_Mensagem_painel");
        save(f, "TF_Mensagem_painel");
    }
    {
        TF_Mensagem f;
        // The line panel is hidden to make room for the single labels, which are filled by hand
        // below.
        f.pnlMsgLinhas->hide();
        f.Label1->setText(QStringLiteral("Caixa lida:"));
        f.Label5->setText(QStringLiteral("1001 - ALCATRA COM MAMINHA"));
        f.Label6->setText(QStringLiteral("000123456"));
        // The three weights agree with each other: 25,340 less 0,840 gives 24,500. Change them
        // together.
        f.Label7->setText(QStringLiteral("25,340"));
        f.Label9->setText(QStringLiteral("0,840"));
        f.Label11->setText(QStringLiteral("24,500"));
        // Labels not filled above keep the text the form gave them. Each gets a larger font and an
        // explicit show, which also brings up one that was hidden.
        for (QLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9,
                          f.Label10, f.Label11}) {
            QFont font = l->font();
            font.setPointSize(16);
            l->setFont(font);
            l->show();
        }
        save(f, "TF_Mensagem_detalhes");
    }
    {
        // Does nothing on cancel or log, so drawing the message leaves no trace. It is declared
        // before the form so that it outlives it.
        struct Station : EstacaoPesagemMensagem {
            void SetCancelou(bool) override {}
            void GravaLog() override {}
        } station;
        TF_MensagensPesagemDesossa f(station);
        f.SetMensagem(QStringLiteral("Peso líquido abaixo do mínimo da caixa!\nPeso: 8,250 kg   Mínimo: 10,000 kg"), 20);
        f.B_Continuar->hide();
        save(f, "TF_MensagensPesagemDesossa");
    }
    {
        TF_LoginLiberacaoPesagemDesossa f;
        save(f, "TF_LoginLiberacaoPesagemDesossa");
    }
    {
        TF_VerificaSenha f;
        save(f, "TF_VerificaSenha");
    }

    {
        labels::TF_PesagemQuarteioImpressora f;
        save(f, "TF_PesagemQuarteioImpressora");
    }
    {
        labels::TF_PortaImpressao f;
        save(f, "TF_PortaImpressao");
    }
    {
        // A box of the demo products, kept only while the pictures are drawn.
        sql::Transaction tx(db);
        // The id -1 links this row to the screen and to the label below, which repeat its box
        // number and product.
        db.ExecuteDirect(QStringLiteral(
            "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, numero_lote,"
            " peso, tara_total, quantidade, expedido, usuario_criacao, data_producao)"
            " values (-1, '0000042007', 1001, '2026-349', 24.35, 0.65, 1, 0, 'OPERADOR', localtimestamp(0))"));
        labels::TF_Impressao2Via f;
        f.idLoteEntrada = -1;
        // The reprint's label (the demo's box layout), drawn from its commands.
        labels::TEtiqueta reimpressa;
        reimpressa.seta2ViaImpressa = true;
        reimpressa.imprimeTesteira = true;
        reimpressa.qtdEtiquetas = 1;
        reimpressa.numeroCaixa = QStringLiteral("0000042007");
        reimpressa.sequencialProduto = 1001;
        // Net and gross follow the inserted row: peso 24.35 plus tara_total 0.65 makes 25.
        reimpressa.pesoLiquido = 24.35;
        reimpressa.pesoBruto = 25;
        reimpressa.dataProducao = QDateTime::currentDateTime();
        reimpressa.dataValidade = QDateTime::currentDateTime().addDays(30);
        reimpressa.idLoteEntrada = -1;
        reimpressa.idLayoutImpressao = 9001;
        reimpressa.portaImpressora = QStringLiteral("GENERIC");
        reimpressa.nomeTerminal = frame::NomeEstacao();
        f.etiquetaReimpressa = reimpressa;
        f.edtMotivo->setText(QStringLiteral("1"));
        save(f, "TF_Impressao2Via");
        // setText does not move the focus, so the field's exit handler is called by hand. The
        // pictures before and after it show what leaving the field changes.
        f.edtMotivoExit();
        save(f, "TF_Impressao2Via_motivo");
        photographer.next = QStringLiteral("TF_ImpressaoEtiquetasMensagem");
        // translate looks the text up by context and exact source string and returns the source
        // unchanged when no entry matches, so both must stay as they are in the translation files.
        f.F_ImpressaoEtiquetasMensagem->Exibe(
            QCoreApplication::translate("TF_Impressao2Via", "É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
        f.hide();
    }  // never committed
    {
        labels::TF_ImpressaoEtiquetaInternaGRF f({9001, 9002});
        save(f, "TF_ImpressaoEtiquetaInternaGRF");
        // Same window with another tab in front; save draws it again under a second name.
        f.PageControl1->setCurrentWidget(f.TabLayouts);
        save(f, "TF_ImpressaoEtiquetaInternaGRF_layouts");
    }
    {
        std::vector<labels::ArquivoGrf> arquivos = labels::ArquivosDosPacotes(db, {9001});
        // Indexes 0 and 1 are used below. With fewer than two files the list is drawn as it was
        // read.
        if (arquivos.size() >= 2) {
            arquivos[0].selecionado = false;
            arquivos[0].status = QStringLiteral("Enviado com sucesso!");
            arquivos[1].status = QStringLiteral("Falhou");
        }
        // The list is moved into the screen, so `arquivos` must not be used after this line.
        labels::TF_ImpressaoEtiquetaInternaGRF_Enviar f(std::move(arquivos), QStringLiteral("/dev/usb/lp0"));
        f.Memo1->setPlainText(QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!\nFALHA: Acesso Negado. Arquivo SIF.GRF"));
        save(f, "TF_ImpressaoEtiquetaInternaGRF_Enviar");
        // The progress is posed by hand: value 1 of maximum 2 gives a half-filled bar, and the two
        // arg calls turn the text into "Enviados 1 de 2".
        f.ProgressBar1->show();
        f.LabelProgresso->show();
        f.ProgressBar1->setMaximum(2);
        f.ProgressBar1->setValue(1);
        f.LabelProgresso->setText(QCoreApplication::translate("quelt::labels::TF_ImpressaoEtiquetaInternaGRF_Enviar",
                                                              "Enviados %1 de %2").arg(1).arg(2));
        save(f, "TF_ImpressaoEtiquetaInternaGRF_Enviar_progresso");
    }
    {
        // Inconsistencies of the accounting integration, kept only while drawn.
        sql::Transaction tx(db);
        frame::SetEmpresa(db, 1);
        // The rows carry codigo_empresa 1, the company selected just above, and have to be in
        // place before the query is opened.
        db.ExecuteDirect(QStringLiteral(
            "insert into quelt_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento,"
            " descricao_erro) values"
            " (1, localtimestamp(0), 'PEC-2026-349-0012', 'ENTRADA', 'NF 18.223',"
            "  'CTB_ONLINE: conta contábil não parametrizada para o produto 1001 (Dianteiro bovino) no centro de custo 12'),"
            " (1, localtimestamp(0), 'PEC-2026-349-0013', 'CONSUMO', 'OP 5531',"
            "  'CTB_ONLINE: lote de contabilização fechado para a data')"));
        frame::TF_ProcessarContabilizacaoInconsistencia f;
        f.Q_Inconsistencia.Open();
        save(f, "TF_ProcessarContabilizacaoInconsistencia");
        // The path is given before the print click. The PDF lands beside the pictures but is not
        // added to `written`, so it is not in the final list.
        f.DefinirArquivoPdf(output.filePath(QStringLiteral("Relacao_Inconsistencias_Contabilizacao.pdf")));
        f.B_ImprimeClick();
        f.hide();
    }  // never committed
    {
        // The error presenter with the two messages of a lost database.
        frame::TF_Erro erro;
        erro.Memo1->setPlainText(frame::TF_Erro::mensagemConexaoPerdida());
        save(erro, "F_Erro_conexao_perdida");
        erro.Memo1->setPlainText(frame::TF_Erro::mensagemBancoIndisponivel());
        save(erro, "F_Erro_banco_indisponivel");
        erro.hide();
    }
    {
        // The production entry list on the demo day, as the demo terminal,
        // with a morning of boxes on the deboning line (kept only while
        // drawn): the orders' progress, pace, estimate and yield, and the
        // line's kilograms per hour.
        qputenv("ClientName", "DEMO");
        // Company and ClientName are set before the screen is built, so it starts up as the demo
        // terminal.
        frame::SetEmpresa(db, 1);
        // Declared before the screen: locals are destroyed in reverse order, so the screen goes
        // first and the uncommitted rows after it.
        sql::Transaction tx(db);
        // Raw boxes -101 to -114 come first, as the weighings refer to them. Weighings 1 to 8 go
        // to order 2 with a raw box, 9 to 14 to order 3 without one, and nine more to order 4. For
        // n = 1 the raw box weighs 20.0 and the weighing 17.6, a ratio of 88%, placed 14 times 23
        // minutes, or 5 h 22 min, before now.
        db.ExecuteDirect(QStringLiteral(
            "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, cancelado)"
            " select -100 - n, 'MP' || n, 1002, 19.5 + (n % 4) * 0.5, 1 from generate_series(1, 14) n;"
            " insert into quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
            " sequencial_produto, id_lote_entrada, data_movimento)"
            " select -100 - n, case when n <= 8 then 2 else 3 end, 100 + n, 17.2 + (n % 5) * 0.4, 1002,"
            " case when n <= 8 then -100 - n end,"
            " localtimestamp(0) - (15 - n) * interval '23 minutes' from generate_series(1, 14) n;"
            " insert into quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
            " data_movimento) select -200 - n, 4, 200 + n, 8.9 + (n % 3) * 0.3,"
            " localtimestamp(0) - (10 - n) * interval '17 minutes' from generate_series(1, 9) n"));
        TF_PesagemDesossa f;
        f.resize(1366, 768);
        save(f, "TF_PesagemDesossa_desossa");
        // findText gives -1 when the entry is absent; the selection then stays unchanged and the
        // second picture repeats the first list.
        const int industrializados = f.DBLookupComboBox2->findText(QStringLiteral("Industrializados"));
        if (industrializados >= 0) {
            f.DBLookupComboBox2->setCurrentIndex(industrializados);
            // Qt emits activated for a choice made by the user, not for setCurrentIndex, so it is
            // emitted by hand to reach the handlers connected to it.
            emit f.DBLookupComboBox2->activated(industrializados);
        }
        save(f, "TF_PesagemDesossa_industrializados");
    }
    {
        // The weighing report of a demo order with boxes of two qualities,
        // kept only while the pictures are drawn, and its preview.
        sql::Transaction tx(db);
        frame::SetEmpresa(db, 1);
        // The update runs before the insert; the other way round it would turn the new quality 2
        // boxes into quality 1. Raw boxes are matched by arithmetic: weighing -11 minus 20 gives
        // -31, and 95000 - 95001 - 34 gives -35. Raw box -33 weighs 11.4 with 0.6 returned as -34,
        // which leaves 10.8.
        db.ExecuteDirect(QStringLiteral(
            "update quelt_pec.pesagem_desossa set sequencial_produto = 1001, id_especie_gado = 1,"
            " id_qualidade_carcaca = 1, tara_gancheira = 0.8 where id_ordem_producao = 1;"
            " insert into quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
            " sequencial_produto, id_especie_gado, id_qualidade_carcaca, tara_gancheira, data_movimento) values"
            " (-11, 1, 91, 11.35, 1001, 1, 1, 0.8, localtimestamp(0)), (-12, 1, 92, 9.8, 1001, 1, 2, 0.8, localtimestamp(0)),"
            " (-13, 1, 93, 10.15, 1001, 1, 2, 0.8, localtimestamp(0));"
            // Raw material read by each box, one of them back in part.
            " insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, cancelado)"
            " values (-31, 'MP31', 1001, 12.2, 1), (-32, 'MP32', 1001, 10.6, 1), (-33, 'MP33', 1001, 11.4, 1),"
            " (-34, 'MP34', 1001, 0.6, 0), (-35, 'MP35', 1001, 11.4, 1), (-36, 'MP36', 1001, 12.9, 1);"
            " update quelt_pec.pesagem_desossa set id_lote_entrada = id_pesagem_desossa - 20"
            " where id_pesagem_desossa in (-11, -12, -13);"
            " update quelt_pec.pesagem_desossa set id_lote_entrada = 95000 - id_pesagem_desossa - 34"
            " where id_pesagem_desossa in (95001, 95002);"
            " insert into quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao,"
            " id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)"
            " values (-1, 1, -33, 0.6, 1, -34)"));
        // The screen asks this function for its context, which names the same company, order and
        // day as `p` below.
        production::TF_PesagemDesossaImpressao f(
            [] { return production::ContextoListaPesagem{1, 1, QDate::currentDate()}; }, db, frame::LogotipoEmpresa);
        save(f, "TF_PesagemDesossaImpressao");
        // The preview opens as a modal dialog inside the click, so the photographer draws it under
        // this name.
        photographer.next = QStringLiteral("TF_Preview");
        f.B_VisualizaClick(f.B_Visualiza);
        f.hide();
        // The report's page whole, as printed: the weighings, the kilograms
        // per hour and the yield per product.
        production::RelatorioPesagemDesossa relatorio(db, frame::LogotipoEmpresa);
        production::ParametrosRelatorioPesagem p;
        p.codigoEmpresa = 1;
        p.ordemProducao = 1;
        p.dataDesossa = QDate::currentDate();
        // When the report does not open, no page image is made and the run goes on.
        if (relatorio.Abre(p)) {
            const report::ReportDocument documento = relatorio.Gera();
            // 210 mm / 25.4 * 150 is about 1240 pixels and 297 mm / 25.4 * 150 about 1754. Another
            // resolution needs both numbers changed.
            QImage pagina(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
            // A new QImage holds undefined pixels, so the paper has to be painted first.
            pagina.fill(Qt::white);
            QPainter pintor(&pagina);
            report::renderPage(pintor, documento, 0, QRectF(pagina.rect()));
            // Painting is ended before the image is saved; the painter would otherwise stay active
            // on it until the block closes.
            pintor.end();
            const QString arquivo = output.filePath(QStringLiteral("TF_PesagemDesossaImpressao_pagina.png"));
            if (pagina.save(arquivo))
                written << arquivo;
        }
    }  // never committed
    // The weighing station of the demo terminal.
    tools::FotografaEstacao([](QWidget& w, const QString& nome) { save(w, nome); });
    tools::FotografaConfirmacao([](QWidget& w, const QString& nome) { save(w, nome); });
    tools::FotografaLeitura([](QWidget& w, const QString& nome) { save(w, nome); });
    // The raw-material return screen and its reversal, on the same scale.
    tools::FotografaRetorno([](QWidget& w, const QString& nome) { save(w, nome); });
    // The label reversal dialog with a box found.
    tools::FotografaEstorno([](QWidget& w, const QString& nome) { save(w, nome); });

    {
        // The stop screen over a stop left open at the demo terminal, as the
        // list shows it when it opens: plain, then with a category and a
        // reason chosen.
        qputenv("ClientName", "DEMO");
        frame::SetEmpresa(db, 1);
        db.ExecuteDirect(QStringLiteral(
            "insert into quelt_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
            " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
            " select -1, id_linha_producao, id_tabela_pcp, 'DEMO', localtimestamp(0) - interval '17 minutes 42 seconds',"
            " session_user, '0' from quelt_pcp.tabela_pcp where id_linha_producao = 1 order by id_tabela_pcp limit 1"));
        TF_ControleParadaProducao controle;
        photographer.next = QStringLiteral("TF_ControleParadaProducao_escolha");
        photographer.prepare = [](QDialog& d) {
            // The cast holds because this lambda is set just for the gerenciarParada call, whose
            // dialog is this screen.
            auto& tela = static_cast<TF_ControleParadaProducao&>(d);
            // Clears a maximized or full-screen state, under which the resize would not set the
            // pictured size.
            tela.setWindowState(Qt::WindowNoState);
            tela.resize(1366, 768);
            // Draws the plain screen from within prepare; answer then draws the same screen again,
            // with the choices made, under `next`.
            save(tela, QStringLiteral("TF_ControleParadaProducao"));
            tela.DBCtrlGrid1->Escolhe(0);
            tela.DBCtrlGrid2->Escolhe(1);
            QElapsedTimer efeito;
            efeito.start();
            // Keeps handling events for 300 ms instead of sleeping, so that timers and animations
            // started by the two choices can run before the second picture.
            while (efeito.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        // Opens the dialog, so the preparation and both pictures above happen inside this call.
        controle.gerenciarParada(production::TPrograma::EntradaProducao, 1);
        photographer.prepare = nullptr;
        db.ExecuteDirect(QStringLiteral("delete from quelt_pcp.controle_parada_producao where id_controle_parada_producao = -1"));
    }

    // Done while `photographer` still exists, so the service does not keep a pointer to a
    // destroyed object.
    ui::DialogService::instance().setResponder(nullptr);
    // Only file paths go to stdout, failures having gone to stderr, so the output can be read as a
    // plain list.
    for (const QString& file : written)
        QTextStream(stdout) << file << "\n";
    return 0;
}
