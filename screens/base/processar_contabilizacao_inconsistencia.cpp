/*
 * Shows the recorded inconsistencies in a grid and turns the same query into a report, printed or
 * saved as PDF. ExibeInconsistenciasContabeis opens the query and shows the screen only when it
 * has rows. B_ImprimeClick has MontaRelatorio lay out the report, generates it and then picks the
 * destination. Grid, total and report all read Q_Inconsistencia, and kColumns gives the captions
 * to both grid and report.
 */
#include "screens/base/processar_contabilizacao_inconsistencia.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "frame/error_handling.h"
#include "frame/shared_routines.h"
#include "platform/files/private_folder.h"
#include "platform/report/report.h"
#include "platform/report/view/report_printing.h"
#include "platform/sql/dataset_model.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/icons.h"
#include "screens/base/processar_contabilizacao_inconsistencia_queries.h"

namespace quelt::frame {
namespace {

// The field name must match a column of the query. A width of 0 marks the column that takes the
// rest of the line, so it has to come last.
struct Column {
    const char* field;
    const char* caption;
    double widthMm;  // in the report
};
// Captions are translated where they are shown.
constexpr Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 16},
    {"DATA", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Data"), 20},
    {"CHAVE", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Chave"), 38},
    {"ESPECIE", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 22},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Documento"), 24},
    {"DESCRICAO", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
};

} // namespace

// Leaves the query closed; whoever shows the screen opens it.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(sql::Database::Shared())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(1000, 560);

    Q_Inconsistencia.SetSQL(InconsistenciaQueries::Inconsistencias());
    // The full error text is kept out of the grid, which shows the shortened DESCRICAO instead.
    Q_Inconsistencia.SetVisible(QStringLiteral("DESCRICAO_ERRO"), false);
    Q_Inconsistencia.SetDisplayFormat(QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy"));

    B_Imprime = AddToolButton(QStringLiteral("B_Imprime"), QString(), QString(), QStringLiteral("document-print"),
                              screens::IconeImpressora());
    connect(B_Imprime, &QToolButton::clicked, this, Guarded(this, [this] { B_ImprimeClick(); }));

    model_ = new sql::DatasetModel(Q_Inconsistencia, this);
    cxGrid1 = new QTableView(ClientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(model_);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setAlternatingRowColors(true);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->verticalHeader()->hide();
    lblTotal = new QLabel(ClientArea());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // A reset may bring other rows, so the count and the content-based column widths are both
    // worked out again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        updateTotal();
        cxGrid1->resizeColumnsToContents();
    });

    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(lblTotal);

    // Rounding instead of truncating keeps a code held as 11.9999 from becoming 11.
    sEmpresaContabil = NomeEmpresa(std::llround(EmpresaAtual().toDouble()));
    const QString hoje = text::FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
    // Both ends of the period are the same day, read when the screen is created and not when the
    // report is printed.
    sPeriodoContabil = tr("%1 a %2").arg(hoje, hoje);
    // Must come after the widgets are created, since it writes to B_Imprime and lblTotal.
    RetranslateUi();
}

// The model works on Q_Inconsistencia, a member that is destroyed before QObject deletes its
// children. Deleting the model here, after the grid has let go of it, keeps it from outliving its
// query.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    cxGrid1->setModel(nullptr);
    delete model_;
}

void TF_ProcessarContabilizacaoInconsistencia::RetranslateUi()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    for (const Column& c : kColumns)
        Q_Inconsistencia.SetDisplayLabel(QString::fromLatin1(c.field), tr(c.caption));
    updateTotal();
}

// A closed query counts as 0, so this can run before the first Open, as it does from the
// constructor.
void TF_ProcessarContabilizacaoInconsistencia::updateTotal()
{
    lblTotal->setText(text::FormatFloat(tr("Total:,0"), Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0));
}

// Lays out the page in millimetres from the printable width. The field values and the total are
// callbacks, so this screen must still exist when the report is generated.
void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio(report::Report& relatorio)
{
    relatorio.title = tr("Relação Inconsistências Contabilização");
    const double largura = relatorio.pageSetup.printableMm().width();
    report::TextStyle titulo;
    titulo.pointSize = 14;
    titulo.bold = true;
    report::TextStyle cabecalho;
    cabecalho.bold = true;
    relatorio.pageHeader.heightMm = 30;
    relatorio.pageHeader.addText(QRectF(0, 0, largura, 8), relatorio.title, titulo);
    relatorio.pageHeader.addText(QRectF(0, 9, largura, 5), sEmpresaContabil);
    relatorio.pageHeader.addText(QRectF(0, 15, largura, 5), sPeriodoContabil);
    relatorio.detail.heightMm = 5;
    double x = 0;
    for (const Column& c : kColumns) {
        // The fixed columns take 16 + 20 + 38 + 22 + 24 = 120 mm, so a printable width of 190 mm
        // leaves 70 mm for the description.
        const double w = c.widthMm > 0 ? c.widthMm : largura - x;
        relatorio.pageHeader.addText(QRectF(x, 23, w - 1, 5), tr(c.caption), cabecalho);
        // Captured by value below, because the callback runs after this turn of the loop has
        // ended.
        const QString campo = QString::fromLatin1(c.field);
        auto valor = [this, campo] { return Q_Inconsistencia.FieldByName(campo).DisplayText(); };
        if (c.widthMm > 0)
            relatorio.detail.addField(QRectF(x, 0, w - 1, 5), valor);
        else
            relatorio.detail.addMemo(QRectF(x, 0, w, 5)).value = valor;
        x += w;
    }
    relatorio.pageHeader.addRule(29, 0, largura);
    relatorio.summary.heightMm = 8;
    relatorio.summary.addRule(1, 0, largura);
    relatorio.summary.addField(QRectF(0, 2, largura, 5), [this] { return lblTotal->text(); }, cabecalho);
    relatorio.pageFooter.heightMm = 6;
    report::TextStyle rodape;
    rodape.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The page numbers are not known during layout, so the text carries markers in their place.
    relatorio.pageFooter.addText(QRectF(0, 1, largura, 5), tr("Página %1 de %2").arg(QLatin1String(report::kPageNumberMarker),
                                                                                          QLatin1String(report::kPageCountMarker)),
                                 rodape);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Lets the report work on a screen whose list was not opened beforehand.
    if (!Q_Inconsistencia.Active())
        Q_Inconsistencia.Open();
    report::Report relatorio;
    report::DatasetSource fonte(Q_Inconsistencia);
    relatorio.setSource(&fonte);
    MontaRelatorio(relatorio);
    const report::ReportDocument documento = relatorio.Generate();
    auto& dialogs = ui::DialogService::instance();

    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    // A file set through DefinirArquivoPdf takes precedence over the printer. Once printing is
    // tried the method ends here: a failure is shown, but no PDF is written in its place.
    if (arquivoPdf_.isEmpty() && !padrao.isNull()) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setPrinterName(padrao.printerName());
        if (!report::printDocument(documento, impressora))
            dialogs.error(tr("Não foi possível imprimir o relatório na impressora %1.").arg(padrao.printerName()));
        return;
    }
    // No printer on this machine: the report is kept as a PDF the operator can print elsewhere.
    QString arquivo = arquivoPdf_;
    // The time goes down to milliseconds, so reports made within the same second still get
    // different names.
    if (arquivo.isEmpty())
        arquivo = files::PrivateSubfolder(QStringLiteral("QUELT"))
                  + QStringLiteral("/inconsistencias_contabeis_%1.pdf")
                        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")));
    if (!report::writePdf(documento, arquivo)) {
        dialogs.error(tr("Não foi possível gravar o relatório em %1.").arg(arquivo));
        return;
    }
    dialogs.information(tr("Relatório gravado em %1").arg(arquivo));
}

void ExibeInconsistenciasContabeis(QWidget* parent)
{
    // The unique_ptr deletes the screen on return, also when Open throws, instead of leaving it to
    // live as long as its parent.
    auto screen = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(parent);
    screen->Q_Inconsistencia.Open();
    if (!screen->Q_Inconsistencia.IsEmpty())
        ui::DialogService::instance().exec(*screen);
}

} // namespace quelt::frame
