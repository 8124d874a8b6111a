// The tolerance follows from the premultiplied storage: a channel value c at alpha a is kept as
// round(c * a / 255), so every c within 255 / a (plus the rounding) of the recovered value is
// equally likely to have been drawn. Candidates are looked up, not searched: at alpha 128 or
// more the tolerance is at most two steps per channel.
#include "EdgeColours.h"

#include <cmath>
#include <unordered_set>

namespace ArtworkExport {

void snapEdgeColours(std::vector<RgbaImage> &frames, const std::vector<Rgb> &fixedColours)
{
    std::unordered_set<std::uint32_t> drawn;
    for (const Rgb &c : fixedColours)
        drawn.insert(c.key());
    for (const RgbaImage &f : frames) {
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                if (f.pixel(x, y)[3] == 255)
                    drawn.insert(f.colour(x, y).key());
            }
        }
    }
    if (drawn.empty())
        return;

    for (RgbaImage &f : frames) {
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                std::uint8_t *p = f.pixel(x, y);
                if (p[3] < OpaqueAlpha || p[3] == 255)
                    continue;
                const int tolerance = int(255.0 / p[3] + 0.5);
                int bestDistance = -1;
                Rgb best;
                for (int dr = -tolerance; dr <= tolerance; ++dr) {
                    for (int dg = -tolerance; dg <= tolerance; ++dg) {
                        for (int db = -tolerance; db <= tolerance; ++db) {
                            const int r = p[0] + dr, g = p[1] + dg, b = p[2] + db;
                            if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                                continue;
                            const Rgb candidate { std::uint8_t(r), std::uint8_t(g), std::uint8_t(b) };
                            if (!drawn.count(candidate.key()))
                                continue;
                            const int d = dr * dr + dg * dg + db * db;
                            // Loops run in a fixed order, so ties always go the same way.
                            if (bestDistance < 0 || d < bestDistance) {
                                bestDistance = d;
                                best = candidate;
                            }
                        }
                    }
                }
                if (bestDistance >= 0) {
                    p[0] = best.r;
                    p[1] = best.g;
                    p[2] = best.b;
                }
            }
        }
    }
}

} // namespace ArtworkExport
