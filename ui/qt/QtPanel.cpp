// The scene panel on a QGroupBox that draws its own frame: a thin line around the panel whose top
// runs through the middle of the caption's height, with the caption set into it from 8 pixels
// after the frame's left end, as the panels were laid out. A style's own group box puts the
// caption above its frame and fills the frame with a tint of its own, so neither is asked of it.
// The panel fills its background with the window's colour.
#include "Panel.h"

#include "QtNative.h"
#include "QtWidgetNative.h"

#include <QGroupBox>
#include <QPainter>
#include <QRegion>

namespace {

// The caption begins this far from the frame's left end, with a small gap in the line on either
// side of it (the Windows build draws its frame the same way).
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;

class PanelBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int captionHeight = metrics.height();
        const QRect frame(0, captionHeight / 2, width(), height() - captionHeight / 2);
        const QRect caption(CaptionIndent, 0,
                            qMin(metrics.horizontalAdvance(title()), width() - 2 * CaptionIndent),
                            captionHeight);

        painter.save();
        if (!title().isEmpty() && caption.width() > 0)
            painter.setClipRegion(QRegion(rect())
                                  - QRegion(caption.adjusted(-CaptionGap, 0, CaptionGap, 0)));
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.restore();

        if (!title().isEmpty() && caption.width() > 0) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
        }
    }
};

} // namespace

std::unique_ptr<NativeControl> backend::createPanel(Panel& panel)
{
    auto* box = new PanelBox(toQString(panel.caption()), QtWidgetNative::parentWidget(panel));
    box->setFont(toQFont(panel.font()));
    box->setFocusPolicy(Qt::NoFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    box->setPalette(pal);
    box->setAutoFillBackground(true);
    return std::make_unique<QtWidgetNative>(panel, box);
}
