#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

namespace quelt::labels {

struct ComandoZpl;

// One label of a printer stream (^XA to ^XZ) as the printer would print it.
struct EtiquetaDesenhada {
    QImage imagem;              // one pixel per printer dot: white label, black print
    int quantidade = 1;         // ^PQ: how many copies the printer makes
    bool tamanhoDado = false;   // the stream gave the width (^PW) and length (^LL)
    // Commands of this label the picture does not show, as written (with why
    // when it is not the command itself), in stream order, each once.
    QStringList naoDesenhados;
    // Fields that leave the label, in part or whole: the printer cuts them.
    QStringList foraDaEtiqueta;
};

// What a printer stream draws: its labels, and what stands outside them.
struct DesenhoZpl {
    QList<EtiquetaDesenhada> etiquetas;
    QStringList naoDesenhados;  // loose text, commands outside a label, each once
};

// Draws, with QPainter and without widgets, the label printer commands the
// station sends (ZPL), at a printer resolution, so that what the operator
// sees is what the printer gets. Drawn: ^XA/^XZ, label home (^LH), width
// (^PW) and length (^LL), field origin (^FO, ^FT), fonts scaled to dots (^A,
// ^CF, all four orientations, ^FW), field data (^FD, ^FV) with hex escapes
// (^FH) in the encoding of ^CI (28 UTF-8, others Latin-1), graphic boxes,
// lines, circles, diagonals and ellipses (^GB, ^GC, ^GD, ^GE), barcodes
// through libzint (^BY; ^BC, ^B3, ^B2, ^BE, ^BU, ^BQ), graphics stored with
// ~DG and recalled with ^XG or ^IM, inline graphics (^GF in ASCII), print
// quantity (^PQ), comments (^FX) and prefix changes (^CC, ~CT). Every
// other command is listed, never dropped in silence. Work and memory are
// bounded by the limits, whatever the stream.
class RenderizadorZpl {
public:
    // dpi: 203, 300 or 600 (the printer's resolution).
    explicit RenderizadorZpl(int dpi);

    // The printer resolution of a terminal's setting: "2" 300 dpi, "3" 600
    // dpi, anything else 203 dpi (the setting's default).
    static int DpiDaResolucao(const QString& resolucao);

    // Stores the graphics of uploaded graphic files (~DG), as the printer
    // keeps them for ^XG. Everything else in the stream is ignored here.
    void ArmazenaGraficos(const QByteArray& fluxo);
    int GraficosArmazenados() const { return int(graficos_.size()); }

    // Draws every label of the stream. Graphics a stream stores are kept
    // for the labels after them (and later streams), as by the printer.
    DesenhoZpl Desenha(const QByteArray& fluxo);

    // Bounds: the largest side of a label in dots (default 4800: 8 inches
    // at 600 dpi), labels per stream (default 50).
    void DefineLimites(int maximoPontos, int maximoEtiquetas);

    int Dpi() const { return dpi_; }

private:
    void armazena(const ComandoZpl& comando);

    int dpi_;
    int maximoPontos_ = 4800;
    int maximoEtiquetas_ = 50;
    std::map<QString, QImage> graficos_;
};

} // namespace quelt::labels
