#include <gtest/gtest.h>

#include "devices/layout_codigo_barras.h"
#include "tests/support/scratch_database.h"

using quelt::devices::TLayoutCodigoBarras;

namespace {

// Layout of 20-character box labels: box number at 5 (10 digits), factory
// code at 15 (3 digits). Company 1 prints the factory code after the box
// number, company 2 does not.
const char* const kLayouts = R"SQL(
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 20);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 5, 10), (1, 'CODIGO_FABRICA', 15, 3), (1, 'PRODUTO', 1, 4);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) VALUES (1, 1), (2, 0);
)SQL";

class LayoutCodigoBarras : public ::testing::Test {
protected:
    void SetUp() override { db.exec(QString::fromLatin1(kLayouts)); }
    quelt::test::ScratchDatabase db;
};

TEST_F(LayoutCodigoBarras, BoxNumberByCodeLength)
{
    const QString code = QStringLiteral("PPPP0000012345777XYZ");
    TLayoutCodigoBarras comFabrica(1, db.db());
    EXPECT_EQ(comFabrica.NumeroCaixaDaEtiqueta(code, false), QStringLiteral("0000012345"));
    EXPECT_EQ(comFabrica.NumeroCaixaDaEtiqueta(code, true), QStringLiteral("0000012345777"));

    TLayoutCodigoBarras semFabrica(2, db.db());
    EXPECT_EQ(semFabrica.NumeroCaixaDaEtiqueta(code, true), QStringLiteral("0000012345"));

    // A company without a row: no factory code.
    TLayoutCodigoBarras semLinha(3, db.db());
    EXPECT_EQ(semLinha.NumeroCaixaDaEtiqueta(code, true), QStringLiteral("0000012345"));
}

TEST_F(LayoutCodigoBarras, LengthWithoutLayoutGivesNoNumber)
{
    TLayoutCodigoBarras layout(1, db.db());
    EXPECT_EQ(layout.NumeroCaixaDaEtiqueta(QStringLiteral("PPPP0000012345777XY"), true), QString());
    EXPECT_EQ(layout.NumeroCaixaDaEtiqueta(QString(), false), QString());
    // The length counts the blanks around the code; the cut uses it trimmed.
    EXPECT_EQ(layout.NumeroCaixaDaEtiqueta(QStringLiteral(" PPPP0000012345777X "), false), QStringLiteral("0000012345"));
}

// Every box of a pallet is cut by its label's layout: the layout of a
// length (both fields and the company's choice) is one statement, read once
// by the object, whichever fields are asked.
TEST_F(LayoutCodigoBarras, ALengthsLayoutIsReadOnceInOneStatement)
{
    const QString code = QStringLiteral("PPPP0000012345777XYZ");
    TLayoutCodigoBarras layout(1, db.db());
    const quint64 antes = db.db().RoundTrips();
    EXPECT_EQ(layout.NumeroCaixaDaEtiqueta(code, true), QStringLiteral("0000012345777"));
    EXPECT_EQ(layout.NumeroCaixaDaEtiqueta(code, false), QStringLiteral("0000012345"));
    const auto& lido = layout.DoComprimento(code.size());
    EXPECT_EQ(lido.numeroCaixa.posicao, 5);
    EXPECT_EQ(lido.numeroCaixa.digitos, 10);
    EXPECT_EQ(lido.codigoFabrica.digitos, 3);
    EXPECT_TRUE(lido.imprimeEmpresa);
    EXPECT_EQ(db.db().RoundTrips() - antes, 1u);
    // Another length is its own statement; one without a layout has no fields.
    const auto& outro = layout.DoComprimento(19);
    EXPECT_EQ(outro.numeroCaixa.digitos, 0);
    EXPECT_EQ(outro.codigoFabrica.digitos, 0);
    EXPECT_EQ(db.db().RoundTrips() - antes, 2u);
}

TEST_F(LayoutCodigoBarras, LocalizaParametrosWithAndWithoutField)
{
    TLayoutCodigoBarras layout(1, db.db());
    layout.LocalizaParametros(20, QString());
    EXPECT_EQ(layout.Q_ParametoCodigoBarras.RecordCount(), 3);
    layout.LocalizaParametros(20, QStringLiteral("CODIGO_FABRICA"));
    ASSERT_EQ(layout.Q_ParametoCodigoBarras.RecordCount(), 1);
    EXPECT_EQ(layout.Q_ParametoCodigoBarras.FieldByName(QStringLiteral("POSICAO")).AsInteger(), 15);
}

} // namespace
