#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <vector>

#include "screens/production/parada_producao.h"

class QTimer;

namespace quelt::screens {

// The options of a panel grid laid out row by row in a fixed number of
// columns, with the chosen one and the one being pressed.
class ModeloPaineis : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloPaineis(int colunas, QObject* parent = nullptr);

    void SetOpcoes(std::vector<production::OpcaoParada> opcoes);
    const std::vector<production::OpcaoParada>& Opcoes() const { return opcoes_; }
    int Colunas() const { return colunas_; }

    // Position of an option in the list, or -1 for a cell without one.
    int Posicao(const QModelIndex& index) const;
    QModelIndex IndiceDe(int posicao) const;

    // -1 = none.
    void SetEscolhida(int posicao);
    int Escolhida() const { return escolhida_; }
    void SetPressionada(int posicao);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static const QColor kCorNormal;      // a panel not chosen
    static const QColor kCorEscolhida;   // the chosen panel
    static const QColor kCorPressionada; // while it is being pressed

private:
    void mudouCor(int posicao);

    int colunas_;
    std::vector<production::OpcaoParada> opcoes_;
    int escolhida_ = -1;
    int pressionada_ = -1;
};

// A grid of large panels, a fixed number of rows tall, one option each
// (the stop categories, the reasons). A click, or Enter or Space on the
// panel under the cursor, chooses it: the panel flashes briefly and stays
// yellow until another one is chosen or the options change. Nothing a
// repaint, a resize or another window does changes the choice.
class GradePaineis : public QTableView {
    Q_OBJECT
public:
    GradePaineis(int linhasVisiveis, int colunas, QWidget* parent = nullptr);

    ModeloPaineis& Modelo() { return *modelo_; }
    void SetOpcoes(std::vector<production::OpcaoParada> opcoes);
    // The chosen option's id, 0 when none.
    qint64 IdEscolhido() const;
    // Chooses the option at that position as a click does.
    void Escolhe(int posicao);
    void LimpaEscolha();

signals:
    void Escolhido(int posicao);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustaPaineis();

    int linhasVisiveis_;
    ModeloPaineis* modelo_;
    QTimer* efeito_;
};

} // namespace quelt::screens
