// The settings file's text and number forms, and the splitting of stored-property entries.
#include "settings/FormStorage.h"
#include "settings/IniValue.h"
#include <gtest/gtest.h>

namespace {

TEST(IniValue, StoredTextIsTrimmedAndQuotedWhenItsOwnQuotesWouldBeLost) {
    // Reading a profile value strips one pair of matching quotes around it, so text that has such
    // a pair gets a second one to lose. Mixed or one-sided quotes stay as they are. Trimming comes
    // first, so a quoted name with blanks around it is wrapped too. A lone quote is both first and
    // last character and is wrapped as well.
    struct Case {
        // Cases with a zero byte state their length, because a string made from a plain literal
        // would end at the first zero.
        std::string text, stored;
    } cases[] = {
        {"Vallbrinke Rackethall", "Vallbrinke Rackethall"},
        {"  Padel Syd \t", "Padel Syd"},
        {std::string("\x01\x1f x \x7f", 6), "x \x7f"}, // 127 is no blank
        {std::string("\0 Hall \0", 8), "Hall"},
        {"\xA0Hall\xA0", "\xA0Hall\xA0"}, // a no-break space is a character like others
        {"", ""},
        {"   ", ""},
        {"\"Hall\"", "\"\"Hall\"\""},
        {"'Hall'", "\"'Hall'\""},
        {" \"Hall\" ", "\"\"Hall\"\""},
        {"\"", "\"\"\""},
        {"\"Hall'", "\"Hall'"},
        {"'Hall\"", "'Hall\""},
        {"\"Hall", "\"Hall"},
        {"Ha\"ll", "Ha\"ll"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredText(c.text), c.stored) << c.text;
}

TEST(IniValue, NumberTextIsGeneralFormWithEighteenDigitsAndAFullStop) {
    // The exponent form starts where 18 digits no longer suffice: 123456789012345678 has exactly
    // 18 and stays plain, while 1e18 would need 19 and becomes 1E+18. On the small side 0.0001 is
    // still plain and 0.00001 turns into 1E-05, with at least two exponent digits. Trailing zeros
    // are dropped, so 7.5 does not become 7.50.
    struct Case {
        long double value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {2, "2"},
        {12, "12"},
        {-3, "-3"},
        {2147483647.0L, "2147483647"},
        {-2147483648.0L, "-2147483648"},
        {7.5L, "7.5"},
        {-0.25L, "-0.25"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333333"},
        {123456789012345678.0L, "123456789012345678"},
        {1e18L, "1E+18"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text);
}

TEST(IniValue, NumberTextReadsBackWithEitherSeparator) {
    const long double values[] = {0, 12, -3, 7.5L, 1.0L / 3, 123456789012345678.0L, 1e300L, -2.5e-300L};
    // The text is written with a full stop whatever the separator, so it has to read back on a
    // system that uses a comma too.
    for (const char* separator : {".", ","})
        for (long double v : values) {
            // None of the values is 42, so a result that was never written shows up.
            long double back = 42;
            ASSERT_TRUE(ReadNumberText(NumberText(v), separator, back)) << NumberText(v);
            // The ratio to the original is compared with 1, so one tolerance suits 1e300 and
            // -2.5e-300 alike. Zero allows no ratio and is compared directly. Neighbouring doubles
            // around 1 lie further apart than 1e-17, so the ratio has to round to exactly 1.
            EXPECT_NEAR(static_cast<double>(back / (v == 0 ? 1 : v)), v == 0 ? 0.0 : 1.0, 1e-17)
                << NumberText(v);
        }
}

TEST(IniValue, ReadingANumberFollowsTheSystemConversion) {
    // A number is an optional single sign, digits with at most one separator and at least one
    // digit, then an optional exponent that needs digits of its own. The whole text must fit this:
    // blanks, hexadecimal forms and trailing letters make it no number.
    struct Case {
        std::string text, separator;
        bool isNumber;
        long double value = 0; // looked at only for a number
    };
    // clang-format off
    const Case cases[] = {
        {.text = "7.5", .separator = ".", .isNumber = true, .value = 7.5L},
        {.text = "7.5", .separator = ",", .isNumber = true, .value = 7.5L}, // the file always uses "."
        // the system's own separator is read too
        {.text = "7,5", .separator = ",", .isNumber = true, .value = 7.5L},
        {.text = "7,5", .separator = ".", .isNumber = false},
        {.text = "12", .separator = ".", .isNumber = true, .value = 12},
        {.text = "+3", .separator = ".", .isNumber = true, .value = 3},
        {.text = "-3", .separator = ".", .isNumber = true, .value = -3},
        {.text = "-0", .separator = ".", .isNumber = true, .value = 0},
        {.text = ".5", .separator = ".", .isNumber = true, .value = 0.5L},
        {.text = "5.", .separator = ".", .isNumber = true, .value = 5},
        {.text = "1.2e1", .separator = ".", .isNumber = true, .value = 12},
        {.text = "1E+3", .separator = ".", .isNumber = true, .value = 1000},
        {.text = "25e-1", .separator = ".", .isNumber = true, .value = 2.5L},
        // within the range of the field's type
        {.text = "1e400", .separator = ".", .isNumber = true, .value = 1e400L},
        {.text = "0007", .separator = ".", .isNumber = true, .value = 7},
        {.text = "", .separator = ".", .isNumber = false},
        {.text = ".", .separator = ".", .isNumber = false},
        {.text = "-", .separator = ".", .isNumber = false},
        {.text = "+-1", .separator = ".", .isNumber = false},
        {.text = "e5", .separator = ".", .isNumber = false},
        {.text = "1e", .separator = ".", .isNumber = false},
        {.text = "1e+", .separator = ".", .isNumber = false},
        {.text = "1.2.3", .separator = ".", .isNumber = false},
        {.text = "1,5.3", .separator = ",", .isNumber = false},
        {.text = "abc", .separator = ".", .isNumber = false},
        {.text = "12abc", .separator = ".", .isNumber = false},
        {.text = "nan", .separator = ".", .isNumber = false},
        {.text = "inf", .separator = ".", .isNumber = false},
        {.text = "0x10", .separator = ".", .isNumber = false},
        {.text = "$10", .separator = ".", .isNumber = false},
        {.text = " 1", .separator = ".", .isNumber = false},
        {.text = "1 000", .separator = ".", .isNumber = false},
        {.text = "1e99999", .separator = ".", .isNumber = false}, // beyond the type's range
        {.text = "-1e99999", .separator = ".", .isNumber = false},
    };
    // clang-format on
    for (const Case& c : cases) {
        long double value = 42;
        EXPECT_EQ(ReadNumberText(c.text, c.separator, value), c.isNumber) << c.text << " " << c.separator;
        // A text that is refused must leave the caller's variable alone, so it still holds 42
        // then.
        EXPECT_EQ(value, c.isNumber ? c.value : 42) << c.text << " " << c.separator;
    }
}

TEST(IniValue, TinyAndLongNumbersAreStillNumbers) {
    long double value = 42;
    // A value too small for the type becomes 0 and still counts as a number, whereas 1e99999, too
    // large, is refused.
    EXPECT_TRUE(ReadNumberText("1e-99999", ".", value));
    EXPECT_EQ(value, 0);
    // 2047 nines fall just short of 1e2047: far beyond a double, but within the extended range of
    // long double.
    EXPECT_TRUE(ReadNumberText(std::string(2047, '9'), ".", value));
    EXPECT_GT(value, 1e2046L);
    // Leading zeros in the exponent carry no weight: the exponent here is 3, however many digits
    // it is written with.
    EXPECT_TRUE(ReadNumberText("1e00000000000000000000000000003", ".", value));
    EXPECT_EQ(value, 1000);
}

TEST(IniValue, FormVersionIsDecimalOrHexadecimalAndOtherwiseZero) {
    // Decimal text may have a sign, hexadecimal text after 0x or $ may not. A value beyond 32 bits
    // gives 0 instead of wrapping, so $80000000 does not become INT32_MIN. A leading zero does not
    // mean octal: "010" is 10. Text that is only partly a number, such as "12 ", gives 0 as a
    // whole.
    struct Case {
        std::string text;
        int32_t version;
    } cases[] = {
        {"0", 0},
        {"3", 3},
        {"+3", 3},
        {"-1", -1},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", 0},
        {"0x", 0},
        {"$", 0},
        {"-$1", 0},
        {"-0x1", 0},
        {"0x1G", 0},
        {"", 0},
        {"-", 0},
        {"1.0", 0},
        {"1e2", 0},
        {"abc", 0},
        {"12 ", 0},
        {"010", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadFormVersion(c.text), c.version) << c.text;
}

TEST(StoredProps, EntriesSplitAtTheFirstFullStopAndAreTrimmed) {
    // The split is made at the first full stop, so "a.b.c" gives a and b.c. Both parts are trimmed
    // before they are tested for being empty, which is why " . " is refused.
    struct Case {
        std::string entry;
        bool valid;
        std::string component, property;
    } cases[] = {
        {.entry = "edit1.Text", .valid = true, .component = "edit1", .property = "Text"},
        {.entry = " Edit2 . Text ", .valid = true, .component = "Edit2", .property = "Text"},
        {.entry = "a.b.c", .valid = true, .component = "a", .property = "b.c"},
        {.entry = "NoDot", .valid = false, .component = "", .property = ""},
        {.entry = ".Text", .valid = false, .component = "", .property = ""},
        {.entry = "edit1.", .valid = false, .component = "", .property = ""},
        {.entry = " . ", .valid = false, .component = "", .property = ""},
        {.entry = "", .valid = false, .component = "", .property = ""},
    };
    for (const Case& c : cases) {
        std::string component, property;
        EXPECT_EQ(SplitStoredProp(c.entry, component, property), c.valid) << c.entry;
        // For a refused entry the two outputs are not looked at, so callers should use them only
        // after a true result.
        if (c.valid) {
            EXPECT_EQ(component, c.component);
            EXPECT_EQ(property, c.property);
        }
    }
}

} // namespace
