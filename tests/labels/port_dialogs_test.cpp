/*
 * Drives the two dialogs that choose a printer port and checks what they leave in PORT.INI. One
 * keeps its choice as PORT= inside a section of its own, the other as a [PORTA] line in the same
 * file, so the tests write the file, click through a dialog and read the bytes back. The fixture
 * makes the configuration folder and the current folder two separate temporary folders, which
 * shows which of them a dialog used.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "screens/labels/port_dialogs.h"
#include "screens/base/modal_result.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::labels;

namespace {

// Each test has a configuration folder of its own, where the port files
// live ($XDG_CONFIG_HOME/Quelt), and runs in another folder.
class PortDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the override: the environment belongs to the whole process, and later tests
        // would otherwise inherit a folder that is gone.
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        ASSERT_TRUE(QDir(config.path()).mkpath("Quelt"));
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override
    {
        // Leaves the temporary folder before the fixture's destructor deletes it.
        QDir::setCurrent(previous);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    void write(const QString& name, const QByteArray& content)
    {
        // The file is closed when f goes out of scope, so the content is on disk once this
        // returns.
        QFile f(config.filePath("Quelt/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray read(const QString& name)
    {
        QFile f(config.filePath("Quelt/" + name));
        // A missing file reads as empty, so a test that cares about absence asks QFile::exists
        // instead.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir config;
    QTemporaryDir folder;
    QString previous;
    QByteArray previousConfig;
};

TEST_F(PortDialogsTest, StationPrinterDefaultsToFirstItemAndKeepsItsSectionOnClose)
{
    {
        TF_PesagemQuarteioImpressora f;
        EXPECT_EQ(f.Porta(), "PRN");
        f.ComboBox1->setEditText("/dev/usb/lp0");
        f.SpeedButton2->click();
        EXPECT_EQ(f.result(), screens::mrOk);
    }
    // The graphics port line stays above the section.
    write("PORT.INI", "[PORTA] COM2\r\n" + read("PORT.INI"));
    // The new dialog must find its section again below a line that is not a key and value.
    TF_PesagemQuarteioImpressora again;
    EXPECT_EQ(again.Porta(), "/dev/usb/lp0");
    again.ComboBox1->setEditText("TSPRN");
    again.SpeedButton1->click();  // closing any way writes the choice
    EXPECT_TRUE(read("PORT.INI").startsWith("[PORTA] COM2"));
    EXPECT_TRUE(read("PORT.INI").contains("[F_PesagemQuarteioImpressora]"));
    EXPECT_TRUE(read("PORT.INI").contains("PORT=TSPRN"));
}

TEST_F(PortDialogsTest, GraphicsPortRewritesTheWholeFile)
{
    // The blanks around LPT2 must not reach the combo box.
    write("PORT.INI", "[PORTA]   LPT2  \r\n[F_PesagemQuarteioImpressora]\r\nPORT=COM1\r\n");
    test::ScriptedDialogs dialogs;
    TF_PortaImpressao f;
    f.show();
    EXPECT_EQ(f.ComboBox1->currentText(), "LPT2");
    f.ComboBox1->setEditText("GENERIC");
    f.b_OK->click();
    EXPECT_EQ(f.result(), screens::mrOk);
    // Compared whole: the section is gone and no line end follows the port.
    EXPECT_EQ(read("PORT.INI"), "[PORTA] GENERIC");

    // The station's dialog lost its section and falls back to its default.
    TF_PesagemQuarteioImpressora station;
    EXPECT_EQ(station.Porta(), "PRN");
}

TEST_F(PortDialogsTest, GraphicsPortRefusesAnEmptyChoiceAndWritesNothing)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    TF_PortaImpressao f;
    f.show();
    EXPECT_TRUE(f.ComboBox1->currentText().isEmpty());
    f.b_OK->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"A porta de impressão não foi selecionada!"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(config.filePath("Quelt/PORT.INI")));
}

// Port files in the current folder (which others may write to) choose
// nothing: the dialogs read and write the user's own.
TEST_F(PortDialogsTest, PortFilesOfTheCurrentFolderAreNeverRead)
{
    // Both spellings name the same file; the second pass truncates it and writes the same bytes.
    for (const char* name : {"PORT.INI", "./PORT.INI"}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[PORTA] /tmp/plantada\r\n[F_PesagemQuarteioImpressora]\r\nPORT=/tmp/plantada\r\n");
    }
    {
        TF_PesagemQuarteioImpressora station;
        EXPECT_EQ(station.Porta(), "PRN");
        test::ScriptedDialogs dialogs;
        TF_PortaImpressao graphics;
        graphics.show();
        EXPECT_TRUE(graphics.ComboBox1->currentText().isEmpty());
        station.ComboBox1->setEditText("LPT1");
        station.SpeedButton2->click();
    }
    // Without this check, a dialog that saved nothing would pass the next one.
    EXPECT_TRUE(read("PORT.INI").contains("PORT=LPT1"));
    QFile planted("PORT.INI");
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_FALSE(planted.readAll().contains("LPT1"));
}

} // namespace
