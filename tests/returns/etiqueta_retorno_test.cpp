// What needs no database: typed box numbers completed to a label, and the
// label requests of a return and of its second copy.
#include <gtest/gtest.h>

#include "screens/returns/core/etiqueta_digitada.h"
#include "screens/returns/core/etiqueta_retorno.h"

using namespace quelt::returns;

TEST(EtiquetaDigitada, ShortNumbersAreCompletedToSixteenCharacters)
{
    // `qtdDig` is the number of characters put in front of what was typed, 0 when the text is
    // kept. For "1234" it is 16 - 4 = 12, an R and eleven zeros; for "A1234" it is 16 - 5 = 11
    // zeros placed after the A.
    const struct {
        const char* nome;
        QString digitado;
        // Empty when no layout has that length. Eight typed digits with a layout of 8 are kept,
        // while four digits with the same layout are completed.
        std::optional<int> qtdDigitos; // of the barcode layout of that length
        QString esperado;
        int qtdDig;
    } casos[] = {
        {"digits get R and zeros", "1234", std::nullopt, "R000000000001234", 12},
        {"a leading A is kept", "A1234", std::nullopt, "A000000000001234", 11},
        {"a leading R is kept", "R12", std::nullopt, "R000000000000012", 13},
        {"a layout of another size completes", "1234", 8, "R000000000001234", 12},
        {"a layout's whole box number is kept", "12345678", 8, "12345678", 0},
        {"a full label is kept", "R000000000001234", std::nullopt, "R000000000001234", 0},
        {"a longer code is kept", "R0000000000012345", std::nullopt, "R0000000000012345", 0},
        {"PA is kept", "PA", std::nullopt, "PA", 0},
    };
    for (const auto& c : casos) {
        const EtiquetaCompletada e = CompletaEtiqueta(c.digitado, c.qtdDigitos);
        EXPECT_EQ(e.texto, c.esperado) << c.nome;
        EXPECT_EQ(e.qtdDig, c.qtdDig) << c.nome;
    }
}

TEST(EtiquetaRetorno, EachRequestCarriesItsOwnBoxAndNothingOfTheRequestBefore)
{
    CaixaRetorno caixa;
    caixa.idLoteEntrada = 900.0;
    // The blanks around the box number, and around the port below, must be gone from the request.
    caixa.numeroCaixa = QStringLiteral(" 00007000 ");
    caixa.codigoProduto = QStringLiteral("1001");
    caixa.peso = quelt::station::Gramas(2500);
    caixa.pecas = 3;
    caixa.idLayoutExp = 60.0;
    caixa.idIdiomaPcp = 2.0; // the box has no language: the plan's
    const DestinoEtiqueta destino{true, QStringLiteral(" /dev/lp0 "), QStringLiteral("EST1"), 1.0};

    // The second copy is requested first, so that its flag and reason would show up in the next
    // request if anything were carried over.
    const quelt::labels::TEtiqueta segunda = EtiquetaSegundaVia(caixa, destino, 3.0);
    EXPECT_TRUE(segunda.seta2ViaImpressa);
    EXPECT_EQ(segunda.idMotivoSegundaVia.toDouble(), 3.0);

    caixa.idLoteEntrada = 901.0;
    caixa.idIdioma = 1.0;
    const quelt::labels::TEtiqueta nova = EtiquetaDoRetorno(caixa, destino);
    EXPECT_FALSE(nova.seta2ViaImpressa);
    EXPECT_TRUE(nova.idMotivoSegundaVia.isNull());
    EXPECT_EQ(nova.numeroCaixa, QStringLiteral("00007000"));
    EXPECT_EQ(nova.portaImpressora, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(nova.idLoteEntrada.toDouble(), 901.0);
    // The box now has language 1 of its own, which goes before the plan's 2.
    EXPECT_EQ(nova.idIdioma.toDouble(), 1.0);
    // The earlier request keeps the plan's language, although the box was changed after it was
    // made.
    EXPECT_EQ(segunda.idIdioma.toDouble(), 2.0);
    EXPECT_EQ(nova.qtdEtiquetas, 1);
    EXPECT_EQ(nova.idLayoutImpressao, 60.0);
    EXPECT_EQ(nova.codigoEmpresa.toDouble(), 1.0);
    // 2500 grams are handed to the label as 2.5 kg.
    EXPECT_DOUBLE_EQ(nova.pesoLiquido, 2.5);
    EXPECT_EQ(nova.qtdPC, 3);
}
