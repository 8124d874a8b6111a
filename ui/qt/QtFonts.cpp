// The stand-ins for font families that Linux desktops lack.
#include "QtFonts.h"

#include <QFont>
#include <QStringList>

void registerFontSubstitutes()
{
    // Metric twins first, so that captions keep the widths the layout was made for; the
    // Unicode family needs coverage rather than metrics.
    struct Substitute {
        const char* family;
        const char* standIns;
    };
    static constexpr Substitute substitutes[] = {
        {"Arial", "Liberation Sans,Arimo,DejaVu Sans"},
        {"MS Sans Serif", "Liberation Sans,DejaVu Sans"},
        {"Arial Unicode MS", "DejaVu Sans,Liberation Sans"},
    };
    for (const Substitute& s : substitutes)
        QFont::insertSubstitutions(QString::fromLatin1(s.family),
                                   QString::fromLatin1(s.standIns).split(QLatin1Char(',')));
}
