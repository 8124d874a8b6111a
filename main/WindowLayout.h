// The window's layout numbers in one place, in pixels at 96 pixels per inch: the window and the
// screen it asks for, the four scene panels (all at one place, shown by their width alone), the
// row of buttons along the bottom, and the scene marker's places beside them.
#pragma once

#include "Geometry.h"

namespace WindowLayout {

// The client area the window is stored with; its creation replaces it by the outer size.
constexpr Size StoredClientSize{1584, 462};
// Frame and title bar included.
constexpr Size OuterSize{1600, 500};
// What the screen is switched to at start.
constexpr Size ScreenMode{1600, 900};

constexpr int PanelLeft = 8;
constexpr int PanelHeight = 400;
constexpr int ShownPanelWidth = 1578;
constexpr int HiddenPanelWidth = 0;

constexpr int ButtonTop = 407;
constexpr Rect ExitButton{1468, ButtonTop, 120, 25};
constexpr Rect OneDirectionButton{34, ButtonTop, 320, 25};
constexpr Rect OppositeDirectionsButton{404, ButtonTop, 320, 25};
constexpr Rect AngleButton{774, ButtonTop, 320, 25};

// The marker's Left beside each scene's button; while the stand is shown it waits off the
// window.
constexpr int MarkerOneDirection = 8;
constexpr int MarkerOppositeDirections = 378;
constexpr int MarkerAngle = 748;
constexpr int MarkerOffWindow = -200;

} // namespace WindowLayout
