// Monitor enumeration and bounds.
#include "framework/window/Screen.h"
#include "framework/platform/Guard.h"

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

namespace {
struct MonitorSearch {
    std::vector<TMonitor>& Found;
    std::exception_ptr Failure;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* search = reinterpret_cast<MonitorSearch*>(data);
    return CarriedCall(search->Failure, [&] { search->Found.emplace_back(monitor); });
}
} // namespace

void TScreen::GetMonitors() {
    FMonitors.clear();
    MonitorSearch search = {FMonitors, nullptr};
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&search));
    if (search.Failure) std::rethrow_exception(search.Failure);
}

int TScreen::MonitorCount() const {
    if (FMonitors.empty()) return GetSystemMetrics(SM_CMONITORS);
    return static_cast<int>(FMonitors.size());
}

int TScreen::MonitorIndexOfWindow(HWND wnd) const {
    HMONITOR monitor = MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST);
    for (size_t i = 0; i < FMonitors.size(); ++i)
        if (FMonitors[i].Handle() == monitor) return static_cast<int>(i);
    return -1;
}
