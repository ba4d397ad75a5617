// Placement arithmetic over monitor layouts, and the showing rule's move onto the first monitor.
#include "app/Placement.h"
#include <gtest/gtest.h>

namespace {

const TRectBounds kLeft1024 = {0, 0, 1024, 768};
const TRectBounds kRight1280 = {1024, 0, 1280, 1024};

struct PlacementCase {
    const char* layout;
    std::vector<MonitorEntry> monitors;
    int number;
    TRectBounds display;
    std::optional<int> panelLeft;
};

TEST(Placement, DisplayOnePixelInsideItsMonitorAndPanelOnTheOther) {
    const PlacementCase cases[] = {
        {"side by side, number 2", {kLeft1024, kRight1280}, 2, {1025, 1, 1278, 1022}, 10},
        {"side by side, number 1", {kLeft1024, kRight1280}, 1, {1, 1, 1022, 766}, 1034},
        {"three, number 3",
         {kLeft1024, kRight1280, TRectBounds{2304, 0, 800, 600}},
         3,
         {2305, 1, 798, 598},
         10},
        {"one above the other",
         {kLeft1024, TRectBounds{0, -1024, 1280, 1024}},
         2,
         {1, -1023, 1278, 1022},
         10},
        {"primary with one to its left",
         {kLeft1024, TRectBounds{-1280, 0, 1280, 1024}},
         2,
         {-1279, 1, 1278, 1022},
         10},
        {"primary with one to its left, number 1",
         {kLeft1024, TRectBounds{-1280, 0, 1280, 1024}},
         1,
         {1, 1, 1022, 766},
         -1270},
        // A single monitor: the display covers it and the panel stays where it is.
        {"single monitor", {kLeft1024}, 1, {1, 1, 1022, 766}, std::nullopt},
        {"single monitor after a switch", {kLeft1024}, 2, {1, 1, 1022, 766}, std::nullopt},
        // A stored number above the count: the last monitor, the panel on the first.
        {"number above the count", {kLeft1024, kRight1280}, 3, {1025, 1, 1278, 1022}, 10},
        {"number far above the count", {kLeft1024, kRight1280}, 1000, {1025, 1, 1278, 1022}, 10},
        // A monitor that disappeared while running counts as missing.
        {"chosen monitor gone", {kLeft1024, std::nullopt}, 2, {1, 1, 1022, 766}, std::nullopt},
        {"first monitor gone", {std::nullopt, kRight1280}, 2, {1025, 1, 1278, 1022}, std::nullopt},
    };
    for (const PlacementCase& c : cases) {
        PlacementPlan plan = PlanPlacement(c.monitors, c.number);
        ASSERT_TRUE(plan.Possible) << c.layout;
        EXPECT_EQ(plan.Display.Left, c.display.Left) << c.layout;
        EXPECT_EQ(plan.Display.Top, c.display.Top) << c.layout;
        EXPECT_EQ(plan.Display.Width, c.display.Width) << c.layout;
        EXPECT_EQ(plan.Display.Height, c.display.Height) << c.layout;
        EXPECT_EQ(plan.PanelLeft, c.panelLeft) << c.layout;
    }
}

TEST(Placement, NoMonitorWithBoundsMovesNothing) {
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
        TRectBounds panel, itsMonitor, first;
        int x, y;
    } cases[] = {
        {{1324, 400, 330, 192}, kRight1280, kLeft1024, 300, 400},
        {{1924, 900, 330, 192}, kRight1280, kLeft1024, 1024 - 330, 768 - 192},
        {{-1000, 10, 330, 192}, {-1280, 0, 1280, 1024}, kLeft1024, 280, 10},
        {{100, 100, 330, 192}, kLeft1024, TRectBounds{-1280, -200, 1280, 1024}, -1180, -100},
    };
    for (const Case& c : cases) {
        TPointXY p = BringOntoFirstMonitor(c.panel, c.itsMonitor, c.first);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

TEST(Placement, MonitorCountCaption) {
    EXPECT_EQ(MonitorCountCaption(2), "2 sk\xE4rmar");
    EXPECT_EQ(MonitorCountCaption(1), "1 sk\xE4rmar");
}

} // namespace
