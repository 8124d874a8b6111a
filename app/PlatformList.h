// Which of the platforms named in QT_QPA_PLATFORM Qt will use. Some desktops set a list
// ("wayland;xcb"), which Qt tries in order, taking the first platform that starts; each entry
// may carry options after a colon ("xcb:foo"). The program must know the outcome before Qt
// starts, to claim the X display and watch its window where that outcome is xcb.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The first entry (options included) whose platform `starts` accepts, given the platform's
// name; nothing when none does. Empty entries are skipped, as Qt skips them.
std::optional<std::string> platformQtTakes(std::string_view list,
                                           const std::function<bool(std::string_view name)>& starts);

// The platform's name of an entry: what comes before its options.
std::string_view platformName(std::string_view entry);

// Where a Wayland client connects: WAYLAND_DISPLAY (or "wayland-0" when it is empty), within
// XDG_RUNTIME_DIR unless it is an absolute path; empty when there is nowhere to connect.
std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeDir);
