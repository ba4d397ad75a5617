// The sponsor line's step arithmetic: pass length, the empty steps between passes, entry and text area.
#include "framework/controls/SponsorLineSteps.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// An area of the given width, one line high, as the band has it.
RECT AreaOfWidth(int width) {
    return RECT{3, 5, 3 + width, 20};
}

struct PassCase {
    int textWidth, areaWidth;
    int passSteps; // text width + area width + 1
};

const PassCase kPasses[] = {
    {300, 786, 1087},                // the design band, 792 wide
    {300, 1016, 1317},               // a display on a monitor 1024 wide
    {1300, 1914, 3215},              // 1920 wide
    {1, 1, 3},          {0, 50, 51}, // no text: the span is the area alone
};

// Runs the steps of one whole pass after a start and checks every position the text takes.
TEST(SponsorLineSteps, APassTakesTextWidthPlusAreaWidthPlusOneSteps) {
    for (const PassCase& c : kPasses) {
        SCOPED_TRACE(testing::Message() << "text " << c.textWidth << ", area " << c.areaWidth);
        const RECT area = AreaOfWidth(c.areaWidth);
        const int span = SponsorLineScrollSpan(c.textWidth, area, sdHorizontal);
        int count = 0; // as started
        int steps = 0, emptySteps = 0, lastVisibleLeft = c.areaWidth;
        bool seen = false;
        do {
            count = NextScrollCount(count, span, true);
            ++steps;
            const int left = SponsorLineTextOffset(area, count, sdHorizontal);
            const bool visible = c.textWidth > 0 && left < c.areaWidth && left + c.textWidth > 0;
            if (!visible) {
                ++emptySteps;
                continue;
            }
            const int expected = seen ? lastVisibleLeft - 1 : c.areaWidth - 1;
            EXPECT_EQ(left, expected)
                << "comes in at the right edge, then one pixel left per step, never back";
            seen = true;
            lastVisibleLeft = left;
        } while (count != 0);
        EXPECT_EQ(steps, c.passSteps);
        if (c.textWidth > 0) {
            EXPECT_EQ(emptySteps, 2) << "the step that reaches the span and the one that starts over";
            EXPECT_EQ(lastVisibleLeft, 1 - c.textWidth) << "the text leaves at the left edge";
        }
    }
}

TEST(SponsorLineSteps, TheTwoEmptyStepsAreTheSpanAndTheRestart) {
    const RECT area = AreaOfWidth(786);
    const int span = SponsorLineScrollSpan(300, area, sdHorizontal);
    EXPECT_EQ(span, 1086);
    EXPECT_EQ(SponsorLineTextOffset(area, span, sdHorizontal), -300) << "right end just past the left edge";
    EXPECT_EQ(NextScrollCount(span, span, true), 0);
    EXPECT_EQ(SponsorLineTextOffset(area, 0, sdHorizontal), 786) << "left end just past the right edge";
}

TEST(SponsorLineSteps, NotCycledStaysAtTheEndOfThePass) {
    EXPECT_EQ(NextScrollCount(99, 100, false), 100);
    EXPECT_EQ(NextScrollCount(100, 100, false), 100);
}

// A narrower band mid-pass: the count goes on, so the text jumps by the change of width at most once, and a
// count that is now past the span starts the next pass at the next step.
TEST(SponsorLineSteps, ASizeChangeMidPassContinuesThePass) {
    struct Case {
        int count, oldWidth, newWidth, nextCount;
    };
    const Case cases[] = {
        {.count = 400, .oldWidth = 1016, .newWidth = 1276, .nextCount = 401}, // onto a wider monitor
        {.count = 400, .oldWidth = 1276, .newWidth = 1016, .nextCount = 401}, // onto a narrower one
        // past the new span of 300 + 786: the next pass begins
        {.count = 1300, .oldWidth = 1276, .newWidth = 786, .nextCount = 0},
    };
    for (const Case& c : cases) {
        const int span = SponsorLineScrollSpan(300, AreaOfWidth(c.newWidth), sdHorizontal);
        EXPECT_EQ(NextScrollCount(c.count, span, true), c.nextCount) << c.count << " " << c.newWidth;
    }
}

// Steps on a fixed beat: a late wake-up does not push the later steps back, a stall does not make the line
// hurry.
TEST(SponsorLineSteps, StepsKeepTheirBeat) {
    using std::chrono::milliseconds;
    struct Case {
        int lastDue, now, nextDue;
    };
    const Case cases[] = {
        {1000, 1002, 1030}, // woke 2 ms late: the next step is still due one interval after this one was
        {1000, 1029, 1030},
        {1000, 1030, 1060}, // a whole interval behind: on from now
        {1000, 1500, 1530},
    };
    const std::chrono::steady_clock::time_point zero;
    for (const Case& c : cases) {
        const auto due =
            NextStepDue(zero + milliseconds(c.lastDue), zero + milliseconds(c.now), milliseconds(30));
        EXPECT_EQ(due - zero, milliseconds(c.nextDue)) << c.lastDue << " " << c.now;
    }
}

// The band along the movement as steps leave it, each copying only its part of the strip, against the frame
// that a step would compose whole: background, and the text at the scroll count cut to the area.
TEST(SponsorLineSteps, CopyingOnlyTheTextAndThePixelsBehindItLeavesTheWholeFrame) {
    struct Case {
        int textLength, extent;
    };
    const Case cases[] = {{5, 12}, {12, 5}, {1, 1}, {0, 4}, {300, 786}};
    for (TScrollDirection direction : {sdHorizontal, sdVertical}) {
        const bool horizontal = direction == sdHorizontal;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "text " << c.textLength << ", area " << c.extent
                                            << (horizontal ? ", across" : ", upwards"));
            const RECT area = horizontal ? RECT{3, 5, 3 + c.extent, 20} : RECT{3, 3, 40, 3 + c.extent};
            // Text pixels numbered from 1, background 0: the strip's last pixel and the band as painted.
            std::vector<int> strip(static_cast<size_t>(c.textLength) + 1, 0);
            for (int i = 0; i < c.textLength; ++i)
                strip[static_cast<size_t>(i)] = i + 1;
            std::vector<int> band(static_cast<size_t>(c.extent), 0);
            const int span = SponsorLineScrollSpan(c.textLength, area, direction);
            for (int step = 0, count = 0; step < 2 * (span + 1); ++step) {
                count = NextScrollCount(count, span, true);
                const SponsorLineCopy copy = SponsorLineStepCopy(area, count, c.textLength, direction);
                if (!IsRectEmpty(&copy.Band)) {
                    EXPECT_TRUE(horizontal ? copy.Band.top == area.top && copy.Band.bottom == area.bottom
                                           : copy.Band.left == area.left && copy.Band.right == area.right)
                        << "the whole area across the movement";
                }
                const int first = horizontal ? copy.Band.left : copy.Band.top;
                const int last = horizontal ? copy.Band.right : copy.Band.bottom;
                const int from = (horizontal ? copy.From.x : copy.From.y) - first;
                const int leading = horizontal ? area.left : area.top;
                for (int p = first; p < last; ++p)
                    band[static_cast<size_t>(p - leading)] = strip[static_cast<size_t>(from + p)];
                const int offset = SponsorLineTextOffset(area, count, direction);
                for (int i = 0; i < c.extent; ++i) {
                    const int t = i - offset;
                    ASSERT_EQ(band[static_cast<size_t>(i)], t >= 0 && t < c.textLength ? t + 1 : 0)
                        << "count " << count << ", pixel " << i;
                }
            }
        }
    }
}

struct AreaCase {
    const char* what;
    RECT client;
    int lineHeight;
    TScrollDirection direction;
    RECT area;
    bool empty;
};

// clang-format off
const AreaCase kAreas[] = {
    {.what = "design band, even excess", .client = {0, 0, 792, 25}, .lineHeight = 15,
     .direction = sdHorizontal, .area = {3, 5, 789, 20}, .empty = false},
    {.what = "odd excess: the extra pixel stays below", .client = {0, 0, 792, 25}, .lineHeight = 14,
     .direction = sdHorizontal, .area = {3, 5, 789, 20}, .empty = false},
    {.what = "1920 x 1080: band 45, excess 3", .client = {0, 0, 1920, 45}, .lineHeight = 36,
     .direction = sdHorizontal, .area = {3, 4, 1917, 41}, .empty = false},
    {.what = "line exactly fills the inset", .client = {0, 0, 792, 25}, .lineHeight = 19,
     .direction = sdHorizontal, .area = {3, 3, 789, 22}, .empty = false},
    {.what = "line taller than the band: no shrink", .client = {0, 0, 792, 25}, .lineHeight = 30,
     .direction = sdHorizontal, .area = {3, 3, 789, 22}, .empty = false},
    {.what = "vertical movement keeps the full height", .client = {0, 0, 792, 25}, .lineHeight = 15,
     .direction = sdVertical, .area = {3, 3, 789, 22}, .empty = false},
    {.what = "band 6 wide: no width", .client = {0, 0, 6, 25}, .lineHeight = 15,
     .direction = sdHorizontal, .area = {3, 5, 3, 20}, .empty = true},
    {.what = "band 5 high: no height", .client = {0, 0, 792, 5}, .lineHeight = 15,
     .direction = sdHorizontal, .area = {3, 3, 789, 2}, .empty = true},
};
// clang-format on

TEST(SponsorLineArea, InsetByThreeAndCentredByWholePixels) {
    for (const AreaCase& c : kAreas) {
        const RECT area = SponsorLineTextArea(c.client, c.lineHeight, c.direction);
        EXPECT_TRUE(area == c.area) << c.what << ": " << area.left << "," << area.top << "," << area.right
                                    << "," << area.bottom;
        EXPECT_EQ(IsEmptyArea(area), c.empty) << c.what;
    }
}

} // namespace
