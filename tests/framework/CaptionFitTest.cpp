// The rule that shrinks a caption's font to its band: untouched where the text fits, in proportion where not.
#include "framework/CaptionFit.h"
#include <gtest/gtest.h>

namespace {

// A band 936 pixels wide keeps 18 on each side free once a caption is shrunk: it is fitted to 900.
TEST(CaptionFit, TheFitWidthKeepsAMarginOnEachSide) {
    EXPECT_EQ(CaptionFitWidth(936), 900);
    EXPECT_EQ(CaptionFitWidth(1918), 1918 - 2 * 38);
    EXPECT_EQ(CaptionFitWidth(40), 40); // too narrow for a margin
}

TEST(CaptionFit, FontHeightAgainstTextAndBandWidth) {
    struct Case {
        const char* what;
        int fontHeight, textWidth, bandWidth;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "fits with room to spare",
         .fontHeight = -100, .textWidth = 500, .bandWidth = 936, .expected = -100},
        {.what = "fits inside the margin",
         .fontHeight = -100, .textWidth = 920, .bandWidth = 936, .expected = -100},
        {.what = "just fits",
         .fontHeight = -100, .textWidth = 936, .bandWidth = 936, .expected = -100},
        {.what = "one pixel too wide: down to the fit width",
         .fontHeight = -100, .textWidth = 937, .bandWidth = 936, .expected = -96},
        {.what = "needs 10 % less",
         .fontHeight = -100, .textWidth = 1000, .bandWidth = 936, .expected = -90},
        {.what = "twice too wide",
         .fontHeight = -100, .textWidth = 1800, .bandWidth = 936, .expected = -50},
        {.what = "the number 188 at 672 pt on a 1280 monitor",
         .fontHeight = -896, .textWidth = 1490, .bandWidth = 1278, .expected = -738},
        {.what = "a cell height stays a cell height",
         .fontHeight = 100, .textWidth = 1000, .bandWidth = 936, .expected = 90},
        {.what = "never below one pixel",
         .fontHeight = -100, .textWidth = 1000000, .bandWidth = 936, .expected = -1},
        {.what = "a band with no width yet",
         .fontHeight = -100, .textWidth = 500, .bandWidth = 0, .expected = -100},
        {.what = "no text",
         .fontHeight = -100, .textWidth = 0, .bandWidth = 936, .expected = -100},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FittedFontHeight(c.fontHeight, c.textWidth, c.bandWidth), c.expected) << c.what;
}

} // namespace
