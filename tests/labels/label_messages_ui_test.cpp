// A worker's message reaches the dialog service on the user-interface thread
// while the worker waits.

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "labels/dialog_label_messages.h"
#include "labels/gera_etiqueta_testeira.h"
#include "labels/label_messages.h"
#include "tests/sql/sql_fixture.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt::labels;

TEST_F(SqlTest, WorkerMessagesAreShownByTheDialogServiceOnTheUserInterfaceThread)
{
    quelt::test::ScriptedDialogs dialogs;
    dialogs.thenButton(quelt::ui::DialogButton::Ok);
    InstalarMensagensEtiquetaDialogo();
    TEtiqueta e;
    // The test inserts no layout 404, so the worker has something to report.
    e.idLayoutImpressao = 404;
    e.imprimeTesteira = true;
    e.numeroCaixa = QStringLiteral("ISENTO");
    TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(0);
    TGeraEtiquetaTesteira::CriarEtq(e, db());
    // The worker is held until its box is answered on this thread, so this wait must let the
    // thread serve it; a plain blocking join would deadlock.
    ASSERT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    DefinirExibidorMensagens({});
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
}

int main(int argc, char** argv)
{
    // Lets the test run without a display, while a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication before any is created, hence a main of its own.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
