// The one whole-number reader: each form that a reader may allow, allowed and not.
#include "framework/core/WholeNumber.h"
#include <gtest/gtest.h>

// Runs one reader over texts that differ only in which forms the caller allows, so that a flag is
// seen to admit its own form and nothing else.
TEST(WholeNumber, EachFormIsReadOnlyWhereItIsAllowed) {
    constexpr TWholeNumberForms kNone = {};
    constexpr TWholeNumberForms kBlanks = {.LeadingBlanks = true};
    constexpr TWholeNumberForms kBareX = {.BareX = true};
    constexpr TWholeNumberForms kSignedHex = {.SignedHex = true};
    struct Case {
        const char* text;
        TWholeNumberForms forms;
        bool read;
        // The sign counts before the range is judged: -$80000000 is INT32_MIN and fits, while
        // $80000000 is one too large.
        int32_t value;
    } cases[] = {
        {"  42", kNone, false, 0},
        {"  42", kBlanks, true, 42},
        {" -7", kBlanks, true, -7},
        {"x1f", kNone, false, 0},
        {"x1f", kBareX, true, 31},
        {"0x1f", kNone, true, 31},
        {"$1F", kNone, true, 31},
        {"-$10", kNone, false, 0},
        {"-$10", kSignedHex, true, -16},
        {"+0x10", kSignedHex, true, 16},
        {"-0x10", kNone, false, 0},
        {"-010", kNone, true, -10},
        {"-$80000000", kSignedHex, true, INT32_MIN},
        {"$80000000", kSignedHex, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that no row expects, so the rows that are refused also show that the
        // reader sets 0 on failure.
        int32_t value = 99;
        EXPECT_EQ(TryReadInt32(c.text, c.forms, value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}
