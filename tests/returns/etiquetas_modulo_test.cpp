// The label worker as the module connects it: its messages reach the
// operator's standard message screen at their size, with the error sound.
#include "module/etiquetas_modulo.h"
#include "tests/returns/retorno_fixture.h"

namespace quelt::test {
namespace {

class EtiquetasModulo : public RetornoTest { };

TEST_F(EtiquetasModulo, WorkerMessagesUseTheStandardMessageScreenWithTheirSizeAndSound)
{
    frame::InstalaEtiquetasNoModulo();
    dialogs.thenScreen(ok());
    labels::TEtiqueta e;
    e.idLayoutImpressao = 404;
    e.imprimeTesteira = true;
    e.numeroCaixa = QStringLiteral("ISENTO");
    labels::TGeraEtiquetaTesteira::CriarEtq(e, db);
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].screenName, QStringLiteral("F_MensagemPadrao"));
    EXPECT_EQ(mensagens(), QStringList{"Verifique a existência do Layout Informado(404)!"});
    EXPECT_EQ(fontes, QList<int>{20});
    EXPECT_EQ(somErro, QList<bool>{true});
}

} // namespace
} // namespace quelt::test
