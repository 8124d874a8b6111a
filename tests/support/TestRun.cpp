// The runner's report: one line per case, then the totals, on stdout.
#include "TestRun.h"

#include <cstdio>
#include <exception>

bool TestCase::check(bool ok, const Text& what)
{
    if (!ok)
        m_failures.push_back(what);
    return ok;
}

bool TestCase::checkKnownFailure(bool ok, const Text& what, const Text& reason)
{
    if (ok)
        m_failures.push_back(what + " holds, but it is marked as known to fail (" + reason + ")");
    else
        m_known.push_back(what + " (known: " + reason + ")");
    // The return value is the condition itself, not the verdict: a true here means that a failure
    // was just recorded.
    return ok;
}

TestRun::TestRun(Text program)
    : m_program(std::move(program))
{
}

void TestRun::run(const Text& name, const std::function<void(TestCase&)>& body)
{
    TestCase test;
    try {
        body(test);
    } catch (const std::exception& failure) {
        // An exception derived from std::exception becomes one more failure beside those already
        // recorded, and the run can go on to the next case.
        test.check(false, Text("exception: ") + failure.what());
    }
    // A failure outweighs a skip: a case that calls skip() and then fails a check or throws is
    // counted as failed.
    if (!test.m_skipped.empty() && !test.failed()) {
        ++m_skipped;
        std::printf("SKIP   : %s(%s) %s\n", m_program.c_str(), name.c_str(), test.m_skipped.c_str());
    } else if (test.failed()) {
        ++m_failed;
        for (const Text& failure : test.m_failures)
            std::printf("FAIL!  : %s(%s) %s\n", m_program.c_str(), name.c_str(), failure.c_str());
    } else {
        ++m_passed;
        // Known failures are listed, but the case still counts as passed.
        for (const Text& known : test.m_known)
            std::printf("XFAIL  : %s(%s) %s\n", m_program.c_str(), name.c_str(), known.c_str());
        std::printf("PASS   : %s(%s)\n", m_program.c_str(), name.c_str());
    }
    // Flushed after each case, so that finished reports are not lost in the buffer if a later case
    // crashes.
    std::fflush(stdout);
}

int TestRun::finish() const
{
    std::printf("Totals: %s: %d passed, %d failed, %d skipped\n", m_program.c_str(), m_passed, m_failed, m_skipped);
    return m_failed == 0 ? 0 : 1;
}
