// A window test program: its cases, each a function or a function run once per row of a table,
// run in order on the backend's application objects by the small runner (TestRun), with the
// checks of Checks.h. One main for every backend:
//
//   int main(int argc, char** argv)
//   {
//       return WindowTests("tst_form")
//           .add("creationState", creationState)
//           .rows("switcher", switcherRows(), switcher)
//           .run(argc, argv);
//   }
//
// A row is any struct with a name; its case is called "<case>: <row name>". A first argument on
// the command line runs only the cases whose name contains it.
#pragma once

#include "Geometry.h"

#include <functional>
#include <vector>

class WindowTests {
public:
    explicit WindowTests(Text program) : m_program(std::move(program)) {}

    WindowTests& add(const Text& name, std::function<void()> body)
    {
        m_cases.push_back({name, std::move(body)});
        return *this;
    }

    template <typename Row>
    WindowTests& rows(const Text& name, const std::vector<Row>& rows, void (*body)(const Row&))
    {
        for (const Row& row : rows)
            add(name + ": " + Text(row.name), [row, body] { body(row); });
        return *this;
    }

    // Runs the cases and reports them; the program's exit code.
    int run(int argc, char** argv) const;

private:
    struct Case {
        Text name;
        std::function<void()> body;
    };
    Text m_program;
    std::vector<Case> m_cases;
};
