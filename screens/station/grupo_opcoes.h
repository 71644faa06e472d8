#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace quelt::screens {

// A row of mutually exclusive options with an item index, as the entry
// mode selector is used: the index is set by code without a click, items
// can be disabled one by one, and the operator's choice is announced
// before it changes ("editing") and after ("clicked").
class TGrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    explicit TGrupoOpcoes(const QStringList& itens, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Selects an item (-1: none) without announcing a click.
    void SetItemIndex(int index);
    void SetItemEnabled(int index, bool enabled);
    bool ItemEnabled(int index) const;
    QRadioButton* Item(int index) const;
    int Count() const;

signals:
    void editing();
    void clicked();

private:
    QButtonGroup* grupo_;
};

} // namespace quelt::screens
