#pragma once

#include <QImage>
#include <QStringList>

namespace quelt::labels {

struct DesenhoZpl;
struct EtiquetaDesenhada;

// What goes beside a label's picture: its quantity, the commands the
// picture does not show and the fields the printer cuts, each under its
// heading; the lines of the stream outside any label after them. Empty
// headings are left out.
QStringList ListaDaPrevia(const DesenhoZpl& desenho, int etiqueta);

// One picture of a preview, for files and screenshots: the label, framed,
// at one pixel per dot, and the list beside it.
QImage ImagemComLista(const EtiquetaDesenhada& etiqueta, const QStringList& lista);

// The label reduced to fit `largura` by `altura` pixels (a thumbnail),
// framed so a white label shows on a white screen.
QImage Miniatura(const QImage& etiqueta, int largura, int altura);

} // namespace quelt::labels
