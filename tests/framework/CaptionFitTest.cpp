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
    const Case cases[] = {
        {"fits with room to spare", -100, 500, 936, -100},
        {"fits inside the margin", -100, 920, 936, -100},
        {"just fits", -100, 936, 936, -100},
        {"one pixel too wide: down to the fit width", -100, 937, 936, -96},
        {"needs 10 % less", -100, 1000, 936, -90},
        {"twice too wide", -100, 1800, 936, -50},
        {"the number 188 at 672 pt on a 1280 monitor", -896, 1490, 1278, -738},
        {"a cell height stays a cell height", 100, 1000, 936, 90},
        {"never below one pixel", -100, 1000000, 936, -1},
        {"a band with no width yet", -100, 500, 0, -100},
        {"no text", -100, 0, 936, -100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedFontHeight(c.fontHeight, c.textWidth, c.bandWidth), c.expected) << c.what;
}

} // namespace
