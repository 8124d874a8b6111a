// The display-mode implementation for the platform the application runs on.
#pragma once

#include "DisplayMode.h"

#include <memory>

// Decided from the Qt platform plugin in use (and, on X11, from what the server offers). Needs
// a QGuiApplication.
std::unique_ptr<DisplayMode> createDisplayMode();
