/*
 * Runs the weighing summary of one production order against a seeded scratch database and compares
 * the printed text with expected Portuguese lines. The fixture opens a report with chosen
 * parameters, generates the document and reads it back through a PDF; a few tests look at the
 * document itself, where the PDF text would hide a detail. Others go through the class that offers
 * preview and printing, with dialogs answered from a script queued beforehand. The last two cover
 * the company logo, which depends on the session's company, and the command-line tool, started as
 * a separate process.
 */
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/report/view/report_viewer.h"
#include "platform/text/format_settings.h"
#include "screens/production/report/impressao_pesagem_desossa.h"
#include "frame/shared_routines.h"
#include "screens/production/report/tf_preview.h"
#include "tests/report/report_test_support.h"
#include "tests/report/weighing_report_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt::production;
using quelt::test::pdfLines;

namespace {


// gtest builds a new fixture object for each test, so the scratch member is constructed and seeded
// again each time, and it outlives the reports that a test body creates on its connection.
class WeighingReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected strings carry decimal commas and day-first dates, so the format settings
        // are put back before each test instead of being inherited from an earlier one in the same
        // process.
        quelt::text::resetFormatSettings();
        scratch.exec(QString::fromUtf8(kFixture));
    }

    // Company, order and date stay fixed and select the seeded weighings; the form and the quality
    // break are what the tests vary. The date takes part in the selection: the same order with the
    // 15th finds nothing.
    ParametrosRelatorioPesagem parametros(TipoRelatorioPesagem tipo, bool quebra) const
    {
        ParametrosRelatorioPesagem p;
        p.codigoEmpresa = 1;
        p.ordemProducao = 500;
        p.dataDesossa = QDate(2026, 12, 14);
        p.quebraQualidade = quebra;
        p.tipo = tipo;
        return p;
    }

    // The report's pages as pdftotext reads them.
    QStringList pdf(TipoRelatorioPesagem tipo, bool quebra)
    {
        // The second argument supplies the logo. A null image keeps the picture out of tests that
        // are about text.
        RelatorioPesagemDesossa relatorio(scratch.db(), [] { return QImage(); });
        // Abre has to succeed before Gera is called. This is an EXPECT because gtest's ASSERT
        // macros return without a value and do not compile in a function that returns a list.
        EXPECT_TRUE(relatorio.Abre(parametros(tipo, quebra)));
        return pdfLines(relatorio.Gera());
    }

    quelt::test::ScratchDatabase scratch;
};

// Gives one string for substring searches and failure messages. QStringList::contains, by
// contrast, matches a whole line, so the tests use the list itself when the complete line matters.
QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

// Counts lines by how they begin, so a label that merely occurs further along a line is not
// counted.
int countStartingWith(const QStringList& lines, const QString& prefix)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); }));
}

} // namespace

// Follows the totals up the levels: 10 + 12,5 + 7,25 = 29,75 kg for the first quality, 49,75 with
// the second, 54,75 with the other product and 62,75 with the other species. The pieces go 3, 4,
// 5, 6 along the same path.
TEST_F(WeighingReport, AnalyticByQualityListsEachWeightWithSubtotalsAndTotals)
{
    const QStringList lines = pdf(TipoRelatorioPesagem::Analitico, true);
    const std::string all = joined(lines).toStdString();
    EXPECT_TRUE(joined(lines).contains(QStringLiteral("Resumo de Pesagem para Desossa - Analítico"))) << all;
    EXPECT_TRUE(joined(lines).contains(QStringLiteral("Ordem de Produção: 500 Data: 14/12/2026 Placa: ABC1D23 N. Certificado: C-77"))) << all;
    EXPECT_TRUE(joined(lines).contains(QStringLiteral("Procedência: Fazenda Boa Vista Total Estimado: 40"))) << all;

    // Product 100 stands under both species, and its total starts again at the second one: 49,75
    // kg, then 8,00 kg. The weighing without a quality still gets a subtotal line, with nothing
    // after the label. Decimal places differ by level, three in subtotals and the grand total but
    // two in product and species totals.
    const QStringList expected = {
        "Espécie: Bovino",
        "Produto: 100 Traseiro",
        "10,000 - 12,500 - 7,250 -",
        "Qualidade: Primeira Subtotal 3,00 Peças 29,750 Kg",
        "20,000 -",
        "Qualidade: Segunda Subtotal 1,00 Peças 20,000 Kg",
        "Total do Produto: 4,00 Peças 49,75 Kg",
        "Tara Média 0,438 Kg",
        "Produto: 200 Dianteiro",
        "5,000 -",
        "Qualidade: Subtotal 1,00 Peças 5,000 Kg",
        "Total do Produto: 1,00 Peças 5,00 Kg",
        "Tara Média 0,000 Kg",
        "Total da Espécie: 5,00 Peças 54,75 Kg",
        "Espécie: Bubalino",
        "Produto: 100 Traseiro",
        "8,000 -",
        "Qualidade: Primeira Subtotal 1,00 Peças 8,000 Kg",
        "Total do Produto: 1,00 Peças 8,00 Kg",
        "Tara Média 0,000 Kg",
        "Total da Espécie: 1,00 Peças 8,00 Kg",
        "Total Geral 6,00 Peças 62,750 Kg",
    };
    // In this order, as whole lines.
    int from = 0;
    // The search resumes after the previous match. Without that, the second "Produto: 100
    // Traseiro" would match the first one again and a wrong order would go unnoticed.
    for (const QString& line : expected) {
        const int at = lines.indexOf(line, from);
        ASSERT_GE(at, 0) << "missing, or out of order: " << line.toStdString() << "\n" << all;
        from = at + 1;
    }
    // The page footer is the last text read, and its end also shows that the whole report fitted
    // on one page.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Página 1 de 1"))) << all;
}

TEST_F(WeighingReport, DetailLineBeginsWithABlankBeforeEachWeight)
{
    RelatorioPesagemDesossa relatorio(scratch.db(), [] { return QImage(); });
    ASSERT_TRUE(relatorio.Abre(parametros(TipoRelatorioPesagem::Analitico, true)));
    // Read from the document and not from the PDF, because the lines taken from the PDF come
    // without this leading blank.
    EXPECT_TRUE(quelt::test::documentTexts(relatorio.Gera()).contains(QStringLiteral(" 10,000 - 12,500 - 7,250 -")));
}

TEST_F(WeighingReport, AnalyticWithoutQualityBreakHasOneLinePerProductAndNoSubtotals)
{
    const QStringList lines = pdf(TipoRelatorioPesagem::Analitico, false);
    const std::string all = joined(lines).toStdString();
    // With no quality level the weights of both qualities run on in one line: the 20,000 that had
    // its own line under the second quality now follows 7,250.
    EXPECT_TRUE(lines.contains(QStringLiteral("10,000 - 12,500 - 7,250 - 20,000 -"))) << all;
    // The weighing without a quality belongs to its product's line too.
    EXPECT_TRUE(lines.contains(QStringLiteral("5,000 -"))) << all;
    EXPECT_EQ(countStartingWith(lines, QStringLiteral("Qualidade:")), 0) << all;
    EXPECT_FALSE(joined(lines).contains(QStringLiteral("Subtotal"))) << all;
    // Leaving out the quality level must not change the sums, so these two totals are the same
    // strings as in the report with the break.
    EXPECT_TRUE(lines.contains(QStringLiteral("Total do Produto: 4,00 Peças 49,75 Kg"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("Total Geral 6,00 Peças 62,750 Kg"))) << all;
}

TEST_F(WeighingReport, SummaryShowsQualityLinesOnlyWhenBreaking)
{
    // These lines must appear with and without the quality break. The summary prints pieces as
    // whole numbers and weights with three decimals, so the strings of the analytic form cannot be
    // reused here.
    const QStringList totals = {
        "Total Produto: 4 Peças 49,750 Kg",
        "Total Produto: 1 Peças 5,000 Kg",
        "Total Espécie: 5 Peças 54,750 Kg",
        "Total Espécie: 1 Peças 8,000 Kg",
        "Total Geral: 6 Peças 62,750 Kg",
    };
    const QStringList quebrando = pdf(TipoRelatorioPesagem::Sintetico, true);
    EXPECT_TRUE(joined(quebrando).contains(QStringLiteral("Resumo de Pesagem para Desossa - Sintético")));
    EXPECT_TRUE(quebrando.contains(QStringLiteral("Qualidade: Primeira 3 Peças 29,750 Kg"))) << joined(quebrando).toStdString();
    EXPECT_TRUE(quebrando.contains(QStringLiteral("Qualidade: Segunda 1 Peças 20,000 Kg")));
    // One line for each quality within a product: two for the first product of the first species,
    // one for the product weighed without a quality, and one under the second species.
    EXPECT_EQ(countStartingWith(quebrando, QStringLiteral("Qualidade:")), 4);

    const QStringList semQuebra = pdf(TipoRelatorioPesagem::Sintetico, false);
    EXPECT_EQ(countStartingWith(semQuebra, QStringLiteral("Qualidade:")), 0) << joined(semQuebra).toStdString();
    for (const QStringList* lines : {&quebrando, &semQuebra})
        for (const QString& total : totals)
            EXPECT_TRUE(lines->contains(total)) << total.toStdString() << "\n" << joined(*lines).toStdString();
}

// The order's boxes weighed from 08:00 every 25 minutes, the "Dianteiro"
// at 10:40; every weighing of the
// "Traseiro" read a stored unit (11 + 13.5 + 8 + 22 + 9 = 63.5 kg), 2 kg of
// the fourth's unit went back to stock; the "Dianteiro" consumed nothing.
TEST_F(WeighingReport, EndsWithTheKilosPerHourChartAndTheYieldPerProductInBothForms)
{
    // Boxes 1 to 4 and 6 get units 801 to 804 and 806 through 800 + id. At 25-minute steps they
    // fall at 08:00, 08:25, 08:50, 09:15 and 10:05. Box 5 is left out of that update, so it has no
    // unit read and takes its own time. The return row ties the 2 kg of unit 807 to unit 804, from
    // which they came.
    scratch.exec(QStringLiteral(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, cancelado)
VALUES (801, '801', 10, 11, 1), (802, '802', 10, 13.5, 1), (803, '803', 10, 8, 1), (804, '804', 10, 22, 1),
       (806, '806', 10, 9, 1), (807, '807', 10, 2, 0);
UPDATE quelt_pec.pesagem_desossa
   SET id_lote_entrada = 800 + id_pesagem_desossa,
       data_movimento = '2026-12-14 08:00'::timestamp + (id_pesagem_desossa - 1) * interval '25 minutes'
 WHERE id_pesagem_desossa <> 5;
UPDATE quelt_pec.pesagem_desossa SET data_movimento = '2026-12-14 10:40' WHERE id_pesagem_desossa = 5;
INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido,
                                               peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)
VALUES (1, 500, 804, 2, 1, 807);
)"));
    // The table adds a product across species: 49,75 + 8 = 57,75 kg in 5 boxes. Raw material is
    // 63,5 - 2 = 61,5 kg, so the yield is 57,75 / 61,5 = 93,9%. The product without raw material
    // shows dashes, yet its 5 kg count in the order's total, which therefore passes 100%: 62,75 /
    // 61,5 = 102,0%.
    const QStringList tabela = {
        "Rendimento por produto",
        "Produto Descrição Caixas Kg em caixas Kg matéria-prima Rendimento",
        "100 Traseiro 5 57,750 61,500 93,9%",
        "200 Dianteiro 1 5,000 — —",
        "Ordem 500 Total da ordem 6 62,750 61,500 102,0%",
    };
    for (auto tipo : {TipoRelatorioPesagem::Analitico, TipoRelatorioPesagem::Sintetico}) {
        // Names the form in each failure message, since both passes run the same checks.
        SCOPED_TRACE(tipo == TipoRelatorioPesagem::Analitico ? "analytic" : "summary");
        RelatorioPesagemDesossa relatorio(scratch.db(), [] { return QImage(); });
        ASSERT_TRUE(relatorio.Abre(parametros(tipo, true)));
        const quelt::report::ReportDocument documento = relatorio.Gera();
        const QStringList lines = pdfLines(documento);
        const std::string all = joined(lines).toStdString();
        // In this order, as whole lines, after the grand total.
        int from = std::max(lines.indexOf(QStringLiteral("Total Geral 6,00 Peças 62,750 Kg")),
                            lines.indexOf(QStringLiteral("Total Geral: 6 Peças 62,750 Kg")));
        // The two forms word the grand total differently. indexOf gives -1 for the wording that is
        // absent, so the maximum is the position of the one printed, and it is negative only when
        // neither is there.
        ASSERT_GE(from, 0) << all;
        ASSERT_GE(lines.indexOf(QStringLiteral("Quilos por hora"), from), 0) << all;
        EXPECT_GE(lines.indexOf(QStringLiteral("08h 09h 10h"), from), 0) << all;
        for (const QString& line : tabela) {
            const int at = lines.indexOf(line, from);
            ASSERT_GE(at, 0) << "missing, or out of order: " << line.toStdString() << "\n" << all;
            from = at + 1;
        }
        // The chart: one bar per hour (08h 10 + 12.5 + 7.25 kg, 09h 20 kg,
        // 10h 8 + 5 kg), each with its kilograms and its hour.
        const QStringList textos = quelt::test::documentTexts(documento);
        // Bar labels are whole kilograms: the 29,75 kg of the first hour read "30".
        for (const char* t : {"08h", "09h", "10h", "30", "20", "13"})
            EXPECT_TRUE(textos.contains(QLatin1String(t))) << t << "\n" << all;
        int barras = 0;
        // Bars are told from other boxes on the page by their fill colour, so a change of that
        // colour in the chart must be made here too. Each comparison adds 0 or 1 to the count.
        for (const auto& pagina : documento.pages)
            for (const auto& item : pagina.items)
                barras += item.kind == quelt::report::PageItem::Kind::Box && item.fill == QColor(30, 90, 168);
        EXPECT_EQ(barras, 3);
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Página 1 de 1"))) << all;
    }
}

TEST_F(WeighingReport, OrderOfAnotherDateHasNothingToPrint)
{
    quelt::test::ScriptedDialogs dialogs;
    // One Ok for each of the two calls below, queued before they run because the message waits for
    // its answer inside Executa.
    dialogs.thenButton(quelt::ui::DialogButton::Ok).thenButton(quelt::ui::DialogButton::Ok);
    ImpressaoPesagemDesossa impressao(scratch.db(), nullptr, [] { return QImage(); });
    auto p = parametros(TipoRelatorioPesagem::Analitico, true);
    p.dataDesossa = QDate(2026, 12, 15);  // the order is of the 14th, and has weighings
    impressao.Executa(BotaoImpressao::Visualiza, p);
    impressao.Executa(BotaoImpressao::Imprime, p);
    // Neither the preview nor the print dialog: only the message, each time.
    EXPECT_EQ(dialogs.texts(), QStringList({"Não há nada a ser impresso!!!", "Não há nada a ser impresso!!!"}));
}

TEST_F(WeighingReport, ImprimeAsksForThePrinterAndNeverOpensThePreview)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("impresso.pdf"));
    quelt::test::ScriptedDialogs dialogs;
    // Runs in place of the user when a dialog opens. If the preview came up instead of the print
    // dialog, the cast would give null and the dialog would be rejected, leaving no file for the
    // checks below.
    dialogs.thenScreen([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(print, nullptr);
        if (print == nullptr)
            return int(QDialog::Rejected);
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintToFile));
        print->printer()->setOutputFileName(file);  // "print to file", as a PDF
        return int(QDialog::Accepted);
    });
    ImpressaoPesagemDesossa impressao(scratch.db(), nullptr, [] { return QImage(); });
    impressao.Executa(BotaoImpressao::Imprime, parametros(TipoRelatorioPesagem::Analitico, true));

    // A single dialog in the record means that no preview came before or after the print dialog.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].screenName, QStringLiteral("PrintDialog1"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(pdfLines(file).contains(QStringLiteral("10,000 - 12,500 - 7,250 -")));
    // The query must be closed again once the printing is over.
    EXPECT_FALSE(impressao.Relatorio().Q_Relatorio.Active());
}

TEST_F(WeighingReport, VisualizaShowsThePreviewAndLoadsTheLogoOnce)
{
    // Counts how often the logo is asked for; both previews below share one printing object, and
    // the count must stay at 1.
    int logos = 0;
    auto logotipo = [&logos] {
        ++logos;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        return image;
    };
    quelt::test::ScriptedDialogs dialogs;
    for (int i = 0; i < 2; ++i) {
        dialogs.thenScreen([](QDialog& dialog) {
            auto& preview = static_cast<TF_Preview&>(dialog);
            // The report is rendered once the dialog is shown and its events are processed, so
            // both calls have to come before the page count and status are read.
            preview.show();
            QApplication::processEvents();
            EXPECT_TRUE(preview.Executed);
            EXPECT_EQ(preview.ppViewer1->pageCount(), 1);
            EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de 1"));
            const auto& items = preview.ppViewer1->document().pages.at(0).items;
            // Looks for a picture that is not null, which shows that the loaded logo reached the
            // page, on the second preview as well as on the first.
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& item) {
                return item.kind == quelt::report::PageItem::Kind::Image && !item.image.isNull();
            }));
            preview.hide();
            return int(QDialog::Rejected);
        });
    }
    ImpressaoPesagemDesossa impressao(scratch.db(), nullptr, logotipo);
    impressao.Executa(BotaoImpressao::Visualiza, parametros(TipoRelatorioPesagem::Analitico, true));
    impressao.Executa(BotaoImpressao::Visualiza, parametros(TipoRelatorioPesagem::Analitico, true));
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.asked().size(), 2u);  // two previews, no print dialog
    EXPECT_EQ(logos, 1);
    EXPECT_FALSE(impressao.Relatorio().Q_Relatorio.Active());
}

TEST_F(WeighingReport, LogoIsTheSessionCompanysOrNothing)
{
    QImage logo(30, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    // The image is encoded as PNG into a byte array through this buffer, which must be open for
    // writing first; the bytes are then stored as the blob of company 1.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    quelt::sql::Query q(scratch.db());
    q.SetSQL(QStringLiteral("UPDATE quelt_fis.empresa SET logotipo = :LOGO WHERE codigo_empresa = 1"));
    q.ParamByName(QStringLiteral("LOGO")).SetAsBlob(png);
    q.ExecSQL();

    EXPECT_TRUE(quelt::frame::LogotipoEmpresa().isNull());  // no session company yet
    // The lookup takes no argument: the company comes from the session, set here by SQL. Null,
    // then the 30 by 10 picture, then null again for company 2 shows that the answer follows the
    // session and is not kept from an earlier call.
    scratch.exec(QStringLiteral("SELECT pkg_quelt.set_empresa(1)"));
    EXPECT_EQ(quelt::frame::LogotipoEmpresa().size(), QSize(30, 10));
    scratch.exec(QStringLiteral("SELECT pkg_quelt.set_empresa(2)"));
    EXPECT_TRUE(quelt::frame::LogotipoEmpresa().isNull());
}

// The report tool without a display says so and ends with its own exit
// code, where Qt would abort.
TEST(RelatorioPesagemTool, WithoutADisplayItSaysSoInsteadOfAborting)
{
    // The child gets a copy of this process's environment without the three variables through
    // which Qt could find a display or platform. A separate process is needed because an abort
    // would otherwise end the test program itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(QUELT_RELATORIO_PESAGEM_TOOL),
               {"--empresa", "1", "--ordem", "1", "--data", "01/01/2026", "--pdf", "/nonexistent/x.pdf"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    // An abort would be reported as CrashExit, so this check tells a deliberate exit from a crash
    // before the code is compared.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 3);
    const QString erro = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_TRUE(erro.contains("no display")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("QT_QPA_PLATFORM=offscreen")) << erro.toStdString();
}
