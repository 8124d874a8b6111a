// The program's task-bar name; see ProgramName.h.
#include "ProgramName.h"

// Reduces a path to its file name and adjusts ASCII case by hand; null gives an empty name.
Text taskBarName(const char* programPath)
{
    Text name = programPath ? programPath : "";
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != Text::npos)
        name.erase(0, slash + 1);
    // The folder must be gone by now, or "/opt/app.d/run.bin" would be cut inside "app.d".
    const std::size_t stop = name.find('.');
    if (stop != Text::npos)
        name.erase(stop);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = char(name[0] - 'a' + 'A');
    return name;
}
