// Per-monitor DPI: the awareness the process declares at start, and the scale a window or monitor runs at,
// asked of whichever functions this Windows has (the 32-bit release still starts on Windows 7).
#pragma once
#include "framework/platform/Win.h"
#include <functional>

#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

constexpr int kDesignDpi = 96;

// How the process tells Windows that it scales itself, newest first.
enum class TDpiAwareness {
    PerMonitorV2, // SetProcessDpiAwarenessContext (user32, Windows 10 1703)
    PerMonitor,   // SetProcessDpiAwareness (shcore, Windows 8.1)
    System,       // SetProcessDPIAware (user32, Vista)
    Unaware,      // none of them worked: Windows scales the windows itself
};

// The three declarations as calls: empty where this Windows lacks the function; false where it refuses.
struct TDpiAwarenessApi {
    std::function<bool()> PerMonitorV2;
    std::function<bool()> PerMonitor;
    std::function<bool()> System;
    // The functions this Windows has, found by name.
    static TDpiAwarenessApi Found();
};

// Which call comes first: the newest of those still to try.
struct TDpiAwarenessCandidates {
    bool PerMonitorV2 = false;
    bool PerMonitor = false;
    bool System = false;
};
TDpiAwareness ChooseDpiAwareness(const TDpiAwarenessCandidates& candidates);

// Declares the newest awareness this Windows accepts; a refused call gives way to the next older one. Must
// run before the process makes its first window.
TDpiAwareness EnableDpiAwareness(const TDpiAwarenessApi& api);
TDpiAwareness EnableDpiAwareness();

// The scale of windows and monitors in dots per inch. Tests give other monitors other scales.
struct TDpiSource {
    std::function<int(HWND)> OfWindow;
    std::function<int(HMONITOR)> OfMonitor;
    // GetDpiForWindow and GetDpiForMonitor where they exist, else the system's one scale.
    static TDpiSource Found();
    // Every monitor at the scale the function gives; a window at the scale of its monitor.
    static TDpiSource PerMonitor(std::function<int(HMONITOR)> ofMonitor);
    // The scale of the monitor that carries the notification area.
    int OfPrimaryMonitor() const;
};

// Whether this Windows tells each monitor's own scale (GetDpiForMonitor, Windows 8.1 and later).
bool MonitorDpiOffered();
// The scale the process started with: the primary monitor's at log-on.
int SystemDpi();
// Pixels at 96 dots per inch, at another scale; halves away from zero, as MulDiv rounds.
int ScaleForDpi(int pixels, int dpi);
// A system metric (icon sizes, frame widths) at a scale: GetSystemMetricsForDpi where it exists.
int SystemMetricForDpi(int index, int dpi);
// The outer size of a window of this style around a client area, with its frame at a scale; false where this
// Windows cannot tell (before Windows 10 1607).
bool OuterSizeForDpi(HWND wnd, int clientWidth, int clientHeight, int dpi, SIZE& size);
