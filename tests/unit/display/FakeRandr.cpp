// The in-memory RandR server of the display tests and its one-line configurations.
#include "FakeRandr.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

// Turns one-line descriptions into RandR layouts, prints layouts back as one line, and plays the
// server on such a layout held in m_state. The set methods check a request against m_state, change
// it only when they accept, and log the request either way; userSets edits m_state directly and
// leaves the log alone. A transform only waits in m_pendingTransforms until the CRTC's next
// setCrtcConfig. Order counts: a CRTC must fit the present screen and the screen must hold each
// lit CRTC, so a screen grows before CRTCs are placed and shrinks after they are moved or turned
// off.
constexpr RandrId FirstCrtc = 100;
// None of the id ranges contains 0, which stands for "no CRTC" in an output and "no primary" in
// setPrimary.
constexpr RandrId FirstOutput = 200;
constexpr RandrId FirstMode = 300;

// A CRTC with nothing but its id: off, no outputs, no transform.
RandrCrtc offCrtc(RandrId id)
{
    RandrCrtc crtc;
    crtc.id = id;
    return crtc;
}

// Keeps empty parts in the middle but yields none after a final separator: "a;;b" gives three
// parts, "a;" one, and an empty text none.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    // The braces matter: with parentheses this line would declare a function instead of a stream.
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// Finds the mode written as WIDTHxHEIGHT[@HERTZ], or adds it to the layout. The same name
// therefore gives the same id for each output that uses it, which lets the mode checks compare
// plain ids.
RandrId modeId(RandrLayout& layout, const std::string& name)
{
    int width = 0;
    int height = 0;
    // Stays 60 when the name has no @ part, since sscanf then fills only two fields: "1024x768"
    // and "1024x768@60" are one mode.
    int hertz = 60;
    if (std::sscanf(name.c_str(), "%dx%d@%d", &width, &height, &hertz) < 2)
        throw std::invalid_argument("not a mode: " + name);
    for (const RandrMode& mode : layout.modes) {
        if (mode.width == width && mode.height == height && mode.refreshMilliHz == std::uint32_t(hertz) * 1000)
            return mode.id;
    }
    // The list only grows here, so its size gives an unused id: 300 for the first mode, 301 for
    // the second.
    const RandrId id = FirstMode + static_cast<RandrId>(layout.modes.size());
    layout.modes.push_back({id, width, height, std::uint32_t(hertz) * 1000});
    return id;
}

// Gives a CRTC the mode and place written as MODE+X+Y.
void place(RandrLayout& layout, RandrCrtc& crtc, const std::string& modeAndPlace)
{
    // The first plus ends the mode: "1280x1024@75+1920+0" splits into the mode 1280x1024@75 and
    // the place 1920, 0.
    const auto plus = modeAndPlace.find('+');
    if (plus == std::string::npos
        || std::sscanf(modeAndPlace.c_str() + plus, "+%d+%d", &crtc.x, &crtc.y) != 2)
        throw std::invalid_argument("not MODE+X+Y: " + modeAndPlace);
    crtc.mode = modeId(layout, modeAndPlace.substr(0, plus));
    // The lookup cannot fail, as modeId has just found or added this mode. The size is copied
    // because the CRTC's own footprint is worked out without the layout at hand.
    crtc.modeWidth = layout.mode(crtc.mode)->width;
    crtc.modeHeight = layout.mode(crtc.mode)->height;
}

// Returns 0 for a word that is no rotation, which tells layoutFrom to leave the word for the next
// part of the entry.
std::uint16_t rotationNamed(const std::string& word)
{
    if (word == "left")
        return RandrRotation::Left;
    if (word == "inverted")
        return RandrRotation::Inverted;
    if (word == "right")
        return RandrRotation::Right;
    return 0;
}

const char* rotationName(std::uint16_t rotation)
{
    switch (rotation) {
    case RandrRotation::Left: return " left";
    case RandrRotation::Inverted: return " inverted";
    case RandrRotation::Right: return " right";
    default: return "";
    }
}

// A CRTC that is off fits any screen. Touching the edge is allowed: 1280 wide at x 1920 fits a
// screen 3200 wide, but not one of 3199.
bool fits(const RandrCrtc& crtc, const RandrScreen& screen)
{
    const RandrRect area = crtc.footprint();
    return !crtc.enabled()
        || (area.x >= 0 && area.y >= 0 && area.x + area.width <= screen.width
            && area.y + area.height <= screen.height);
}

// A display tool sizes the screen to what the lit CRTCs need, at 96 dpi.
void fitScreen(RandrLayout& layout)
{
    // Starts from nothing, so the screen can shrink as well as grow. 1920x1080+0+0 beside
    // 1280x1024+1920+0 gives 3200x1080; with no CRTC lit it stays 0x0.
    layout.screen = {};
    for (const RandrCrtc& crtc : layout.crtcs) {
        const RandrRect area = crtc.footprint();
        if (crtc.enabled()) {
            layout.screen.width = std::max(layout.screen.width, area.x + area.width);
            layout.screen.height = std::max(layout.screen.height, area.y + area.height);
        }
    }
    layout.screen.mmWidth = millimetresAtDensity(layout.screen.width, 0, 0);
    layout.screen.mmHeight = millimetresAtDensity(layout.screen.height, 0, 0);
}

} // namespace

// Reads entries separated by semicolons, each NAME[*] then MODE+X+Y, "off" or =OTHER, then
// optionally a rotation and "scaled WxH", then "offers" and its modes. The star marks the primary.
// Example: "A* 1920x1080+0+0 offers 1280x1024; B =A offers 1280x1024" lights both outputs from one
// CRTC. Malformed entries throw std::invalid_argument.
RandrLayout layoutFrom(std::string_view description)
{
    RandrLayout layout;
    for (const std::string& entry : split(description, ';')) {
        const std::vector<std::string> w = words(entry);
        if (w.size() < 3)
            throw std::invalid_argument("too short: " + entry);
        RandrOutput output;
        output.name = w[0];
        const bool primary = output.name.ends_with('*');
        if (primary)
            output.name.pop_back();
        output.id = FirstOutput + static_cast<RandrId>(layout.outputs.size());
        if (primary)
            layout.primary = output.id;

        std::size_t i = 1;
        RandrCrtc* crtc = nullptr;
        // A mirror joins the CRTC of an output named earlier. That output must be lit, because an
        // "off" entry never puts its output into a CRTC and so would not be found.
        if (w[1].starts_with('=')) {
            const std::string other = w[1].substr(1);
            for (RandrCrtc& c : layout.crtcs) {
                for (const RandrId id : c.outputs) {
                    if (layout.output(id)->name == other)
                        crtc = &c;
                }
            }
            if (!crtc)
                throw std::invalid_argument("no output " + other);
            crtc->outputs.push_back(output.id);
            ++i;
        } else {
            // An output that is off gets a CRTC too, left idle, so that there is one for userSets
            // to light it with later. Mirrors add none.
            layout.crtcs.push_back({});
            crtc = &layout.crtcs.back();
            crtc->id = FirstCrtc + static_cast<RandrId>(layout.crtcs.size() - 1);
            if (w[1] != "off") {
                place(layout, *crtc, w[1]);
                crtc->outputs.push_back(output.id);
            }
            ++i;
        }
        // For a mirror this and the scaling below act on the shared CRTC, so they change the other
        // output as well.
        if (i < w.size() && rotationNamed(w[i]) != 0)
            crtc->rotation = rotationNamed(w[i++]);
        if (i + 1 < w.size() && w[i] == "scaled") {
            int width = 0;
            int height = 0;
            std::sscanf(w[i + 1].c_str(), "%dx%d", &width, &height);
            crtc->transform = RandrTransform::scaling(crtc->modeWidth, crtc->modeHeight, width, height);
            i += 2;
        }
        // The word is required even when no mode follows: "B off offers" is an output without
        // modes.
        if (i >= w.size() || w[i] != "offers")
            throw std::invalid_argument("no offers in: " + entry);
        for (++i; i < w.size(); ++i)
            output.modes.push_back(modeId(layout, w[i]));
        output.crtc = crtc->enabled() ? crtc->id : 0;
        // A lit mode missing from the offers is added at the end of the list; otherwise
        // setCrtcConfig would refuse to set again the very mode the output is showing.
        if (crtc->enabled()
            && std::find(output.modes.begin(), output.modes.end(), crtc->mode) == output.modes.end())
            output.modes.push_back(crtc->mode);
        layout.outputs.push_back(std::move(output));
    }
    fitScreen(layout);
    layout.minWidth = 320;
    layout.minHeight = 200;
    layout.maxWidth = 8192;
    layout.maxHeight = 8192;
    return layout;
}

// Writes the outputs in layout order, such as "screen 1920x1080 | A* 1920x1080+0+0 | B off". A
// refresh rate appears only when it is not 60 Hz, and a mirror shows as the same mode and place
// rather than as =OTHER. The mode of a lit CRTC must be in the layout.
std::string describe(const RandrLayout& layout)
{
    std::ostringstream out;
    out << "screen " << layout.screen.width << 'x' << layout.screen.height;
    for (const RandrOutput& output : layout.outputs) {
        out << " | " << output.name << (output.id == layout.primary ? "*" : "");
        const RandrCrtc* crtc = nullptr;
        for (const RandrCrtc& c : layout.crtcs) {
            if (c.enabled() && std::find(c.outputs.begin(), c.outputs.end(), output.id) != c.outputs.end())
                crtc = &c;
        }
        if (!crtc) {
            out << " off";
            continue;
        }
        const RandrMode* mode = layout.mode(crtc->mode);
        out << ' ' << mode->width << 'x' << mode->height;
        if (mode->refreshMilliHz != 60000)
            out << '@' << mode->refreshMilliHz / 1000;
        out << '+' << crtc->x << '+' << crtc->y << rotationName(crtc->rotation);
        if (!crtc->transform.isIdentity()) {
            const RandrRect area = crtc->footprint();
            out << " scaled " << area.width << 'x' << area.height;
        }
    }
    return out.str();
}

// Takes "screen WxH", "primary NAME", "NAME off", "NAME MODE+X+Y" and "NAME drops MODE", separated
// by semicolons. Nothing is checked against the limits or the offered modes, so tests can set up
// states that the set methods would refuse.
void FakeRandr::userSets(std::string_view actions)
{
    std::optional<RandrScreen> screen;
    for (const std::string& action : split(actions, ';')) {
        const std::vector<std::string> w = words(action);
        if (w.size() == 2 && w[0] == "screen") {
            screen.emplace();
            std::sscanf(w[1].c_str(), "%dx%d", &screen->width, &screen->height);
            screen->mmWidth = millimetresAtDensity(screen->width, 0, 0);
            screen->mmHeight = millimetresAtDensity(screen->height, 0, 0);
            continue;
        }
        if (w.size() != 2 && !(w.size() == 3 && w[1] == "drops"))
            throw std::invalid_argument("not an action: " + action);
        // The output's name is the second word after "primary" and the first word in the other
        // actions, hence both are compared.
        const auto output = std::find_if(m_state.outputs.begin(), m_state.outputs.end(),
                                         [&](const RandrOutput& o) { return o.name == w[1] || o.name == w[0]; });
        if (output == m_state.outputs.end())
            throw std::invalid_argument("no output in: " + action);
        if (w[0] == "primary") {
            m_state.primary = output->id;
            continue;
        }
        if (w[1] == "drops") {
            // Only this output stops offering the mode; the layout keeps it, so a CRTC already
            // showing it stays lit and can still be described.
            std::erase(output->modes, modeId(m_state, w[2]));
            continue;
        }
        RandrCrtc* crtc = m_state.crtc(output->crtc);
        if (w[1] == "off") {
            if (crtc)
                *crtc = offCrtc(crtc->id);
            output->crtc = 0;
            continue;
        }
        if (!crtc) {
            const auto idle = std::find_if(m_state.crtcs.begin(), m_state.crtcs.end(),
                                           [](const RandrCrtc& c) { return !c.enabled(); });
            if (idle == m_state.crtcs.end())
                throw std::invalid_argument("no idle CRTC for: " + action);
            crtc = &*idle;
            crtc->outputs = {output->id};
            output->crtc = crtc->id;
        }
        place(m_state, *crtc, w[1]);
        // Placing an output anew drops its earlier rotation and scaling, so the footprint is again
        // that of the plain mode.
        crtc->rotation = RandrRotation::Normal;
        crtc->transform = {};
    }
    // A size given by "screen" replaces the fitted one after all actions, wherever it stands in
    // the list.
    fitScreen(m_state);
    if (screen)
        m_state.screen = *screen;
}

std::optional<RandrLayout> FakeRandr::readLayout()
{
    return m_state;
}

// Counts a change made without a grab even if it was refused, since the attempt itself is what
// came at the wrong time.
void FakeRandr::record(std::string entry, bool done)
{
    if (m_grabs <= 0)
        ++ungrabbedChanges;
    log.push_back(done ? entry : entry + " refused");
}

// Joins the output names with commas, as in "A,B" for a mirror; a CRTC without outputs is shown by
// its number, such as "101".
std::string FakeRandr::names(const RandrCrtc& crtc) const
{
    std::string result;
    for (const RandrId id : crtc.outputs) {
        const RandrOutput* output = m_state.output(id);
        result += (result.empty() ? "" : ",") + (output ? output->name : std::to_string(id));
    }
    return result.empty() ? std::to_string(crtc.id) : result;
}

std::string FakeRandr::modeName(RandrId id) const
{
    const RandrMode* mode = m_state.mode(id);
    if (!mode)
        return "mode" + std::to_string(id);
    std::string name = std::to_string(mode->width) + 'x' + std::to_string(mode->height);
    if (mode->refreshMilliHz != 60000)
        name += '@' + std::to_string(mode->refreshMilliHz / 1000);
    return name;
}

bool FakeRandr::setScreenSize(const RandrScreen& screen)
{
    bool done = screen.width >= m_state.minWidth && screen.width <= m_state.maxWidth
        && screen.height >= m_state.minHeight && screen.height <= m_state.maxHeight
        && screen.mmWidth > 0 && screen.mmHeight > 0;
    // Shrinking fails while a lit CRTC reaches past the new edge: from 3200 to 1920 wide, one at x
    // 1920 has to go or move first.
    for (const RandrCrtc& crtc : m_state.crtcs)
        done = done && fits(crtc, screen);
    if (done)
        m_state.screen = screen;
    record("screen " + std::to_string(screen.width) + 'x' + std::to_string(screen.height), done);
    return done;
}

bool FakeRandr::setCrtcTransform(RandrId id, const RandrTransform& transform)
{
    const RandrCrtc* crtc = m_state.crtc(id);
    const bool done = crtc && (transformsAllowed || transform.isIdentity());
    std::string entry = "transform " + (crtc ? names(*crtc) : std::to_string(id));
    if (transform.isIdentity()) {
        entry += " identity";
    } else if (crtc) {
        // A copy carries the new transform just to work out the size for the log; the CRTC itself
        // is still unchanged.
        RandrCrtc shown = *crtc;
        shown.transform = transform;
        const RandrRect area = shown.footprint();
        entry += ' ' + std::to_string(area.width) + 'x' + std::to_string(area.height);
    }
    if (done)
        m_pendingTransforms[id] = transform;
    record(entry, done);
    return done;
}

bool FakeRandr::setCrtcConfig(const RandrCrtc& wanted)
{
    RandrCrtc* crtc = m_state.crtc(wanted.id);
    if (!crtc) {
        record("crtc " + std::to_string(wanted.id), false);
        return false;
    }
    // The mode size and transform in the request are ignored: the size comes from the mode list,
    // the transform from the pending entry or else from the CRTC as it is. The pending entry is
    // not removed here, so later calls apply it again.
    RandrCrtc next = wanted;
    next.modeWidth = 0;
    next.modeHeight = 0;
    if (const auto pending = m_pendingTransforms.find(wanted.id); pending != m_pendingTransforms.end())
        next.transform = pending->second;
    else
        next.transform = crtc->transform;

    bool done = true;
    if (next.enabled()) {
        const RandrMode* mode = m_state.mode(next.mode);
        done = mode && !next.outputs.empty();
        if (mode) {
            next.modeWidth = mode->width;
            next.modeHeight = mode->height;
        }
        for (const RandrId id : next.outputs) {
            const RandrOutput* output = m_state.output(id);
            // Every output of the CRTC has to offer the mode, so a mirror is refused as soon as
            // one of them lacks it.
            done = done && output
                && std::find(output->modes.begin(), output->modes.end(), next.mode) != output->modes.end();
        }
        done = done && fits(next, m_state.screen);
    } else {
        next.outputs.clear();
    }
    // Built before the CRTC is overwritten, because turning it off has already emptied the new
    // output list and only the old one still has the names.
    const std::string entry = next.enabled()
        ? "crtc " + names(next) + ' ' + modeName(next.mode) + '+' + std::to_string(next.x) + '+'
            + std::to_string(next.y) + rotationName(next.rotation)
        : "off " + names(*crtc);
    if (done) {
        // Outputs this CRTC lets go of, and outputs it takes from others, as the server does:
        // a CRTC left without outputs goes dark.
        for (const RandrId id : crtc->outputs) {
            // An output taken over from another CRTC is not listed here; only those this CRTC held
            // and now drops are.
            if (std::find(next.outputs.begin(), next.outputs.end(), id) == next.outputs.end())
                darkened.push_back(m_state.output(id)->name);
        }
        for (RandrCrtc& other : m_state.crtcs) {
            if (other.id == next.id)
                continue;
            const auto kept = std::remove_if(other.outputs.begin(), other.outputs.end(), [&](RandrId id) {
                return std::find(next.outputs.begin(), next.outputs.end(), id) != next.outputs.end();
            });
            other.outputs.erase(kept, other.outputs.end());
            if (other.enabled() && other.outputs.empty())
                other = offCrtc(other.id);
        }
        *crtc = next;
        // Brings each output's crtc field back in line with the CRTC lists: outputs taken over now
        // point here, and dropped ones point to 0.
        for (RandrOutput& output : m_state.outputs) {
            const bool here = std::find(next.outputs.begin(), next.outputs.end(), output.id) != next.outputs.end();
            if (here)
                output.crtc = next.id;
            else if (output.crtc == next.id)
                output.crtc = 0;
        }
    }
    record(entry, done);
    return done;
}

bool FakeRandr::setPrimary(RandrId id)
{
    const RandrOutput* output = m_state.output(id);
    // Id 0 is accepted and clears the primary. An unknown id is refused and logged as "primary
    // none refused".
    const bool done = id == 0 || output;
    if (done)
        m_state.primary = id;
    record("primary " + (output ? output->name : std::string("none")), done);
    return done;
}
