// Each setting with the reason it is there.
#include "ProcessSettings.h"

#include <QByteArray>
#include <QtGlobal>

void applyProcessSettings()
{
    // The window and every picture in it are laid out in screen pixels at 96 pixels per inch,
    // and the pictures must not be resampled: one layout pixel is one screen pixel whatever
    // scale the desktop is set to.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    // The scenes repaint small rectangles up to a hundred times a second. Through X's shared
    // memory Qt waits for the server to finish each upload before it paints the next one, which
    // now and then holds a tick for milliseconds; through the socket it never waits, and costs
    // less for rectangles this small.
    qputenv("QT_XCB_NO_MITSHM", "1");
}
