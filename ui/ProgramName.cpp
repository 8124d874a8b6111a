// The program's task-bar name; see ProgramName.h.
#include "ProgramName.h"

#include "LetterCase.h"

Text taskBarName(const char* programPath)
{
    // A null path yields an empty name, since a string must not be built from null.
    Text name = programPath ? programPath : "";
    // Directories go first: cutting "/opt/app.d/vedaris" at its first full stop would leave "app".
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != Text::npos)
        name.erase(0, slash + 1);
    const std::size_t stop = name.find('.');
    if (stop != Text::npos)
        name.erase(stop);
    return lowerCaseAfterFirst(name);
}
