#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <functional>
#include <memory>

#include "platform/report/report.h"
#include "platform/sql/query.h"

namespace quelt::production {

class ResumoRelatorio;

enum class TipoRelatorioPesagem { Analitico = 0, Sintetico = 1 };

// What the report needs from the production entry list at the moment of the
// click: the current order's company and id, the list's date, and the
// screen's choices.
struct ParametrosRelatorioPesagem {
    qint64 codigoEmpresa = 0;
    qint64 ordemProducao = 0;
    QDate dataDesossa;
    bool quebraQualidade = true;
    TipoRelatorioPesagem tipo = TipoRelatorioPesagem::Analitico;
};

// The weighing report of one production order: the analytic report, which
// lists every weight grouped by species, product and (optionally) carcass
// quality with subtotals and totals, and the summary report with counts and
// weights only.
class RelatorioPesagemDesossa {
    Q_DECLARE_TR_FUNCTIONS(quelt::production::RelatorioPesagemDesossa)

public:
    using Logotipo = std::function<QImage()>;

    explicit RelatorioPesagemDesossa(sql::Database& database, Logotipo logotipo);
    ~RelatorioPesagemDesossa();
    RelatorioPesagemDesossa(const RelatorioPesagemDesossa&) = delete;
    RelatorioPesagemDesossa& operator=(const RelatorioPesagemDesossa&) = delete;

    // Closes and reopens the query of the chosen report with the given
    // values; false when it has no rows (nothing to print).
    bool Abre(const ParametrosRelatorioPesagem& parametros);
    // The report chosen by the last Abre.
    report::Report& RelatorioEscolhido();
    // Runs the chosen report into pages.
    report::ReportDocument Gera();
    // Closes both report queries.
    void Fecha();

    sql::Query Q_Relatorio;
    sql::Query Q_RelatorioSintetico;
    sql::Query Q_Peso;
    sql::Query Q_SomaProduto;
    sql::Query Q_SomaEspecie;
    sql::Query Q_SomaTotal;
    // The order's kilograms per hour and yield per product, closing both reports.
    sql::Query Q_ResumoPesagens;

    report::Report ppReportAnalitico;
    report::Report ppReportSintetico;

    // Pieces and weight of the analytic detail line just printed.
    double SubTotalPeso = 0;
    double SubTotalPeca = 0;

private:
    struct Cabecalho {
        report::Element* logotipo = nullptr;
        int tag = 0;  // 1 once the logo was loaded (or its load failed)
    };

    void montaAnalitico();
    void montaSintetico();
    Cabecalho montaCabecalho(report::Report& relatorio, sql::Query& dados, const QString& titulo);
    void montaRodape(report::Report& relatorio);
    void carregaLogotipo(Cabecalho& cabecalho);
    void compoeResumo(ResumoRelatorio& resumo, sql::Query& dados);

    // Events of the analytic report.
    void ppReportAnaliticoBeforePrint();
    void ppDetailBand1BeforePrint();
    void ppDetailBand1AfterPrint();
    void ppGroupFooterBand2BeforePrint();
    void ppGroupFooterBand2AfterPrint();
    void ppGroupFooterBand3BeforePrint();
    void ppGroupFooterBand5BeforePrint();
    void ppSummaryBand1BeforePrint();
    // Events of the summary report.
    void ppReportSinteticoBeforePrint();

    Logotipo logotipo_;
    ParametrosRelatorioPesagem parametros_;
    report::DatasetSource fonteAnalitico_;
    report::DatasetSource fonteSintetico_;
    Cabecalho cabecalhoAnalitico_;
    Cabecalho cabecalhoSintetico_;

    // Bands and elements the events fill.
    report::Band* ppDetailBand1 = nullptr;
    report::Element* ppDBMemoPesos = nullptr;
    report::Band* ppGroupFooterBand2 = nullptr;
    report::Element* ppLabelSubTotalPecas = nullptr;
    report::Element* ppLabelSubTotalPeso = nullptr;
    report::Element* ppLabelTotalProdutoPecas = nullptr;
    report::Element* ppLabelTotalProdutoPeso = nullptr;
    report::Element* ppLabelTaraMedia = nullptr;
    report::Element* ppLabelTotalEspeciePecas = nullptr;
    report::Element* ppLabelTotalEspeciePeso = nullptr;
    report::Element* ppLabelTotalGeralPecas = nullptr;
    report::Element* ppLabelTotalGeralPeso = nullptr;
    report::Band* ppDetailBandSintetico = nullptr;
    std::unique_ptr<ResumoRelatorio> resumoAnalitico_;
    std::unique_ptr<ResumoRelatorio> resumoSintetico_;
};

} // namespace quelt::production
