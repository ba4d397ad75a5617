// Where the display and the control panel go for a monitor number, and where a shown panel lands.
#pragma once
#include "framework/window/Screen.h"
#include <optional>
#include <string>
#include <vector>

// One entry of the monitor list: its bounds, or nothing when the system no longer knows the monitor.
using MonitorEntry = std::optional<TRectBounds>;

struct PlacementPlan {
    bool Possible = false;        // false only when no monitor at all has bounds
    TRectBounds Monitor;          // the display's monitor, whose size the display is laid out for
    TRectBounds Display;          // one pixel inside it
    std::optional<int> PanelLeft; // the other monitor's left + 10; none when there is no other monitor
};

// Monitor n (1-based) carries the display; a missing monitor n falls back to the last monitor of the list.
// The panel goes to the second monitor when the display is on the first, else to the first.
PlacementPlan PlanPlacement(const std::vector<MonitorEntry>& monitors, int monitorNumber);

// The panel's top-left after the showing rule moved it from its monitor onto the first monitor of the list,
// at the same offset, pushed back inside the first monitor's right and bottom edges.
struct TPointXY {
    int X = 0, Y = 0;
};
TPointXY BringOntoFirstMonitor(const TRectBounds& panel, const TRectBounds& itsMonitor,
                               const TRectBounds& first);

// "Byt skärm": from any number but 1 to 1, from 1 to 2.
inline int SwitchedMonitorNumber(int current) {
    return current != 1 ? 1 : 2;
}

// "2 skärmar": the monitor count and the same word also for a single monitor.
std::string MonitorCountCaption(int count);
