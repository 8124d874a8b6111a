// The guardian's messages: "arm <display>\n" followed by the configuration's text (which ends
// with its own "end" line), and "restored\n".
#include "GuardianMessages.h"

namespace {

// Writes the two messages and reads them back out of a byte stream that may split or join them
// anywhere. The inbox gathers bytes in one buffer, takes whole messages off its front in order and
// leaves an incomplete one for the next feed. The last complete message decides whether an order
// is pending.
constexpr std::string_view ArmWord = "arm ";
constexpr std::string_view RestoredLine = "restored\n";
constexpr std::string_view EndLine = "\nend\n";

} // namespace

std::string guardianArmMessage(std::string_view displayName, const RandrLayout& saved)
{
    return std::string(ArmWord) + std::string(displayName) + '\n' + serialiseConfiguration(saved);
}

std::string guardianRestoredMessage()
{
    return std::string(RestoredLine);
}

void GuardianInbox::feed(std::string_view bytes)
{
    m_buffer.append(bytes);
    m_armedByLastFeed = false;
    for (;;) {
        const std::string_view buffer = m_buffer;
        if (buffer.starts_with(RestoredLine)) {
            m_pending.reset();
            m_restored = true;
            m_buffer.erase(0, RestoredLine.size());
        } else if (buffer.starts_with(ArmWord)) {
            const auto nameEnd = buffer.find('\n');
            if (nameEnd == std::string_view::npos)
                return;
            // The search starts on the newline that ends the name, since EndLine itself begins
            // with a newline.
            const auto end = buffer.find(EndLine, nameEnd);
            if (end == std::string_view::npos)
                return;
            const std::size_t length = end + EndLine.size();
            std::optional<RandrLayout> saved = parseConfiguration(buffer.substr(nameEnd + 1, length - nameEnd - 1));
            if (saved) {
                m_pending = Order{std::string(buffer.substr(ArmWord.size(), nameEnd - ArmWord.size())),
                                  std::move(*saved)};
                m_restored = false;
                m_armedByLastFeed = true;
            }
            // An arm whose text does not parse is dropped too, leaving the earlier order in place.
            m_buffer.erase(0, length);
        } else {
            // A message begun but not yet complete waits for more; anything else is not ours.
            if (!RestoredLine.starts_with(buffer) && !ArmWord.starts_with(buffer))
                m_buffer.clear();
            // An emptied buffer also ends here, because every word starts with the empty string.
            return;
        }
    }
}
