// The scene panel on a QGroupBox, filling its own background with the window colour instead of
// letting the styled window background show through.
#include "Panel.h"

#include "QtNative.h"
#include "QtWidgetNative.h"

#include <QGroupBox>

std::unique_ptr<NativeControl> backend::createPanel(Panel& panel)
{
    auto* box = new QGroupBox(toQString(panel.caption()), QtWidgetNative::parentWidget(panel));
    box->setFont(toQFont(panel.font()));
    box->setFocusPolicy(Qt::NoFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    box->setPalette(pal);
    box->setAutoFillBackground(true);
    return std::make_unique<QtWidgetNative>(panel, box);
}
