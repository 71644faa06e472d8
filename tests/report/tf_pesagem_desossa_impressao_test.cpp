/*
 * Drives the weighing report screen through its own buttons and checks what reaches the preview or
 * the printed PDF. SetUp loads the one-order fixture into a scratch database, and the screen gets
 * the list's company, order and day through a callback. ScriptedDialogs answers the dialogs, so a
 * test queues its answers before the click that opens them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/report/view/report_viewer.h"
#include "platform/text/format_settings.h"
#include "screens/production/report/tf_pesagem_desossa_impressao.h"
#include "screens/production/report/tf_preview.h"
#include "tests/report/report_test_support.h"
#include "tests/report/weighing_report_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt::production;

namespace {

class WeighingReportScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings live outside the fixture object, so they are reset here; the total
        // checked below is written with a decimal comma.
        quelt::text::resetFormatSettings();
        scratch.exec(QString::fromUtf8(kFixture));
    }

    // The order of the members matters: screen is built from scratch and reads lista, so both must
    // be declared before it and outlive it.
    quelt::test::ScratchDatabase scratch;
    ContextoListaPesagem lista{1, 500, QDate(2026, 12, 14)};
    // The callback copies lista each time it is called, so a test can change lista after the
    // screen exists.
    TF_PesagemDesossaImpressao screen{[this] { return lista; }, scratch.db(), [] { return QImage(); }};
};

} // namespace

TEST_F(WeighingReportScreen, StartsAnalyticByQualityWithPreviewAndPrintOnly)
{
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Impressão Pesagens Desossa"));
    EXPECT_EQ(screen.RadioGroup1ItemIndex(), 0);
    EXPECT_TRUE(screen.ckBoxQuebra->isChecked());
    screen.show();
    // A child widget reports itself visible only while its window is shown, hence the show()
    // before these checks.
    EXPECT_TRUE(screen.B_Visualiza->isVisible());
    EXPECT_TRUE(screen.B_Imprime->isVisible());
    EXPECT_FALSE(screen.B_Exportar->isVisible());
    EXPECT_FALSE(screen.B_Envia->isVisible());
    screen.hide();
}

TEST_F(WeighingReportScreen, VisualizaOpensThePreviewAndIgnoresASecondClick)
{
    quelt::test::ScriptedDialogs dialogs;
    dialogs.thenScreen([this](QDialog& dialog) {
        auto& preview = static_cast<TF_Preview&>(dialog);
        preview.show();
        QApplication::processEvents();
        EXPECT_EQ(preview.ppViewer1->document().title, QStringLiteral("Resumo de Pesagem para Desossa - Analítico"));
        // Clicking again while the report runs does nothing (no second preview).
        screen.B_Visualiza->click();
        screen.B_Imprime->click();
        preview.hide();
        return int(QDialog::Rejected);
    });
    screen.B_Visualiza->click();
    // The handler ran inside the click above, so a single dialog asked means the two nested clicks
    // opened nothing.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(WeighingReportScreen, ImprimeSummaryWithoutBreakPrintsOnlyTheTotals)
{
    screen.SetRadioGroup1ItemIndex(1);
    screen.ckBoxQuebra->setChecked(false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sintetico.pdf"));
    quelt::test::ScriptedDialogs dialogs;
    dialogs.thenScreen([&](QDialog& dialog) {
        // An output file name ending in .pdf makes QPrinter write a PDF there instead of printing
        // on paper.
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    });
    screen.B_Imprime->click();
    const QStringList lines = quelt::test::pdfLines(file);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Resumo de Pesagem para Desossa - Sintético")));
    // The fixture's six weighings add up as 10 + 12.5 + 7.25 + 20 + 5 + 8 = 62.75; the tares are
    // not taken off.
    EXPECT_TRUE(lines.contains(QStringLiteral("Total Geral: 6 Peças 62,750 Kg"))) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Qualidade:")));
}

TEST_F(WeighingReportScreen, TheListsDateIsReadAtTheClick)
{
    quelt::test::ScriptedDialogs dialogs;
    dialogs.thenButton(quelt::ui::DialogButton::Ok);
    lista.dataDesossa = QDate(2026, 12, 15);  // the list moved to another day after the screen opened
    screen.B_Visualiza->click();
    EXPECT_EQ(dialogs.texts(), QStringList({"Não há nada a ser impresso!!!"}));

    // Back on the order's day, the same screen previews it.
    lista.dataDesossa = QDate(2026, 12, 14);
    // Returns 1, the value of QDialog::Accepted, if the dialog is the preview, and 0 otherwise.
    dialogs.thenScreen([](QDialog& dialog) { return int(dialog.objectName() == QLatin1String("F_Preview")); });
    screen.B_Visualiza->click();
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].screenName, QStringLiteral("F_Preview"));
}
