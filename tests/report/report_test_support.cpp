/*
 * Gives the report tests one shared QApplication and helpers that turn a report into plain strings
 * to compare. A document goes through writePdf into a temporary file, and the command-line tools
 * pdftotext and pdfinfo read the file back, so both must be installed where QProcess can find
 * them. documentTexts skips the PDF and reads the page items directly.
 */
#include "tests/report/report_test_support.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quelt::test {
namespace {

// One QApplication for the whole test program.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication refers to argc and argv for as long as it lives, so they are static and not
        // locals that end with SetUp.
        static int argc = 1;
        static char name[] = "report_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    // A tool that cannot be started also ends up here, because waitForFinished then returns false.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QStringList pdfLines(const QString& pdfFile)
{
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString squeezed = line.simplified();
        // Blank lines are dropped, so an index into the result counts lines with text.
        if (!squeezed.isEmpty())
            lines << squeezed;
    }
    return lines;
}

QStringList pdfLines(const report::ReportDocument& document)
{
    // The directory is removed on return, after the lines have been read.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    if (!report::writePdf(document, file)) {
        ADD_FAILURE() << "could not write " << file.toStdString();
        return {};
    }
    return pdfLines(file);
}

int pdfPageCount(const QString& pdfFile)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdfFile});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Without a page line, as after a failed pdfinfo, the result is -1, which matches no real
    // count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList documentTexts(const report::ReportDocument& document)
{
    QStringList texts;
    for (const auto& page : document.pages)
        for (const auto& item : page.items)
            if (item.kind == report::PageItem::Kind::Text)
                texts << item.text;
    return texts;
}

} // namespace quelt::test
