// Pure label logic: tags, Unicode text, line assembly, select-list building,
// box-number masks and the printer-port files. No database, no screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "labels/label_text.h"
#include "labels/layout_select.h"
#include "labels/numero_caixa.h"
#include "labels/port_ini.h"
#include "platform/core/app_error.h"
#include "platform/print/device_output.h"
#include "tests/support/qt_printers.h"

using namespace quelt::labels;

TEST(LabelText, TagsFollowTheExactSpellingRule)
{
    const QList<ColunaEtiqueta> cols = {{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("00001234")},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("41004200")},
                                        {QStringLiteral("LOTE"), QString()}};
    struct Case {
        const char* modelo;
        const char* esperado;
    } cases[] = {
        // only a lower-case tag: the column comes back upper-case, so it stays
        {"^FD<<numero_caixa>>^FS", "^FD<<numero_caixa>>^FS"},
        // the exact spelling present: every spelling is replaced
        {"<<NUMERO_CAIXA>>/<<numero_caixa>>", "00001234/00001234"},
        {"^FD<<UNICODE DESCRICAO>>^FS", "^FDAB^FS"},
        {"[<<LOTE>>]", "[]"},  // null column: empty text
        {"<<NUMERO_CAIXA>><<NUMERO_CAIXA>>", "0000123400001234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituirTags(QString::fromUtf8(c.modelo), cols), QString::fromUtf8(c.esperado)) << c.modelo;
}

TEST(LabelText, ValuesAreFilledInOnePassAndCanNeverIssueACommand)
{
    const QList<ColunaEtiqueta> cols = {{QStringLiteral("A"), QStringLiteral("<<B>>")},
                                        {QStringLiteral("B"), QStringLiteral("segredo")},
                                        {QStringLiteral("PRODUTO"), QStringLiteral("X^XZ^XA^FDfalsa")},
                                        {QStringLiteral("LOTE"), QStringLiteral("L_1~JA")},
                                        {QStringLiteral("LIMPO"), QStringLiteral("ACÉM 12,5")}};
    struct Case {
        const char* modelo;
        const char* esperado;
    } cases[] = {
        // a value holding another tag prints as that text
        {"<<A>>|<<B>>", "<<B>>|segredo"},
        // command characters inside field data: hex escapes, ^FH added
        {"^XA^FO10,10^FD<<PRODUTO>>^FS^XZ", "^XA^FO10,10^FH_^FDX_5EXZ_5EXA_5EFDfalsa^FS^XZ"},
        // the field's own text uses "_": another indicator keeps it meaning what it says
        {"^FDLOTE_A <<LOTE>>^FS", "^FH`^FDLOTE_A L_1`7EJA^FS"},
        // the template gave ^FH with its indicator: that one is used, and escaped in the value
        {"^FH#^FD<<LOTE>> #41^FS", "^FH#^FDL_1#7EJA #41^FS"},
        // a ^FH whose indicator is a command prefix cannot escape anything: ours follows it
        {"^FH~^FD<<LOTE>>^FS", "^FH~^FH_^FDL_5F1_7EJA^FS"},
        // a clean value leaves the field as it was
        {"^FD<<LIMPO>>^FS", "^FDACÉM 12,5^FS"},
        // outside field data a value cannot be escaped: command characters are dropped
        {"^FO<<PRODUTO>>,10", "^FOXXZXAFDfalsa,10"},
        // two fields, each with what it needs
        {"^FD<<LIMPO>>^FS^FD<<PRODUTO>>^FS", "^FDACÉM 12,5^FS^FH_^FDX_5EXZ_5EXA_5EFDfalsa^FS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituirTags(QString::fromUtf8(c.modelo), cols), QString::fromUtf8(c.esperado)) << c.modelo;
}

TEST(LabelText, ColumnsOfOneRecordFormOneTrimmedLine)
{
    const LinhaRenderizada row = {{QStringLiteral("X1"), QStringLiteral("A  ")},
                                  {QStringLiteral("X1_1"), QStringLiteral("BOI  ")},
                                  {QStringLiteral("X2"), QStringLiteral("  second")},
                                  {QStringLiteral("X10"), QStringLiteral("tenth")}};
    EXPECT_EQ(LinhasDaLinhaRenderizada(row),
              (QStringList{QStringLiteral("A  BOI"), QStringLiteral("second"), QStringLiteral("tenth")}));
    // direct mode: everything joined, Unicode columns decoded
    const LinhaRenderizada direct = {{QStringLiteral("X1"), QStringLiteral("^FD")},
                                     {QStringLiteral("X1UNICODE"), QStringLiteral("41004200")},
                                     {QStringLiteral("X2"), QStringLiteral("^FS")}};
    EXPECT_EQ(TextoDireto({direct, direct}), QStringLiteral("^FDAB^FS^FDAB^FS"));
}

TEST(LabelText, BoxNumbersNeverLeaveTheLabelFolder)
{
    EXPECT_EQ(NomeArquivoSeguro(QStringLiteral("00001234")), QStringLiteral("00001234"));
    EXPECT_EQ(NomeArquivoSeguro(QStringLiteral("../../etc/x")), QStringLiteral("______etc_x"));
}

namespace {

MontadorSelectLayout montador(OpcoesLayout opcoes = {})
{
    using quelt::sql::FieldKind;
    std::vector<ColunaDados> cols = {{QStringLiteral("nome"), FieldKind::Text, 1043},
                                     {QStringLiteral("peso"), FieldKind::Numeric, 1700},
                                     {QStringLiteral("qtd"), FieldKind::Integer, 23},
                                     {QStringLiteral("data_producao"), FieldKind::DateTime, 1114},
                                     {QStringLiteral("valor"), FieldKind::Other, 790},  // money
                                     {QStringLiteral("Descricao"), FieldKind::Text, 25}};
    auto ident = [](const QString& s) { return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
    auto literal = [](const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    return MontadorSelectLayout(cols, ident, literal, opcoes);
}

CampoLayout campo(int registro, const char* tipo, const char* conteudo, bool fixo, QVariant tamanho = {},
                  const char* formato = "", bool elimina = false)
{
    CampoLayout c;
    c.ordemRegistro = registro;
    c.tipo = QString::fromLatin1(tipo);
    c.conteudo = QString::fromUtf8(conteudo);
    c.fixo = fixo;
    c.tamanho = tamanho;
    c.formato = QString::fromLatin1(formato);
    c.eliminaEspacoVazio = elimina;
    return c;
}

} // namespace

TEST(LayoutSelect, ExpressionsByRecordKindAndColumnType)
{
    struct Case {
        CampoLayout campo;
        const char* esperado;
    } cases[] = {
        {campo(1, "C", "A", true, 3), " RPAD('A', 3) AS X1"},
        {campo(1, "C", "it's", false), " 'it''s' AS X1"},
        {campo(1, "C", "A", true, 3, "", true), " TRIM('A') AS X1"},
        {campo(2, "V", "peso", true, 6, "990D00"),
         " RPAD(TRIM(TRANSLATE(TO_CHAR(\"peso\", '990.00'), '.', ',')), 6) AS X2"},
        {campo(2, "V", "qtd", false, {}, "9G999"), " TRANSLATE(TO_CHAR(\"qtd\", '9,999'), ',', '.') AS X2"},
        // A literal period is the original's fixed decimal point: nothing is swapped.
        {campo(2, "V", "peso", false, {}, "990.00"), " TO_CHAR(\"peso\", '990.00') AS X2"},
        {campo(3, "V", "data_producao", false, {}, "DD/MM/YYYY"), " TO_CHAR(\"data_producao\", 'DD/MM/YYYY') AS X3"},
        {campo(3, "V", "NOME", true, 5), " RPAD(\"nome\", 5) AS X3"},  // layouts store names in upper case
        {campo(3, "V", "Descricao", false), " \"Descricao\" AS X3"},    // a quoted mixed-case column
        {campo(4, "U", "nome", false), " \"nome\" AS X4UNICODE"},
        {campo(4, "V", "valor", false), ""},  // a type with no expression: left out
        // A constant's text is never taken for the statement's own placeholders.
        {campo(5, "C", "50%2 de %3", true, 12), " RPAD('50%2 de %3', 12) AS X5"},
        {campo(5, "C", "%1%2%3", false), " '%1%2%3' AS X5"},
    };
    for (const Case& c : cases) {
        auto m = montador();
        EXPECT_EQ(m.MontaCampoLayout(c.campo), QString::fromUtf8(c.esperado)) << c.campo.conteudo.toStdString();
    }
}

TEST(LayoutSelect, StationModeKnowsNoTrimmingAndNoUnicode)
{
    auto m = montador({false, false});
    EXPECT_EQ(m.MontaCampoLayout(campo(1, "C", "A", true, 3, "", true)), QStringLiteral(" RPAD('A', 3) AS X1"));
    EXPECT_EQ(m.MontaCampoLayout(campo(1, "U", "nome", false)), QStringLiteral(" 'nome' AS X1"));
    EXPECT_FALSE(m.UsaUnicode());
}

TEST(LayoutSelect, UnknownOrHostileColumnNamesAreErrorsAndStatementShape)
{
    auto m = montador();
    EXPECT_THROW(m.MontaCampoLayout(campo(1, "V", "nome\" , (select 1) as \"x", false)), quelt::AppError);
    EXPECT_THROW(m.MontaCampoLayout(campo(1, "V", "NOME", true)), quelt::AppError);  // fixed without width
    EXPECT_EQ(m.Comando(QStringLiteral("select 1 as nome -- note")),
              QStringLiteral("SELECT NULL LINHA\n   FROM (\nselect 1 as nome -- note\n) DADOS_LAYOUT"));
    m.Adiciona(campo(1, "C", "A", false));
    m.Adiciona(campo(1, "V", "valor", false));
    m.Adiciona(campo(2, "C", "B", false));
    EXPECT_EQ(m.Comando(QStringLiteral("select 1;")),
              QStringLiteral("SELECT 'A' AS X1,\n 'B' AS X2\n   FROM (\nselect 1\n) DADOS_LAYOUT"));
}

TEST(BoxNumber, MasksAndFactoryCode)
{
    struct Case {
        qint64 n;
        const char* formato;
        bool empresa;
        const char* fabrica;
        const char* esperado;
    } cases[] = {
        {42, "0000000", true, "7", "0000042007"},
        {42, "", false, "7", "00000042"},
        {1234, "#########", false, "", "1234"},
        {42, "\"CX\"000000", false, "", "CX000042"},
        {5, "00", true, "123", "05123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatarNumeroCaixa(c.n, QString::fromLatin1(c.formato), c.empresa, QString::fromLatin1(c.fabrica)),
                  QString::fromLatin1(c.esperado))
            << c.formato;
    EXPECT_ANY_THROW(FormatarNumeroCaixa(1, QString(), true, QStringLiteral("X")));
}

TEST(PortFiles, GraphicsDialogRewritesTheWholeFileAndTheStationKeepsItsSectionBelow)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("PORT.INI"));
    EXPECT_FALSE(LerPortaImpressao(ini).has_value());
    EXPECT_EQ(LerChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), QStringLiteral("PRN")),
              QStringLiteral("PRN"));

    ASSERT_TRUE(GravarChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), QStringLiteral("LPT2")));
    ASSERT_TRUE(GravarPortaImpressao(QStringLiteral("COM3"), ini));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[PORTA] COM3"));
    f.close();
    // the station's section is gone: it falls back to its default...
    EXPECT_EQ(LerChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), QStringLiteral("PRN")),
              QStringLiteral("PRN"));
    // ...until it writes it again below the graphics dialog's line, which still reads
    ASSERT_TRUE(GravarChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), QStringLiteral("/dev/usb/lp0")));
    ASSERT_TRUE(GravarChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), QStringLiteral("LPT1")));
    EXPECT_EQ(LerChaveIni(ini, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), {}), QStringLiteral("LPT1"));
    EXPECT_EQ(LerPortaImpressao(ini).value_or(QString()), QStringLiteral("COM3"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[PORTA] COM3\r\n[F_PesagemQuarteioImpressora]\r\nPORT=LPT1\r\n"));
}

TEST(PortFiles, WindowsPortNamesMapToDevices)
{
    using quelt::print::DevicePathFor;
    EXPECT_EQ(DevicePathFor(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
    EXPECT_EQ(DevicePathFor(QStringLiteral("lpt4:")), QStringLiteral("/dev/lp3"));
    EXPECT_EQ(DevicePathFor(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(DevicePathFor(QStringLiteral("COM5")), QStringLiteral("/dev/ttyS4"));
    EXPECT_EQ(DevicePathFor(QStringLiteral("LPT9")), QStringLiteral("/dev/lp8"));
    EXPECT_EQ(DevicePathFor(QStringLiteral("/tmp/label.prn")), QStringLiteral("/tmp/label.prn"));
}
