// The number field's text and value rules.
#include "framework/controls/SpinValue.h"
#include "framework/window/Application.h"
#include "framework/core/Rounding.h"
#include <gtest/gtest.h>

// Table-driven checks of free functions with no window and no state shared between tests, so the
// tests can run in any order. For the number field they cover both directions between text and
// value, the clamping between bounds, the filter for typed characters and the split of the up/down
// button. The last two tests pin the rounding helpers and the texts made for the application title
// and the error box. A new rule is usually one more row in a table, and the streamed text names
// the row that fails.
TEST(SpinValue, ReadsTextAsThirtyTwoBitWholeNumber) {
    struct Case {
        const char* text;
        // Text that can't be read gives 0, the same as a real zero. Out of range counts as
        // unreadable: 2147483648, one past the largest value, gives 0 and is neither wrapped nor
        // clamped.
        int32_t value;
    } cases[] = {
        {"007", 7},
        {"+5", 5},
        {"-5", -5},
        {"", 0},
        {"-", 0},
        {"12a", 0},
        {"$1F", 31},
        {"0x1f", 31},
        {"X1f", 31},
        {"  42", 42},
        {"42 ", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", INT32_MIN},
        {"-2147483649", 0},
        {"1.5", 0},
        {"$", 0},
        {"0x", 0},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinTextValue(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(SpinValue, WritesRoundedHalfToEvenDecimalWithoutBounds) {
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12, "12"},
        {-3, "-3"},
        {0.5L, "0"},
        {1.5L, "2"},
        {2.5L, "2"},
        {-2.5L, "-2"},
        {7.5L, "8"},
        {2.4999L, "2"},
        {-0.5L, "0"},
        {2147483648.0L, "2147483648"},
        {-2147483649.0L, "-2147483649"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinValueText(c.value), c.text) << "value " << static_cast<double>(c.value);
    // 2^70 is beyond a 64-bit integer, so writing it through one would lose the value.
    EXPECT_EQ(SpinValueText(std::ldexp(1.0L, 70)), "1180591620717411303424");
    // 401 digits and the minus sign.
    EXPECT_EQ(SpinValueText(-1e400L).size(), 402u);
}

TEST(SpinValue, ClampsOnlyBetweenDifferentBounds) {
    EXPECT_EQ(ClampSpinValue(0, 1, 1000), 1);
    EXPECT_EQ(ClampSpinValue(5000, 1, 1000), 1000);
    EXPECT_EQ(ClampSpinValue(3, 1, 2), 2);
    EXPECT_EQ(ClampSpinValue(2, 1, 1), 2); // equal bounds: nothing clamped
    EXPECT_EQ(ClampSpinValue(-7, 0, 0), -7);
}

TEST(SpinValue, AcceptsSignsDigitsAndControlCharactersOnly) {
    for (char c : std::string("+-0123456789\b\x03\x16\x18\x1a"))
        EXPECT_TRUE(IsSpinCharAccepted(c)) << int(c);
    // '$', 'x' and the space are refused as typed characters although SpinTextValue reads them in
    // front of a number.
    for (char c : std::string("aZ$x. ,"))
        EXPECT_FALSE(IsSpinCharAccepted(c)) << c;
}

TEST(SpinValue, ButtonIsSplitByTheRisingDiagonal) {
    // In a 20 by 20 button the rising diagonal is x + y = 20: 15 + 2 = 17 lies above it, 2 + 19 =
    // 21 below.
    EXPECT_TRUE(IsUpperLeftHalf(2, 2, 20, 20));
    EXPECT_FALSE(IsUpperLeftHalf(18, 18, 20, 20));
    EXPECT_TRUE(IsUpperLeftHalf(15, 2, 20, 20));  // upper right corner lies above the diagonal
    EXPECT_FALSE(IsUpperLeftHalf(2, 19, 20, 20)); // lower left corner lies below it
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(66.5L), 66);
    EXPECT_EQ(RoundHalfEven(67.5L), 68);
    EXPECT_EQ(RoundHalfEven(-66.5L), -66);
    // Half to even would give -26 here.
    EXPECT_EQ(RoundHalfAway(-26.5L), -27);
    EXPECT_EQ(RoundHalfAway(26.5L), 27);
}

TEST(ApplicationTitle, FileNameUpToTheFirstFullStopWithTheRestLowerCase) {
    struct Case {
        const char* path;
        // The first letter keeps its case: KVINTRA becomes Kvintra, kvintra stays as it is.
        const char* title;
    } cases[] = {
        {"C:\\Program\\kvintra.exe", "kvintra"},
        {"C:\\KVINTRA.EXE", "Kvintra"},
        {"D:\\hall\\Kvintra.Hall.exe", "Kvintra"},
        {"kvintra", "kvintra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleFromModulePath(c.path), c.title) << c.path;
    EXPECT_EQ(ErrorBoxText("Unable to write to kvintra.ini"), "Unable to write to kvintra.ini.");
}
