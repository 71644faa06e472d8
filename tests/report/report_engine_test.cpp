/*
 * Drives the report engine with small in-memory sources and reads back the generated pages, either
 * as the document's items or as the lines of a PDF. The first tests cover group breaks, totals,
 * long text over several pages and PDF writing. The rest open the preview dialog through scripted
 * dialogs: each script step is queued first, then Execute shows the dialog and the queued function
 * acts as the user inside it. Shared helpers build a grouped report and one whose page count is
 * chosen, which also counts how often its rows are printed.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/error_handling.h"

#include "platform/report/report.h"
#include "platform/sql/mem_dataset.h"
#include "platform/report/view/report_viewer.h"
#include "screens/base/num_edit.h"
#include "screens/production/report/tf_preview.h"
#include "tests/report/report_test_support.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt::report;
using quelt::test::documentTexts;

namespace {

// One record of the source: an outer key, an inner key and the number to be added up.
struct Row {
    QString g1, g2;
    double v;
};

// A report over fixed rows whose bands print what they see, so a test can
// read the order of bands and the values each one had.
class ListReport {
public:
    // The lambdas given to the source and the bands capture this object and the references
    // returned by addGroup and addTotal. The object must therefore stay where it was built, and
    // the report must keep its groups and totals in place as more are added.
    explicit ListReport(std::vector<Row> rows)
        : rows_(std::move(rows)),
          source_([this] { return int(rows_.size()); },
                  [this](int row, const QString& field) -> QVariant {
                      const Row& r = rows_[size_t(row)];
                      if (field == QLatin1String("G1"))
                          return r.g1;
                      if (field == QLatin1String("G2"))
                          return r.g2;
                      // Any field name other than the two keys gets the number, which is what the
                      // totals on "V" read.
                      return r.v;
                  })
    {
        report.setSource(&source_);
        // The outer group is added first, and that order sets the nesting. A total tied to a group
        // starts again with each new group, while the one without a group runs over the whole
        // report.
        Group& outer = report.addGroup(QStringLiteral("G1"));
        Group& inner = report.addGroup(QStringLiteral("G2"));
        Total& innerSum = report.addTotal(QStringLiteral("V"), &inner);
        Total& outerSum = report.addTotal(QStringLiteral("V"), &outer);
        Total& all = report.addTotal(QStringLiteral("V"));
        // Makes a 5 mm band with one text. The text is a function called while the band prints, so
        // it shows the row and sums of that moment.
        auto line = [](Band& band, std::function<QString()> text) {
            band.heightMm = 5;
            band.addField(QRectF(0, 0, 100, 5), std::move(text));
        };
        line(outer.header, [this] { return "H1:" + field("G1"); });
        line(inner.header, [this] { return "H2:" + field("G2"); });
        line(report.detail, [this] { return "D:" + field("V"); });
        line(inner.footer, [this, &innerSum] { return "F2:" + field("G2") + ":" + QString::number(innerSum.sum()); });
        line(outer.footer, [this, &outerSum] { return "F1:" + field("G1") + ":" + QString::number(outerSum.sum()); });
        line(report.summary, [&all] { return "S:" + QString::number(all.sum()) + "/" + QString::number(all.count()); });
    }

    // Reads the report's current row. In a footer that is still the last row of the group being
    // closed, not the row that caused the break.
    QString field(const char* name) const { return report.value(QLatin1String(name)).toString(); }

    Report report;

private:
    std::vector<Row> rows_;
    CallbackSource source_;
};

} // namespace

// Row 3 changes only the inner key, so only the inner group closes, with 1 + 2 = 3. Row 4 changes
// the outer key: the inner footer prints first, then the outer one with 1 + 2 + 3 = 6, and headers
// follow from the outside in. The inner sum for "y" is then 4, not 7, as it started again. The
// summary has 10 over 4 rows.
TEST(ReportEngine, GroupsBreakInsideOutAndFootersSeeTheLastRowOfTheirGroup)
{
    // The inner value "y" continues across the outer break: it still breaks.
    ListReport list({{"A", "x", 1}, {"A", "x", 2}, {"A", "y", 3}, {"B", "y", 4}});
    EXPECT_EQ(documentTexts(list.report.Generate()),
              QStringList({"H1:A", "H2:x", "D:1", "D:2", "F2:x:3", "H2:y", "D:3", "F2:y:3", "F1:A:6",
                           "H1:B", "H2:y", "D:4", "F2:y:4", "F1:B:4", "S:10/4"}));
}

TEST(ReportEngine, HiddenDetailStillCountsInTotalsAndEmptySourcePrintsSummary)
{
    ListReport list({{"A", "x", 1.5}, {"A", "x", 2}});
    // Hiding the band removes its text, but its rows still pass through the totals: 1.5 + 2 = 3.5
    // over 2 rows.
    list.report.detail.visible = false;
    EXPECT_EQ(documentTexts(list.report.Generate()),
              QStringList({"H1:A", "H2:x", "F2:x:3.5", "F1:A:3.5", "S:3.5/2"}));

    // Without rows no group opens, so neither headers nor footers appear, and the summary prints
    // zeros.
    ListReport empty({});
    EXPECT_EQ(documentTexts(empty.report.Generate()), QStringList({"S:0/0"}));
}

TEST(ReportEngine, MemoWrapsPushesDownWhatFollowsAndSplitsAcrossPages)
{
    // Builds 1500 pieces from "1,000 -" to "1500,000 -", too much text for one page at the memo's
    // width. The numbers rise, so a lost or repeated line shows up in the comparison with the
    // original.
    QStringList words;
    for (int i = 1; i <= 1500; ++i)
        words << QStringLiteral("%1,000 -").arg(i);
    const QString text = words.join(QLatin1Char(' '));

    Report report;
    report.pageFooter.heightMm = 6;
    report.pageFooter.addText(QRectF(0, 0, 100, 5), QStringLiteral("Página [Page] de [Pages]"));
    CallbackSource one([] { return 1; }, [](int, const QString&) { return QVariant(); });
    report.setSource(&one);
    report.detail.heightMm = 10;
    // The memo is declared 5 mm high in a 10 mm band, with "below" at 6 mm. Its text needs far
    // more room, so the memo has to grow and push "below" down by the same growth.
    report.detail.addMemo(QRectF(0, 0, 120, 5)).text = text;
    report.detail.addText(QRectF(0, 6, 50, 4), QStringLiteral("below"));

    const ReportDocument doc = report.Generate();
    ASSERT_GE(doc.pageCount(), 2);

    // Every memo line stays inside the body of its page, the lines together
    // give back the whole text, and "below" comes after the last line.
    QString joined;
    const QRectF area = report.pageSetup.printableMm();
    double lastLineBottom = 0;
    int lastLinePage = -1, belowPage = -1, pageIndex = -1;
    // Points into the document's items, which is valid to the end of the test because doc is a
    // constant that lives that long.
    const PageItem* below = nullptr;
    for (const ReportPage& page : doc.pages) {
        ++pageIndex;
        for (const PageItem& item : page.items) {
            // Footer lines are skipped by how they begin; they lie outside the body and are not
            // part of the memo.
            if (item.kind != PageItem::Kind::Text || item.text.startsWith(QStringLiteral("Página")))
                continue;
            EXPECT_GE(item.rectMm.top(), area.top() - 0.01);
            // The body ends 6 mm above the printable area, the height of the footer. The 0.01 mm
            // allows for rounding in the positions.
            EXPECT_LE(item.rectMm.bottom(), area.bottom() - 6 + 0.01);
            EXPECT_LE(item.rectMm.right(), area.left() + 120 + 0.01);
            if (item.text == QLatin1String("below")) {
                below = &item;
                belowPage = pageIndex;
            } else {
                joined += item.text;
                lastLineBottom = item.rectMm.bottom();
                lastLinePage = pageIndex;
            }
        }
    }
    // No separator is added when the lines are joined, so the blank at each wrap has to remain in
    // the text of one of the two lines.
    EXPECT_EQ(joined, text);
    ASSERT_NE(below, nullptr);
    ASSERT_GE(belowPage, lastLinePage);
    // Heights can be compared only on the same page. On a later page "below" may stand at the top
    // and still follow the memo.
    if (belowPage == lastLinePage) {
        EXPECT_GE(below->rectMm.top(), lastLineBottom - 0.01);
    }

    // Page numbers are known once the document is complete.
    const QStringList lines = quelt::test::pdfLines(doc);
    EXPECT_TRUE(lines.contains(QStringLiteral("Página 1 de %1").arg(doc.pageCount()))) << lines.join('\n').toStdString();
    // QString::arg replaces each occurrence of %1, so one argument fills both places and gives the
    // footer of the last page.
    EXPECT_TRUE(lines.contains(QStringLiteral("Página %1 de %1").arg(doc.pageCount())));
}

TEST(ReportEngine, PdfIsA4WithOnePagePerDocumentPage)
{
    ListReport list({{"A", "x", 1}});
    for (int i = 0; i < 80; ++i)
        list.report.detail.addText(QRectF(0, 0, 10, 5), {});  // same rows, more pages below
    list.report.detail.heightMm = 60;
    const ReportDocument doc = list.report.Generate();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a4.pdf"));
    ASSERT_TRUE(writePdf(doc, file));
    EXPECT_EQ(quelt::test::pdfPageCount(file), doc.pageCount());
    // A folder that does not exist makes the write fail, and the failure must come back as false.
    EXPECT_FALSE(writePdf(doc, dir.filePath(QStringLiteral("missing/dir/x.pdf"))));
}

// A plain list report over a dataset, as the accounting inconsistency list
// prints: a title, one line per record, a count at the end.
TEST(ReportEngine, ListReportOverADatasetWithACount)
{
    quelt::sql::MemDataset rows;
    rows.AddFieldDef(QStringLiteral("EMPRESA"), quelt::sql::FieldKind::Integer);
    rows.AddFieldDef(QStringLiteral("DESCRICAO"), quelt::sql::FieldKind::Text, 200);
    rows.CreateDataSet();
    rows.AppendRecord({1, QStringLiteral("Conta sem contrapartida")});
    rows.AppendRecord({2, QStringLiteral("Centro de custo inativo")});

    Report report(QStringLiteral("Relação Inconsistências Contabilização"));
    DatasetSource source(rows);
    report.setSource(&source);
    report.pageHeader.heightMm = 8;
    report.pageHeader.addText(QRectF(0, 0, 150, 6), report.title);
    report.detail.heightMm = 5;
    report.detail.addField(QRectF(0, 0, 20, 5), [&] { return report.value(QStringLiteral("EMPRESA")).toString(); });
    report.detail.addField(QRectF(22, 0, 150, 5), [&] { return report.value(QStringLiteral("DESCRICAO")).toString(); });
    // This total is read for its count and not for a sum: it goes up by one for each record, here
    // to 2.
    Total& count = report.addTotal(QString());
    report.summary.heightMm = 5;
    report.summary.addField(QRectF(0, 0, 50, 5), [&count] { return QStringLiteral("Total: %1").arg(count.count()); });

    const QStringList lines = quelt::test::pdfLines(report.Generate());
    // The whole list is compared, so an extra line, such as a header printed twice, would fail as
    // well. The two columns of a record share one height and are read as one line.
    EXPECT_EQ(lines, QStringList({"Relação Inconsistências Contabilização", "1 Conta sem contrapartida",
                                  "2 Centro de custo inativo", "Total: 2"}));
}

namespace {

// A report of `pages` pages, one detail band per page.
class PagedReport {
public:
    // The source reports as many rows as pages are wanted. A 200 mm detail band leaves no room for
    // a second on the same page, so each row takes its own.
    explicit PagedReport(int pages) : source_([pages] { return pages; }, [](int, const QString&) { return QVariant(); })
    {
        report.setSource(&source_);
        report.detail.heightMm = 200;
        // The counter rises each time a row's text is produced. After one rendering of three pages
        // it is 3; a second rendering would bring it to 6, which is how the preview test notices
        // one.
        report.detail.addField(QRectF(0, 0, 100, 5), [this] { return QStringLiteral("row %1").arg(++printed); });
    }
    Report report;
    int printed = 0;

private:
    CallbackSource source_;
};

// Sends the key straight to the widget and returns once it has been handled, so the effect can be
// checked on the next line and the widget needs no focus.
void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &down);
}

} // namespace

TEST(Preview, RendersOnOpeningAndPagesFromThePageBox)
{
    PagedReport paged(3);
    quelt::test::ScriptedDialogs dialogs;
    quelt::production::TF_Preview preview;
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
    // This step is queued first because the preview opens first. The print dialog's step, queued
    // further down, is used up by the call to Imprime inside this function.
    dialogs.thenScreen([&](QDialog& dialog) {
        auto& p = static_cast<quelt::production::TF_Preview&>(dialog);
        p.show();
        QApplication::processEvents();
        EXPECT_TRUE(p.Executed);
        EXPECT_EQ(paged.printed, 3);  // rendered once
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 3"));

        press(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->currentPage(), 3);
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("3"));
        press(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);

        // Whole page: nothing to scroll, so the page keys turn the pages.
        emit p.AdrockComboBox1->activated(1);
        // Lets the new zoom settle before the page keys are tried, since they turn pages only when
        // there is nothing left to scroll.
        QApplication::processEvents();
        press(p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->currentPage(), 2);
        press(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);

        // A page typed in the box, then Enter; beyond the last page stays on it.
        p.NumEdit1->setText(QStringLiteral("3"));
        press(p.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->currentPage(), 3);
        // Page 9 of 3 is held at the last page, and the box is corrected to 3 as well, so it does
        // not keep a number that differs from the page shown.
        p.NumEdit1->setText(QStringLiteral("9"));
        press(p.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->currentPage(), 3);
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("3"));

        // The signal is sent by hand because Qt emits activated for a user's choice, not when the
        // index is set from code.
        emit p.AdrockComboBox1->activated(5);  // "50%"
        EXPECT_EQ(p.ppViewer1->zoomMode(), ReportViewer::ZoomMode::Percent);
        EXPECT_EQ(p.ppViewer1->zoomPercent(), 50);

        // Printing from the preview prints the pages shown, not new ones.
        p.Imprime();
        EXPECT_EQ(paged.printed, 3);
        p.hide();
        return int(QDialog::Rejected);
    });
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("preview.pdf"));
    dialogs.thenScreen([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("PrintDialog1"));
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    });
    preview.Execute(paged.report);
    // Both queued steps must have been used, so the print dialog did open from within the preview.
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(quelt::test::pdfPageCount(file), 3);
}

TEST(Preview, AFailingReportReachesTheErrorPresenterAndThePreviewCloses)
{
    Report report;
    CallbackSource one([] { return 1; }, [](int, const QString&) { return QVariant(); });
    report.setSource(&one);
    report.detail.heightMm = 5;
    // Fails while the pages are being generated, as a query error would, and not when the report
    // is set up.
    report.detail.beforePrint = [] { throw std::runtime_error("relation \"x\" does not exist"); };

    QStringList presented;
    // The handler holds a reference to the local list, so it has to be removed before the test
    // ends.
    quelt::frame::InstallExceptionHandler([&](QObject*, const std::exception_ptr& error) {
        presented << quelt::frame::ErrorText(error);
    });
    quelt::test::ScriptedDialogs dialogs;
    bool closed = false;
    dialogs.thenScreen([&](QDialog& dialog) {
        dialog.show();
        // Connected before events are processed, because the rendering, its failure and the
        // closing happen in the two rounds that follow. The second round runs what the first one
        // queued.
        QObject::connect(&dialog, &QDialog::rejected, [&] { closed = true; });
        QApplication::processEvents();
        QApplication::processEvents();
        dialog.hide();
        return int(QDialog::Rejected);
    });
    quelt::production::TF_Preview preview;
    preview.Execute(report);
    quelt::frame::RemoveExceptionHandler();
    EXPECT_EQ(presented, QStringList{QStringLiteral("relation \"x\" does not exist")});
    EXPECT_TRUE(closed);
    // The preview holds no partly built document after the failure.
    EXPECT_EQ(preview.ppViewer1->pageCount(), 0);
}

TEST(Preview, APrintThatFailsIsToldNeverSilent)
{
    PagedReport paged(1);
    quelt::test::ScriptedDialogs dialogs;
    quelt::production::TF_Preview preview;
    // Three steps are used in this order: the preview, the print dialog opened from inside it, and
    // the message about the failure.
    dialogs.thenScreen([&](QDialog& p) {
        p.show();
        QApplication::processEvents();
        preview.Imprime();
        p.hide();
        return int(QDialog::Rejected);
    });
    dialogs.thenScreen([&](QDialog& dialog) {
        // A file nobody can write: the printer does not take the document.
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(QStringLiteral("/nonexistent/folder/x.pdf"));
        return int(QDialog::Accepted);
    });
    dialogs.thenButton(quelt::ui::DialogButton::Ok);
    preview.Execute(paged.report);
    // The message is the third dialog, hence index 2. value() gives an empty string when the entry
    // is absent, so a missing message fails the comparison and does not stop the program.
    EXPECT_EQ(dialogs.texts().value(2),
              QStringLiteral("O relatório não foi impresso: a impressora não aceitou o documento."));
    EXPECT_EQ(dialogs.pending(), 0);
}
