/*
 * Shows the recorded accounting inconsistencies in a read-only grid and writes them out as a PDF
 * report. The constructor gives the query its statement, without opening it, and puts one model
 * over it. Each reset of that model recounts the records for the total label. Printing reads the
 * cells back through the same model and reuses the label's text, so the report carries the same
 * formats and total as the window.
 */
#include "frame/processar_contabilizacao_inconsistencia.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "frame/shared_routines.h"
#include "platform/sql/dataset_model.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"

namespace quelt {
namespace frame {
namespace {

// One list drives both the grid captions and the report columns, so an entry added here must name
// a field of the constructor's statement. The array order is the order of the printed columns.
struct Column {
    const char* field;
    // The context given to QT_TRANSLATE_NOOP has to equal the full class name that tr() looks up,
    // or the caption stays untranslated.
    const char* caption;
};
// Captions are translated where they are shown.
constexpr Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Empresa")},
    {"DATA", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Data")},
    {"CHAVE", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Chave")},
    {"ESPECIE", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Espécie")},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Documento")},
    {"DESCRICAO", QT_TRANSLATE_NOOP("quelt::frame::TF_ProcessarContabilizacaoInconsistencia", "Descrição")},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : QDialog(parent), Q_Inconsistencia(sql::Database::Shared())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(900, 520);

    // The error text is selected twice: whole as DESCRICAO_ERRO, which is hidden, and cut to its
    // first 250 characters as DESCRICAO, which the grid and the report show.
    Q_Inconsistencia.SQL() << QStringLiteral("SELECT i.codigo_empresa, i.data, i.chave, i.especie, i.documento,")
                           << QStringLiteral("       i.descricao_erro, substr(i.descricao_erro, 1, 250) AS descricao")
                           << QStringLiteral("  FROM quelt_fis.inconsistencia_contabilizacao i")
                           << QStringLiteral(" ORDER BY i.data, i.especie");
    Q_Inconsistencia.SetVisible(QStringLiteral("DESCRICAO_ERRO"), false);
    Q_Inconsistencia.SetDisplayFormat(QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy"));

    model_ = new sql::DatasetModel(Q_Inconsistencia, this);
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(model_);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setAlternatingRowColors(true);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->verticalHeader()->hide();

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    B_Imprime = new QPushButton(this);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    connect(B_Imprime, &QPushButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    connect(model_, &QAbstractItemModel::modelReset, this, &TF_ProcessarContabilizacaoInconsistencia::updateTotal);

    auto* footer = new QHBoxLayout;
    footer->addWidget(lblTotal);
    footer->addStretch();
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(B_Imprime);
    toolbar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(cxGrid1, 1);
    layout->addLayout(footer);

    // The company name and the period are fixed here through queries on the shared connection, so
    // a database error can leave the constructor. With no current company the code is 0 and the
    // name becomes "<Todas>".
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = text::FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
    sPeriodoContabil = tr("%1 a %2").arg(hoje, hoje);
    // Comes last because it writes to the button and the total label, which must exist by then.
    retranslateUi();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Members are destroyed before QDialog deletes its child objects. Left to that, the model
    // would outlive the query it was built on, so it is detached from the grid and deleted here
    // first.
    cxGrid1->setModel(nullptr);
    delete model_;
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    for (const Column& c : kColumns)
        Q_Inconsistencia.SetDisplayLabel(QString::fromLatin1(c.field), tr(c.caption));
    updateTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::updateTotal()
{
    // The translated text is itself the number pattern, so a translation must keep the ",0" part
    // for the count to appear.
    lblTotal->setText(text::FormatFloat(tr("Total:,0"), Q_Inconsistencia.RecordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::PrintReport(QPagedPaintDevice& device)
{
    // All three values go into one arg() call, so a percent sign in the company name is not taken
    // for a place marker. Escaping matters here: "<Todas>" would otherwise be read as a tag and
    // vanish from the heading.
    QString html = QStringLiteral("<h2>%1</h2><p>%2<br>%3</p><table border='1' cellspacing='0' cellpadding='3'><tr>")
                       .arg(tr("Relação Inconsistências Contabilização").toHtmlEscaped(),
                            sEmpresaContabil.toHtmlEscaped(), sPeriodoContabil.toHtmlEscaped());
    for (const Column& c : kColumns)
        html += QStringLiteral("<th>%1</th>").arg(tr(c.caption).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < Q_Inconsistencia.RecordCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (const Column& c : kColumns) {
            // The column is looked up by field name, so the hidden DESCRICAO_ERRO or a changed
            // SELECT order does not shift the cells.
            html += QStringLiteral("<td>%1</td>")
                        .arg(model_->data(model_->index(row, model_->columnOf(QString::fromLatin1(c.field))))
                                 .toString()
                                 .toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(lblTotal->text().toHtmlEscaped());
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Until a report printer is chosen here, the report goes to a PDF file
    // in the module's temporary folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/QUELT");
    QDir().mkpath(folder);
    // The time down to the millisecond keeps successive reports in separate files. arg() applies
    // to the file name alone, so a percent sign in the folder path stays as it is.
    reportFile_ = folder + QStringLiteral("/inconsistencias_contabeis_%1.pdf")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")));
    {
        // The inner block destroys the writer, and so closes the file, before the message gives
        // its path to the user.
        QPdfWriter writer(reportFile_);
        writer.setTitle(tr("Relação Inconsistências Contabilização"));
        PrintReport(writer);
    }
    ui::DialogService::instance().information(tr("Relatório gravado em %1").arg(reportFile_));
}

} // namespace frame
} // namespace quelt
