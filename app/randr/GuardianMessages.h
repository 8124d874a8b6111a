// What the program tells the process that restores the screen if the program dies, over a pipe:
// "arm", with the display's name and the configuration to put back, just before the switch; and
// "restored" once the program has put it back itself. The guardian acts when the pipe closes
// after an arm that no "restored" followed; a message cut short by the program dying while
// writing it counts as never sent.
#pragma once

#include "RandrLayout.h"

#include <optional>
#include <string>
#include <string_view>

std::string guardianArmMessage(std::string_view displayName, const RandrLayout& saved);
std::string guardianRestoredMessage();

// The guardian's side: fed the bytes as they arrive, in pieces of any size.
class GuardianInbox {
public:
    struct Order {
        std::string displayName;
        RandrLayout saved;
    };

    void feed(std::string_view bytes);

    // The configuration to put back if the pipe closes now; nothing when the program has not
    // switched or has restored the screen itself.
    const std::optional<Order>& pending() const { return m_pending; }
    // An arm has just been completed by the last feed (the guardian then connects to the display).
    bool armedByLastFeed() const { return m_armedByLastFeed; }
    // The program has said "restored" as its last word so far.
    bool restored() const { return m_restored; }

private:
    std::string m_buffer;
    std::optional<Order> m_pending;
    bool m_armedByLastFeed = false;
    bool m_restored = false;
};
