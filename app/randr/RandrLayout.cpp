// The display configuration's geometry and its text form. The text is one record a line
// ("screen", "primary", one "crtc" each) closed by "end", so that a record cut short by a
// process dying while writing it is recognised as incomplete.
#include "RandrLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace {

// Works out what a display configuration covers and which CRTC counts as primary, compares CRTCs,
// and converts layouts to and from text. Rotation, mode size and transform meet in footprint,
// which yields the screen area a CRTC takes. serialiseConfiguration and parseConfiguration must
// agree on the order of fields, since the text names only the record and not its values. Fields
// does the reading for the parser and remembers the first failure, so a record is checked once at
// its end.
bool quarterTurn(std::uint16_t rotation)
{
    return (rotation & (RandrRotation::Left | RandrRotation::Right)) != 0;
}

// Takes a copy, so the caller's own order stays as it was.
std::vector<RandrId> sorted(std::vector<RandrId> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Reads whitespace-separated integers and words from one line, failing once anything is amiss.
class Fields {
public:
    // Keeps only a view, so the text behind the line must outlive this object.
    explicit Fields(std::string_view line) : m_line(line) {}

    template<typename T>
    Fields& operator>>(T& value)
    {
        const std::string_view word = next();
        if (m_ok) {
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            // The whole word must be a number that fits the type: "12x" stops early and fails, as
            // does a value out of range. After a failure later numbers are not converted, so m_ok
            // cannot turn true again.
            m_ok = error == std::errc() && end == word.data() + word.size();
        }
        return *this;
    }
    Fields& operator>>(std::string& value)
    {
        value = std::string(next());
        return *this;
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_line.find_first_not_of(' ') == std::string_view::npos; }

private:
    std::string_view next()
    {
        const auto start = m_line.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            m_ok = false;
            return {};
        }
        m_line.remove_prefix(start);
        // The last word has no space after it; find then gives npos, and min cuts that to the rest
        // of the line.
        const auto end = std::min(m_line.find(' '), m_line.size());
        const std::string_view word = m_line.substr(0, end);
        m_line.remove_prefix(end);
        return word;
    }

    std::string_view m_line;
    bool m_ok = true;
};

} // namespace

bool RandrTransform::isIdentity() const
{
    // Only the matrix counts; a filter name on an identity matrix changes nothing here.
    return matrix == RandrTransform().matrix;
}

RandrTransform RandrTransform::scaling(int fromWidth, int fromHeight, int toWidth, int toHeight)
{
    RandrTransform transform;
    // Entries are fixed-point with One as 1.0, and the 64-bit product keeps size times One from
    // overflowing. Going from 1920 to 1280 stores two thirds of One, truncated. Both "from" sizes
    // must be nonzero, as they are divisors.
    transform.matrix[0] = static_cast<std::int32_t>(std::int64_t(toWidth) * One / fromWidth);
    transform.matrix[4] = static_cast<std::int32_t>(std::int64_t(toHeight) * One / fromHeight);
    transform.filter = "bilinear";
    return transform;
}

RandrRect RandrCrtc::footprint() const
{
    if (!enabled())
        return {x, y, 0, 0};
    // A quarter turn swaps the sides: a 1920x1080 mode turned left covers 1080x1920.
    const int width = quarterTurn(rotation) ? modeHeight : modeWidth;
    const int height = quarterTurn(rotation) ? modeWidth : modeHeight;
    if (transform.isIdentity())
        return {x, y, width, height};

    // The corners of the turned mode mapped through the matrix, bounded outwards as the server
    // bounds them.
    std::array<double, 9> m{};
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = transform.matrix[i] / double(RandrTransform::One);
    // The bounds start inside out, so the first usable corner sets all four. If no corner is
    // usable, left stays greater than right and the result is empty.
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    const std::array<std::pair<int, int>, 4> corners{
        {{0, 0}, {width, 0}, {0, height}, {width, height}}};
    for (const auto& [cx, cy] : corners) {
        // The third matrix row gives the divisor of a projective mapping; it is 1 for plain
        // scaling. A corner with divisor zero has no finite image and is skipped.
        const double w = m[6] * cx + m[7] * cy + m[8];
        if (w == 0)
            continue;
        const double px = (m[0] * cx + m[1] * cy + m[2]) / w;
        const double py = (m[3] * cx + m[4] * cy + m[5]) / w;
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }
    if (left > right)
        return {x, y, 0, 0};
    // Rounding outwards makes up for the truncation in scaling: a right edge of 1279.98 with left
    // at 0 still gives a width of 1280.
    return {x, y, static_cast<int>(std::ceil(right) - std::floor(left)),
            static_cast<int>(std::ceil(bottom) - std::floor(top))};
}

bool RandrCrtc::sameConfiguration(const RandrCrtc& other) const
{
    // Two CRTCs that are off are equal whatever position, rotation or transform they still carry,
    // so no request is made for such leftovers.
    if (!enabled() && !other.enabled())
        return true;
    // The order of the outputs has no meaning, so both lists are sorted before they are compared.
    return mode == other.mode && x == other.x && y == other.y && rotation == other.rotation
        && transform == other.transform && sorted(outputs) == sorted(other.outputs);
}

const RandrCrtc* RandrLayout::crtc(RandrId id) const
{
    const auto found = std::find_if(crtcs.begin(), crtcs.end(),
                                    [id](const RandrCrtc& c) { return c.id == id; });
    return found == crtcs.end() ? nullptr : &*found;
}

RandrCrtc* RandrLayout::crtc(RandrId id)
{
    // as_const selects the const overload, without which this would call itself; casting const
    // away is allowed because this object is not const.
    return const_cast<RandrCrtc*>(std::as_const(*this).crtc(id));
}

const RandrOutput* RandrLayout::output(RandrId id) const
{
    const auto found = std::find_if(outputs.begin(), outputs.end(),
                                    [id](const RandrOutput& o) { return o.id == id; });
    return found == outputs.end() ? nullptr : &*found;
}

const RandrMode* RandrLayout::mode(RandrId id) const
{
    const auto found = std::find_if(modes.begin(), modes.end(),
                                    [id](const RandrMode& m) { return m.id == id; });
    return found == modes.end() ? nullptr : &*found;
}

bool RandrLayout::isBuiltInPanel(RandrId outputId) const
{
    const RandrOutput* found = output(outputId);
    if (!found)
        return false;
    const std::string_view name = found->name;
    // The match is on the start of the connector name and is case-sensitive: "eDP-1" is a built-in
    // panel, "DP-1" is not.
    return name.starts_with("eDP") || name.starts_with("LVDS") || name.starts_with("DSI");
}

const RandrCrtc* RandrLayout::primaryCrtc() const
{
    // The choices go from strongest to weakest: the CRTC driving the primary output, one driving a
    // built-in panel, then one at the origin. A primary output that no enabled CRTC drives falls
    // through to the next choice; null means none of them matched.
    if (primary != 0) {
        for (const RandrCrtc& c : crtcs) {
            if (c.enabled() && std::find(c.outputs.begin(), c.outputs.end(), primary) != c.outputs.end())
                return &c;
        }
    }
    for (const RandrCrtc& c : crtcs) {
        if (c.enabled()
            && std::any_of(c.outputs.begin(), c.outputs.end(), [this](RandrId id) { return isBuiltInPanel(id); }))
            return &c;
    }
    for (const RandrCrtc& c : crtcs) {
        if (c.enabled() && c.x == 0 && c.y == 0)
            return &c;
    }
    return nullptr;
}

int millimetresAtDensity(int pixels, int oldPixels, int oldMillimetres)
{
    if (oldPixels > 0 && oldMillimetres > 0) {
        // Adding half the divisor rounds to nearest: a 1920-pixel side of 500 mm grown to 3840
        // pixels gives 1920960 / 1920, so 1000 mm.
        const std::int64_t scaled = (std::int64_t(pixels) * oldMillimetres + oldPixels / 2) / oldPixels;
        return std::max(1, static_cast<int>(scaled));
    }
    // With no usable old size, 96 pixels to the inch of 25.4 mm are assumed, in whole numbers:
    // 1920 pixels give 488160 / 960, so 508 mm.
    return std::max(1, (pixels * 254 + 480) / 960);
}

std::string serialiseConfiguration(const RandrLayout& layout)
{
    std::ostringstream out;
    out << "screen " << layout.screen.width << ' ' << layout.screen.height << ' '
        << layout.screen.mmWidth << ' ' << layout.screen.mmHeight << '\n';
    out << "primary " << layout.primary << '\n';
    for (const RandrCrtc& c : layout.crtcs) {
        out << "crtc " << c.id << ' ' << c.x << ' ' << c.y << ' ' << c.mode << ' ' << c.modeWidth
            << ' ' << c.modeHeight << ' ' << c.rotation;
        for (const std::int32_t value : c.transform.matrix)
            out << ' ' << value;
        // An empty filter would vanish between the spaces and shift the fields after it, so "-"
        // stands in for it and the parser turns it back. The count tells the parser how many
        // outputs follow.
        out << ' ' << (c.transform.filter.empty() ? "-" : c.transform.filter) << ' '
            << c.outputs.size();
        for (const RandrId output : c.outputs)
            out << ' ' << output;
        out << '\n';
    }
    out << "end\n";
    return out.str();
}

std::optional<RandrLayout> parseConfiguration(std::string_view text)
{
    RandrLayout layout;
    bool haveScreen = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos)
            return std::nullopt; // cut short
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);

        Fields fields(line);
        std::string kind;
        fields >> kind;
        // Parsing stops here and ignores text after this line. An "end" without an earlier
        // "screen" record, or with more words on its line, is rejected.
        if (kind == "end")
            return haveScreen && fields.atEnd() ? std::optional(layout) : std::nullopt;
        if (kind == "screen") {
            fields >> layout.screen.width >> layout.screen.height >> layout.screen.mmWidth
                >> layout.screen.mmHeight;
            haveScreen = true;
        } else if (kind == "primary") {
            fields >> layout.primary;
        } else if (kind == "crtc") {
            RandrCrtc c;
            std::size_t count = 0;
            fields >> c.id >> c.x >> c.y >> c.mode >> c.modeWidth >> c.modeHeight >> c.rotation;
            for (std::int32_t& value : c.transform.matrix)
                fields >> value;
            fields >> c.transform.filter >> count;
            if (c.transform.filter == "-")
                c.transform.filter.clear();
            // The bound is checked before the resize, so a damaged count cannot demand a huge
            // allocation. A count that failed to parse stays 0 and is caught by the check below.
            if (count > 64)
                return std::nullopt;
            c.outputs.resize(count);
            for (RandrId& output : c.outputs)
                fields >> output;
            layout.crtcs.push_back(std::move(c));
        } else {
            return std::nullopt;
        }
        // One check covers the whole record: a missing or malformed field has left ok() false, and
        // a surplus one leaves atEnd() false.
        if (!fields.ok() || !fields.atEnd())
            return std::nullopt;
    }
    // The lines ran out without an "end", so even a text of whole records counts as incomplete.
    return std::nullopt;
}
