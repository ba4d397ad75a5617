// Monitor enumeration and bounds.
#include "Screen.h"

// Reads monitor data from Windows afresh on each call, while the screen object keeps a list of
// handles that GetMonitors rebuilds and the index lookup searches.
bool TMonitor::Valid() const {
    MONITORINFO mi = {sizeof(mi)};
    return GetMonitorInfoA(FHandle, &mi) != 0;
}

TRectBounds TMonitor::Bounds() const {
    MONITORINFO mi = {sizeof(mi)};
    if (!GetMonitorInfoA(FHandle, &mi)) return {};
    return {mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right - mi.rcMonitor.left,
            mi.rcMonitor.bottom - mi.rcMonitor.top};
}

static BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    reinterpret_cast<std::vector<TMonitor>*>(data)->emplace_back(monitor);
    // TRUE keeps the enumeration going; FALSE would end it after this monitor.
    return TRUE;
}

void TScreen::GetMonitors() {
    FMonitors.clear();
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&FMonitors));
}

int TScreen::MonitorCount() const {
    // Until the list is filled, the system's own count answers.
    if (FMonitors.empty()) return GetSystemMetrics(SM_CMONITORS);
    return static_cast<int>(FMonitors.size());
}

int TScreen::MonitorIndexOfWindow(HWND wnd) const {
    HMONITOR monitor = MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST);
    for (size_t i = 0; i < FMonitors.size(); ++i)
        if (FMonitors[i].Handle() == monitor) return static_cast<int>(i);
    // Reached when the list is empty or lacks the window's nearest monitor.
    return -1;
}
