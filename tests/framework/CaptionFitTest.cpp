// The rule that shrinks a caption's font to its band: untouched where the text fits, in proportion where not.
#include "framework/controls/CaptionFit.h"
#include <gtest/gtest.h>

namespace {

// A band 936 pixels wide keeps 18 on each side free once a caption is shrunk: it is fitted to 900.
TEST(CaptionFit, TheFitRoomKeepsAMarginOnEachSide) {
    EXPECT_EQ(CaptionFitRoom(936), 900);
    EXPECT_EQ(CaptionFitRoom(1918), 1918 - 2 * 38);
    EXPECT_EQ(CaptionFitRoom(40), 40); // too narrow for a margin
}

TEST(CaptionFit, FontHeightAgainstTheRoomTheTextNeedsAndTheBand) {
    struct Case {
        const char* what;
        int fontHeight, need, band; // across the band or up it
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "fits with room to spare",
         .fontHeight = -100, .need = 500, .band = 936, .expected = -100},
        {.what = "fits inside the margin",
         .fontHeight = -100, .need = 920, .band = 936, .expected = -100},
        {.what = "just fits",
         .fontHeight = -100, .need = 936, .band = 936, .expected = -100},
        {.what = "one pixel too wide: down to the fit width",
         .fontHeight = -100, .need = 937, .band = 936, .expected = -96},
        {.what = "needs 10 % less",
         .fontHeight = -100, .need = 1000, .band = 936, .expected = -90},
        {.what = "twice too wide",
         .fontHeight = -100, .need = 1800, .band = 936, .expected = -50},
        {.what = "the number 188 at 672 pt on a 1280 monitor",
         .fontHeight = -896, .need = 1490, .band = 1278, .expected = -738},
        {.what = "a cell height stays a cell height",
         .fontHeight = 100, .need = 1000, .band = 936, .expected = 90},
        {.what = "never below one pixel",
         .fontHeight = -100, .need = 1000000, .band = 936, .expected = -1},
        {.what = "a band with no width yet",
         .fontHeight = -100, .need = 500, .band = 0, .expected = -100},
        {.what = "no text",
         .fontHeight = -100, .need = 0, .band = 936, .expected = -100},
        {.what = "the ink of 38 at 672 pt in the 492 rows left on a 1366 x 768 TV",
         .fontHeight = -896, .need = 663, .band = 492, .expected = -640},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FittedFontHeight(c.fontHeight, c.need, c.band), c.expected) << c.what;
}

// The line is centred on the band, so the ink needs twice its farthest reach from the line's middle.
TEST(CaptionFit, InkNeedIsTwiceTheFarthestReachFromTheLinesMiddle) {
    struct Case {
        const char* what;
        int lineHeight, inkTop, inkBottom;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "ink as tall as the line", .lineHeight = 100, .inkTop = 0, .inkBottom = 100, .expected = 100},
        {.what = "digits: high above the middle, down to the baseline",
         .lineHeight = 1001, .inkTop = 170, .inkBottom = 811, .expected = 661},
        {.what = "a capital reaching into the leading", .lineHeight = 100, .inkTop = 2, .inkBottom = 80,
         .expected = 96},
        {.what = "only below the middle", .lineHeight = 100, .inkTop = 60, .inkBottom = 90, .expected = 80},
        {.what = "an odd line's middle between two rows", .lineHeight = 101, .inkTop = 0, .inkBottom = 50,
         .expected = 101},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CaptionInkNeed(c.lineHeight, c.inkTop, c.inkBottom), c.expected) << c.what;
}

TEST(CaptionFit, AmpersandsMarkTheNextCharacter) {
    struct Case {
        const char* caption;
        const char* shown;
        bool underlined;
    };
    const Case cases[] = {
        {"Kvintra", "Kvintra", false}, {"&Kvintra", "Kvintra", true}, {"Bana && Boll", "Bana & Boll", false},
        {"Slut&", "Slut", false},      {"&&&x", "&x", true},          {"", "", false},
    };
    for (const Case& c : cases) {
        const ShownCaption shown = ShownCaptionOf(c.caption);
        EXPECT_EQ(shown.Text, c.shown) << c.caption;
        EXPECT_EQ(shown.Underlined, c.underlined) << c.caption;
    }
}

} // namespace
