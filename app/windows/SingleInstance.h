// One Vedaris per login: the first start holds a named mutex for its whole run; a later start
// finds the running program's window, asks it to come to the front, and ends.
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

private:
    HANDLE m_mutex = nullptr;
    bool m_first = true;
};
