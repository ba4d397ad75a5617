// The primary screen's size and the list of monitors, whose bounds are asked afresh at every use.
#pragma once
#include "framework/platform/Win.h"
#include <vector>

struct TRectBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TMonitor {
  public:
    explicit TMonitor(HMONITOR handle) : FHandle(handle) {}
    HMONITOR Handle() const { return FHandle; }
    // False once the monitor is gone (the system gives no bounds for it any more).
    bool Valid() const;
    TRectBounds Bounds() const;
    int Left() const { return Bounds().Left; }
    int Top() const { return Bounds().Top; }
    int Width() const { return Bounds().Width; }
    int Height() const { return Bounds().Height; }

  private:
    HMONITOR FHandle;
};

class TScreen {
  public:
    // Takes the monitor list in the system's order of enumeration.
    TScreen() { GetMonitors(); }
    void GetMonitors();
    int MonitorCount() const;
    const std::vector<TMonitor>& Monitors() const { return FMonitors; }
    // The list's index of the monitor that holds the largest part of a window (or the nearest); -1 when
    // unlisted.
    int MonitorIndexOfWindow(HWND wnd) const;

    static int Width() { return GetSystemMetrics(SM_CXSCREEN); }
    static int Height() { return GetSystemMetrics(SM_CYSCREEN); }

  private:
    std::vector<TMonitor> FMonitors;
};
