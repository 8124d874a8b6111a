// Fonts asked for by family name at a character height in pixels, as the window was laid out.
// Where a family is missing the system's font matching picks its stand-in ("Arial" becomes its
// metric twin Liberation Sans).
#pragma once

#include <QFont>

QFont pixelFont(const QString& family, int pixelHeight, bool underline = false);

// Stand-ins for the families the window asks for, registered once before any widget exists.
void registerFontSubstitutes();
