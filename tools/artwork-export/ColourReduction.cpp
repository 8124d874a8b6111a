// When the drawn colours and the fixed colours fit in the table they are all kept exactly, in a
// fixed order (fixed colours first, then by how often they are used), and libimagequant is not
// asked at all: most of our pictures are flat cartoon colours, and a quantiser would only risk
// moving them. Only when there are too many colours does libimagequant choose the table, from a
// histogram of all frames together so that an animation gets one shared table.
//
// Remapping is done here rather than by libimagequant so that transparent pixels stay out of it:
// they are not colours, and error diffusion must neither come from them nor spill into them.
#include "ColourReduction.h"

#include "ExportError.h"

#include <libimagequant.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace ArtworkExport {

namespace {

struct Histogram
{
    std::map<std::uint32_t, std::uint64_t> counts; // ordered, so that every run sees the same order
};

Histogram histogramOf(const std::vector<RgbaImage> &frames)
{
    Histogram h;
    for (const RgbaImage &f : frames) {
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                if (f.isOpaque(x, y))
                    ++h.counts[f.colour(x, y).key()];
            }
        }
    }
    return h;
}

std::vector<Rgb> exactColours(const Histogram &h, const std::vector<Rgb> &fixed)
{
    std::vector<Rgb> out = fixed;
    std::set<std::uint32_t> taken;
    for (const Rgb &c : fixed)
        taken.insert(c.key());
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byUse;
    for (const auto &[key, count] : h.counts) {
        if (!taken.count(key))
            byUse.emplace_back(count, key);
    }
    std::stable_sort(byUse.begin(), byUse.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : byUse)
        out.push_back(Rgb::fromKey(entry.second));
    return out;
}

std::vector<Rgb> quantisedColours(const Histogram &h, const std::vector<Rgb> &fixed, int drawable)
{
#ifdef _OPENMP
    // libimagequant splits its work over OpenMP threads, and its floating-point sums may then depend
    // on the number of cores; one thread gives the same table on every machine.
    omp_set_num_threads(1);
#endif
    liq_attr *attr = liq_attr_create();
    liq_set_max_colors(attr, drawable);
    liq_set_quality(attr, 0, 100);
    liq_set_speed(attr, 3);
    liq_histogram *hist = liq_histogram_create(attr);

    std::vector<liq_histogram_entry> entries;
    entries.reserve(h.counts.size());
    for (const auto &[key, count] : h.counts) {
        const Rgb c = Rgb::fromKey(key);
        entries.push_back({ { c.r, c.g, c.b, 255 }, unsigned(std::min<std::uint64_t>(count, 0xffffffffu)) });
    }
    liq_error status = liq_histogram_add_colors(hist, attr, entries.data(), int(entries.size()), 0);
    for (const Rgb &c : fixed) {
        if (status == LIQ_OK)
            status = liq_histogram_add_fixed_color(hist, { c.r, c.g, c.b, 255 }, 0);
    }
    liq_result *result = nullptr;
    if (status == LIQ_OK)
        status = liq_histogram_quantize(hist, attr, &result);

    std::vector<Rgb> out;
    if (status == LIQ_OK) {
        const liq_palette *palette = liq_get_palette(result);
        for (unsigned i = 0; i < palette->count; ++i)
            out.push_back({ palette->entries[i].r, palette->entries[i].g, palette->entries[i].b });
        liq_result_destroy(result);
    }
    liq_histogram_destroy(hist);
    liq_attr_destroy(attr);
    if (status != LIQ_OK)
        throw ExportError("libimagequant failed to reduce the colours (error " + std::to_string(int(status)) + ")");

    // libimagequant works in linear light and rounds on the way back, which can move a fixed
    // colour by a step; put every fixed colour back exactly on the entry nearest to it.
    std::vector<bool> claimed(out.size(), false);
    for (const Rgb &c : fixed) {
        std::size_t best = out.size();
        int bestDistance = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const int d = std::abs(out[i].r - c.r) + std::abs(out[i].g - c.g) + std::abs(out[i].b - c.b);
            if (!claimed[i] && (best == out.size() || d < bestDistance)) {
                best = i;
                bestDistance = d;
            }
        }
        if (best == out.size() || bestDistance > 6)
            throw ExportError("libimagequant lost the fixed colour " + c.hex());
        out[best] = c;
        claimed[best] = true;
    }
    std::vector<Rgb> unique;
    std::set<std::uint32_t> seen;
    for (const Rgb &c : out) {
        if (seen.insert(c.key()).second)
            unique.push_back(c);
    }
    return unique;
}

int distance(int r, int g, int b, const Rgb &p)
{
    const int dr = r - p.r, dg = g - p.g, db = b - p.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

class Remapper
{
public:
    Remapper(const std::vector<Rgb> &drawn, const std::vector<int> &tableIndex, int transparentIndex)
        : m_drawn(drawn), m_tableIndex(tableIndex), m_transparent(transparentIndex)
    {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            m_exact.emplace(drawn[i].key(), std::uint8_t(tableIndex[i]));
    }

    std::vector<std::uint8_t> remap(const RgbaImage &f, float dither)
    {
        std::vector<std::uint8_t> out(std::size_t(f.width) * f.height);
        // Error rows with one spare cell at each end, so that neighbours need no bounds checks.
        std::vector<float> current(std::size_t(f.width + 2) * 3), next(current.size());
        for (int y = 0; y < f.height; ++y) {
            std::fill(next.begin(), next.end(), 0.0f);
            for (int x = 0; x < f.width; ++x) {
                std::uint8_t &index = out[std::size_t(y) * f.width + x];
                if (!f.isOpaque(x, y)) {
                    index = std::uint8_t(m_transparent);
                    continue;
                }
                const Rgb c = f.colour(x, y);
                // A colour the table holds exactly is drawn as it is, and passes no error on:
                // outlines and flat fills keep their colour even with dithering on.
                if (const auto hit = m_exact.find(c.key()); hit != m_exact.end()) {
                    index = hit->second;
                    continue;
                }
                float *e = &current[std::size_t(x + 1) * 3];
                const float want[3] = { std::clamp(c.r + e[0], 0.0f, 255.0f), std::clamp(c.g + e[1], 0.0f, 255.0f),
                                        std::clamp(c.b + e[2], 0.0f, 255.0f) };
                const std::size_t best = nearest(int(std::lround(want[0])), int(std::lround(want[1])),
                                                 int(std::lround(want[2])));
                index = std::uint8_t(m_tableIndex[best]);
                if (dither <= 0.0f)
                    continue;
                const Rgb &got = m_drawn[best];
                const float err[3] = { (want[0] - got.r) * dither, (want[1] - got.g) * dither, (want[2] - got.b) * dither };
                for (int k = 0; k < 3; ++k) {
                    current[std::size_t(x + 2) * 3 + k] += err[k] * 7.0f / 16.0f;
                    next[std::size_t(x) * 3 + k] += err[k] * 3.0f / 16.0f;
                    next[std::size_t(x + 1) * 3 + k] += err[k] * 5.0f / 16.0f;
                    next[std::size_t(x + 2) * 3 + k] += err[k] * 1.0f / 16.0f;
                }
            }
            std::swap(current, next);
        }
        return out;
    }

private:
    std::size_t nearest(int r, int g, int b)
    {
        const std::uint32_t key = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
        if (const auto hit = m_nearest.find(key); hit != m_nearest.end())
            return hit->second;
        std::size_t best = 0;
        int bestDistance = distance(r, g, b, m_drawn[0]);
        for (std::size_t i = 1; i < m_drawn.size(); ++i) {
            const int d = distance(r, g, b, m_drawn[i]);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        m_nearest.emplace(key, best);
        return best;
    }

    const std::vector<Rgb> &m_drawn;
    const std::vector<int> &m_tableIndex;
    int m_transparent;
    std::unordered_map<std::uint32_t, std::uint8_t> m_exact;
    std::unordered_map<std::uint32_t, std::size_t> m_nearest;
};

} // namespace

Reduction reduceColours(const std::vector<RgbaImage> &frames, const ReductionParams &params)
{
    const int drawable = params.colours - (params.transparentIndex ? 1 : 0);
    const Histogram histogram = histogramOf(frames);

    std::set<std::uint32_t> wanted;
    for (const auto &entry : histogram.counts)
        wanted.insert(entry.first);
    for (const Rgb &c : params.fixedColours)
        wanted.insert(c.key());

    Reduction r;
    r.sourceColours = int(histogram.counts.size());
    r.reduced = int(wanted.size()) > drawable;
    const std::vector<Rgb> drawn = r.reduced ? quantisedColours(histogram, params.fixedColours, drawable)
                                             : exactColours(histogram, params.fixedColours);
    r.drawnColours = int(drawn.size());

    // Drawn colours fill the table in order, stepping over the transparent entry; the entries
    // left over stay black.
    r.palette.assign(std::size_t(params.colours), Rgb {});
    std::vector<int> tableIndex;
    int slot = 0;
    for (const Rgb &c : drawn) {
        if (params.transparentIndex && slot == *params.transparentIndex)
            ++slot;
        tableIndex.push_back(slot);
        r.palette[std::size_t(slot++)] = c;
    }
    if (params.transparentIndex) {
        // The transparent entry gets a colour that no drawn pixel has, so that even a reader that
        // keys transparency by colour rather than by index cannot punch holes into the picture.
        std::set<std::uint32_t> used;
        for (const Rgb &c : drawn)
            used.insert(c.key());
        std::uint32_t key = 0;
        while (used.count(key))
            ++key;
        r.palette[std::size_t(*params.transparentIndex)] = Rgb::fromKey(key);
    }

    if (drawn.empty()) {
        for (const RgbaImage &f : frames)
            r.frames.emplace_back(std::size_t(f.width) * f.height, std::uint8_t(params.transparentIndex.value_or(0)));
        return r;
    }
    Remapper remapper(drawn, tableIndex, params.transparentIndex.value_or(0));
    for (const RgbaImage &f : frames)
        r.frames.push_back(remapper.remap(f, float(params.dither)));
    return r;
}

} // namespace ArtworkExport
