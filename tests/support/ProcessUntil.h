// Processing events until something has happened, for the test programs without a framework:
// events are processed as they come, with the thread resting a millisecond between rounds.
#pragma once

#include "Application.h"

#include <chrono>
#include <thread>

// Returns false when the condition still does not hold after ten seconds.
template<typename Condition>
bool processUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Application::instance()->processMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
