// The display's scaling to a screen's size: window size, band heights, fonts and band order.
#include "display/uBigshow.h"
#include "framework/window/Screen.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One screen size and the layout expected for it. The four band heights of a row add up to
// windowHeight, as in 73 + 573 + 90 + 32 = 768, so a changed row must keep that sum or the
// stacking checks fail.
struct ScaleCase {
    int screenWidth, screenHeight;
    int windowWidth, windowHeight;
    int top, number, label, sponsor;         // band heights
    int topPt, numberPt, labelPt, sponsorPt; // font sizes in points
};

// Failure messages name the screen, not the case's bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.screenWidth << " x " << c.screenHeight << " screen";
}

class ScalingTest : public testing::TestWithParam<ScaleCase> {};

// Heights grow by screenHeight / 600 and point sizes by screenWidth / 800, each rounded. On 1366 x
// 768 the top band gets 57 x 1.28 = 72.96, so 73, while its font gets 20 x 1.7075 = 34.15, so 34.
TEST_P(ScalingTest, BandsFollowTheVerticalRatioAndFontsTheHorizontal) {
    const ScaleCase& c = GetParam();
    // Constructed directly rather than through CreateOwnedForm, whose creation handler would first
    // scale the display to this desktop's primary screen; the ratios must apply to the design's
    // own sizes.
    auto* display = new TfrmBigshow(nullptr);
    display->ScaleToScreenSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(display->Width(), c.windowWidth);
    EXPECT_EQ(display->Height(), c.windowHeight);
    EXPECT_EQ(display->pnTop->Height(), c.top);
    // The number band takes the rows the other three leave instead of its own rounded product: on
    // 1024 x 768 that is 768 - 73 - 90 - 32 = 573, where 426 x 1.28 would give 545.
    EXPECT_EQ(display->pnSiffra->Height(), c.number);
    EXPECT_EQ(display->pnBottom->Height(), c.label);
    EXPECT_EQ(display->SecretPanel1->Height(), c.sponsor);
    EXPECT_EQ(display->pnTop->Font().Size(), c.topPt);
    EXPECT_EQ(display->pnSiffra->Font().Size(), c.numberPt);
    EXPECT_EQ(display->pnBottom->Font().Size(), c.labelPt);
    EXPECT_EQ(display->SecretPanel1->Font().Size(), c.sponsorPt);
    // Stacked top to bottom without gaps, each band the window's full width.
    EXPECT_EQ(display->pnTop->Top(), 0);
    EXPECT_EQ(display->pnSiffra->Top(), display->pnTop->Height());
    EXPECT_EQ(display->pnBottom->Top(), display->pnSiffra->Top() + display->pnSiffra->Height());
    EXPECT_EQ(display->SecretPanel1->Top(), display->pnBottom->Top() + display->pnBottom->Height());
    // With the tops chained above, this proves that rounding the bands one by one leaves no spare
    // or missing row at the window's bottom.
    EXPECT_EQ(display->SecretPanel1->Top() + display->SecretPanel1->Height(), c.windowHeight);
    for (TWinControl* band : display->Controls())
        EXPECT_EQ(band->Width(), c.windowWidth);
    // The checks above are EXPECTs, which record a failure and go on, so the display is freed even
    // when a case fails.
    display->Free();
}

// clang-format off
const ScaleCase kScreens[] = {
    {.screenWidth = 1024, .screenHeight = 768, .windowWidth = 1024, .windowHeight = 768,
     .top = 73, .number = 573, .label = 90, .sponsor = 32,
     .topPt = 26, .numberPt = 358, .labelPt = 49, .sponsorPt = 12},
    {.screenWidth = 1920, .screenHeight = 1080, .windowWidth = 1920, .windowHeight = 1080,
     .top = 103, .number = 806, .label = 126, .sponsor = 45,
     .topPt = 48, .numberPt = 672, .labelPt = 91, .sponsorPt = 22},
    // Wider than 4:3: the fonts grow more than the bands.
    {.screenWidth = 1366, .screenHeight = 768, .windowWidth = 1366, .windowHeight = 768,
     .top = 73, .number = 573, .label = 90, .sponsor = 32,
     .topPt = 34, .numberPt = 478, .labelPt = 65, .sponsorPt = 15},
    {.screenWidth = 3840, .screenHeight = 2160, .windowWidth = 3840, .windowHeight = 2160,
     .top = 205, .number = 1613, .label = 252, .sponsor = 90,
     .topPt = 96, .numberPt = 1344, .labelPt = 182, .sponsorPt = 43},
    // 38 pt x 1.75 = 66.5: the even neighbour.
    {.screenWidth = 1400, .screenHeight = 1050, .windowWidth = 1400, .windowHeight = 1050,
     .top = 100, .number = 784, .label = 122, .sponsor = 44,
     .topPt = 35, .numberPt = 490, .labelPt = 66, .sponsorPt = 16},
    // 800 wide: nothing changes, whatever the height.
    {.screenWidth = 800, .screenHeight = 600, .windowWidth = 792, .windowHeight = 578,
     .top = 57, .number = 426, .label = 70, .sponsor = 25,
     .topPt = 20, .numberPt = 280, .labelPt = 38, .sponsorPt = 9},
    {.screenWidth = 800, .screenHeight = 1280, .windowWidth = 792, .windowHeight = 578,
     .top = 57, .number = 426, .label = 70, .sponsor = 25,
     .topPt = 20, .numberPt = 280, .labelPt = 38, .sponsorPt = 9},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Screens, ScalingTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                             // Both sizes go into the name because test names must be unique
                             // within the suite, and two rows share the width 800.
                             return "On" + std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight);
                         });

// Font heights are negative, which in GDI means character height without internal leading. At 96
// dots per inch a point is 4/3 pixel: 26 pt gives 34.67, so -35, and 358 pt gives 477.33, so -477.
TEST(Scaling, FontHeightsFollowThePointSizes) {
    auto* display = new TfrmBigshow(nullptr);
    display->ScaleToScreenSize(1024, 768);
    EXPECT_EQ(display->pnTop->Font().Height(), -35);
    EXPECT_EQ(display->pnSiffra->Font().Height(), -477);
    EXPECT_EQ(display->pnBottom->Font().Height(), -65);
    EXPECT_EQ(display->SecretPanel1->Font().Height(), -16);
    display->Free();
}

// On a 1024 x 768 primary screen the 792 x 578 window lands at 116, 95. On a screen smaller than
// the window the difference is negative, and the position stops at 0.
TEST(Scaling, FirstShowingCentresOnThePrimaryScreenOnly) {
    auto* display = new TfrmBigshow(nullptr);
    display->Show();
    EXPECT_EQ(display->Left(), std::max(0, (TScreen::Width() - 792) / 2));
    EXPECT_EQ(display->Top(), std::max(0, (TScreen::Height() - 578) / 2));
    display->Hide();
    // Moved while hidden, so that a second centring by Show would be visible as a changed left
    // edge.
    display->SetBounds(5, 6, 792, 578);
    display->Show();
    EXPECT_EQ(display->Left(), 5);
    display->Free();
}

TEST(Scaling, DisplaySettingsChangeNeitherScalesNorMoves) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->SetBounds(1025, 1, 1278, 1022);
    const int topBand = display->pnTop->Height();
    // The message carries the colour depth and the new resolution. SendMessageA returns once the
    // window has handled it, and the pump then runs whatever was posted meanwhile, so a delayed
    // move or rescale would also be caught.
    SendMessageA(display->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 1024));
    PumpPending();
    EXPECT_EQ(display->Left(), 1025);
    EXPECT_EQ(display->Width(), 1278);
    EXPECT_EQ(display->pnTop->Height(), topBand);
    // Sized directly rather than placed, the layout stays and the number band takes up the difference.
    EXPECT_EQ(display->pnSiffra->Height(),
              1022 - topBand - display->pnBottom->Height() - display->SecretPanel1->Height());
    display->Free();
}

} // namespace
