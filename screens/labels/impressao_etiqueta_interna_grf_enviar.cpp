/*
 * Shows the printer graphics files in a grid with check boxes and sends the checked ones to a
 * port. Q_GrfItem is the real state and the grid a copy of it: mostraArquivos writes the list to
 * the grid, leSelecao brings the check marks back, and row n of one is element n of the other.
 * btnConfirmarClick reads the marks, hands the list to EnviarArquivosGrf with callbacks for errors
 * and progress, then redraws the grid and shows the log. While that runs, enviando_ bars a second
 * sending and, through FormCloseQuery, the closing of the window.
 */
#include "screens/labels/impressao_etiqueta_interna_grf_enviar.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/error_handling.h"
#include "frame/terminal_parametros.h"
#include "platform/sql/database.h"
#include "platform/ui/dialog_service.h"

namespace quelt::labels {

namespace {
// Column positions in model_, in the order of the header labels. A new column needs a change here,
// in the model's column count and in the labels.
enum Coluna { Selecao, Arquivo, Id, Pacote, Status };
}

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(std::vector<ArquivoGrf> arquivos,
                                                                             QString porta, QWidget* parent)
    : FormBase(parent), sPorta(std::move(porta)), Q_GrfItem(std::move(arquivos))
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    setWindowTitle(tr("Selecionar Arquivos"));
    SetKeyPreview(true);
    btnConfirmar = AddToolButton(QStringLiteral("btnConfirmar"), tr("&Enviar"), tr("Envia .GRF para a Impressora"),
                                 QStringLiteral("document-send"), QStyle::SP_ArrowRight);
    B_Sair = AddToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fecha a tela"),
                           QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton, ToolSide::Right);
    connect(btnConfirmar, &QToolButton::clicked, this, frame::Guarded(this, [this] { btnConfirmarClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, frame::Guarded(this, [this] { close(); }));

    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(12, 12, 12, 12);
    model_ = new QStandardItemModel(0, 5, this);
    model_->setHorizontalHeaderLabels({QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
    DBGrid1 = new QTableView(ClientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Stops text editing only; the check boxes still toggle, as that depends on each item's
    // checkable flag.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 3);

    auto* progresso = new QHBoxLayout();
    LabelProgresso = new QLabel(ClientArea());
    LabelProgresso->setObjectName(QStringLiteral("LabelProgresso"));
    ProgressBar1 = new QProgressBar(ClientArea());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    progresso->addWidget(LabelProgresso);
    progresso->addWidget(ProgressBar1, 1);
    layout->addLayout(progresso);
    LabelProgresso->hide();
    ProgressBar1->hide();

    Memo1 = new QPlainTextEdit(ClientArea());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    layout->addWidget(Memo1, 2);

    mostraArquivos();
    DBGrid1->resizeColumnsToContents();
    resize(900, 560);
}

// Rebuilds every row from Q_GrfItem, so check marks that leSelecao has not read yet are lost.
// setItem takes ownership of the new item and deletes the one it replaces, which is why this can
// be called again after a sending.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::mostraArquivos()
{
    model_->setRowCount(int(Q_GrfItem.size()));
    for (int row = 0; row < int(Q_GrfItem.size()); ++row) {
        const ArquivoGrf& a = Q_GrfItem[row];
        auto* check = new QStandardItem();
        check->setCheckable(true);
        check->setEditable(false);
        check->setCheckState(a.selecionado ? Qt::Checked : Qt::Unchecked);
        model_->setItem(row, Selecao, check);
        model_->setItem(row, Arquivo, new QStandardItem(a.nomeArquivo));
        auto* id = new QStandardItem(QString::number(a.idArquivosGrf));
        id->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->setItem(row, Id, id);
        model_->setItem(row, Pacote, new QStandardItem(a.descricaoPacote));
        model_->setItem(row, Status, new QStandardItem(a.status));
    }
}

// Copies the check marks into Q_GrfItem by row number. It counts on one row with a check item for
// each file, in list order, as mostraArquivos leaves them; sorting the model would mark the wrong
// files.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::leSelecao()
{
    for (int row = 0; row < int(Q_GrfItem.size()); ++row)
        Q_GrfItem[row].selecionado = model_->item(row, Selecao)->checkState() == Qt::Checked;
}

// With feitos 2 and total 5 the label reads "Enviados 2 de 5" and the bar is two fifths full. A
// total of 0 would turn the bar into a busy indicator; btnConfirmarClick refuses an empty
// selection before its first call here.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::mostraProgresso(int feitos, int total)
{
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(feitos);
    LabelProgresso->setText(tr("Enviados %1 de %2").arg(feitos).arg(total));
    // The operator sees each file go while the screen stays responsive.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    // Events are processed inside mostraProgresso, so a call arriving from there must not start a
    // nested sending.
    if (enviando_)
        return;
    Memo1->clear();
    // The marks are read before the count, which looks at Q_GrfItem and not at the grid.
    leSelecao();
    auto& dialogs = ui::DialogService::instance();
    const int total = int(std::count_if(Q_GrfItem.begin(), Q_GrfItem.end(),
                                        [](const ArquivoGrf& a) { return a.selecionado; }));
    if (total == 0) {
        dialogs.warning(tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    // The buttons come back however the sending ends.
    struct Enviando {
        TF_ImpressaoEtiquetaInternaGRF_Enviar& f;
        explicit Enviando(TF_ImpressaoEtiquetaInternaGRF_Enviar& form) : f(form) { alterna(true); }
        ~Enviando() { alterna(false); }
        void alterna(bool on)
        {
            f.enviando_ = on;
            f.btnConfirmar->setEnabled(!on);
            f.B_Sair->setEnabled(!on);
            f.LabelProgresso->setVisible(on);
            f.ProgressBar1->setVisible(on);
        }
    };
    // Declared outside the block so that the result outlives the guard: the buttons are back and
    // the bar is hidden before the closing messages below open.
    EnvioGrf envio;
    {
        Enviando enviando(*this);
        mostraProgresso(0, total);
        envio = EnviarArquivosGrf(
            sql::Database::Shared(), Q_GrfItem, sPorta, frame::NomeEstacao(),
            [&dialogs](const QString& texto) { dialogs.error(texto); },
            [this](int feitos, int n) { mostraProgresso(feitos, n); });
    }
    Memo1->setPlainText(envio.log.join(QLatin1Char('\n')));
    mostraArquivos();
    DBGrid1->resizeColumnsToContents();
    DBGrid1->selectRow(0);
    if (envio.falhas > 0)
        dialogs.warning(tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        dialogs.information(tr("Procedimento de Envio concluído!"));
}

} // namespace quelt::labels
