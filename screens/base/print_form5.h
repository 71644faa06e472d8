#pragma once

#include <functional>

#include "screens/base/form_base.h"

class QToolButton;

namespace quelt::screens {

// Report screens: "&Visualiza" and "&Imprime" run the derived screen's
// handlers under a guard that ignores a second click while one runs.
class TF_Print_Form5 : public FormBase {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr;
    QToolButton* B_Envia = nullptr;
    QToolButton* B_Sair = nullptr;

    // The derived screen's click handlers of "&Visualiza" and "&Imprime".
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // A button action is running.
    bool BotaoClicado = false;

    QPrintDialog* PrintDialog1() { return DialogoImpressao(); }

    void B_VisualizaClick();
    void B_ImprimeClick();

private:
    void executaProtegido(const std::function<void()>& handler);
};

} // namespace quelt::screens
