// The control panel's arrangement rule on its own: scaled places, texts given room, the panel widened.
#include "app/PanelLayout.h"
#include <gtest/gtest.h>

namespace {

// A small panel as the control panel's lower part: an edit across the top, a label with two buttons anchored
// right beside it, a label above the tips, and a hidden field under the tips.
// clang-format off
constexpr ControlLayout kTop = {"edit", 4, 8, 300, 19, "", 0, false, akLeft | akTop | akRight};
constexpr ControlLayout kCount = {"count", 8, 106, 44, 13, "", 0, false, akLeft | akTop, tfLabel};
constexpr ControlLayout kTips = {"tips", 8, 121, 159, 39, "", 0, false, akLeft | akTop, tfLabel};
constexpr ControlLayout kHidden = {"hidden", 8, 122, 80, 21, "", 0, false, akLeft | akTop, tfLabel};
constexpr ControlLayout kSwitch = {"switch", 169, 122, 73, 25, "", 0, false, akTop | akRight, tfButton};
constexpr ControlLayout kQuit = {"quit", 252, 122, 50, 25, "", 0, false, akTop | akRight, tfButton};
// clang-format on
constexpr int kClientWidth = 322, kClientHeight = 165;

struct Texts {
    TextExtent Count = {40, 13}, Tips = {150, 39}, Hidden = {0, 0}, Switch = {50, 13}, Quit = {38, 13};
};

struct Expected {
    int ClientWidth, ClientHeight;
    TRectBounds Top, Count, Tips, Switch, Quit;
};

struct Case {
    const char* What;
    int Dpi;
    Texts Measured;
    Expected Result;
};

// clang-format off
const Case kCases[] = {
    {"texts that fit: the designed places", 96, {},
     {322, 165,
      {4, 8, 300, 19}, {8, 106, 44, 13}, {8, 121, 159, 39}, {169, 122, 73, 25}, {252, 122, 50, 25}}},
    // Edges, not sizes, are scaled: 167 * 1.5 = 250.5 gives 251, so the tips end one pixel before the button.
    {"at 144 dots per inch: every edge by the ratio", 144, {},
     {483, 248,
      {6, 12, 450, 29}, {12, 159, 66, 20}, {12, 182, 239, 58}, {254, 183, 109, 38}, {378, 183, 75, 38}}},
    {"the tips 11 pixels wider: the panel and the buttons follow", 96, {.Tips = {170, 39}},
     {333, 165,
      {4, 8, 311, 19}, {8, 106, 44, 13}, {8, 121, 170, 39}, {180, 122, 73, 25}, {263, 122, 50, 25}}},
    {"a button text wider: the button grows to the left, the panel by what the tips lack", 96,
     {.Switch = {72, 13}},
     {329, 165,
      {4, 8, 307, 19}, {8, 106, 44, 13}, {8, 121, 159, 39}, {169, 122, 80, 25}, {259, 122, 50, 25}}},
    {"the rightmost button grows: its neighbour moves along", 96, {.Quit = {48, 13}},
     {328, 165,
      {4, 8, 306, 19}, {8, 106, 44, 13}, {8, 121, 159, 39}, {169, 122, 73, 25}, {252, 122, 56, 25}}},
    {"a label with nothing beside it: the panel just holds it", 96, {.Count = {400, 13}},
     {408, 165,
      {4, 8, 386, 19}, {8, 106, 400, 13}, {8, 121, 159, 39}, {255, 122, 73, 25}, {338, 122, 50, 25}}},
    {"a hidden control takes no room", 96, {.Hidden = {500, 80}},
     {322, 165,
      {4, 8, 300, 19}, {8, 106, 44, 13}, {8, 121, 159, 39}, {169, 122, 73, 25}, {252, 122, 50, 25}}},
    {"more lines than designed: the panel grows down", 96, {.Tips = {150, 60}},
     {322, 181,
      {4, 8, 300, 19}, {8, 106, 44, 13}, {8, 121, 159, 60}, {169, 122, 73, 25}, {252, 122, 50, 25}}},
};
// clang-format on

bool Equal(const TRectBounds& a, const TRectBounds& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

std::string Text(const TRectBounds& b) {
    return std::to_string(b.Left) + "," + std::to_string(b.Top) + " " + std::to_string(b.Width) + "x" +
           std::to_string(b.Height);
}

TEST(PanelLayout, ScalesEdgesGivesTextsRoomAndWidensThePanel) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.What);
        const LayoutItem items[] = {{&kTop, true, {}},
                                    {&kCount, true, c.Measured.Count},
                                    {&kTips, true, c.Measured.Tips},
                                    {&kHidden, false, c.Measured.Hidden},
                                    {&kSwitch, true, c.Measured.Switch},
                                    {&kQuit, true, c.Measured.Quit}};
        const PanelArrangement a = ArrangePanel(items, kClientWidth, kClientHeight, c.Dpi);
        EXPECT_EQ(a.ClientWidth, c.Result.ClientWidth);
        EXPECT_EQ(a.ClientHeight, c.Result.ClientHeight);
        const TRectBounds expected[] = {c.Result.Top, c.Result.Count, c.Result.Tips, c.Result.Switch,
                                        c.Result.Quit};
        const size_t index[] = {0, 1, 2, 4, 5};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_TRUE(Equal(a.Controls[index[i]], expected[i]))
                << items[index[i]].Row->Name << ": " << Text(a.Controls[index[i]]) << ", expected "
                << Text(expected[i]);
    }
}

TEST(PanelLayout, AWiderClientMovesWhatIsAnchoredRight) {
    const TRectBounds b = {10, 20, 30, 40};
    EXPECT_TRUE(Equal(FollowRightEdge(b, akLeft | akTop, 7), b));
    EXPECT_TRUE(Equal(FollowRightEdge(b, akTop | akRight, 7), {17, 20, 30, 40}));
    EXPECT_TRUE(Equal(FollowRightEdge(b, akLeft | akTop | akRight, 7), {10, 20, 37, 40}));
}

} // namespace
