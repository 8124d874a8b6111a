// A small runner for test programs without a framework (under wine, and the layer's contract on
// every backend): each case is a name and a function whose checks record what failed. A check may
// be marked as one the program is known to fail, with the reason; it must then fail, so that the
// mark is dropped once it no longer applies. The exit code says whether everything held.
#pragma once

#include "Geometry.h"

#include <functional>
#include <vector>

class TestCase {
public:
    // Records a failure when ok is false; returns ok.
    bool check(bool ok, const Text& what);
    // A check known to fail for the given reason: recorded as expected when it fails, as a
    // failure when it passes.
    bool checkKnownFailure(bool ok, const Text& what, const Text& reason);
    void skip(const Text& why) { m_skipped = why; }

    bool failed() const { return !m_failures.empty(); }

private:
    friend class TestRun;
    std::vector<Text> m_failures;
    std::vector<Text> m_known;
    Text m_skipped;
};

class TestRun {
public:
    explicit TestRun(Text program);
    void run(const Text& name, const std::function<void(TestCase&)>& body);
    // Prints the totals; 0 when nothing failed.
    int finish() const;

private:
    Text m_program;
    int m_passed = 0;
    int m_failed = 0;
    int m_skipped = 0;
};
