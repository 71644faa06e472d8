/*
 * Checks the functions that classify label codes, read their fields, and build or rewrite them.
 * They work on the text alone and share no state, so the tests can run in any order. Fixed
 * positions and widths decide most results, and each format has its own way to report a malformed
 * code: an empty optional, an empty string or flags in the returned structure.
 */
#include <gtest/gtest.h>

#include "devices/codigo_etiqueta.h"

using namespace quelt::devices;

namespace {

TEST(CodigoEtiqueta, KindFromTheFirstCharacters)
{
    // Two-letter prefixes take precedence over one letter: RP is a grouped lot while R0 is
    // traceability, and OP is a lot while O1 is a box. Surrounding blanks don't count, and what
    // matches no prefix, the empty code included, is a box.
    const std::vector<std::pair<QString, TipoEtiqueta>> table = {
        {QStringLiteral("P123"), TipoEtiqueta::Pallet},
        {QStringLiteral("  P123  "), TipoEtiqueta::Pallet},
        {QStringLiteral("G000000000000042"), TipoEtiqueta::Gancheira},
        {QStringLiteral("OP00000001200000077"), TipoEtiqueta::LoteAgrupado},
        {QStringLiteral("RP00000001200000077"), TipoEtiqueta::LoteAgrupado},
        {QStringLiteral("R0000000012345A3"), TipoEtiqueta::Rastreabilidade},
        {QStringLiteral("O1234"), TipoEtiqueta::Caixa},
        {QStringLiteral("12345678901234567890"), TipoEtiqueta::Caixa},
        {QString(), TipoEtiqueta::Caixa},
    };
    for (const auto& [code, kind] : table)
        EXPECT_EQ(TipoDaEtiqueta(code), kind) << qPrintable(code);
}

TEST(CodigoEtiqueta, PalletAndHookRackIds)
{
    // The pallet id is a number, so 000123 becomes 123; a letter among the digits or no digits at
    // all gives no value rather than 0.
    EXPECT_EQ(IdPalletDaEtiqueta(QStringLiteral(" P000123 ")), std::optional<qint64>(123));
    EXPECT_EQ(IdPalletDaEtiqueta(QStringLiteral("P12A")), std::nullopt);
    EXPECT_EQ(IdPalletDaEtiqueta(QStringLiteral("P")), std::nullopt);
    // The rack id stays text and keeps its zeros. It is the 15 characters after G, trimmed: three
    // blanks, nine digits and three blanks fill them, so XYZ falls outside.
    EXPECT_EQ(IdGancheiraDaEtiqueta(QStringLiteral("G   000000042   XYZ")), QStringLiteral("000000042"));
    EXPECT_EQ(IdGancheiraDaEtiqueta(QStringLiteral("G123456789012345678")), QStringLiteral("123456789012345"));
}

TEST(CodigoEtiqueta, LotGroupedFieldsRoundTrip)
{
    const QString code = MontaEtiquetaLoteAgrupado(QStringLiteral("OP"), 1200, 77);
    // The id takes nine digits and the product eight, zero-filled: 000001200 and 00000077.
    EXPECT_EQ(code, QStringLiteral("OP00000120000000077"));
    const auto fields = LeEtiquetaLoteAgrupado(code);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->origem, QStringLiteral("OP"));
    EXPECT_EQ(fields->id, 1200);
    EXPECT_EQ(fields->codigoProduto, 77);
    EXPECT_FALSE(LeEtiquetaLoteAgrupado(QStringLiteral("RP0000012000000007")));  // one digit short
    EXPECT_FALSE(LeEtiquetaLoteAgrupado(QStringLiteral("RP00000120000000X77")));
}

TEST(CodigoEtiqueta, TraceabilityFieldsAndRewrite)
{
    struct Row {
        QString code;
        int banda;
        int tipoPeca;
        QString rewritten;
    };
    // Side A becomes 1 and B becomes 2 in the rewritten code, with the piece type after it
    // unchanged. A side already written as a digit stays as it is.
    const std::vector<Row> table = {
        {QStringLiteral("R0000000012345B3"), 2, 3, QStringLiteral("R000000001234523")},
        {QStringLiteral("R0000000012345A1"), 1, 1, QStringLiteral("R000000001234511")},
        {QStringLiteral("R0000000012345"  "24"), 2, 4, QStringLiteral("R000000001234524")},
        {QStringLiteral("R0000000012345C3"), 0, 3, QStringLiteral("R0000000012345C3")},  // no side: a box label
    };
    for (const Row& r : table) {
        const EtiquetaRastreabilidade e = LeEtiquetaRastreabilidade(r.code);
        EXPECT_TRUE(e.tamanhoPadrao && e.idValido) << qPrintable(r.code);
        EXPECT_EQ(e.idRegistroAbate, 12345) << qPrintable(r.code);
        EXPECT_EQ(e.banda, r.banda) << qPrintable(r.code);
        EXPECT_EQ(e.tipoPeca, r.tipoPeca) << qPrintable(r.code);
        EXPECT_EQ(ReescreveEtiquetaRastreabilidade(r.code), r.rewritten) << qPrintable(r.code);
    }
    // A code that is too short reports no side even though it ends in A, because the fields are
    // not taken from a code of the wrong length.
    const EtiquetaRastreabilidade curta = LeEtiquetaRastreabilidade(QStringLiteral("R00000000123A"));
    EXPECT_FALSE(curta.tamanhoPadrao);
    EXPECT_FALSE(curta.idValido);
    EXPECT_EQ(curta.banda, 0);
    EXPECT_FALSE(LeEtiquetaRastreabilidade(QStringLiteral("R0000000012345B3X")).tamanhoPadrao);
}

TEST(CodigoEtiqueta, FieldCutFromTheTrimmedCode)
{
    // Positions count from 1 after trimming, so in "  ABCD0123" position 5 is the 0. A start
    // beyond the end or a length of 0 gives an empty string.
    EXPECT_EQ(CortaCampoEtiqueta(QStringLiteral("ABCD0123456789XYZ..."), 5, 10), QStringLiteral("0123456789"));
    EXPECT_EQ(CortaCampoEtiqueta(QStringLiteral("  ABCD0123"), 5, 10), QStringLiteral("0123"));  // cut short
    EXPECT_EQ(CortaCampoEtiqueta(QStringLiteral("ABCD"), 9, 3), QString());
    EXPECT_EQ(CortaCampoEtiqueta(QStringLiteral("ABCD"), 1, 0), QString());
}

} // namespace
