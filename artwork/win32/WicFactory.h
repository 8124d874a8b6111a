// The one imaging factory of the Windows Imaging Component, made on first use on the
// user-interface thread, where the pictures are decoded when the window is created.
#pragma once

#include "Geometry.h"

struct IWICImagingFactory;

// Nothing, with the reason, when COM or WIC is not available.
IWICImagingFactory* wicFactory(Text* error = nullptr);
