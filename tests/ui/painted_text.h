#pragma once
// The texts a widget paints, as the painter was given them after the style
// had its say: a text the style shortened comes out with its ellipsis, which
// no measure of the widget's own text shows.
#include <QFont>
#include <QPointF>
#include <QString>
#include <QVector>

class QWidget;

namespace stampwright {

struct TPaintedText {
    QPointF at;  // the baseline's start, in the widget's coordinates
    QString text;
    QFont font;  // as the painter had it
};

QVector<TPaintedText> PaintedTexts(QWidget& widget);

}  // namespace stampwright
