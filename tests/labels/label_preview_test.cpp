// The label preview: our own printer output (captured from the demo's
// template and field layouts) drawn as the printer prints it.

#include "tests/support/qt_printers.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "labels/comandos_zpl.h"
#include "labels/renderizador_zpl.h"
#include "tests/labels/codigos_na_imagem.h"

using namespace quelt::labels;

namespace {

QByteArray fixture(const char* nome)
{
    QFile f(QStringLiteral(QUELT_SOURCE_DIR "/tests/labels/fixtures/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture " << nome << " missing";
    return f.readAll();
}

bool tinta(const QImage& img, const QRect& area)
{
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

// A text field: its origin and its font's height in dots.
struct Texto {
    int x, y, altura;
};

struct Caso {
    const char* nome;
    const char* arquivo;
    int dpi;
    QSize tamanho;
    std::vector<Texto> textos;
    const char* caixa;
};

// The demo's logo as its graphics package uploads it to the printer.
const QByteArray kLogoDemo = "~DGR:LOGO.GRF,00016,002," + QByteArray("FF00").repeated(8) + "\r\n";

const Caso casos[] = {
    {"TemplateAt203", "caixa_retorno_203.zpl", 203, {812, 609}, {{40, 30, 36}, {40, 90, 28}, {40, 130, 28}}, "0000123101"},
    {"TemplateAt300", "caixa_retorno_300.zpl", 300, {1218, 914}, {{60, 45, 54}, {60, 135, 42}, {60, 195, 42}}, "0000123101"},
    {"FieldLayout", "entrada_desossa_campos.zpl", 203, {812, 0}, {{40, 30, 30}, {40, 80, 28}}, "0000123101"},
    {"StationFieldLayoutWithLogo", "entrada_desossa_estacao.zpl", 203, {812, 406}, {{30, 25, 34}, {30, 75, 28}}, "0006900107"},
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace

class DemoLabel : public ::testing::TestWithParam<Caso> {};

// Each label of the demo as the station sends it: its barcode reads back as
// the box number, each text field has its ink where its origin puts it and
// none just above, and nothing is left undrawn.
TEST_P(DemoLabel, DrawsTheBoxNumberAndEachFieldAtItsOrigin)
{
    const Caso& c = GetParam();
    RenderizadorZpl r(c.dpi);
    r.ArmazenaGraficos(kLogoDemo);
    const DesenhoZpl d = r.Desenha(fixture(c.arquivo));
    ASSERT_EQ(d.etiquetas.size(), 1);
    const EtiquetaDesenhada& e = d.etiquetas[0];
    EXPECT_EQ(e.imagem.width(), c.tamanho.width());
    if (c.tamanho.height() > 0)
        EXPECT_EQ(e.imagem.height(), c.tamanho.height());
    EXPECT_EQ(CodigosNaImagem(e.imagem), QStringList{QString::fromLatin1(c.caixa)});
    for (const Texto& t : c.textos) {
        EXPECT_TRUE(tinta(e.imagem, QRect(t.x, t.y, t.altura * 4, t.altura))) << t.x << "," << t.y;
        EXPECT_FALSE(tinta(e.imagem, QRect(t.x, t.y - 4, t.altura * 4, 4))) << t.x << "," << t.y;
        // The field starts at its origin: no ink left of it on its rows.
        EXPECT_FALSE(tinta(e.imagem, QRect(t.x - 6, t.y, 6, t.altura))) << t.x << "," << t.y;
    }
    EXPECT_TRUE(e.naoDesenhados.isEmpty()) << e.naoDesenhados.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(e.foraDaEtiqueta.isEmpty());
    EXPECT_TRUE(d.naoDesenhados.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Preview, DemoLabel, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Preview, ListsWhatItDoesNotDrawAndWhatTheLabelCuts)
{
    RenderizadorZpl r(203);
    const DesenhoZpl d = r.Desenha("CAIXA 1\r\n^XA^PW200^LL100^MMT^FXa comment^FO150,10^GB100,20,20^FS"
                                   "^FO10,10^A0N,20,20^FDok^FS^JUS^XGR:LOGO.GRF,1,1^FS^PQ3^XZ~JA");
    ASSERT_EQ(d.etiquetas.size(), 1);
    const EtiquetaDesenhada& e = d.etiquetas[0];
    EXPECT_EQ(e.quantidade, 3);
    EXPECT_TRUE(e.tamanhoDado);
    EXPECT_EQ(e.imagem.size(), QSize(200, 100));
    ASSERT_EQ(e.naoDesenhados.size(), 3) << e.naoDesenhados.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(e.naoDesenhados[0], QStringLiteral("^MMT"));
    EXPECT_EQ(e.naoDesenhados[1], QStringLiteral("^JUS"));
    EXPECT_TRUE(e.naoDesenhados[2].startsWith(QStringLiteral("^XGR:LOGO.GRF,1,1 ")));
    ASSERT_EQ(e.foraDaEtiqueta.size(), 1);
    EXPECT_TRUE(e.foraDaEtiqueta[0].startsWith(QStringLiteral("^GB100,20,20")));
    EXPECT_EQ(d.naoDesenhados.size(), 2);  // the loose text and ~JA
    EXPECT_TRUE(d.naoDesenhados[0].contains(QStringLiteral("CAIXA 1")));
}

TEST(Preview, HexEscapesAndEncodingAreTheFieldsOwn)
{
    RenderizadorZpl r(203);
    auto desenho = [&r](const QByteArray& campos) {
        return r.Desenha("^XA^PW300^LL60^CI28^FO10,10^A0N,30,30" + campos + "^FS^XZ").etiquetas.value(0).imagem;
    };
    // "Acém " and "x^y" written as they are (the caret changed to + for a moment).
    const QImage literal = desenho("^FDAc\xc3\xa9m ^FS^FO150,10^A0N,30,30^CC++FDx^y+FS+CC^^FX");
    EXPECT_EQ(desenho("^FH^FDAc_C3_A9m ^FS^FO150,10^A0N,30,30^FH\\^FDx\\5Ey"), literal);
    EXPECT_EQ(desenho("^FH#^FDAc#c3#a9m ^FS^FO150,10^A0N,30,30^FH^FDx_5ey"), literal);
    // Without ^FH an escape is plain text; without ^CI28 the bytes are Latin-1.
    EXPECT_NE(desenho("^FDAc_C3_A9m ^FS^FO150,10^A0N,30,30^FH\\^FDx\\5Ey"), literal);
    EXPECT_NE(r.Desenha("^XA^PW300^LL60^FO10,10^A0N,30,30^FDAc\xc3\xa9m ^FS^FO150,10^A0N,30,30^FH\\^FDx\\5Ey^FS^XZ")
                  .etiquetas.value(0).imagem,
              literal);
}

TEST(Preview, StoredGraphicsAsTheyWereUploaded)
{
    // The demo's logo, as its package uploads it, and the same rows compressed.
    const QByteArray logo = "~DGR:LOGO.GRF,00016,002," + QByteArray("FF00").repeated(8) + "\r\n";
    const QByteArray comprimido = "~DGR:LOGO.GRF,00016,002,FF00:::::::\r\n";
    const QByteArray etiqueta = "^XA^PW64^LL32^FO8,4^XGR:LOGO.GRF,2,2^FS^XZ";
    RenderizadorZpl semGrafico(203);
    EXPECT_EQ(semGrafico.Desenha(etiqueta).etiquetas.value(0).naoDesenhados.size(), 1);

    RenderizadorZpl a(203), b(203);
    a.ArmazenaGraficos(logo);
    b.ArmazenaGraficos(comprimido);
    const EtiquetaDesenhada ea = a.Desenha(etiqueta).etiquetas.value(0);
    const EtiquetaDesenhada eb = b.Desenha(etiqueta).etiquetas.value(0);
    EXPECT_TRUE(ea.naoDesenhados.isEmpty());
    EXPECT_EQ(ea.imagem, eb.imagem);
    // 16 bytes in rows of 2: 16 dots wide, 8 rows, each doubled; the left
    // byte of each row is black.
    EXPECT_EQ(qGray(ea.imagem.pixel(8, 4)), 0);
    EXPECT_EQ(qGray(ea.imagem.pixel(8 + 15, 4 + 15)), 0);
    EXPECT_EQ(qGray(ea.imagem.pixel(8 + 16, 4)), 255);
    EXPECT_EQ(qGray(ea.imagem.pixel(8, 4 + 16)), 255);

    // A graphic in the same stream as the label serves it too.
    RenderizadorZpl c(203);
    EXPECT_EQ(c.Desenha(logo + etiqueta).etiquetas.value(0).imagem, ea.imagem);
}

TEST(Preview, CommandsAreCutAsThePrinterReadsThem)
{
    const QList<ComandoZpl> c = CortaComandosZpl("^XA\r\n^FO1,\r\n2^A0N,3^FDa,b^FS^CC+\n+FDc^d+FS~CT#+XZ");
    QStringList nomes;
    for (const ComandoZpl& k : c)
        nomes << QString::fromLatin1(QByteArray(1, k.prefixo) + k.nome + ":" + k.dados);
    EXPECT_EQ(nomes, (QStringList{"^XA:", "^FO:1,2", "^A0:N,3", "^FD:a,b", "^FS:", "^CC:+", "^FD:c^d", "^FS:",
                                  "~CT:#", "^XZ:"}));
}
