// The drawing-only control on a plain QWidget. An opaque picture paints every pixel of its
// rectangle, so Qt is told not to prepare a background under it; a transparent one lets the
// parent and the earlier siblings show through its transparent pixels. Mouse events pass
// through to whatever lies below.
#include "GraphicControl.h"

#include "QtNative.h"
#include "QtWidgetNative.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

class GraphicWidget : public QWidget {
public:
    GraphicWidget(GraphicControl& graphic, QWidget* parent)
        : QWidget(parent)
        , m_graphic(graphic)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QImage image = toQImage(m_graphic.bitmap());
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Two sprites far apart make a region whose bounding box covers most of a background;
        // drawing only the region's own rectangles keeps each tick's repaint small.
        for (const QRect& rect : event->region())
            painter.drawImage(rect.topLeft(), image, rect);
    }

private:
    GraphicControl& m_graphic;
};

class GraphicNative : public QtWidgetNative {
public:
    GraphicNative(GraphicControl& graphic, QWidget* widget)
        : QtWidgetNative(graphic, widget)
        , m_graphic(graphic)
    {
    }
    void boundsChanged() override
    {
        takeOpacity();
        QtWidgetNative::boundsChanged();
    }
    // A sprite's next frame has the same size, so no bounds change tells of it.
    void repaintNow() override
    {
        takeOpacity();
        QtWidgetNative::repaintNow();
    }

private:
    void takeOpacity()
    {
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent,
                               !m_graphic.bitmap().isNull() && !m_graphic.bitmap().hasAlpha());
    }

    GraphicControl& m_graphic;
};

} // namespace

std::unique_ptr<NativeControl> backend::createGraphic(GraphicControl& graphic)
{
    return std::make_unique<GraphicNative>(
        graphic, new GraphicWidget(graphic, QtWidgetNative::parentWidget(graphic)));
}

void backend::warn(const Text& message)
{
    qWarning("%s", message.c_str());
}
