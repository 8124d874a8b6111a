// The guardian's messages: "arm <display>\n" followed by two configurations' text (each ends
// with its own "end" line), "left\n" followed by one, and "restored\n".
#include "GuardianMessages.h"

#include <array>

namespace {

constexpr std::string_view ArmWord = "arm ";
constexpr std::string_view LeftLine = "left\n";
constexpr std::string_view RestoredLine = "restored\n";
constexpr std::string_view EndLine = "\nend\n";

// The length of the text of `count` configurations at the front of `text`, or npos when it is
// not all there yet.
std::size_t configurationsLength(std::string_view text, int count)
{
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        // Every configuration's text ends with a line "end", and no other line is so.
        std::size_t end = text.find(EndLine);
        if (end == std::string_view::npos)
            return std::string_view::npos;
        end += EndLine.size();
        length += end;
        text.remove_prefix(end);
    }
    return length;
}

// Splits the text of consecutive configurations and reads each one.
template<std::size_t N>
std::optional<std::array<RandrLayout, N>> parseConfigurations(std::string_view text)
{
    std::array<RandrLayout, N> layouts;
    for (RandrLayout& layout : layouts) {
        const std::size_t length = configurationsLength(text, 1);
        std::optional<RandrLayout> parsed = parseConfiguration(text.substr(0, length));
        if (length == std::string_view::npos || !parsed)
            return std::nullopt;
        layout = std::move(*parsed);
        text.remove_prefix(length);
    }
    return layouts;
}

// The buffer holds the first bytes of this message's opening word.
bool couldBecome(std::string_view buffer, std::string_view word)
{
    return word.starts_with(buffer);
}

} // namespace

std::string guardianArmMessage(std::string_view displayName, const RandrLayout& saved,
                               const RandrLayout& left)
{
    return std::string(ArmWord) + std::string(displayName) + '\n' + serialiseConfiguration(saved)
        + serialiseConfiguration(left);
}

std::string guardianLeftMessage(const RandrLayout& left)
{
    return std::string(LeftLine) + serialiseConfiguration(left);
}

std::string guardianRestoredMessage()
{
    return std::string(RestoredLine);
}

void GuardianInbox::feed(std::string_view bytes)
{
    m_buffer.append(bytes);
    m_armedByLastFeed = false;
    while (takeMessage()) {
    }
}

bool GuardianInbox::takeMessage()
{
    const std::string_view buffer = m_buffer;
    if (buffer.starts_with(RestoredLine)) {
        m_pending.reset();
        m_restored = true;
        m_buffer.erase(0, RestoredLine.size());
        return true;
    }
    if (buffer.starts_with(ArmWord)) {
        const auto nameEnd = buffer.find('\n');
        if (nameEnd == std::string_view::npos)
            return false;
        const std::string_view body = buffer.substr(nameEnd + 1);
        const std::size_t length = configurationsLength(body, 2);
        if (length == std::string_view::npos)
            return false;
        if (auto layouts = parseConfigurations<2>(body.substr(0, length))) {
            m_pending = Order{std::string(buffer.substr(ArmWord.size(), nameEnd - ArmWord.size())),
                              std::move((*layouts)[0]), std::move((*layouts)[1])};
            m_restored = false;
            m_armedByLastFeed = true;
        }
        m_buffer.erase(0, nameEnd + 1 + length);
        return true;
    }
    if (buffer.starts_with(LeftLine)) {
        const std::string_view body = buffer.substr(LeftLine.size());
        const std::size_t length = configurationsLength(body, 1);
        if (length == std::string_view::npos)
            return false;
        if (auto layouts = parseConfigurations<1>(body.substr(0, length)); layouts && m_pending)
            m_pending->left = std::move((*layouts)[0]);
        m_buffer.erase(0, LeftLine.size() + length);
        return true;
    }
    // A message begun but not yet complete waits for more; anything else is not ours.
    if (!couldBecome(buffer, RestoredLine) && !couldBecome(buffer, ArmWord)
        && !couldBecome(buffer, LeftLine))
        m_buffer.clear();
    return false;
}
