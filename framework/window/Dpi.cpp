// DPI awareness and scales through functions found at run time: none of them exists on Windows 7.
#include "framework/window/Dpi.h"
#include "framework/gdi/Gdi.h"
#include "framework/platform/ProcAddress.h"

namespace {

// Not declared for Windows 7 targets: the values of shellscalingapi.h.
constexpr int kProcessPerMonitorDpiAware = 2;
constexpr int kMonitorEffectiveDpi = 0;

using SetContextFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using SetProcessAwarenessFn = HRESULT(WINAPI*)(int);
using SetDpiAwareFn = BOOL(WINAPI*)();
using DpiForWindowFn = UINT(WINAPI*)(HWND);
using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using MetricForDpiFn = int(WINAPI*)(int, UINT);
using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <class F> F User32Function(const char* name) {
    return RunTimeFunction<F>(GetModuleHandleA("user32.dll"), name);
}

HMODULE Shcore() {
    return SystemModule("shcore.dll");
}

DpiForMonitorFn DpiForMonitor() {
    return RunTimeFunction<DpiForMonitorFn>(Shcore(), "GetDpiForMonitor");
}

} // namespace

TDpiAwarenessApi TDpiAwarenessApi::Found() {
    TDpiAwarenessApi api;
    if (auto set = User32Function<SetContextFn>("SetProcessDpiAwarenessContext"))
        api.PerMonitorV2 = [set] { return set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) != FALSE; };
    if (auto set = RunTimeFunction<SetProcessAwarenessFn>(Shcore(), "SetProcessDpiAwareness"))
        api.PerMonitor = [set] { return SUCCEEDED(set(kProcessPerMonitorDpiAware)); };
    if (auto set = User32Function<SetDpiAwareFn>("SetProcessDPIAware"))
        api.System = [set] { return set() != FALSE; };
    return api;
}

TDpiAwareness ChooseDpiAwareness(const TDpiAwarenessCandidates& candidates) {
    if (candidates.PerMonitorV2) return TDpiAwareness::PerMonitorV2;
    if (candidates.PerMonitor) return TDpiAwareness::PerMonitor;
    if (candidates.System) return TDpiAwareness::System;
    return TDpiAwareness::Unaware;
}

TDpiAwareness EnableDpiAwareness(const TDpiAwarenessApi& api) {
    TDpiAwarenessCandidates left = {static_cast<bool>(api.PerMonitorV2), static_cast<bool>(api.PerMonitor),
                                    static_cast<bool>(api.System)};
    // Windows 10 before 1703 has the context function but refuses the second per-monitor version.
    for (;;) {
        const TDpiAwareness choice = ChooseDpiAwareness(left);
        switch (choice) {
        case TDpiAwareness::PerMonitorV2:
            if (api.PerMonitorV2()) return choice;
            left.PerMonitorV2 = false;
            break;
        case TDpiAwareness::PerMonitor:
            if (api.PerMonitor()) return choice;
            left.PerMonitor = false;
            break;
        case TDpiAwareness::System:
            if (api.System()) return choice;
            left.System = false;
            break;
        case TDpiAwareness::Unaware:
            return choice;
        }
    }
}

TDpiAwareness EnableDpiAwareness() {
    return EnableDpiAwareness(TDpiAwarenessApi::Found());
}

TDpiSource TDpiSource::Found() {
    TDpiSource source;
    auto ofMonitor = DpiForMonitor();
    source.OfMonitor = [ofMonitor](HMONITOR monitor) {
        UINT x = 0, y = 0;
        if (ofMonitor && SUCCEEDED(ofMonitor(monitor, kMonitorEffectiveDpi, &x, &y)) && x > 0)
            return static_cast<int>(x);
        return SystemDpi();
    };
    auto ofWindow = User32Function<DpiForWindowFn>("GetDpiForWindow");
    auto byMonitor = source.OfMonitor;
    source.OfWindow = [ofWindow, byMonitor](HWND wnd) {
        const UINT dpi = ofWindow ? ofWindow(wnd) : 0;
        return dpi > 0 ? static_cast<int>(dpi) : byMonitor(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST));
    };
    return source;
}

TDpiSource TDpiSource::PerMonitor(std::function<int(HMONITOR)> ofMonitor) {
    TDpiSource source;
    source.OfMonitor = std::move(ofMonitor);
    auto byMonitor = source.OfMonitor;
    source.OfWindow = [byMonitor](HWND wnd) {
        return byMonitor(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST));
    };
    return source;
}

int TDpiSource::OfPrimaryMonitor() const {
    return OfMonitor(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

bool MonitorDpiOffered() {
    return DpiForMonitor() != nullptr;
}

int SystemDpi() {
    ScopedWindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

int ScaleForDpi(int pixels, int dpi) {
    return MulDiv(pixels, dpi, kDesignDpi);
}

int SystemMetricForDpi(int index, int dpi) {
    if (auto metric = User32Function<MetricForDpiFn>("GetSystemMetricsForDpi"))
        return metric(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

bool OuterSizeForDpi(HWND wnd, int clientWidth, int clientHeight, int dpi, SIZE& size) {
    auto adjust = User32Function<AdjustForDpiFn>("AdjustWindowRectExForDpi");
    RECT r = {0, 0, clientWidth, clientHeight};
    if (!adjust || !adjust(&r, static_cast<DWORD>(GetWindowLongPtrA(wnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrA(wnd, GWL_EXSTYLE)), static_cast<UINT>(dpi)))
        return false;
    size = {r.right - r.left, r.bottom - r.top};
    return true;
}
