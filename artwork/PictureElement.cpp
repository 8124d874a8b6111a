// The picture element. An opaque picture paints every pixel of its rectangle, so Qt is told not
// to prepare a background under it; a transparent one lets the parent and the earlier siblings
// show through its transparent pixels. Elements are passive: mouse events pass through them to
// whatever lies below.
#include "PictureElement.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtDebug>

PictureElement::PictureElement(QWidget* parent, const QString& name, int left, int top,
                               PictureOptions options)
    : QWidget(parent)
    , m_transparent(options.transparent)
{
    QString error;
    const std::optional<StillPicture> picture = loadStillPicture(name, &error);
    if (!picture)
        qWarning("Picture %s cannot be shown: %s", qUtf8Printable(name), qUtf8Printable(error));
    setUp(name, picture.value_or(StillPicture{}), left, top, options.visible);
}

PictureElement::PictureElement(QWidget* parent, const QString& name, const StillPicture& picture, int left,
                               int top, PictureOptions options)
    : QWidget(parent)
    , m_transparent(options.transparent)
{
    setUp(name, picture, left, top, options.visible);
}

void PictureElement::setUp(const QString& name, const StillPicture& picture, int left, int top, bool visible)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture = picture.drawn(m_transparent);
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.hasAlphaChannel());
    setGeometry(left, top, m_picture.width(), m_picture.height());
    setVisible(visible);
}

void PictureElement::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Two sprites far apart make a region whose bounding box covers most of a background;
    // drawing only the region's own rectangles keeps each tick's repaint small.
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), m_picture, rect);
}
