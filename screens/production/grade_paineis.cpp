/*
 * Shows options as a grid of large panels and keeps which one is chosen. ModeloPaineis lays a flat
 * list over table cells and derives each cell's colour from two positions, the chosen and the
 * pressed one. GradePaineis sends both clicks and keys through Escolhe(), which sets the two
 * positions, starts the timer that ends the pressed look and emits Escolhido. The table's own
 * selection is switched off, so the choice lives in the model alone.
 */
#include "screens/production/grade_paineis.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace quelt::screens {

// The pressed look lasts long enough to be seen at arm's length and never
// holds the screen.
constexpr int kDuracaoEfeitoMs = 150;

const QColor ModeloPaineis::kCorNormal = QColor(255, 206, 206);
const QColor ModeloPaineis::kCorEscolhida = QColor(Qt::yellow);
const QColor ModeloPaineis::kCorPressionada = QColor(171, 171, 171);  // the application workspace's grey

ModeloPaineis::ModeloPaineis(int colunas, QObject* parent) : QAbstractTableModel(parent), colunas_(colunas) {}

// Both positions refer to the old list, so they are cleared inside the reset, before a view reads
// the new options.
void ModeloPaineis::SetOpcoes(std::vector<production::OpcaoParada> opcoes)
{
    beginResetModel();
    opcoes_ = std::move(opcoes);
    escolhida_ = -1;
    pressionada_ = -1;
    endResetModel();
}

// With 3 columns, row 1 and column 2 give position 5. If there are only 5 options, that cell is
// one of the spare ones in the last row and gives -1.
int ModeloPaineis::Posicao(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    const int posicao = index.row() * colunas_ + index.column();
    return posicao < int(opcoes_.size()) ? posicao : -1;
}

// The inverse of Posicao(): with 3 columns, position 4 is row 1, column 1. A position outside the
// list, -1 included, gives an invalid index.
QModelIndex ModeloPaineis::IndiceDe(int posicao) const
{
    if (posicao < 0 || posicao >= int(opcoes_.size()))
        return {};
    return index(posicao / colunas_, posicao % colunas_);
}

// Two cells change colour, the one losing the choice and the one gaining it, so both are
// announced; a -1 on either side is skipped by mudouCor().
void ModeloPaineis::SetEscolhida(int posicao)
{
    const int anterior = escolhida_;
    escolhida_ = posicao;
    mudouCor(anterior);
    mudouCor(posicao);
}

void ModeloPaineis::SetPressionada(int posicao)
{
    const int anterior = pressionada_;
    pressionada_ = posicao;
    mudouCor(anterior);
    mudouCor(posicao);
}

void ModeloPaineis::mudouCor(int posicao)
{
    const QModelIndex i = IndiceDe(posicao);
    if (i.isValid())
        emit dataChanged(i, i, {Qt::BackgroundRole});
}

int ModeloPaineis::rowCount(const QModelIndex& parent) const
{
    // Rounds up so that a partly filled last row counts: 7 options in 3 columns give (7 + 2) / 3 =
    // 3 rows. A valid parent gives 0 because cells have no children.
    return parent.isValid() ? 0 : (int(opcoes_.size()) + colunas_ - 1) / colunas_;
}

int ModeloPaineis::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colunas_;
}

QVariant ModeloPaineis::data(const QModelIndex& index, int role) const
{
    const int posicao = Posicao(index);
    if (posicao < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return opcoes_[posicao].descricao;
    case Qt::UserRole:
        return opcoes_[posicao].id;
    case Qt::BackgroundRole:
        // The pressed colour is tested first because Escolhe() gives both positions the same
        // panel: it shows grey, then yellow once the timer clears the pressed one.
        return posicao == pressionada_ ? kCorPressionada : posicao == escolhida_ ? kCorEscolhida : kCorNormal;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

Qt::ItemFlags ModeloPaineis::flags(const QModelIndex& index) const
{
    return Posicao(index) < 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled;
}

GradePaineis::GradePaineis(int linhasVisiveis, int colunas, QWidget* parent)
    : QTableView(parent), linhasVisiveis_(linhasVisiveis), modelo_(new ModeloPaineis(colunas, this)),
      efeito_(new QTimer(this))
{
    setModel(modelo_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row heights stay as ajustaPaineis() sets them, while the columns share the full width.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setFocusPolicy(Qt::StrongFocus);

    efeito_->setSingleShot(true);
    efeito_->setInterval(kDuracaoEfeitoMs);
    connect(efeito_, &QTimer::timeout, this, [this] { modelo_->SetPressionada(-1); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const int posicao = modelo_->Posicao(index);
        // Spare cells in the last row hold no option, and a click there is ignored.
        if (posicao >= 0)
            Escolhe(posicao);
    });
}

void GradePaineis::SetOpcoes(std::vector<production::OpcaoParada> opcoes)
{
    // A pending timeout belongs to a panel of the old list.
    efeito_->stop();
    modelo_->SetOpcoes(std::move(opcoes));
    ajustaPaineis();
    scrollToTop();
}

qint64 GradePaineis::IdEscolhido() const
{
    const int posicao = modelo_->Escolhida();
    return posicao >= 0 ? modelo_->Opcoes()[posicao].id : 0;
}

void GradePaineis::Escolhe(int posicao)
{
    const QModelIndex index = modelo_->IndiceDe(posicao);
    if (!index.isValid())
        return;
    // The cursor moves along even when the call comes from code, so the keyboard continues from
    // the chosen panel.
    setCurrentIndex(index);
    modelo_->SetEscolhida(posicao);
    modelo_->SetPressionada(posicao);
    // Restarts a running timer, so a second choice made quickly gets its full flash.
    efeito_->start();
    // Emitted last, when IdEscolhido() already returns the new option. Choosing the same panel
    // again emits again.
    emit Escolhido(posicao);
}

void GradePaineis::LimpaEscolha()
{
    modelo_->SetEscolhida(-1);
}

void GradePaineis::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no option under the cursor, the key falls through to the table's own handling.
        if (const int posicao = modelo_->Posicao(currentIndex()); posicao >= 0) {
            Escolhe(posicao);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void GradePaineis::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ajustaPaineis();
}

void GradePaineis::ajustaPaineis()
{
    // The visible rows share the viewport's height: 600 pixels for 4 rows give 150 each. Rows
    // never go below 24 pixels, and a row count of 0 is treated as 1 to avoid dividing by zero.
    verticalHeader()->setDefaultSectionSize(qMax(24, viewport()->height() / qMax(1, linhasVisiveis_)));
}

} // namespace quelt::screens
