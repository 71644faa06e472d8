#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <deque>
#include <functional>

#include "platform/report/report_document.h"

namespace quelt::report {

// A printable element of a band. Positions are millimetres from the band's
// top-left corner. Elements are owned by their band and keep their address,
// so event handlers may hold them and change them before the band prints.
class Element {
public:
    enum class Kind { Text, Memo, Box, Line, Image };

    Kind kind = Kind::Text;
    QString name;
    QRectF rectMm;
    bool visible = true;
    TextStyle style;

    // Text and memo: the fixed text, or, when set, the value function called
    // as the band prints (a data field, a total, a formatted number).
    QString text;
    std::function<QString()> value;

    // Boxes and lines.
    QColor fill = Qt::transparent;
    QColor pen = Qt::black;
    double penWidthMm = 0.2;

    QImage image;

    QString currentText() const { return value ? value() : text; }
};

// A band: a strip of the page with its elements and its events. A memo
// grows with its wrapped text and pushes down what lies below it.
class Band {
public:
    explicit Band(QString name = {}) : name_(std::move(name)) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const QString& name() const { return name_; }

    double heightMm = 0;
    bool visible = true;
    std::function<void()> beforePrint;
    std::function<void()> afterPrint;

    Element& addText(const QRectF& rectMm, const QString& text, const TextStyle& style = {});
    Element& addField(const QRectF& rectMm, std::function<QString()> value, const TextStyle& style = {});
    // Wrapped over as many lines as its text needs; the band stretches.
    Element& addMemo(const QRectF& rectMm, const TextStyle& style = {});
    Element& addBox(const QRectF& rectMm, const QColor& fill, const QColor& pen = Qt::transparent);
    // A horizontal rule across the band at `yMm`, from `x1Mm` to `x2Mm`.
    Element& addRule(double yMm, double x1Mm, double x2Mm, double penWidthMm = 0.2);
    Element& addImage(const QRectF& rectMm, const QImage& image = {});

    std::deque<Element>& elements() { return elements_; }
    const std::deque<Element>& elements() const { return elements_; }
    Element* find(const QString& elementName);

private:
    Element& add(Element element);

    QString name_;
    std::deque<Element> elements_;
};

} // namespace quelt::report
