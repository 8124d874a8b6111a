// One Vedaris per login: the first start holds a named mutex for its whole run; a later start
// finds the running program's window, asks it to come to the front, and ends. A start made
// while the running program closes (its window still up until its handlers have returned)
// would be lost that way: so the later start waits a while for the running one to end, and
// starts in its place if it does.
#pragma once

#include "Win32Api.h"

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another Vedaris already runs in this login.
    bool first() const { return m_first; }

    // Brings the running program's window to the front; waits a little for it should that
    // program still be starting.
    void raiseRunning() const;

    // Waits at most the given time for the running program to end; true, and this start the
    // first from then on, if it did.
    bool waitForRunningEnd(DWORD timeoutMs);

private:
    HANDLE m_mutex = nullptr;
    bool m_first = true;
};
