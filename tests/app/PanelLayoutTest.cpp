// The control panel's arrangement rule on its own: scaled places, texts given room, the panel widened.
#include "app/PanelLayout.h"
#include <gtest/gtest.h>

namespace {

// A small panel as the control panel's lower part: an edit across the top, a label with two buttons anchored
// right beside it, a label above the tips, and a hidden field under the tips.
// clang-format off
constexpr ControlLayout kTop = {.Name = "edit", .Left = 4, .Top = 8, .Width = 300, .Height = 19,
                                .Text = "", .Anchors = akLeft | akTop | akRight};
// Ends at y 119, above the buttons' top at 122, so no button stands beside it. A text 400 wide
// therefore needs a client of just 8 + 400 = 408.
constexpr ControlLayout kCount = {.Name = "count", .Left = 8, .Top = 106, .Width = 44, .Height = 13,
                                  .Text = "", .Anchors = akLeft | akTop, .Fit = tfLabel};
// Shares its rows with the buttons (y 121 to 160 against 122 to 147) and ends at x 167, two pixels
// before the switch button. That gap is kept when the text grows: 170 wide ends at 178, so the
// button goes to 180.
constexpr ControlLayout kTips = {.Name = "tips", .Left = 8, .Top = 121, .Width = 159, .Height = 39,
                                 .Text = "", .Anchors = akLeft | akTop, .Fit = tfLabel};
// Lies within the tips' rectangle, so it can be left out of the arrangement only because its item
// is marked invisible.
constexpr ControlLayout kHidden = {.Name = "hidden", .Left = 8, .Top = 122, .Width = 80, .Height = 21,
                                   .Text = "", .Anchors = akLeft | akTop, .Fit = tfLabel};
// Anchored right but not left, so a wider panel moves it without stretching it. Its right edge,
// 242, is 10 pixels from the quit button, a gap the expected places keep in every case at 96 dots
// per inch.
constexpr ControlLayout kSwitch = {.Name = "switch", .Left = 169, .Top = 122, .Width = 73, .Height = 25,
                                   .Text = "", .Anchors = akTop | akRight, .Fit = tfButton};
// Its right edge, 302, is 20 pixels from the client's 322, and the results at 96 dots per inch all
// keep that distance: 263 + 50 = 313 in a client of 333.
constexpr ControlLayout kQuit = {.Name = "quit", .Left = 252, .Top = 122, .Width = 50, .Height = 25,
                                 .Text = "", .Anchors = akTop | akRight, .Fit = tfButton};
// clang-format on
constexpr int kClientWidth = 322, kClientHeight = 165;

// Measured text sizes in pixels. The defaults fit the designed controls, so a case names just the
// text it enlarges, and an empty initializer means that nothing has to grow.
struct Texts {
    TextExtent Count = {40, 13}, Tips = {150, 39}, Hidden = {0, 0}, Switch = {50, 13}, Quit = {38, 13};
};

// The hidden field has no entry here: its effect on the others is checked, not its own place.
struct Expected {
    int ClientWidth, ClientHeight;
    TRectBounds Top, Count, Tips, Switch, Quit;
};

// The text sizes are taken as they are and not scaled by Dpi. The case at 144 uses the default
// ones, which fit the larger controls with room to spare, so it shows scaling alone.
struct Case {
    const char* What;
    int Dpi;
    Texts Measured;
    Expected Result;
};

// clang-format off
const Case kCases[] = {
    {.What = "texts that fit: the designed places", .Dpi = 96, .Measured = {},
     .Result = {.ClientWidth = 322, .ClientHeight = 165,
                .Top = {4, 8, 300, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 159, 39},
                .Switch = {169, 122, 73, 25}, .Quit = {252, 122, 50, 25}}},
    // Edges, not sizes, are scaled: 167 * 1.5 = 250.5 gives 251, so the tips end one pixel before the button.
    {.What = "at 144 dots per inch: every edge by the ratio", .Dpi = 144, .Measured = {},
     .Result = {.ClientWidth = 483, .ClientHeight = 248,
                .Top = {6, 12, 450, 29}, .Count = {12, 159, 66, 20}, .Tips = {12, 182, 239, 58},
                .Switch = {254, 183, 109, 38}, .Quit = {378, 183, 75, 38}}},
    {.What = "the tips 11 pixels wider: the panel and the buttons follow", .Dpi = 96,
     .Measured = {.Tips = {170, 39}},
     .Result = {.ClientWidth = 333, .ClientHeight = 165,
                .Top = {4, 8, 311, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 170, 39},
                .Switch = {180, 122, 73, 25}, .Quit = {263, 122, 50, 25}}},
    {.What = "a button text wider: the button grows to the left, the panel by what the tips lack", .Dpi = 96,
     .Measured = {.Switch = {72, 13}},
     .Result = {.ClientWidth = 329, .ClientHeight = 165,
                .Top = {4, 8, 307, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 159, 39},
                .Switch = {169, 122, 80, 25}, .Quit = {259, 122, 50, 25}}},
    {.What = "the rightmost button grows: its neighbour moves along", .Dpi = 96,
     .Measured = {.Quit = {48, 13}},
     .Result = {.ClientWidth = 328, .ClientHeight = 165,
                .Top = {4, 8, 306, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 159, 39},
                .Switch = {169, 122, 73, 25}, .Quit = {252, 122, 56, 25}}},
    {.What = "a label with nothing beside it: the panel just holds it", .Dpi = 96,
     .Measured = {.Count = {400, 13}},
     .Result = {.ClientWidth = 408, .ClientHeight = 165,
                .Top = {4, 8, 386, 19}, .Count = {8, 106, 400, 13}, .Tips = {8, 121, 159, 39},
                .Switch = {255, 122, 73, 25}, .Quit = {338, 122, 50, 25}}},
    {.What = "a hidden control takes no room", .Dpi = 96, .Measured = {.Hidden = {500, 80}},
     .Result = {.ClientWidth = 322, .ClientHeight = 165,
                .Top = {4, 8, 300, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 159, 39},
                .Switch = {169, 122, 73, 25}, .Quit = {252, 122, 50, 25}}},
    {.What = "more lines than designed: the panel grows down", .Dpi = 96, .Measured = {.Tips = {150, 60}},
     .Result = {.ClientWidth = 322, .ClientHeight = 181,
                .Top = {4, 8, 300, 19}, .Count = {8, 106, 44, 13}, .Tips = {8, 121, 159, 60},
                .Switch = {169, 122, 73, 25}, .Quit = {252, 122, 50, 25}}},
};
// clang-format on

bool Equal(const TRectBounds& a, const TRectBounds& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// Gives left, top and size, for example "8,121 159x39", for the failure message.
std::string Text(const TRectBounds& b) {
    return std::to_string(b.Left) + "," + std::to_string(b.Top) + " " + std::to_string(b.Width) + "x" +
           std::to_string(b.Height);
}

TEST(PanelLayout, ScalesEdgesGivesTextsRoomAndWidensThePanel) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.What);
        // The order matters: results are looked up by position in this array, so a control added
        // or moved here needs the index table below changed too.
        const LayoutItem items[] = {{.Row = &kTop, .Visible = true},
                                    {.Row = &kCount, .Visible = true, .Text = c.Measured.Count},
                                    {.Row = &kTips, .Visible = true, .Text = c.Measured.Tips},
                                    {.Row = &kHidden, .Visible = false, .Text = c.Measured.Hidden},
                                    {.Row = &kSwitch, .Visible = true, .Text = c.Measured.Switch},
                                    {.Row = &kQuit, .Visible = true, .Text = c.Measured.Quit}};
        // The designed client size goes in unscaled together with the scale; at 144 dots per inch,
        // 165 * 1.5 = 247.5 comes back as a height of 248.
        const PanelArrangement a = ArrangePanel(items, kClientWidth, kClientHeight, c.Dpi);
        EXPECT_EQ(a.ClientWidth, c.Result.ClientWidth);
        EXPECT_EQ(a.ClientHeight, c.Result.ClientHeight);
        const TRectBounds expected[] = {c.Result.Top, c.Result.Count, c.Result.Tips, c.Result.Switch,
                                        c.Result.Quit};
        // Position 3, the hidden field, is skipped. The remaining positions follow the order of
        // the expected rectangles.
        const size_t index[] = {0, 1, 2, 4, 5};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_TRUE(Equal(a.Controls[index[i]], expected[i]))
                << items[index[i]].Row->Name << ": " << Text(a.Controls[index[i]]) << ", expected "
                << Text(expected[i]);
    }
}

// With the client 7 pixels wider, a control anchored left stays, one anchored right moves from 10
// to 17, and one anchored to both sides keeps its left edge and widens from 30 to 37.
TEST(PanelLayout, AWiderClientMovesWhatIsAnchoredRight) {
    const TRectBounds b = {10, 20, 30, 40};
    EXPECT_TRUE(Equal(FollowAnchors(b, akLeft | akTop, 7), b));
    EXPECT_TRUE(Equal(FollowAnchors(b, akTop | akRight, 7), {17, 20, 30, 40}));
    EXPECT_TRUE(Equal(FollowAnchors(b, akLeft | akTop | akRight, 7), {10, 20, 37, 40}));
}

// The fourth argument is the growth in height, left out in the test above. With 5 pixels more, an
// anchor at the bottom without one at the top moves the control from 20 to 25; both together
// stretch it from 40 to 45.
TEST(PanelLayout, ATallerClientMovesWhatIsAnchoredToTheBottom) {
    const TRectBounds b = {10, 20, 30, 40};
    EXPECT_TRUE(Equal(FollowAnchors(b, akLeft | akTop, 7, 5), b));
    EXPECT_TRUE(Equal(FollowAnchors(b, akRight | akBottom, 7, 5), {17, 25, 30, 40}));
    EXPECT_TRUE(Equal(FollowAnchors(b, akLeft | akTop | akRight | akBottom, 7, 5), {10, 20, 37, 45}));
}

} // namespace
