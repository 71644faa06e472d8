/*
 * Builds a row of radio buttons whose ids in the button group are their positions in the text
 * list, so index and id are the same number throughout. A press by the operator emits editing and
 * the finished click emits clicked, while a selection made by code goes through setChecked and
 * emits neither.
 */
#include "screens/station/grupo_opcoes.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace quelt::screens {

TGrupoOpcoes::TGrupoOpcoes(const QStringList& itens, QWidget* parent) : QGroupBox(parent), grupo_(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        grupo_->addButton(b, i);
        layout->addWidget(b);
        connect(b, &QRadioButton::pressed, this, &TGrupoOpcoes::editing);
    }
    connect(grupo_, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

int TGrupoOpcoes::ItemIndex() const
{
    // Gives -1 when nothing is selected, which SetItemIndex also takes as none.
    return grupo_->checkedId();
}

void TGrupoOpcoes::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        if (QAbstractButton* b = grupo_->checkedButton()) {
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // just while that button is cleared.
            grupo_->setExclusive(false);
            b->setChecked(false);
            grupo_->setExclusive(true);
        }
        return;
    }
    grupo_->button(index)->setChecked(true);
}

void TGrupoOpcoes::SetItemEnabled(int index, bool enabled)
{
    if (QAbstractButton* b = grupo_->button(index))
        b->setEnabled(enabled);
}

bool TGrupoOpcoes::ItemEnabled(int index) const
{
    QAbstractButton* b = grupo_->button(index);
    return b && b->isEnabled();
}

QRadioButton* TGrupoOpcoes::Item(int index) const
{
    return qobject_cast<QRadioButton*>(grupo_->button(index));
}

int TGrupoOpcoes::Count() const
{
    return int(grupo_->buttons().size());
}

} // namespace quelt::screens
