// What the program tells the process that restores the screen if the program dies, over a pipe:
// "arm", with the display's name, the configuration saved and the one the program means to
// leave, just before the switch; "left" with the configuration as a switch actually left it;
// and "restored" once the program has put the screen back itself. The guardian acts when the
// pipe closes after an arm that no "restored" followed; a message cut short by the program dying
// while writing it counts as never sent.
#pragma once

#include "RandrLayout.h"

#include <optional>
#include <string>
#include <string_view>

std::string guardianArmMessage(std::string_view displayName, const RandrLayout& saved,
                               const RandrLayout& left);
std::string guardianLeftMessage(const RandrLayout& left);
std::string guardianRestoredMessage();

// The guardian's side: fed the bytes as they arrive, in pieces of any size.
class GuardianInbox {
public:
    struct Order {
        std::string displayName;
        RandrLayout saved;
        RandrLayout left;
    };

    void feed(std::string_view bytes);

    // What to restore if the pipe closes now; nothing when the program has not switched or has
    // restored the screen itself.
    const std::optional<Order>& pending() const { return m_pending; }
    // An arm has just been completed by the last feed (the guardian then connects to the display).
    bool armedByLastFeed() const { return m_armedByLastFeed; }
    // The program has said "restored" as its last word so far.
    bool restored() const { return m_restored; }

private:
    // Takes one complete message from the front of the buffer; false when none is complete yet.
    bool takeMessage();

    std::string m_buffer;
    std::optional<Order> m_pending;
    bool m_armedByLastFeed = false;
    bool m_restored = false;
};
