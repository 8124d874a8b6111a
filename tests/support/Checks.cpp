// Where a check's failure goes: the case the runner is running.
#include "Checks.h"

#include <cstring>

namespace checks {

bool record(bool ok, const Text& what, const char* file, int line)
{
    if (ok)
        return true;
    const char* slash = std::strrchr(file, '/');
    const Text place = Text(slash ? slash + 1 : file) + ":" + std::to_string(line);
    TestCase* running = TestCase::running();
    if (running == nullptr) {
        std::fprintf(stderr, "FAIL!  : %s outside any case, at %s\n", what.c_str(), place.c_str());
        return false;
    }
    return running->check(false, what + " [" + place + "]");
}

} // namespace checks
