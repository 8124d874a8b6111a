// GDI fonts for our font descriptions: the family by name at a character height in pixels
// (a negative height, so that the cell's internal leading is not counted), the Cyrillic
// character set whatever the system's code page, made once per description and kept until the
// application ends. Where the system's code page is not the Cyrillic one, which registers only
// the Western cut of "MS Sans Serif", the Cyrillic cut is taken from the system's fonts folder
// for this process; where a family is missing, the system's font mapper picks its stand-in.
#pragma once

#include "Win32Api.h"

HFONT fontFor(const Font& font);
// Deletes every font made so far; for the application's end, once no window uses them.
void releaseFonts();

// The size a single line of text takes in that font.
Size textExtent(const Font& font, const Text& text);
