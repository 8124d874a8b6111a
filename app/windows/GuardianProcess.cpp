// The screen guardian on Windows; see GuardianProcess.h.
#include "GuardianProcess.h"

#include <cstdio>
#include <string>

namespace {

// Names the inherited pipe's handle, in decimal, in the guardian's environment only.
constexpr wchar_t RoleVariable[] = L"VEDARIS_SCREEN_GUARDIAN";

std::wstring programFile()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

GuardianProcess::GuardianProcess()
{
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0))
        return;
    // Only the read end goes to the guardian: with a write end of its own it would never see
    // the pipe close.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(readEnd));
    SetEnvironmentVariableW(RoleVariable, handle.c_str());

    std::wstring file = programFile();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Its own process group and no console: the Ctrl+C or the console close that the program
    // answers with its normal close must not end the guardian as well.
    const BOOL started =
        CreateProcessW(file.c_str(), nullptr, nullptr, nullptr, TRUE,
                       CREATE_NEW_PROCESS_GROUP | DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process);
    SetEnvironmentVariableW(RoleVariable, nullptr);
    CloseHandle(readEnd);
    if (!started) {
        CloseHandle(writeEnd);
        return;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    m_pipe = writeEnd;
}

GuardianProcess::~GuardianProcess()
{
    if (m_pipe)
        CloseHandle(m_pipe);
}

void GuardianProcess::switching(ScreenSize wayBack)
{
    char line[32];
    std::snprintf(line, sizeof(line), "switch %u %u\n", unsigned(wayBack.width),
                  unsigned(wayBack.height));
    say(line);
}

void GuardianProcess::restored()
{
    say("restored\n");
}

void GuardianProcess::say(const char* line)
{
    if (!m_pipe)
        return;
    DWORD written = 0;
    WriteFile(m_pipe, line, DWORD(std::char_traits<char>::length(line)), &written, nullptr);
}

std::optional<HANDLE> GuardianProcess::inheritedPipe()
{
    wchar_t value[32] = {};
    const DWORD length = GetEnvironmentVariableW(RoleVariable, value, DWORD(std::size(value)));
    if (length == 0 || length >= std::size(value))
        return std::nullopt;
    return reinterpret_cast<HANDLE>(std::uintptr_t(std::wcstoull(value, nullptr, 10)));
}

int GuardianProcess::guard(HANDLE pipe)
{
    std::string words;
    char buffer[256];
    DWORD got = 0;
    // Blocks until the program writes or its end of the pipe closes, which the system does
    // however the program ends.
    while (ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        words.append(buffer, got);
    CloseHandle(pipe);

    std::optional<ScreenSize> switched;
    std::size_t start = 0;
    for (std::size_t end; (end = words.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = words.substr(start, end - start);
        unsigned width = 0;
        unsigned height = 0;
        if (std::sscanf(line.c_str(), "switch %u %u", &width, &height) == 2)
            switched = ScreenSize{std::uint16_t(width), std::uint16_t(height)};
        else if (line == "restored")
            switched.reset();
    }
    if (switched)
        restoreDisplaySettings(*switched);
    return 0;
}
