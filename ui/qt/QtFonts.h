// Stand-ins for the font families the window asks for that Linux desktops lack ("Arial"
// becomes its metric twin Liberation Sans), registered once before any widget exists.
#pragma once

void registerFontSubstitutes();
