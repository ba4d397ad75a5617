// Asks for the best DPI awareness this Windows offers, through functions looked up at run time.
#include "Dpi.h"
#include "ProcAddress.h"

namespace {
// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and PROCESS_PER_MONITOR_DPI_AWARE, which the Windows 7 headers
// do not have.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;
} // namespace

void EnableDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (auto set =
            RunTimeFunction<SetContext>(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext"))
        if (set(kPerMonitorAwareV2)) return;
    using SetAwareness = HRESULT(WINAPI*)(int);
    if (auto set = RunTimeFunction<SetAwareness>(SystemModule("shcore.dll"), "SetProcessDpiAwareness"))
        if (SUCCEEDED(set(kProcessPerMonitorDpiAware))) return;
    SetProcessDPIAware();
}
