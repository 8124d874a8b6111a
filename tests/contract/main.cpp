// The toolkit layer's contract, the same cases on every backend: what the form and the scenes
// rely on of timers, nested event processing and the deferred close, key preview, focus and
// Tab order, speed buttons, and paint order.
#include "Application.h"
#include "ContractCases.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

std::vector<ContractCase>& contractCases()
{
    static std::vector<ContractCase> cases;
    return cases;
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestRun run("tst_contract");
    for (const ContractCase& contractCase : contractCases())
        run.run(contractCase.name, contractCase.body);
    const int code = run.finish();
#ifdef __EMSCRIPTEN__
    // In the browser, main has returned to the page long before (at its first wait), and its
    // real return reaches no exit: the runtime is ended here, which hands the page its code.
    emscripten_force_exit(code);
#endif
    return code;
}
