#include "painted_text.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace stampwright {

namespace {

// Draws nothing; keeps each text item. All features, so that the painter
// never turns text into paths for it.
class TTextEngine : public QPaintEngine {
public:
    TTextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        texts.push_back({state->transform().map(p), item.text(), item.font()});
    }
    Type type() const override { return User; }

    QVector<TPaintedText> texts;
};

// A device of the widget's size and resolution, so that fonts come out in
// the sizes the widget measured them in.
class TTextDevice : public QPaintDevice {
public:
    explicit TTextDevice(const QWidget& widget) : widget_(widget) {}
    QPaintEngine* paintEngine() const override { return &engine; }

    mutable TTextEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return widget_.width();
        case PdmHeight: return widget_.height();
        case PdmWidthMM: return widget_.widthMM();
        case PdmHeightMM: return widget_.heightMM();
        case PdmDpiX: return widget_.logicalDpiX();
        case PdmDpiY: return widget_.logicalDpiY();
        case PdmPhysicalDpiX: return widget_.physicalDpiX();
        case PdmPhysicalDpiY: return widget_.physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        }
        return 0;
    }

private:
    const QWidget& widget_;
};

}  // namespace

QVector<TPaintedText> PaintedTexts(QWidget& widget) {
    TTextDevice device(widget);
    {
        QPainter painter(&device);
        widget.render(&painter, {}, {}, QWidget::DrawChildren);
    }
    return device.engine.texts;
}

}  // namespace stampwright
