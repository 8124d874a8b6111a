// Reading a platform list the way Qt reads it: entries separated by ';', tried in order.
#include "PlatformList.h"

std::string_view platformName(std::string_view entry)
{
    // With no colon, find returns npos and substr keeps the whole entry; the result is a view into
    // the caller's text.
    return entry.substr(0, entry.find(':'));
}

std::optional<std::string> platformQtTakes(std::string_view list,
                                           const std::function<bool(std::string_view name)>& starts)
{
    while (!list.empty()) {
        const auto separator = list.find(';');
        const std::string_view entry = list.substr(0, separator);
        // For a last entry without ';', npos + 1 would wrap to 0, remove nothing and loop forever.
        list.remove_prefix(separator == std::string_view::npos ? list.size() : separator + 1);
        if (!platformName(entry).empty() && starts(platformName(entry)))
            return std::string(entry);
    }
    return std::nullopt;
}

std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeDir)
{
    const std::string_view name = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    // Tested before runtimeDir, since an absolute path is complete even when that is empty.
    if (name.starts_with('/'))
        return std::string(name);
    if (runtimeDir.empty())
        return {};
    return std::string(runtimeDir) + '/' + std::string(name);
}
