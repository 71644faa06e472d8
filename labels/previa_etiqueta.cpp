/*
 * Builds what a preview shows of an already drawn label: the lines of notes, one picture with
 * label and notes side by side, and a thumbnail. ListaDaPrevia gathers the notes from the
 * renderer's result, and ImagemComLista lays such a list out next to the picture. Miniatura works
 * from the picture alone.
 */
#include "labels/previa_etiqueta.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "labels/renderizador_zpl.h"

namespace quelt::labels {
namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::labels", texto);
}

void emoldura(QImage& imagem)
{
    QPainter p(&imagem);
    p.setPen(QPen(Qt::darkGray, 1));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height;
    // without the -1 the right and bottom edges would fall outside the image.
    p.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
}

} // namespace

QStringList ListaDaPrevia(const DesenhoZpl& desenho, int etiqueta)
{
    QStringList lista;
    if (etiqueta >= 0 && etiqueta < desenho.etiquetas.size()) {
        const EtiquetaDesenhada& e = desenho.etiquetas[etiqueta];
        lista << tr("Quantidade: %1").arg(e.quantidade);
        if (!e.naoDesenhados.isEmpty())
            lista << tr("Comandos não desenhados:") << e.naoDesenhados;
        if (!e.foraDaEtiqueta.isEmpty())
            lista << tr("Fora da etiqueta (cortado pela impressora):") << e.foraDaEtiqueta;
    } else {
        lista << tr("Nenhuma etiqueta (^XA ... ^XZ) nos comandos.");
    }
    if (!desenho.naoDesenhados.isEmpty())
        lista << tr("Fora das etiquetas:") << desenho.naoDesenhados;
    return lista;
}

QImage ImagemComLista(const EtiquetaDesenhada& etiqueta, const QStringList& lista)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    // Pixels, not points, keep the layout the same whatever the screen's resolution.
    fonte.setPixelSize(18);
    const QFontMetrics m(fonte);
    int larguraLista = 0;
    for (const QString& l : lista)
        larguraLista = std::max(larguraLista, m.horizontalAdvance(l));
    // Widest line plus 40, at most 900: a label 812 wide with a 300-pixel line makes 20 + 812 + 20
    // + 340 = 1192. Longer lines are cut with an ellipsis below.
    larguraLista = std::min(larguraLista + 40, 900);
    const int margem = 20;
    const QSize rotulo = etiqueta.imagem.size();
    const int largura = margem + rotulo.width() + margem + larguraLista;
    const int altura = std::max(rotulo.height(), int(lista.size()) * m.lineSpacing()) + 2 * margem;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(QColor(0xe6, 0xe6, 0xe6));
    QPainter p(&imagem);
    p.drawImage(margem, margem, etiqueta.imagem);
    p.setPen(Qt::darkGray);
    // One pixel outside the picture, so the frame covers no dot of the label.
    p.drawRect(QRect(QPoint(margem - 1, margem - 1), rotulo + QSize(1, 1)));
    p.setFont(fonte);
    p.setPen(Qt::black);
    int y = margem + m.ascent();
    for (const QString& l : lista) {
        p.drawText(margem + rotulo.width() + margem, y, m.elidedText(l, Qt::ElideRight, larguraLista - 10));
        y += m.lineSpacing();
    }
    return imagem;
}

QImage Miniatura(const QImage& etiqueta, int largura, int altura)
{
    // A null result stands for no label, or a target under two pixels either way.
    if (etiqueta.isNull() || largura < 2 || altura < 2)
        return {};
    QImage pequena = etiqueta.scaled(largura, altura, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    emoldura(pequena);
    return pequena;
}

} // namespace quelt::labels
