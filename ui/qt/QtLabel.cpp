// The self-sizing label on QLabel, filling its rectangle with its parent's colour.
#include "Label.h"

#include "QtNative.h"
#include "QtWidgetNative.h"

#include <QLabel>

namespace {

// Builds a QLabel with the label's text, font and colour, the colour being either fixed RGB or
// looked up in the widget's own palette, and hands it to a LabelNative. From then on the preferred
// size is QLabel's size hint.
class LabelNative : public QtWidgetNative {
public:
    using QtWidgetNative::QtWidgetNative;
    Size preferredSize() const override
    {
        const QSize size = m_widget->sizeHint();
        return {size.width(), size.height()};
    }
};

QPalette::ColorRole roleOf(SystemColour colour)
{
    // WindowText leaves the switch for the return below, which also serves as the fallback.
    switch (colour) {
    case SystemColour::DarkShadow:
        return QPalette::Shadow;
    case SystemColour::WindowText:
        break;
    }
    return QPalette::WindowText;
}

} // namespace

std::unique_ptr<NativeControl> backend::createLabel(Label& label)
{
    auto* widget = new QLabel(toQString(label.text()), QtWidgetNative::parentWidget(label));
    widget->setFont(toQFont(label.font()));
    QPalette pal = widget->palette();
    QColor colour;
    if (const auto* fixed = std::get_if<Colour>(&label.colour()))
        colour = QColor(fixed->red, fixed->green, fixed->blue);
    else
        colour = pal.color(roleOf(std::get<SystemColour>(label.colour())));
    // Changing the text role alone keeps the inherited Window colour for the background fill.
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
    return std::make_unique<LabelNative>(label, widget);
}
