/*
 * Builds the weighing report in two layouts, one listing every weight and one with counts and
 * sums, and fills them from SQL queries. The constructor sets the statements and lays out the
 * bands once; Abre then binds the parameters and opens the query of the chosen layout, generation
 * walks its rows, and Fecha closes it. In the analytic layout the band events run further queries
 * keyed by the current row, while the synthetic layout adds up columns of its own rows. Abre must
 * come before generation because the events read the parameters it stores.
 */
#include "screens/production/report/relatorio_pesagem_desossa.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>

#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "screens/production/dados_resumo_dia.h"
#include "screens/production/report/pesagem_desossa_impressao_sql.h"
#include "screens/production/report/resumo_relatorio.h"
#include "screens/production/resumo_dia.h"

namespace quelt::production {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::production", text);
}

// Printable width of A4 with the report's margins, and the columns of the
// count and weight figures shared by every total line.
constexpr double kLargura = 210.0 - 2 * 6.35;
// Row height in millimetres. The columns below are defined at y = 0 and moved to their line by
// naLinha.
constexpr double kLinha = 5.0;
const QRectF kColunaLegenda(60, 0, 57, kLinha);
const QRectF kColunaPecas(118, 0, 24, kLinha);
const QRectF kColunaPecasUnidade(143, 0, 14, kLinha);
const QRectF kColunaPeso(157, 0, 28, kLinha);
// kLargura is 197.3 mm, so this last column takes the 11.3 mm left up to the right margin.
const QRectF kColunaPesoUnidade(186, 0, kLargura - 186, kLinha);

// Vertical centring is added to the alignment given, so callers pass only the horizontal part.
report::TextStyle estilo(double pontos = 9, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    s.alignment = alinhamento | Qt::AlignVCenter;
    return s;
}

QRectF naLinha(const QRectF& coluna, double y)
{
    return coluna.translated(0, y);
}

// "caption  count Peças  weight Kg" on one line of a band; returns the
// count and weight elements, which the band's event fills.
std::pair<report::Element*, report::Element*> linhaDeTotais(report::Band& band, double y, const QString& legenda,
                                                             bool negrito, const QRectF& colunaLegenda = kColunaLegenda)
{
    band.addText(naLinha(colunaLegenda, y), legenda, estilo(9, negrito, Qt::AlignRight));
    // This reference is held across the later addText calls, and callers keep both returned
    // pointers for events that run much later, so a band must keep its elements at fixed
    // addresses.
    report::Element& pecas = band.addText(naLinha(kColunaPecas, y), {}, estilo(9, negrito, Qt::AlignRight));
    band.addText(naLinha(kColunaPecasUnidade, y), tr("Peças"), estilo(9, negrito));
    report::Element& peso = band.addText(naLinha(kColunaPeso, y), {}, estilo(9, negrito, Qt::AlignRight));
    band.addText(naLinha(kColunaPesoUnidade, y), tr("Kg"), estilo(9, negrito));
    return {&pecas, &peso};
}

QString formata(const char* mascara, double valor)
{
    return text::FormatFloat(QLatin1String(mascara), valor);
}

// The column is looked up each time the returned function runs, not while the layout is being
// built, when the query is still closed. A column that is not found prints as empty text. Only the
// pointer nome is captured, so pass a string literal, and dados must outlive the report element.
std::function<QString()> campo(sql::Query& dados, const char* nome)
{
    return [&dados, nome] {
        sql::Field* f = dados.FindField(QLatin1String(nome));
        return f != nullptr ? f->AsString() : QString();
    };
}

// A number of the current row for a parameter; a missing value stays null.
void bindNumero(sql::Query& q, const char* parametro, sql::Query& dados, const char* nome)
{
    sql::Field& f = dados.FieldByName(QLatin1String(nome));
    // Null has to stay null because the statements compare species and quality with IS NOT
    // DISTINCT FROM: a null parameter finds the weighings without a species, and a 0 in its place
    // would not.
    if (f.IsNull())
        q.ParamByName(QLatin1String(parametro)).Clear(sql::ParamType::Float);
    else
        q.ParamByName(QLatin1String(parametro)).SetAsFloat(f.AsFloat());
}

double numero(sql::Query& q, const char* nome)
{
    return q.FieldByName(QLatin1String(nome)).AsFloat();
}

} // namespace

RelatorioPesagemDesossa::RelatorioPesagemDesossa(sql::Database& database, Logotipo logotipo)
    : Q_Relatorio(database),
      Q_RelatorioSintetico(database),
      Q_Peso(database),
      Q_SomaProduto(database),
      Q_SomaEspecie(database),
      Q_SomaTotal(database),
      Q_ResumoPesagens(database),
      ppReportAnalitico(tr("Resumo de Pesagem para Desossa - Analítico")),
      ppReportSintetico(tr("Resumo de Pesagem para Desossa - Sintético")),
      logotipo_(std::move(logotipo)),
      fonteAnalitico_(Q_Relatorio),
      fonteSintetico_(Q_RelatorioSintetico)
{
    Q_Relatorio.SetSQL(sql_impressao::Q_Relatorio());
    Q_RelatorioSintetico.SetSQL(sql_impressao::Q_RelatorioSintetico());
    Q_Peso.SetSQL(sql_impressao::Q_Peso());
    Q_SomaProduto.SetSQL(sql_impressao::Q_SomaProduto());
    Q_SomaEspecie.SetSQL(sql_impressao::Q_SomaEspecie());
    Q_SomaTotal.SetSQL(sql_impressao::Q_SomaTotal());
    Q_ResumoPesagens.SetSQL(sql_impressao::Q_ResumoPesagens());
    // The layouts store functions that read the queries later, so they can be built before any
    // query is open.
    montaAnalitico();
    montaSintetico();
}

// Defaulted here because the unique_ptr members need ResumoRelatorio to be a complete type when
// they are destroyed.
RelatorioPesagemDesossa::~RelatorioPesagemDesossa() = default;

// The order's kilograms per hour and yield per product below the grand total.
void RelatorioPesagemDesossa::compoeResumo(ResumoRelatorio& resumo, sql::Query& dados)
{
    // Every row of the report belongs to the one order bound in Abre, so whichever row is current
    // gives the right number.
    const qint64 ordem = dados.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger();
    Q_ResumoPesagens.Close();
    Q_ResumoPesagens.ParamByName(QStringLiteral("ORDEM_PRODUCAO")).SetAsInteger(ordem);
    Q_ResumoPesagens.Open();
    // The result is read twice: here for the figures, then again from First for the product names.
    // Both passes must finish before Close.
    LinhasResumoDia linhas = LeLinhasResumoDia(Q_ResumoPesagens);
    std::map<qint64, ProdutoDoResumo> produtos;
    // A product comes back once per minute with weighings and possibly again in a raw material
    // row. Each time the same code and description are assigned, so the repeats change nothing.
    for (Q_ResumoPesagens.First(); !Q_ResumoPesagens.Eof(); Q_ResumoPesagens.Next())
        produtos[Q_ResumoPesagens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger()] = {
            Q_ResumoPesagens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(),
            Q_ResumoPesagens.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString()};
    Q_ResumoPesagens.Close();
    // The first argument is empty and the time is null: this summary is given only the minute and
    // consumption lines, which are moved out of linhas.
    const ResumoDia dia({}, std::move(linhas.minutos), std::move(linhas.consumo), QDateTime());
    resumo.Compoe(dia, produtos, ordem);
}

bool RelatorioPesagemDesossa::Abre(const ParametrosRelatorioPesagem& parametros)
{
    // Kept for later: RelatorioEscolhido needs the type, and the band events need the quality
    // break.
    parametros_ = parametros;
    // Both statements take the same four parameters, so one block can bind either query.
    sql::Query& q = parametros.tipo == TipoRelatorioPesagem::Analitico ? Q_Relatorio : Q_RelatorioSintetico;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(parametros.codigoEmpresa);
    q.ParamByName(QStringLiteral("ORDEM_PRODUCAO")).SetAsInteger(parametros.ordemProducao);
    q.ParamByName(QStringLiteral("DATA_DESOSSA")).SetAsDate(parametros.dataDesossa);
    // With 1 each row keeps its carcass quality. With 0 the statement puts 0 in its place and the
    // rows merge, so a product weighed in three qualities gives one row instead of three.
    q.ParamByName(QStringLiteral("QUEBRA_QUALIDADE")).SetAsInteger(parametros.quebraQualidade ? 1 : 0);
    q.Open();
    // The query stays open, even when empty, because generation reads its rows; the caller ends
    // with Fecha.
    return !q.IsEmpty();
}

report::Report& RelatorioPesagemDesossa::RelatorioEscolhido()
{
    return parametros_.tipo == TipoRelatorioPesagem::Analitico ? ppReportAnalitico : ppReportSintetico;
}

report::ReportDocument RelatorioPesagemDesossa::Gera()
{
    return RelatorioEscolhido().Generate();
}

void RelatorioPesagemDesossa::Fecha()
{
    // Either query may be the one Abre opened, so both are closed. The other queries are closed by
    // the methods that open them, which also close them before each new opening.
    Q_Relatorio.Close();
    Q_RelatorioSintetico.Close();
}

RelatorioPesagemDesossa::Cabecalho RelatorioPesagemDesossa::montaCabecalho(report::Report& relatorio, sql::Query& dados,
                                                                           const QString& titulo)
{
    report::Band& band = relatorio.pageHeader;
    band.heightMm = 30;
    Cabecalho cabecalho;
    // Left without an image here; carregaLogotipo fills it when this layout is first produced.
    cabecalho.logotipo = &band.addImage(QRectF(0, 0, 35, 20));
    cabecalho.logotipo->name = QStringLiteral("ppImageLogotipo");
    band.addText(QRectF(37, 0, kLargura - 37, 7), titulo, estilo(12, true, Qt::AlignHCenter));

    // Caption in bold, its value right after it; pairs follow one another.
    auto par = [&](double& x, double y, const QString& legenda, double larguraValor, const char* nome) {
        const report::TextStyle negrito = estilo(9, true);
        // The advance is measured with the report's own font and divided by its units per
        // millimetre, so translated captions of any length fit. Font metrics need a running
        // QGuiApplication, and so does building the layout.
        const double largura = QFontMetricsF(report::reportFont(negrito)).horizontalAdvance(legenda) / report::unitsPerMm();
        band.addText(QRectF(x, y, largura + 0.5, kLinha), legenda, negrito);
        band.addField(QRectF(x + largura + 1.5, y, larguraValor, kLinha), campo(dados, nome), estilo(9));
        // Moves x past the caption, the 1.5 mm gap, the value and 2 mm more. From x = 37, a 30 mm
        // caption with an 18 mm value puts the next pair at 88.5.
        x += largura + 1.5 + larguraValor + 2;
    };
    double x = 37;
    par(x, 9, tr("Ordem de Produção:"), 18, "ID_ORDEM_PRODUCAO");
    par(x, 9, tr("Data:"), 19, "DATA");
    par(x, 9, tr("Placa:"), 18, "PLACA");
    // The width is computed from x before the call moves it: what is left of the line, less 25 mm
    // for the caption. This pair therefore has to be the last on its line.
    par(x, 9, tr("N. Certificado:"), kLargura - x - 25, "NUMERO_CERTIFICADO");
    x = 37;
    par(x, 15, tr("Procedência:"), 90, "DESCRICAO_PROCEDENCIA");
    par(x, 15, tr("Total Estimado:"), 20, "QUANTIDADE");
    // The share of the order's labels read back at the station.
    x = 37;
    par(x, 21, tr("Etiquetas verificadas:"), 40, "ETIQUETAS_VERIFICADAS");
    band.addRule(28.5, 0, kLargura, 0.4);
    return cabecalho;
}

void RelatorioPesagemDesossa::montaRodape(report::Report& relatorio)
{
    report::Band& band = relatorio.pageFooter;
    band.heightMm = 6.5;
    band.addRule(0.5, 0, kLargura);
    band.addText(QRectF(0, 1.5, 80, kLinha), tr("Entrada Produção - Pesagens de Desossa"), estilo(7.5));
    auto& impresso = band.addText(QRectF(80, 1.5, 60, kLinha), {}, estilo(7.5, false, Qt::AlignHCenter));
    // The text carries markers instead of numbers, since the page count is not known while the
    // layout is built.
    band.addText(QRectF(140, 1.5, kLargura - 140, kLinha),
                 tr("Página %1 de %2").arg(QLatin1String(report::kPageNumberMarker),
                                           QLatin1String(report::kPageCountMarker)),
                 estilo(7.5, false, Qt::AlignRight));
    // The moment printing started, the same on every page.
    auto anterior = relatorio.beforePrint;
    // Calls the handler that was set before instead of dropping it. montaAnalitico and
    // montaSintetico wrap this one in the same way, so the time is written first, and the logo and
    // band visibility follow.
    relatorio.beforePrint = [&impresso, anterior] {
        impresso.text = tr("Impresso em %1").arg(text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                                                       QDateTime::currentDateTime()));
        if (anterior)
            anterior();
    };
}

void RelatorioPesagemDesossa::carregaLogotipo(Cabecalho& cabecalho)
{
    // The tag is set to 1 before the logo is requested, so a failed attempt counts as well. Each
    // layout has its own header and makes its own single attempt. While the logo is hidden the tag
    // is left alone, and it can still be loaded later.
    if (!cabecalho.logotipo->visible || cabecalho.tag != 0)
        return;
    cabecalho.tag = 1;
    try {
        cabecalho.logotipo->image = logotipo_ ? logotipo_() : QImage();
    } catch (...) {
        cabecalho.logotipo->image = QImage();  // printed without the logo, not retried
    }
}

// Species shaded box and product line, shared by both layouts.
static void cabecalhosDeGrupo(report::Group& especie, report::Group& produto, sql::Query& dados)
{
    // The fields read dados when the header prints, so it must be the query that drives the same
    // layout.
    especie.header.heightMm = 8;
    especie.header.addBox(QRectF(0, 1, kLargura, 6), QColor(220, 220, 220), QColor(150, 150, 150));
    especie.header.addText(QRectF(2, 1.5, 18, kLinha), tr("Espécie:"), estilo(9, true));
    especie.header.addField(QRectF(20, 1.5, 150, kLinha), campo(dados, "DESCRICAO_ESPECIE_GADO"), estilo(9, true));

    produto.header.heightMm = 6;
    produto.header.addText(QRectF(4, 0.5, 17, kLinha), tr("Produto:"), estilo(9, true));
    produto.header.addField(QRectF(21, 0.5, 22, kLinha), campo(dados, "CODIGO_PRODUTO"), estilo(9, true, Qt::AlignRight));
    produto.header.addField(QRectF(46, 0.5, 140, kLinha), campo(dados, "DESCRICAO_PRODUTO"), estilo(9, true));
}

void RelatorioPesagemDesossa::montaAnalitico()
{
    report::Report& r = ppReportAnalitico;
    r.setSource(&fonteAnalitico_);
    cabecalhoAnalitico_ = montaCabecalho(r, Q_Relatorio, r.title);
    montaRodape(r);
    auto anterior = r.beforePrint;
    r.beforePrint = [this, anterior] {
        if (anterior)
            anterior();
        ppReportAnaliticoBeforePrint();
    };

    // The groups follow the query's ORDER BY: species, product, quality. If the two orders
    // differed, one product could be split into several groups, each printing its own footer.
    report::Group& especie = r.addGroup(QStringLiteral("ID_ESPECIE_GADO"));
    report::Group& produto = r.addGroup(QStringLiteral("CODIGO_PRODUTO"));
    r.addGroup(QStringLiteral("ID_QUALIDADE_CARCACA"));  // breaks only
    // Innermost, so its footer (the quality subtotal) follows every break.
    report::Group& subtotal = r.addGroup(QStringLiteral("ID_ESPECIE_GADO"));
    cabecalhosDeGrupo(especie, produto, Q_Relatorio);

    // Detail: every weight of the line in one wrapping memo, then a rule.
    ppDetailBand1 = &r.detail;
    r.detail.heightMm = 6;
    ppDBMemoPesos = &r.detail.addMemo(QRectF(4, 0.5, kLargura - 4, 4.5), estilo(9));
    ppDBMemoPesos->name = QStringLiteral("ppDBMemoPesos");
    r.detail.addRule(5.5, 4, kLargura, 0.1);
    // The weights are fetched only when the line is about to print, and the memo is emptied right
    // after it.
    r.detail.beforePrint = [this] { ppDetailBand1BeforePrint(); };
    r.detail.afterPrint = [this] { ppDetailBand1AfterPrint(); };

    // Quality subtotal.
    ppGroupFooterBand2 = &subtotal.footer;
    subtotal.footer.heightMm = 6;
    subtotal.footer.addText(QRectF(4, 0.5, 20, kLinha), tr("Qualidade:"), estilo(9));
    subtotal.footer.addField(QRectF(24, 0.5, 70, kLinha), campo(Q_Relatorio, "DESCRICAO_QUALIDADE_CARCACA"), estilo(9));
    // The caption gets a narrower column, from 95 to 117 mm, because the usual one starts at 60
    // and would run over the quality name, which ends at 94.
    std::tie(ppLabelSubTotalPecas, ppLabelSubTotalPeso) =
        linhaDeTotais(subtotal.footer, 0.5, tr("Subtotal"), false, QRectF(95, 0, 22, kLinha));
    subtotal.footer.beforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
    subtotal.footer.afterPrint = [this] { ppGroupFooterBand2AfterPrint(); };

    // Product total with the average tare.
    produto.footer.heightMm = 12;
    std::tie(ppLabelTotalProdutoPecas, ppLabelTotalProdutoPeso) =
        linhaDeTotais(produto.footer, 1, tr("Total do Produto: "), true);
    produto.footer.addText(QRectF(100, 6, 55, kLinha), tr("Tara Média"), estilo(9, false, Qt::AlignRight));
    ppLabelTaraMedia = &produto.footer.addText(naLinha(kColunaPeso, 6), {}, estilo(9, false, Qt::AlignRight));
    produto.footer.addText(naLinha(kColunaPesoUnidade, 6), tr("Kg"), estilo(9));
    produto.footer.beforePrint = [this] { ppGroupFooterBand3BeforePrint(); };

    // Species total.
    especie.footer.heightMm = 8;
    especie.footer.addRule(0.5, kColunaLegenda.left(), kLargura, 0.3);
    std::tie(ppLabelTotalEspeciePecas, ppLabelTotalEspeciePeso) =
        linhaDeTotais(especie.footer, 1.5, tr("Total da Espécie: "), true);
    especie.footer.beforePrint = [this] { ppGroupFooterBand5BeforePrint(); };

    // Grand total.
    r.summary.heightMm = 9;
    r.summary.addRule(1, 0, kLargura, 0.4);
    std::tie(ppLabelTotalGeralPecas, ppLabelTotalGeralPeso) = linhaDeTotais(r.summary, 2.5, tr("Total Geral"), true);
    // The summary receives the band's height, 9 mm at this point, so heightMm must be set first.
    // Its content depends on the order and is composed in beforePrint.
    resumoAnalitico_ = std::make_unique<ResumoRelatorio>(r.summary, r.summary.heightMm);
    r.summary.beforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

void RelatorioPesagemDesossa::montaSintetico()
{
    report::Report& r = ppReportSintetico;
    r.setSource(&fonteSintetico_);
    cabecalhoSintetico_ = montaCabecalho(r, Q_RelatorioSintetico, r.title);
    montaRodape(r);
    auto anterior = r.beforePrint;
    r.beforePrint = [this, anterior] {
        if (anterior)
            anterior();
        ppReportSinteticoBeforePrint();
    };

    report::Group& especie = r.addGroup(QStringLiteral("ID_ESPECIE_GADO"));
    report::Group& produto = r.addGroup(QStringLiteral("CODIGO_PRODUTO"));
    cabecalhosDeGrupo(especie, produto, Q_RelatorioSintetico);

    // Static, so that the functions stored in the elements can still use the masks after this
    // method has returned.
    static const char* const kMascaraPecas = "#,0;-#,0";
    static const char* const kMascaraPeso = "#,0.000;-#,0.000";
    auto somas = [&](report::Band& band, double y, const QString& legenda, const report::Group* escopo) {
        // The scope decides which rows are added up: a group for that group's total, null for the
        // whole report.
        report::Total& pecas = r.addTotal(QStringLiteral("TOTAL_PECAS"), escopo);
        report::Total& peso = r.addTotal(QStringLiteral("TOTAL_PESO"), escopo);
        auto [textoPecas, textoPeso] = linhaDeTotais(band, y, legenda, true);
        // The capture refers to the Total held by the report, not to a local copy, so the report
        // must keep its totals in place as further ones are added.
        textoPecas->value = [&pecas] { return formata(kMascaraPecas, pecas.sum()); };
        textoPeso->value = [&peso] { return formata(kMascaraPeso, peso.sum()); };
    };

    // Detail: one line per quality (shown only when breaking by quality).
    ppDetailBandSintetico = &r.detail;
    r.detail.heightMm = 5.5;
    r.detail.addText(QRectF(4, 0.25, 20, kLinha), tr("Qualidade:"), estilo(9));
    r.detail.addField(QRectF(24, 0.25, 90, kLinha), campo(Q_RelatorioSintetico, "DESCRICAO_QUALIDADE_CARCACA"), estilo(9));
    // No caption, but the same columns as the total lines, so the figures stand under one another.
    auto [pecas, peso] = linhaDeTotais(r.detail, 0.25, QString(), false);
    pecas->value = [this] { return formata(kMascaraPecas, numero(Q_RelatorioSintetico, "TOTAL_PECAS")); };
    peso->value = [this] { return formata(kMascaraPeso, numero(Q_RelatorioSintetico, "TOTAL_PESO")); };

    produto.footer.heightMm = 7;
    produto.footer.addRule(0.5, kColunaLegenda.left(), kLargura, 0.1);
    somas(produto.footer, 1, tr("Total Produto:"), &produto);
    especie.footer.heightMm = 8;
    especie.footer.addRule(0.5, kColunaLegenda.left(), kLargura, 0.3);
    somas(especie.footer, 1.5, tr("Total Espécie:"), &especie);
    r.summary.heightMm = 9;
    r.summary.addRule(1, 0, kLargura, 0.4);
    somas(r.summary, 2.5, tr("Total Geral:"), nullptr);
    resumoSintetico_ = std::make_unique<ResumoRelatorio>(r.summary, r.summary.heightMm);
    // Only the summary by hour and product needs a further query here; the grand total is added up
    // from the report's rows.
    r.summary.beforePrint = [this] { compoeResumo(*resumoSintetico_, Q_RelatorioSintetico); };
}

void RelatorioPesagemDesossa::ppReportAnaliticoBeforePrint()
{
    carregaLogotipo(cabecalhoAnalitico_);
    // Without the break a product has a single row with no quality name, and its subtotal would
    // only repeat the product total. Set at each printing because the same layout serves later
    // calls with other parameters.
    ppGroupFooterBand2->visible = parametros_.quebraQualidade;
}

void RelatorioPesagemDesossa::ppReportSinteticoBeforePrint()
{
    carregaLogotipo(cabecalhoSintetico_);
    // Without the break the detail line would repeat the product total below it, so it is hidden.
    ppDetailBandSintetico->visible = parametros_.quebraQualidade;
}

void RelatorioPesagemDesossa::ppDetailBand1BeforePrint()
{
    // A row stands for one line of the report, so the subtotals start again here and are not
    // carried from line to line. Zeroing them before the query also keeps the previous line's
    // figures from surviving an exception.
    SubTotalPeca = 0;
    SubTotalPeso = 0;
    Q_Peso.Close();
    bindNumero(Q_Peso, "ORDEM_PRODUCAO", Q_Relatorio, "ID_ORDEM_PRODUCAO");
    bindNumero(Q_Peso, "ESPECIE", Q_Relatorio, "ID_ESPECIE_GADO");
    bindNumero(Q_Peso, "SEQ_PRODUTO", Q_Relatorio, "SEQUENCIAL_PRODUTO");
    // Without the quality break the row holds 0 here, and the statement ignores it because
    // QUEBRA_QUALIDADE = 0 already makes that condition true.
    bindNumero(Q_Peso, "QUALIDADE", Q_Relatorio, "ID_QUALIDADE_CARCACA");
    Q_Peso.ParamByName(QStringLiteral("QUEBRA_QUALIDADE")).SetAsInteger(parametros_.quebraQualidade ? 1 : 0);
    Q_Peso.Open();
    SubTotalPeca = Q_Peso.RecordCount();
    QString pesos;
    for (Q_Peso.First(); !Q_Peso.Eof(); Q_Peso.Next()) {
        const double peso = numero(Q_Peso, "PESO");
        // Every weight adds a space, the figure and a dash. With a decimal point, weights of 12.5
        // and 8 give " 12.500 - 8.000 -", SubTotalPeca 2 and SubTotalPeso 20.5.
        pesos += QLatin1Char(' ') + formata("#,##0.000", peso) + QLatin1String(" -");
        SubTotalPeso += peso;
    }
    Q_Peso.Close();
    ppDBMemoPesos->text = pesos;
}

void RelatorioPesagemDesossa::ppDetailBand1AfterPrint()
{
    ppDBMemoPesos->text.clear();
    // Written while the subtotals still belong to this line; the footer's own event writes the
    // same values again before it prints.
    ppLabelSubTotalPecas->text = formata("#,##0.00", SubTotalPeca);
    ppLabelSubTotalPeso->text = formata("#,##0.000", SubTotalPeso);
}

void RelatorioPesagemDesossa::ppGroupFooterBand2BeforePrint()
{
    ppLabelSubTotalPecas->text = formata("#,##0.00", SubTotalPeca);
    ppLabelSubTotalPeso->text = formata("#,##0.000", SubTotalPeso);
}

void RelatorioPesagemDesossa::ppGroupFooterBand2AfterPrint()
{
    // The next detail line also zeroes the subtotals itself, so they do not depend on this event.
    SubTotalPeca = 0;
    SubTotalPeso = 0;
}

void RelatorioPesagemDesossa::ppGroupFooterBand3BeforePrint()
{
    Q_SomaProduto.Close();
    // The keys come from the current row of Q_Relatorio, which must still be a row of the product
    // just finished. On the first row of the next product, the footer would show the wrong total.
    bindNumero(Q_SomaProduto, "ORDEM_PRODUCAO", Q_Relatorio, "ID_ORDEM_PRODUCAO");
    bindNumero(Q_SomaProduto, "ESPECIE", Q_Relatorio, "ID_ESPECIE_GADO");
    bindNumero(Q_SomaProduto, "SEQ_PRODUTO", Q_Relatorio, "SEQUENCIAL_PRODUTO");
    Q_SomaProduto.Open();
    ppLabelTotalProdutoPecas->text = formata("#,##0.00", numero(Q_SomaProduto, "QUANTIDADE"));
    ppLabelTotalProdutoPeso->text = formata("#,##0.00", numero(Q_SomaProduto, "PESO"));
    // The three tares of every weighing are summed and divided by the number of weighings: 3.2 and
    // 3.5 over two weighings give 3.350.
    ppLabelTaraMedia->text = formata("#,##0.000", numero(Q_SomaProduto, "TARA_MEDIA"));
    Q_SomaProduto.Close();
}

void RelatorioPesagemDesossa::ppGroupFooterBand5BeforePrint()
{
    Q_SomaEspecie.Close();
    bindNumero(Q_SomaEspecie, "ORDEM_PRODUCAO", Q_Relatorio, "ID_ORDEM_PRODUCAO");
    // Weighings without a species are bound as null and get a total of their own, since the
    // statement treats two nulls as equal.
    bindNumero(Q_SomaEspecie, "ESPECIE", Q_Relatorio, "ID_ESPECIE_GADO");
    Q_SomaEspecie.Open();
    ppLabelTotalEspeciePecas->text = formata("#,##0.00", numero(Q_SomaEspecie, "QUANTIDADE"));
    ppLabelTotalEspeciePeso->text = formata("#,##0.00", numero(Q_SomaEspecie, "PESO"));
    Q_SomaEspecie.Close();
}

void RelatorioPesagemDesossa::ppSummaryBand1BeforePrint()
{
    Q_SomaTotal.Close();
    bindNumero(Q_SomaTotal, "ORDEM_PRODUCAO", Q_Relatorio, "ID_ORDEM_PRODUCAO");
    Q_SomaTotal.Open();
    ppLabelTotalGeralPecas->text = formata("#,##0.00", numero(Q_SomaTotal, "QUANTIDADE"));
    ppLabelTotalGeralPeso->text = formata("#,##0.000", numero(Q_SomaTotal, "PESO"));
    Q_SomaTotal.Close();
    // The order number is read from Q_Relatorio once more, so that query has to stay open until
    // the summary band has been prepared.
    compoeResumo(*resumoAnalitico_, Q_Relatorio);
}

} // namespace quelt::production
