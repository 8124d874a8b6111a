// COM is initialised once, apartment-threaded like every user-interface thread that hosts
// windows, and stays so for the life of the process; the factory is never released, since the
// process may end after COM's own shutdown.
#include "WicFactory.h"

#include <wincodec.h>

#include <cstdio>

IWICImagingFactory* wicFactory(Text* error)
{
    static HRESULT result = E_FAIL;
    static IWICImagingFactory* factory = [] {
        // RPC_E_CHANGED_MODE: the thread was made multithreaded before; WIC works there too.
        const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(initialised) && initialised != RPC_E_CHANGED_MODE) {
            result = initialised;
            return static_cast<IWICImagingFactory*>(nullptr);
        }
        IWICImagingFactory* made = nullptr;
        result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
        return SUCCEEDED(result) ? made : nullptr;
    }();
    if (!factory && error) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
        *error = Text("the Windows Imaging Component is not available (HRESULT ") + code + ")";
    }
    return factory;
}
