/*
 * Drives two upload dialogs against a scratch database, with scripted answers for the boxes they
 * raise. The first dialog lists graphics packages and marks those of the given layouts; confirming
 * hands their files to the second, which sends them to the configured port and gives each file a
 * status. Both the current folder and the configuration folder point into a temporary folder while
 * a test runs, so a port file exists only when the test writes one. The tests click the real
 * buttons, then compare statuses, box texts and the rows recorded for uploads.
 */
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "screens/labels/impressao_etiqueta_interna_grf.h"
#include "screens/labels/impressao_etiqueta_interna_grf_enviar.h"
#include "platform/sql/query.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::labels;

namespace {

using Pacotes = std::vector<std::pair<qint64, bool>>;

// Packages 1 and 2 have files, 3 has none; layout 30 uses 1, layout 31 uses
// 1 and 3. The port file lives in the current folder, a folder of the test's own.
class GrfUploadDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both layouts name package 1, so opening them together shows whether a shared package is
        // listed twice.
        scratch.exec(QStringLiteral(
            "insert into quelt_pcp.pacote_grf values ('Logos', 1), ('Fontes', 2), ('Vazio', 3);"
            "insert into quelt_pcp.arquivos_grf values ('~DGLOGO,4,1,FF'::bytea, 10, 1, 'LOGO.GRF'),"
            " ('~DGF1,2,1,0F'::bytea, 11, 2, 'F1.GRF'), ('~DGF2,2,1,F0'::bytea, 12, 2, 'F2.GRF');"
            "insert into quelt_ven.layout_exp (id_layout_exp, descricao) values (30, 'Caixa'), (31, 'Palete');"
            "insert into quelt_ven.layout_exp_grf values (30, 1), (31, 1), (31, 3)"));
        scratch.db();
        // Saved before the change: a failed ASSERT leaves SetUp at once, yet TearDown still runs
        // and needs the old path.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        ASSERT_TRUE(QDir(folder.path()).mkpath("Quelt"));
    }
    void TearDown() override
    {
        // Must come before the members are destroyed, since QTemporaryDir deletes the folder in
        // its destructor.
        QDir::setCurrent(previous);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    // The graphics port dialog's file, in the user's configuration folder.
    void portIni(const QString& porta)
    {
        // WriteOnly truncates, so a second call replaces the port. A failed ASSERT leaves only
        // this helper, not the calling test.
        QFile f(folder.filePath("Quelt/PORT.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[PORTA] " + porta).toUtf8());
    }
    int uploads()
    {
        // Counts the whole table, so the expected numbers rely on it starting empty.
        sql::Query q(scratch.db());
        q.SetSQL("select count(*) from quelt_pcp.arquivos_grf_impressao");
        q.Open();
        return q.Fields(0).AsInteger();
    }
    static QStringList statuses(const TF_ImpressaoEtiquetaInternaGRF_Enviar& f)
    {
        // Keeps the order of Q_GrfItem; a file that was never sent shows as an empty string.
        QStringList list;
        for (const ArquivoGrf& a : f.Q_GrfItem)
            list << a.status;
        return list;
    }

    test::ScratchDatabase scratch;
    QTemporaryDir folder;
    QString previous;
    QByteArray previousConfig;
};

TEST_F(GrfUploadDialogsTest, PackagesOfTheLayoutsComePreselectedOnceAndSelectionButtonsWork)
{
    TF_ImpressaoEtiquetaInternaGRF f({30, 31});
    f.show();
    EXPECT_EQ(f.Pacotes(), (Pacotes{{1, true}, {2, false}, {3, true}}));
    EXPECT_EQ(f.DBGrid2->model()->rowCount(), 2);
    EXPECT_TRUE(f.btnConfirmar->isEnabled());
    f.b_InverterSelecao->click();
    EXPECT_EQ(f.Pacotes(), (Pacotes{{1, false}, {2, true}, {3, false}}));
    f.b_DesmarcarTodos->click();
    EXPECT_EQ(f.Pacotes(), (Pacotes{{1, false}, {2, false}, {3, false}}));
    f.b_SelecionarTodos->click();
    EXPECT_EQ(f.Pacotes(), (Pacotes{{1, true}, {2, true}, {3, true}}));
}

TEST_F(GrfUploadDialogsTest, NoPortOrNoFilesNeverOpensTheFileList)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok);
    // Layout 31 preselects packages 1 and 3, so files are selected and the first click can stop
    // only at the missing port.
    TF_ImpressaoEtiquetaInternaGRF f({31});
    f.show();
    f.btnConfirmar->click();  // no PORT.INI
    // Written while the dialog is open and seen by the next click, so the port is looked up on
    // confirming.
    portIni("GENERIC");
    f.b_DesmarcarTodos->click();
    // The cast is unchecked: the grid has to keep a QStandardItemModel. Row 2 is package 3, as
    // rows follow the package ids here.
    auto* model = static_cast<QStandardItemModel*>(f.DBGrid1->model());
    model->item(2, 0)->setCheckState(Qt::Checked);  // only the package without files
    f.btnConfirmar->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"A porta de impressão não foi selecionada!",
                                            "É Necessário selecionar ao menos um pacote com arquivo!"}));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(GrfUploadDialogsTest, GenericPortFailsEveryFileWithTheInvalidPortBox)
{
    portIni("GENERIC");
    test::ScriptedDialogs dialogs;
    QStringList shown;
    // Runs while the second dialog is open, inside the click on the first one below. The statuses
    // are copied out because the dialog is reachable only through this reference; a different
    // screen would make the cast throw.
    dialogs.thenShownScreen([&](QDialog& d) {
        auto& enviar = dynamic_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar&>(d);
        EXPECT_EQ(enviar.sPorta, "GENERIC");
        enviar.btnConfirmar->click();
        shown = statuses(enviar);
    });
    dialogs.thenButton(ui::DialogButton::Ok)   // invalid port
        .thenButton(ui::DialogButton::Ok);     // finished with failures
    // Layout 30 selects package 1 alone, whose single file gives the single status expected.
    TF_ImpressaoEtiquetaInternaGRF f({30});
    f.show();
    f.btnConfirmar->click();
    EXPECT_EQ(shown, QStringList{"Falhou"});
    EXPECT_TRUE(dialogs.texts().contains("Porta inválida! (GENERIC)"));
    EXPECT_TRUE(dialogs.texts().contains("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    EXPECT_EQ(uploads(), 0);
}

TEST_F(GrfUploadDialogsTest, SendingAgainRetriesExactlyTheFailedFiles)
{
    const QString destino = folder.filePath("printer/port");  // its folder does not exist yet
    TF_ImpressaoEtiquetaInternaGRF_Enviar f(
        {{10, "LOGO.GRF", "Logos"}, {11, "F1.GRF", "Fontes"}, {12, "F2.GRF", "Fontes"}}, destino);
    f.show();
    auto* model = static_cast<QStandardItemModel*>(f.DBGrid1->model());
    // Row 1 is F1.GRF. It stays out of both sendings, so its status remains empty to the end.
    model->item(1, 0)->setCheckState(Qt::Unchecked);
    {
        // A new script for each click, so texts() holds only the boxes of that click.
        test::ScriptedDialogs dialogs;
        dialogs.thenButton(ui::DialogButton::Ok);
        f.btnConfirmar->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"Procedimento de Envio concluído com falhas, verifique e tente novamente!"});
        EXPECT_EQ(statuses(f), (QStringList{"Falhou", "", "Falhou"}));
        EXPECT_EQ(f.Memo1->toPlainText(), "FALHA: Acesso Negado. Arquivo LOGO.GRF\nFALHA: Acesso Negado. Arquivo F2.GRF");
    }
    // Now the same path can be created. Files 10 and 12 stayed checked after failing, so the next
    // click takes them without a new selection.
    ASSERT_TRUE(QDir(folder.path()).mkdir("printer"));
    {
        test::ScriptedDialogs dialogs;
        dialogs.thenButton(ui::DialogButton::Ok);
        f.btnConfirmar->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"Procedimento de Envio concluído!"});
    }
    EXPECT_EQ(statuses(f), (QStringList{"Enviado com sucesso!", "", "Enviado com sucesso!"}));
    // Success unchecks a row, which is why the last click finds nothing to send.
    EXPECT_EQ(model->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Unchecked);
    // The earlier FALHA lines are gone: the memo tells of the latest sending only.
    EXPECT_EQ(f.Memo1->toPlainText(), "SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo F2.GRF OK!");
    EXPECT_EQ(uploads(), 2);
    {
        test::ScriptedDialogs dialogs;
        dialogs.thenButton(ui::DialogButton::Ok);
        f.btnConfirmar->click();  // nothing left selected
        EXPECT_EQ(dialogs.texts(), QStringList{"É Necessário selecionar ao menos um arquivo!"});
    }
}

} // namespace
