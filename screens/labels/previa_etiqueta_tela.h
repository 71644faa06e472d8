#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QListWidget;

namespace quelt::labels {

struct DesenhoZpl;

// A label drawn from its printer commands, with what the picture does not
// show listed beside it (never dropped in silence).
class QuadroPreviaEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit QuadroPreviaEtiqueta(QWidget* parent = nullptr);

    // Shows the first label of the drawing (or says there is none).
    void Mostra(const DesenhoZpl& desenho);
    // The picture's largest side on screen, in pixels.
    void DefineTamanho(int pixels);

    QLabel* lblEtiqueta = nullptr;
    QListWidget* lstNaoDesenhados = nullptr;

private:
    int tamanho_ = 420;
};

// The label enlarged (caption "Etiqueta"): the station's last label.
class TF_PreviaEtiqueta : public QDialog {
    Q_OBJECT
public:
    explicit TF_PreviaEtiqueta(const DesenhoZpl& desenho, QWidget* parent = nullptr);

    QuadroPreviaEtiqueta* Quadro = nullptr;
};

} // namespace quelt::labels
