// Placement arithmetic over monitor layouts, and the showing rule's move onto the first monitor.
#include "app/Placement.h"
#include <gtest/gtest.h>

namespace {

// Bounds are left, top, width and height, not right and bottom. The second monitor starts at 1024,
// just where this one ends.
const TRectBounds kLeft1024 = {0, 0, 1024, 768};
const TRectBounds kRight1280 = {1024, 0, 1280, 1024};

struct PlacementCase {
    const char* layout;
    // An empty entry is a monitor that is gone; it keeps its place in the list, so the numbers of
    // the others do not shift.
    std::vector<MonitorEntry> monitors;
    // Counts from 1, and may exceed the number of monitors.
    int number;
    TRectBounds display;
    // Empty means that the panel is not to be moved.
    std::optional<int> panelLeft;
};

// The display is the monitor less one pixel on each side: 1280 x 1024 at 1024,0 gives 1278 x 1022
// at 1025,1. The panel goes 10 pixels in from the left of another monitor: the first, or the
// second when the display is on the first, as in 1024 + 10 = 1034 and -1280 + 10 = -1270. Without
// another monitor to go to, it stays.
TEST(Placement, DisplayOnePixelInsideItsMonitorAndPanelOnTheOther) {
    // clang-format off
    const PlacementCase cases[] = {
        {.layout = "side by side, number 2", .monitors = {kLeft1024, kRight1280}, .number = 2,
         .display = {1025, 1, 1278, 1022}, .panelLeft = 10},
        {.layout = "side by side, number 1", .monitors = {kLeft1024, kRight1280}, .number = 1,
         .display = {1, 1, 1022, 766}, .panelLeft = 1034},
        {.layout = "three, number 3", .monitors = {kLeft1024, kRight1280, TRectBounds{2304, 0, 800, 600}},
         .number = 3, .display = {2305, 1, 798, 598}, .panelLeft = 10},
        {.layout = "one above the other", .monitors = {kLeft1024, TRectBounds{0, -1024, 1280, 1024}},
         .number = 2, .display = {1, -1023, 1278, 1022}, .panelLeft = 10},
        {.layout = "primary with one to its left", .monitors = {kLeft1024, TRectBounds{-1280, 0, 1280, 1024}},
         .number = 2, .display = {-1279, 1, 1278, 1022}, .panelLeft = 10},
        {.layout = "primary with one to its left, number 1",
         .monitors = {kLeft1024, TRectBounds{-1280, 0, 1280, 1024}},
         .number = 1, .display = {1, 1, 1022, 766}, .panelLeft = -1270},
        // A single monitor: the display covers it and the panel stays where it is.
        {.layout = "single monitor", .monitors = {kLeft1024}, .number = 1,
         .display = {1, 1, 1022, 766}, .panelLeft = std::nullopt},
        {.layout = "single monitor after a switch", .monitors = {kLeft1024}, .number = 2,
         .display = {1, 1, 1022, 766}, .panelLeft = std::nullopt},
        // A stored number above the count: the last monitor, the panel on the first.
        {.layout = "number above the count", .monitors = {kLeft1024, kRight1280}, .number = 3,
         .display = {1025, 1, 1278, 1022}, .panelLeft = 10},
        {.layout = "number far above the count", .monitors = {kLeft1024, kRight1280}, .number = 1000,
         .display = {1025, 1, 1278, 1022}, .panelLeft = 10},
        // A monitor that disappeared while running counts as missing.
        {.layout = "chosen monitor gone", .monitors = {kLeft1024, std::nullopt}, .number = 2,
         .display = {1, 1, 1022, 766}, .panelLeft = std::nullopt},
        {.layout = "first monitor gone", .monitors = {std::nullopt, kRight1280}, .number = 2,
         .display = {1025, 1, 1278, 1022}, .panelLeft = std::nullopt},
    };
    // clang-format on
    for (const PlacementCase& c : cases) {
        PlacementPlan plan = PlanPlacement(c.monitors, c.number);
        // Ends the test here, since the fields below mean something only in a plan that is
        // possible.
        ASSERT_TRUE(plan.Possible) << c.layout;
        EXPECT_EQ(plan.Display.Left, c.display.Left) << c.layout;
        EXPECT_EQ(plan.Display.Top, c.display.Top) << c.layout;
        EXPECT_EQ(plan.Display.Width, c.display.Width) << c.layout;
        EXPECT_EQ(plan.Display.Height, c.display.Height) << c.layout;
        // Compares the optionals themselves, so an unset value matches only an unset one and a
        // panel moved by mistake fails.
        EXPECT_EQ(plan.PanelLeft, c.panelLeft) << c.layout;
    }
}

TEST(Placement, NoMonitorWithBoundsMovesNothing) {
    // An empty list and a list of missing monitors count alike.
    EXPECT_FALSE(PlanPlacement({}, 1).Possible);
    EXPECT_FALSE(PlanPlacement({std::nullopt}, 1).Possible);
}

TEST(Placement, SwitchTogglesOneAndTwoAndGoesToOneFromAnyOther) {
    std::vector<int> seen;
    int n = 3;
    for (int press = 0; press < 3; ++press)
        seen.push_back(n = SwitchedMonitorNumber(n));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(SwitchedMonitorNumber(1000), 1);
}

TEST(Placement, ShowingRuleKeepsTheOffsetOnTheFirstMonitorAndStaysInside) {
    struct Case {
        // The offset from the panel's own monitor is carried over to the first: 1324 - 1024 = 300.
        // In the second case the offset 900 plus the width 330 would pass 1024, so the panel is
        // pushed back to 694, and likewise to 576 downwards. The last case has a first monitor
        // that does not start at 0,0: 100 - 1280 = -1180 and 100 - 200 = -100.
        TRectBounds panel, itsMonitor, first;
        int x, y;
    };
    // clang-format off
    const Case cases[] = {
        {.panel = {1324, 400, 330, 192}, .itsMonitor = kRight1280, .first = kLeft1024, .x = 300, .y = 400},
        {.panel = {1924, 900, 330, 192}, .itsMonitor = kRight1280, .first = kLeft1024,
         .x = 1024 - 330, .y = 768 - 192},
        {.panel = {-1000, 10, 330, 192}, .itsMonitor = {-1280, 0, 1280, 1024}, .first = kLeft1024,
         .x = 280, .y = 10},
        {.panel = {100, 100, 330, 192}, .itsMonitor = kLeft1024, .first = {-1280, -200, 1280, 1024},
         .x = -1180, .y = -100},
    };
    // clang-format on
    for (const Case& c : cases) {
        TPointXY p = BringOntoFirstMonitor(c.panel, c.itsMonitor, c.first);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

TEST(Placement, MonitorCountCaption) {
    // The escape is the single byte for ä in Windows-1252; it ends by itself because the r after
    // it is no hex digit. One monitor gets the same plural word.
    EXPECT_EQ(MonitorCountCaption(2), "2 sk\xE4rmar");
    EXPECT_EQ(MonitorCountCaption(1), "1 sk\xE4rmar");
}

} // namespace
