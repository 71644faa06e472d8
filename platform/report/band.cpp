/*
 * Builds the elements a band prints and keeps them in the order they were added. Each adder fills
 * in what its kind needs, stores the element and returns a reference to the stored one, so the
 * caller can go on to set its name or visibility.
 */
#include "platform/report/band.h"

namespace quelt::report {

Element& Band::add(Element element)
{
    // Appending to a deque leaves references to earlier elements valid, which a vector would not.
    elements_.push_back(std::move(element));
    return elements_.back();
}

Element& Band::addText(const QRectF& rectMm, const QString& text, const TextStyle& style)
{
    Element e;
    e.kind = Element::Kind::Text;
    e.rectMm = rectMm;
    e.text = text;
    e.style = style;
    return add(std::move(e));
}

Element& Band::addField(const QRectF& rectMm, std::function<QString()> value, const TextStyle& style)
{
    Element& e = addText(rectMm, {}, style);
    e.value = std::move(value);
    return e;
}

Element& Band::addMemo(const QRectF& rectMm, const TextStyle& style)
{
    Element& e = addText(rectMm, {}, style);
    e.kind = Element::Kind::Memo;
    // Replaces the alignment of the style passed in.
    e.style.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

Element& Band::addBox(const QRectF& rectMm, const QColor& fill, const QColor& pen)
{
    Element e;
    e.kind = Element::Kind::Box;
    e.rectMm = rectMm;
    e.fill = fill;
    e.pen = pen;
    return add(std::move(e));
}

Element& Band::addRule(double yMm, double x1Mm, double x2Mm, double penWidthMm)
{
    Element e;
    e.kind = Element::Kind::Line;
    e.rectMm = QRectF(QPointF(x1Mm, yMm), QPointF(x2Mm, yMm));
    e.penWidthMm = penWidthMm;
    return add(std::move(e));
}

Element& Band::addImage(const QRectF& rectMm, const QImage& image)
{
    Element e;
    e.kind = Element::Kind::Image;
    e.rectMm = rectMm;
    e.image = image;
    return add(std::move(e));
}

// With duplicate names the first one added wins; nullptr when none matches.
Element* Band::find(const QString& elementName)
{
    for (Element& e : elements_)
        if (e.name == elementName)
            return &e;
    return nullptr;
}

} // namespace quelt::report
