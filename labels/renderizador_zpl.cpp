/*
 * Draws a ZPL stream as images, one per ^XA to ^XZ pair up to a limit, with lists of what the
 * pictures leave out. Desenha cuts the stream into commands, stores ~DG graphics in a map shared
 * by its labels, and hands the rest to the current Etiqueta. That class gathers field settings
 * until ^FS, then queues a drawing step with the area it covers. Termina runs the queue at the
 * end, because the label's size may depend on those areas. Graphics must be stored before the
 * command that recalls them, by an earlier ~DG or by ArmazenaGraficos.
 */
#include "labels/renderizador_zpl.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "labels/codigo_barras_zpl.h"
#include "labels/comandos_zpl.h"
#include "labels/grafico_zpl.h"

namespace quelt::labels {
namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::labels", texto);
}

// The graphic bytes one stream may store or draw (the printer's memory).
constexpr qint64 kLimiteBytesGrafico = 4 * 1024 * 1024;
// Drawing steps of one label; what comes after them is listed.
constexpr int kMaximoOperacoes = 4000;

// A number parameter; `padrao` when it is missing or not a number.
int numero(const QList<QByteArray>& p, int i, int padrao)
{
    if (i >= p.size())
        return padrao;
    bool ok = false;
    const double v = p[i].trimmed().toDouble(&ok);
    if (!ok || v != v)
        return padrao;
    // The cap keeps the cast to int defined and leaves room for sums such as home plus origin.
    return int(std::clamp(v, -1e6, 1e6));
}

char letra(const QList<QByteArray>& p, int i, char padrao)
{
    if (i >= p.size() || p[i].trimmed().isEmpty())
        return padrao;
    // Only the first character counts, in upper case: "yes" reads as 'Y'.
    return char(QChar::fromLatin1(p[i].trimmed()[0]).toUpper().toLatin1());
}

char orientacaoValida(char o, char padrao)
{
    return (o == 'N' || o == 'R' || o == 'I' || o == 'B') ? o : padrao;
}

// A font choice: the letter from the command and the cell's height and width in dots. The defaults
// here serve until ^CF or ^A gives others.
struct Fonte {
    char nome = 'A';
    int altura = 9;
    int largura = 5;
};

// What a barcode command asked for, kept until ^FS because the data may come after it.
struct Barras {
    QByteArray comando;       // "BC", "B3", ...
    char orientacao = 'N';
    int altura = 10;
    bool legendaAbaixo = true;
    bool legendaAcima = false;
    SimbologiaZpl simbologia = SimbologiaZpl::Code128B;
    int ampliacao = 0;        // ^BQ's module size
};

// One drawing step, with the dots it covers.
struct Operacao {
    QRect area;
    QString descricao;        // the field, for the list of fields off the label
    // Runs in Termina, long after the command was read, so it must capture copies and not the
    // label's changing fields.
    std::function<void(QPainter&)> desenha;
};

// A font's pixel size and horizontal scale for a cell of h by w dots.
struct FonteDesenho {
    QFont fonte;
    double escalaX = 1;
    double ascendente = 0;
    double larguraTexto = 0;  // of the text, after the scale
};

FonteDesenho fonteDe(const Fonte& f, const QString& texto)
{
    FonteDesenho d;
    // Font 0 is the printer's bold condensed scalable font; the bitmap fonts
    // are drawn with the same face at their cell size.
    d.fonte = QFont(QStringLiteral("DejaVu Sans Condensed"));
    d.fonte.setStyleHint(QFont::SansSerif);
    d.fonte.setBold(f.nome == '0');
    d.fonte.setStyleStrategy(QFont::NoAntialias);
    const int altura = std::max(f.altura, 1);
    // The face's line height per pixel of size, measured once for each weight.
    static double alturaPorPixel[2] = {0, 0};
    // If the face is 117 high at 100 pixels, porPixel is 1.17 and a cell of 30 dots asks for 30 /
    // 1.17 = 25.6, rounded to 26 pixels. The trial size of 100 is replaced below.
    double& porPixel = alturaPorPixel[d.fonte.bold() ? 1 : 0];
    if (porPixel <= 0) {
        d.fonte.setPixelSize(100);
        porPixel = std::max(QFontMetricsF(d.fonte).height(), 1.0) / 100.0;
    }
    const double px = std::max(1.0, altura / porPixel);
    d.fonte.setPixelSize(std::max(1, int(px + 0.5)));
    const QFontMetricsF m(d.fonte);
    d.ascendente = m.ascent();
    // The printer's characters are about half as wide as tall for w = h.
    const double larguraNatural = m.averageCharWidth();
    // For a width of 30 the target is 16.5 dots per average character; a face that averages 13 is
    // stretched by about 1.27. The 0.05 to 20 range bounds extreme cells.
    const double alvo = std::max(f.largura, 1) * 0.55;
    d.escalaX = larguraNatural > 0 ? std::clamp(alvo / larguraNatural, 0.05, 20.0) : 1.0;
    d.larguraTexto = m.horizontalAdvance(texto) * d.escalaX;
    return d;
}

// Places a field of `largura` by `altura` dots (as read, before turning) at
// the origin, turned by the orientation: the painter's transform and the
// dots it covers.
QRect areaGirada(int x, int y, int largura, int altura, char orientacao)
{
    // A quarter turn swaps the sides: a field of 200 by 30 covers 30 by 200.
    if (orientacao == 'R' || orientacao == 'B')
        return QRect(x, y, altura, largura);
    return QRect(x, y, largura, altura);
}

// Moves the painter so that drawing from (0, 0) to (largura, altura) lands on areaGirada's
// rectangle. For 'R' with 200 by 30 at (10, 10), the origin goes to (40, 10) and the far corner to
// (10, 210), which spans x 10 to 40 and y 10 to 210. The two functions must keep agreeing, or the
// list of cut fields would not match the picture.
void gira(QPainter& p, int x, int y, int largura, int altura, char orientacao)
{
    switch (orientacao) {
    case 'R':
        p.translate(x + altura, y);
        p.rotate(90);
        break;
    case 'I':
        p.translate(x + largura, y + altura);
        p.rotate(180);
        break;
    case 'B':
        p.translate(x, y + largura);
        p.rotate(270);
        break;
    default:
        p.translate(x, y);
    }
}

// The state of one label while its commands are read.
class Etiqueta {
public:
    // graficos is held by reference: the renderer's map must outlive the label, and a ~DG read
    // midway is visible to the commands after it.
    Etiqueta(int dpi, int maximoPontos, std::map<QString, QImage>& graficos)
        : dpi_(dpi), maximoPontos_(maximoPontos), graficos_(graficos)
    {
        larguraBarra_ = 2;
        alturaBarra_ = 10;
    }

    void Comando(const ComandoZpl& c);
    EtiquetaDesenhada Termina();
    void Lista(const QString& texto)
    {
        if (!listados_.contains(texto)) {
            listados_.insert(texto);
            resultado_.naoDesenhados.append(texto);
        }
    }

private:
    void fimDoCampo();
    void desenhaTexto(const QString& texto);
    void desenhaBarras(const QByteArray& dados);
    void desenhaGrafico(const QImage& imagem, int mx, int my, const QString& descricao);
    void adiciona(QRect area, const QString& descricao, std::function<void(QPainter&)> desenha);
    // Values below 0 become 0, so an origin cannot lie left of or above the label.
    int pontos(int v) const { return std::clamp(v, 0, maximoPontos_); }
    QString textoDoCampo() const;

    int dpi_;
    int maximoPontos_;
    std::map<QString, QImage>& graficos_;
    EtiquetaDesenhada resultado_;
    QSet<QString> listados_;
    std::vector<Operacao> operacoes_;
    // Label settings.
    int homeX_ = 0, homeY_ = 0;
    // -1 while ^PW or ^LL has not set them; Termina then works out a size.
    int largura_ = -1, comprimento_ = -1;
    bool utf8_ = false;
    char orientacaoPadrao_ = 'N';
    Fonte fontePadrao_;
    // From ^BY; unlike the field state below, it lasts until the next ^BY.
    int larguraBarra_;
    int alturaBarra_;
    // The field being built (from its origin to ^FS).
    int x_ = 0, y_ = 0;
    bool baseline_ = false;    // ^FT: y is the baseline (text) or the bottom (barcodes)
    std::optional<Fonte> fonte_;
    // 0 means the field gave none, which is why it does not start as 'N'.
    char orientacao_ = 0;
    std::optional<Barras> barras_;
    std::optional<char> indicador_;
    // Empty when no ^FD or ^FV came: such a field draws nothing at ^FS.
    std::optional<QByteArray> dados_;
    QByteArray origem_;        // the field's origin as written, for the lists
};

void Etiqueta::adiciona(QRect area, const QString& descricao, std::function<void(QPainter&)> desenha)
{
    if (int(operacoes_.size()) >= kMaximoOperacoes) {
        Lista(tr("%1 (campos demais nesta etiqueta)").arg(descricao.left(40)));
        return;
    }
    // The order of the queue is the painting order, so a later white box covers an earlier field.
    operacoes_.push_back(Operacao{area, descricao, std::move(desenha)});
}

QString Etiqueta::textoDoCampo() const
{
    return QString::fromLatin1(origem_);
}

void Etiqueta::Comando(const ComandoZpl& c)
{
    // Settings are only stored, shapes and graphics queue a step at once, and text and barcodes
    // wait for ^FS. A command no branch knows goes to the list.
    const QList<QByteArray> p = c.Parametros();
    const QByteArray& n = c.nome;
    if (c.prefixo == '~') {
        if (n == "DG" || n == "CT" || n == "CC")
            return;  // stored by the renderer, or a prefix change the cutting applied
        Lista(QString::fromLatin1(c.Texto()));
        return;
    }
    if (n == "XA" || n == "FX" || n == "CC")
        return;
    if (n == "LH") {
        homeX_ = pontos(numero(p, 0, homeX_));
        homeY_ = pontos(numero(p, 1, homeY_));
    } else if (n == "PW") {
        largura_ = std::clamp(numero(p, 0, largura_), 2, maximoPontos_);
    } else if (n == "LL") {
        comprimento_ = std::clamp(numero(p, 0, comprimento_), 1, maximoPontos_);
    } else if (n == "CI") {
        const int ci = numero(p, 0, 0);
        // Code 28 selects UTF-8; other codes read as Latin-1, with a note in the list when outside
        // 0 to 28.
        utf8_ = ci == 28;
        if (ci < 0 || ci > 28)
            Lista(tr("%1 (lido como Latin-1)").arg(QString::fromLatin1(c.Texto())));
    } else if (n == "FW") {
        orientacaoPadrao_ = orientacaoValida(letra(p, 0, orientacaoPadrao_), orientacaoPadrao_);
    } else if (n == "CF") {
        const char nome = c.dados.isEmpty() ? fontePadrao_.nome : char(QChar::fromLatin1(c.dados[0]).toUpper().toLatin1());
        const int altura = numero(p, 1, fontePadrao_.altura);
        // "^CF0,40" gives no width and takes 40 by 40; without a height either, the current width
        // stays.
        const int largura = numero(p, 2, p.size() > 1 ? altura : fontePadrao_.largura);
        fontePadrao_ = Fonte{nome, std::clamp(altura, 1, maximoPontos_), std::clamp(largura, 1, maximoPontos_)};
    } else if (n.size() == 2 && n[0] == 'A' && n != "A@") {
        const int altura = numero(p, 1, fontePadrao_.altura);
        // Font 0 defaults to a square cell, while the others keep the default font's proportions:
        // with a 9 by 5 default, a height of 18 gives 5 * 18 / 9 = 10.
        const int largura = numero(p, 2, n[1] == '0' ? altura : fontePadrao_.largura * altura / std::max(fontePadrao_.altura, 1));
        fonte_ = Fonte{n[1], std::clamp(altura, 1, maximoPontos_), std::clamp(largura, 1, maximoPontos_)};
        orientacao_ = orientacaoValida(letra(p, 0, orientacaoPadrao_), orientacaoPadrao_);
    } else if (n == "FO" || n == "FT") {
        // The home position is added before the limit is applied: ^LH20,10 and ^FO100,50 put the
        // field at (120, 60).
        x_ = pontos(homeX_ + numero(p, 0, 0));
        y_ = pontos(homeY_ + numero(p, 1, 0));
        baseline_ = n == "FT";
        origem_ = c.Texto(24);
    } else if (n == "FH") {
        indicador_ = c.dados.isEmpty() ? '_' : c.dados[0];
    } else if (n == "FD" || n == "FV") {
        // Kept undrawn, since ^FH, a font or a barcode command may still follow before ^FS.
        dados_ = c.dados;
    } else if (n == "BY") {
        larguraBarra_ = std::clamp(numero(p, 0, larguraBarra_), 1, 10);
        alturaBarra_ = std::clamp(numero(p, 2, alturaBarra_), 1, maximoPontos_);
    } else if (n == "BC" || n == "B3" || n == "B2" || n == "BE" || n == "BU" || n == "BQ") {
        Barras b;
        b.comando = n;
        b.orientacao = orientacaoValida(letra(p, 0, orientacaoPadrao_), orientacaoPadrao_);
        b.altura = alturaBarra_;
        auto sim = [&](int i, bool padrao) { return letra(p, i, padrao ? 'Y' : 'N') == 'Y'; };
        if (n == "BC") {
            b.altura = numero(p, 1, alturaBarra_);
            b.legendaAbaixo = sim(2, true);
            b.legendaAcima = sim(3, false);
            const char modo = letra(p, 5, 'N');
            b.simbologia = modo == 'N' ? SimbologiaZpl::Code128B : SimbologiaZpl::Code128;
            if (modo == 'D' || modo == 'U')
                Lista(tr("%1 (modo desenhado como automático)").arg(QString::fromLatin1(c.Texto())));
        } else if (n == "B3") {
            b.simbologia = sim(1, false) ? SimbologiaZpl::Code39Digito : SimbologiaZpl::Code39;
            b.altura = numero(p, 2, alturaBarra_);
            b.legendaAbaixo = sim(3, true);
            b.legendaAcima = sim(4, false);
        } else if (n == "B2") {
            b.simbologia = SimbologiaZpl::Intercalado25;
            b.altura = numero(p, 1, alturaBarra_);
            b.legendaAbaixo = sim(2, true);
            b.legendaAcima = sim(3, false);
        } else if (n == "BE" || n == "BU") {
            b.simbologia = n == "BE" ? SimbologiaZpl::Ean13 : SimbologiaZpl::UpcA;
            b.altura = numero(p, 1, alturaBarra_);
            b.legendaAbaixo = sim(2, true);
            b.legendaAcima = sim(3, false);
        } else {
            b.simbologia = SimbologiaZpl::QrCode;
            b.orientacao = 'N';
            // The default module size grows with the resolution: 2 at 203 dpi, 3 at 300 and 6 at
            // 600.
            const int padrao = dpi_ >= 600 ? 6 : dpi_ >= 300 ? 3 : 2;
            b.ampliacao = std::clamp(numero(p, 2, padrao), 1, 10);
            b.legendaAbaixo = false;
        }
        b.altura = std::clamp(b.altura, 1, maximoPontos_);
        barras_ = b;
        if (!orientacao_)
            orientacao_ = b.orientacao;
    } else if (n == "GB" || n == "GC" || n == "GD" || n == "GE") {
        // ^GC has a single size, so its thickness and colour come one parameter earlier than in
        // the other shapes.
        const char cor = letra(p, n == "GC" ? 2 : 3, 'B');
        const QColor tinta = cor == 'W' ? Qt::white : Qt::black;
        // Copies for the steps below: x_ and y_ may hold another field's origin by the time they
        // run.
        const int x = x_, y = y_;
        const QString descricao = QString::fromLatin1(c.Texto());
        if (n == "GB") {
            const int espessura = std::clamp(numero(p, 2, 1), 1, maximoPontos_);
            // Neither side may be thinner than the line, so ^GB200,0,3 becomes a horizontal line
            // of 200 by 3.
            const int w = std::clamp(numero(p, 0, espessura), espessura, maximoPontos_);
            const int h = std::clamp(numero(p, 1, espessura), espessura, maximoPontos_);
            const int arredonda = std::clamp(numero(p, 4, 0), 0, 8);
            adiciona(QRect(x, y, w, h), descricao, [=](QPainter& pt) {
                if (arredonda > 0) {
                    // Eight rounds by the full half of the shorter side: 100 by 40 gets a radius
                    // of 20 with 8 and 10 with 4.
                    const double raio = arredonda / 8.0 * std::min(w, h) / 2.0;
                    QPainterPath caminho;
                    // With the odd-even rule the inner shape cuts a hole in the outer one; when
                    // the line fills the box there is no inner shape.
                    caminho.setFillRule(Qt::OddEvenFill);
                    caminho.addRoundedRect(QRectF(x, y, w, h), raio, raio);
                    if (espessura * 2 < std::min(w, h))
                        caminho.addRoundedRect(QRectF(x + espessura, y + espessura, w - 2 * espessura, h - 2 * espessura),
                                               std::max(0.0, raio - espessura), std::max(0.0, raio - espessura));
                    pt.fillPath(caminho, tinta);
                    return;
                }
                if (espessura * 2 >= std::min(w, h)) {
                    pt.fillRect(QRect(x, y, w, h), tinta);
                    return;
                }
                pt.fillRect(QRect(x, y, w, espessura), tinta);
                pt.fillRect(QRect(x, y + h - espessura, w, espessura), tinta);
                pt.fillRect(QRect(x, y, espessura, h), tinta);
                pt.fillRect(QRect(x + w - espessura, y, espessura, h), tinta);
            });
        } else if (n == "GC" || n == "GE") {
            const bool circulo = n == "GC";
            const int w = std::clamp(numero(p, 0, 3), 3, maximoPontos_);
            const int h = circulo ? w : std::clamp(numero(p, 1, 3), 3, maximoPontos_);
            const int espessura = std::clamp(numero(p, circulo ? 1 : 2, 1), 1, maximoPontos_);
            adiciona(QRect(x, y, w, h), descricao, [=](QPainter& pt) {
                QPainterPath caminho;
                caminho.setFillRule(Qt::OddEvenFill);
                caminho.addEllipse(QRectF(x, y, w, h));
                if (espessura * 2 < std::min(w, h))
                    caminho.addEllipse(QRectF(x + espessura, y + espessura, w - 2 * espessura, h - 2 * espessura));
                pt.fillPath(caminho, tinta);
            });
        } else {
            const int espessura = std::clamp(numero(p, 2, 1), 1, maximoPontos_);
            const int w = std::clamp(numero(p, 0, espessura), 1, maximoPontos_);
            const int h = std::clamp(numero(p, 1, espessura), 1, maximoPontos_);
            const bool direita = letra(p, 4, 'R') != 'L';
            // The thickness is measured along x, so a diagonal 100 wide with a line of 5 covers
            // 105 dots.
            adiciona(QRect(x, y, w + espessura, h), descricao, [=](QPainter& pt) {
                QPolygonF poligono;
                if (direita)  // "/": from the bottom left to the top right
                    poligono << QPointF(x, y + h) << QPointF(x + espessura, y + h) << QPointF(x + w + espessura, y)
                             << QPointF(x + w, y);
                else
                    poligono << QPointF(x, y) << QPointF(x + espessura, y) << QPointF(x + w + espessura, y + h)
                             << QPointF(x + w, y + h);
                QPainterPath caminho;
                caminho.addPolygon(poligono);
                pt.fillPath(caminho, tinta);
            });
        }
    } else if (n == "XG" || n == "IM") {
        const QString nome = NomeGraficoZpl(p.value(0));
        const auto g = graficos_.find(nome);
        if (g == graficos_.end()) {
            Lista(tr("%1 (gráfico não armazenado na impressora)").arg(QString::fromLatin1(c.Texto())));
        } else {
            const int mx = n == "XG" ? std::clamp(numero(p, 1, 1), 1, 10) : 1;
            const int my = n == "XG" ? std::clamp(numero(p, 2, 1), 1, 10) : 1;
            desenhaGrafico(g->second, mx, my, QString::fromLatin1(c.Texto()));
        }
    } else if (n == "GF") {
        const char formato = letra(p, 0, 'A');
        const qint64 total = numero(p, 2, 0);
        const qint64 porLinha = numero(p, 3, 0);
        qsizetype inicio = 0;
        // The graphic data starts after the fourth comma and may hold commas itself, so it is cut
        // from the raw bytes: in "A,100,100,10,FF" it begins at index 13.
        for (int virgulas = 0; inicio < c.dados.size() && virgulas < 4; ++inicio)
            if (c.dados[inicio] == ',')
                ++virgulas;
        // Formats other than 'A' are not decoded; they end in the list, as does data the decoder
        // refuses.
        const auto g = formato == 'A' ? DecodificaGraficoZpl(c.dados.mid(inicio), total, porLinha, kLimiteBytesGrafico)
                                      : std::nullopt;
        if (!g)
            Lista(QString::fromLatin1(c.Texto()));
        else
            desenhaGrafico(g->imagem, 1, 1, QString::fromLatin1(c.Texto()));
    } else if (n == "PQ") {
        // Recorded for the caller; the label is drawn once whatever the quantity.
        resultado_.quantidade = std::clamp(numero(p, 0, 1), 1, 99999999);
    } else if (n == "FS") {
        fimDoCampo();
    } else if (n == "LS" && numero(p, 0, 0) == 0) {
        // No shift: nothing to draw differently.
    } else {
        Lista(QString::fromLatin1(c.Texto()));
    }
}

void Etiqueta::desenhaGrafico(const QImage& imagem, int mx, int my, const QString& descricao)
{
    const int x = x_, y = y_;
    // Computed in 64 bits and capped at 2^24, so a magnified graphic cannot overflow the int
    // sides.
    const QRect area(x, y, int(std::min<qint64>(qint64(imagem.width()) * mx, 1 << 24)),
                     int(std::min<qint64>(qint64(imagem.height()) * my, 1 << 24)));
    // Only the part that can fall on a label is kept.
    const QImage parte = imagem.copy(0, 0, std::min(imagem.width(), (maximoPontos_ + mx - 1) / mx),
                                     std::min(imagem.height(), (maximoPontos_ + my - 1) / my));
    adiciona(area, descricao, [=](QPainter& pt) {
        // Only the black dots print: white ones leave what is under them.
        QImage mascara = parte.convertToFormat(QImage::Format_ARGB32);
        for (int linha = 0; linha < mascara.height(); ++linha) {
            auto* px = reinterpret_cast<QRgb*>(mascara.scanLine(linha));
            for (int k = 0; k < mascara.width(); ++k)
                px[k] = qGray(px[k]) < 128 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 0);
        }
        // Drawing to a larger rectangle repeats each dot mx by my times, without smoothing since
        // Termina does not ask for it.
        pt.drawImage(QRect(x, y, mascara.width() * mx, mascara.height() * my), mascara);
    });
}

void Etiqueta::fimDoCampo()
{
    if (dados_) {
        // Escapes are undone on bytes, before the character set applies: under ^CI28 the two bytes
        // of one character may be written as two escapes and must be joined first.
        const QByteArray bytes = indicador_ ? DadosSemEscapes(*dados_, *indicador_) : *dados_;
        if (barras_)
            desenhaBarras(bytes);
        else
            desenhaTexto(utf8_ ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes));
    }
    // Only the field's own choices end here; the ^BY, ^CF, ^FW and ^LH values carry on to the next
    // field, and so does the origin.
    fonte_.reset();
    orientacao_ = 0;
    barras_.reset();
    indicador_.reset();
    dados_.reset();
    baseline_ = false;
}

void Etiqueta::desenhaTexto(const QString& texto)
{
    const Fonte f = fonte_.value_or(fontePadrao_);
    const char orientacao = orientacao_ ? orientacao_ : orientacaoPadrao_;
    const FonteDesenho d = fonteDe(f, texto);
    const int largura = std::min(int(d.larguraTexto + 0.5), 100000);
    const int altura = f.altura;
    const int x = x_;
    // ^FT places the baseline: the field's top is the ascent above it.
    const int y = baseline_ && orientacao == 'N' ? y_ - int(d.ascendente * 1.0 + 0.5) : y_;
    const QRect area = areaGirada(x, y, largura, altura, orientacao);
    const QString descricao = QStringLiteral("%1 %2").arg(textoDoCampo(), texto.left(30));
    adiciona(area, descricao, [=](QPainter& pt) {
        pt.save();
        gira(pt, x, y, largura, altura, orientacao);
        // Scaling after the turn stretches the text along its reading direction, whatever the
        // orientation.
        pt.scale(d.escalaX, 1.0);
        pt.setFont(d.fonte);
        pt.setPen(Qt::black);
        pt.drawText(QPointF(0, d.ascendente), texto);
        pt.restore();
    });
}

void Etiqueta::desenhaBarras(const QByteArray& dadosCampo)
{
    const Barras b = *barras_;
    QByteArray dados = dadosCampo;
    QString erro;
    SimbologiaZpl simbologia = b.simbologia;
    if (b.comando == "BC") {
        // Invocation codes: a start in subset C (or A/B) leaves the choice
        // to the encoder; >< and >0 stand for < and >.
        if (dados.startsWith(">;") || dados.startsWith(">:") || dados.startsWith(">9")) {
            dados = dados.mid(2);
            simbologia = SimbologiaZpl::Code128;
        }
        // The order matters: ">0<" must become "><". Replacing ">0" first would create a "><" that
        // the other step then shortens to "<".
        dados.replace("><", "<").replace(">0", ">");
        if (dados.contains('>'))
            Lista(tr("%1 (códigos de invocação não desenhados)").arg(textoDoCampo()));
    } else if (b.comando == "BQ") {
        // "QA,data": error correction and input mode before the comma.
        const qsizetype virgula = dados.indexOf(',');
        // A comma further in belongs to the data: "QA,ABC" gives "ABC", while a first comma past
        // index 3 is left alone.
        if (virgula >= 0 && virgula <= 3)
            dados = dados.mid(virgula + 1);
    }
    const std::optional<SimboloZpl> simbolo = CodificaSimboloZpl(simbologia, dados, &erro);
    if (!simbolo) {
        Lista(tr("%1 ^%2 (código de barras não codificado: %3)")
                  .arg(textoDoCampo(), QString::fromLatin1(b.comando), erro.left(60)));
        return;
    }
    const int modulo = b.comando == "BQ" ? b.ampliacao : larguraBarra_;
    const int largura = std::min(simbolo->largura * modulo, maximoPontos_ * 2);
    const bool bidimensional = simbolo->linhas > 1 || b.comando == "BQ";
    // Rows decide the height of a two-dimensional code: 21 rows of 3 dots make 63, and the height
    // asked for is not used.
    const int alturaBarras = bidimensional ? simbolo->linhas * modulo : b.altura;
    // The caption grows with the bars: a module of 2 gives 2 * 9 + 6 = 24 dots, kept between 12
    // and 80.
    const Fonte fonteLegenda{'0', std::clamp(modulo * 9 + 6, 12, 80), std::clamp(modulo * 9 + 6, 12, 80)};
    const bool abaixo = b.legendaAbaixo && !bidimensional && !simbolo->legenda.isEmpty();
    const bool acima = b.legendaAcima && !bidimensional && !simbolo->legenda.isEmpty();
    const int alturaLegenda = fonteLegenda.altura + 2;
    // With bars of 100 and one caption of 24 + 2, the field is 126 high.
    const int alturaTotal = alturaBarras + (abaixo ? alturaLegenda : 0) + (acima ? alturaLegenda : 0);
    const char orientacao = orientacao_ ? orientacao_ : b.orientacao;
    const int x = x_;
    // ^FT places a barcode's bottom (of its bars).
    const int y = baseline_ && orientacao == 'N' ? y_ - alturaBarras : y_;
    const QRect area = areaGirada(x, y, largura, alturaTotal, orientacao);
    const QString descricao = QStringLiteral("%1 %2").arg(textoDoCampo(), QString::fromLatin1(dados.left(30)));
    const SimboloZpl s = *simbolo;
    adiciona(area, descricao, [=](QPainter& pt) {
        pt.save();
        gira(pt, x, y, largura, alturaTotal, orientacao);
        const int topo = acima ? alturaLegenda : 0;
        if (bidimensional) {
            for (int linha = 0; linha < s.linhas; ++linha)
                for (int col = 0; col < s.largura; ++col)
                    if (s.Modulo(linha, col))
                        pt.fillRect(QRect(col * modulo, topo + linha * modulo, modulo, modulo), Qt::black);
        } else {
            // Runs of bar modules as one rectangle each.
            for (int col = 0; col < s.largura;) {
                if (!s.Modulo(0, col)) {
                    ++col;
                    continue;
                }
                int fim = col;
                while (fim < s.largura && s.Modulo(0, fim))
                    ++fim;
                pt.fillRect(QRect(col * modulo, topo, (fim - col) * modulo, alturaBarras), Qt::black);
                col = fim;
            }
        }
        if (abaixo || acima) {
            const FonteDesenho d = fonteDe(fonteLegenda, s.legenda);
            // Centred on the bars; a caption wider than them starts at their left edge.
            const double xTexto = std::max(0.0, (largura - d.larguraTexto) / 2.0);
            const double yTexto = abaixo ? alturaBarras + topo + 2 : 0;
            pt.translate(xTexto, yTexto);
            pt.scale(d.escalaX, 1.0);
            pt.setFont(d.fonte);
            pt.setPen(Qt::black);
            pt.drawText(QPointF(0, d.ascendente), s.legenda);
        }
        pt.restore();
    });
}

EtiquetaDesenhada Etiqueta::Termina()
{
    // A field left open by the stream's end is drawn as the printer would at ^XZ.
    fimDoCampo();
    // Four inches when ^PW is absent: 812 dots at 203 dpi, or the limit if that is smaller.
    const int padraoLargura = std::min(maximoPontos_, dpi_ * 4);
    int largura = largura_;
    int comprimento = comprimento_;
    // Taken before the fallbacks below, so it tells whether the stream gave both sizes.
    resultado_.tamanhoDado = largura > 0 && comprimento > 0;
    QRect conteudo;
    for (const Operacao& o : operacoes_)
        conteudo |= o.area;
    if (largura <= 0)
        largura = padraoLargura;
    // An eighth of an inch below the lowest field, and at least one inch: at 203 dpi a last row of
    // 399 gives 400 + 25 = 425. An empty label gets 203.
    if (comprimento <= 0)
        comprimento = std::clamp(conteudo.bottom() + 1 + dpi_ / 8, dpi_, maximoPontos_);
    resultado_.imagem = QImage(largura, comprimento, QImage::Format_RGB32);
    resultado_.imagem.fill(Qt::white);
    const QRect etiqueta(0, 0, largura, comprimento);
    QPainter pt(&resultado_.imagem);
    // Without antialiasing each dot is either inked or blank, as on the printer, which has no
    // greys.
    pt.setRenderHint(QPainter::Antialiasing, false);
    pt.setRenderHint(QPainter::TextAntialiasing, false);
    pt.setClipRect(etiqueta);
    for (const Operacao& o : operacoes_) {
        // A field partly outside is both listed and drawn up to the edge; one wholly outside is
        // listed alone.
        if (!etiqueta.contains(o.area))
            resultado_.foraDaEtiqueta.append(o.descricao);
        if (o.area.intersects(etiqueta))
            o.desenha(pt);
    }
    // The painter must finish before the image it paints on is moved out. The move empties
    // resultado_, so Termina is to be called once per label.
    pt.end();
    return std::move(resultado_);
}

} // namespace

// Only 300 and 600 are taken as given; other values mean 203, so the default sizes rest on one of
// three densities.
RenderizadorZpl::RenderizadorZpl(int dpi) : dpi_(dpi == 300 || dpi == 600 ? dpi : 203) {}

int RenderizadorZpl::DpiDaResolucao(const QString& resolucao)
{
    const QString r = resolucao.trimmed();
    if (r == QLatin1String("2"))
        return 300;
    if (r == QLatin1String("3"))
        return 600;
    return 203;
}

void RenderizadorZpl::DefineLimites(int maximoPontos, int maximoEtiquetas)
{
    maximoPontos_ = std::max(maximoPontos, 16);
    maximoEtiquetas_ = std::max(maximoEtiquetas, 1);
}

void RenderizadorZpl::ArmazenaGraficos(const QByteArray& fluxo)
{
    // Stores the graphics of a stream without drawing it, so labels drawn later can recall them.
    for (const ComandoZpl& c : CortaComandosZpl(fluxo))
        if (c.prefixo == '~' && c.nome == "DG")
            armazena(c);
}

void RenderizadorZpl::armazena(const ComandoZpl& c)
{
    // d:o.x,t,w,data
    const QList<QByteArray> p = c.Parametros();
    if (p.size() < 4)
        return;
    bool okTotal = false, okLinha = false;
    const qint64 total = p[1].trimmed().toLongLong(&okTotal);
    const qint64 porLinha = p[2].trimmed().toLongLong(&okLinha);
    if (!okTotal || !okLinha)
        return;
    // The three header fields and their commas: "R:LOGO.GRF,100,10," is 10 + 3 + 2 + 3 = 18 bytes.
    // Cutting there keeps commas inside the data.
    const qsizetype inicio = p[0].size() + p[1].size() + p[2].size() + 3;
    const QString nome = NomeGraficoZpl(p[0]);
    // The printer's memory holds so many; more are not stored.
    if (graficos_.size() >= 256 && !graficos_.count(nome))
        return;
    // A graphic of the same name is replaced; data that cannot be decoded leaves the earlier one
    // in place.
    if (const auto g = DecodificaGraficoZpl(c.dados.mid(inicio), total, porLinha, kLimiteBytesGrafico))
        graficos_[nome] = g->imagem;
}

DesenhoZpl RenderizadorZpl::Desenha(const QByteArray& fluxo)
{
    DesenhoZpl desenho;
    QSet<QString> listadosFora;
    auto listaFora = [&](const QString& texto) {
        if (!listadosFora.contains(texto)) {
            listadosFora.insert(texto);
            desenho.naoDesenhados.append(texto);
        }
    };
    // Empty while the stream is outside a label; that decides which list a command goes to.
    std::optional<Etiqueta> atual;
    int descartadas = 0;
    for (const ComandoZpl& c : CortaComandosZpl(fluxo)) {
        if (c.prefixo == '~' && c.nome == "DG") {
            armazena(c);
            continue;
        }
        if (c.prefixo == '^' && c.nome == "XA") {
            // A second ^XA inside an open label is ignored. Past the limit no label is opened, and
            // the count is reported at the end.
            if (!atual) {
                if (desenho.etiquetas.size() + descartadas < maximoEtiquetas_)
                    atual.emplace(dpi_, maximoPontos_, graficos_);
                else
                    ++descartadas;
            }
            continue;
        }
        if (c.prefixo == '^' && c.nome == "XZ") {
            if (atual) {
                desenho.etiquetas.append(atual->Termina());
                atual.reset();
            }
            continue;
        }
        if (atual) {
            if (!c.prefixo)
                atual->Lista(tr("Texto solto: %1").arg(QString::fromLatin1(c.Texto())));
            else
                atual->Comando(c);
        } else if (!c.prefixo) {
            listaFora(tr("Texto fora de uma etiqueta: %1").arg(QString::fromLatin1(c.Texto())));
        } else if (!(c.prefixo == '~' && (c.nome == "CT" || c.nome == "CC")) && c.nome != "CC") {
            listaFora(tr("Fora de uma etiqueta: %1").arg(QString::fromLatin1(c.Texto())));
        }
    }
    // The unfinished label is still drawn, with a note that it would not print.
    if (atual) {
        atual->Lista(tr("Etiqueta sem ^XZ: a impressora não a imprime"));
        desenho.etiquetas.append(atual->Termina());
    }
    if (descartadas > 0)
        listaFora(tr("%1 etiqueta(s) além das %2 desenhadas").arg(descartadas).arg(maximoEtiquetas_));
    return desenho;
}

} // namespace quelt::labels
