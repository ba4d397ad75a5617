// Placement arithmetic, free of windows.
#include "Placement.h"

namespace {
constexpr int kMargin = 1;
constexpr int kPanelOffset = 10;

// The range is tested before the entry is read, so callers may pass any index, -1 included.
bool Usable(const std::vector<MonitorEntry>& monitors, int i) {
    return i >= 0 && i < static_cast<int>(monitors.size()) && monitors[static_cast<size_t>(i)].has_value();
}

// Gives -1 when the list is empty or no entry has bounds.
int LastUsable(const std::vector<MonitorEntry>& monitors) {
    for (int i = static_cast<int>(monitors.size()) - 1; i >= 0; --i)
        if (Usable(monitors, i)) return i;
    return -1;
}
} // namespace

PlacementPlan PlanPlacement(const std::vector<MonitorEntry>& monitors, int monitorNumber) {
    PlacementPlan plan;
    // Number 0 becomes index -1, which is not usable and so takes the fallback below.
    int i = monitorNumber - 1;
    // A monitor that is not connected (any more) must not leave the display nowhere.
    if (!Usable(monitors, i)) i = LastUsable(monitors);
    // The plan goes back with its defaults: Possible false and no PanelLeft.
    if (i < 0) return plan;
    const TRectBounds& m = *monitors[static_cast<size_t>(i)];
    plan.Possible = true;
    plan.Monitor = m;
    // The margin comes off both sides: a 1920 by 1080 monitor at 0, 0 gives a display of 1918 by
    // 1078 at 1, 1.
    plan.Display = {m.Left + kMargin, m.Top + kMargin, m.Width - 2 * kMargin, m.Height - 2 * kMargin};
    // Uses the index after the fallback: number 5 with two monitors puts the display on index 1
    // and the panel on index 0.
    const int j = i == 0 ? 1 : 0;
    if (Usable(monitors, j)) plan.PanelLeft = monitors[static_cast<size_t>(j)]->Left + kPanelOffset;
    return plan;
}

TPointXY BringOntoFirstMonitor(const TRectBounds& panel, const TRectBounds& itsMonitor,
                               const TRectBounds& first) {
    // A panel at 2000 on a monitor starting at 1920 keeps its offset of 80 from the first
    // monitor's left.
    TPointXY p = {first.Left + (panel.Left - itsMonitor.Left), first.Top + (panel.Top - itsMonitor.Top)};
    // On a first monitor 1920 wide at 0, a panel 322 wide that would land at 1800 is pulled back
    // to 1598.
    if (p.X + panel.Width > first.Left + first.Width) p.X = first.Left + first.Width - panel.Width;
    if (p.Y + panel.Height > first.Top + first.Height) p.Y = first.Top + first.Height - panel.Height;
    return p;
}

std::string MonitorCountCaption(int count) {
    return std::to_string(count) + " skärmar";
}
