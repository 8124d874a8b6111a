// The window test programs' main: the program's application object, then the cases in order.
#include "WindowTests.h"

#include "Application.h"
#include "TestRun.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

int WindowTests::run(int argc, char** argv) const
{
    Application application(argc, argv);
    const Text only = argc > 1 ? Text(argv[1]) : Text();
    TestRun run(m_program);
    for (const Case& windowCase : m_cases)
        if (windowCase.name.find(only) != Text::npos)
            run.run(windowCase.name, [&](TestCase&) { windowCase.body(); });
    const int code = run.finish();
#ifdef __EMSCRIPTEN__
    // In the browser, main has long returned to the page (at its first wait), and its real
    // return reaches no exit: the runtime is ended here, which hands the page its code.
    emscripten_force_exit(code);
#endif
    return code;
}
