// A RandR server in memory for the switch and restore tests: display configurations written as
// one line of text, read back as one line, and a connection that carries out the requests the
// way the X server does (refusing a CRTC that would stick out of the screen, a screen too small
// for its CRTCs, a mode an output does not offer) while recording them in order, together with
// every output that went dark on the way.
//
// A configuration is written as outputs separated by ';', each one
//   NAME[*] MODE+X+Y [left|inverted|right] [scaled WxH] offers MODE...   (lit, on a CRTC of its own)
//   NAME =OTHER offers MODE...                                          (on OTHER's CRTC)
//   NAME off offers MODE...                                             (with an idle CRTC)
// where * marks the primary output and a MODE is WxH or WxH@HZ (60 Hz unless given). The screen
// is as large as the lit CRTCs need.
#pragma once

#include "LayoutTransition.h"
#include "RandrLayout.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

RandrLayout layoutFrom(std::string_view description);

// "screen WxH | NAME[*] MODE+X+Y [rotation] [scaled WxH] | NAME off", outputs in their order.
std::string describe(const RandrLayout& layout);

class FakeRandr final : public RandrConnection {
public:
    explicit FakeRandr(RandrLayout layout) : m_state(std::move(layout)) {}

    std::optional<RandrLayout> readLayout() override;
    bool setScreenSize(const RandrScreen& screen) override;
    bool setCrtcTransform(RandrId crtc, const RandrTransform& transform) override;
    bool setCrtcConfig(const RandrCrtc& crtc) override;
    bool setPrimary(RandrId output) override;
    void grabServer() override { ++m_grabs; }
    void ungrabServer() override { --m_grabs; }

    const RandrLayout& state() const { return m_state; }

    // What the user does meanwhile with a display tool of their own, unrecorded: actions
    // separated by ';', each "NAME off", "NAME MODE+X+Y" (an output that is off takes an idle
    // CRTC), "NAME drops MODE" (it offers the mode no more), "primary NAME" or "screen WxH".
    // The screen then takes the size its lit CRTCs need, or the one given.
    void userSets(std::string_view actions);

    bool transformsAllowed = true;
    // Every change request, and what the tests note among them ("arm", "restored"), in order.
    std::vector<std::string> log;
    // The outputs that lost their picture, in order.
    std::vector<std::string> darkened;
    // Change requests made while the server was not grabbed.
    int ungrabbedChanges = 0;

private:
    void record(std::string entry, bool done);
    std::string names(const RandrCrtc& crtc) const;
    std::string modeName(RandrId mode) const;

    RandrLayout m_state;
    std::map<RandrId, RandrTransform> m_pendingTransforms;
    int m_grabs = 0;
};
