// The hot-key tables: modifier flags, display names, the key table and the one-byte modifier set.
#include "components/ZoHotKey.h"
#include <gtest/gtest.h>
#include <set>

// The tests compare the tables and conversions behind the hot keys with fixed values, without a
// window or any registration. A key's ordinal is the index into both VirtKeyNames and
// VirtKeyCodes, so the enumeration and the two arrays must keep the same order. A modifier's
// ordinal is its bit in the set, which differs from the flag Windows expects, so the set has to be
// converted before it is used for registering.
TEST(HotKeyTables, ModifiersToFlagsTradesShiftAndAlt) {
    struct Case {
        TModifiers Modifiers;
        UINT Flags;
    };
    const Case cases[] = {
        {{}, 0},
        {{modShift}, MOD_SHIFT},
        {{modControl}, MOD_CONTROL},
        {{modAlt}, MOD_ALT},
        {{modWin}, MOD_WIN},
        {{modShift, modAlt}, MOD_SHIFT | MOD_ALT},
        {{modShift, modWin}, 0x000C},
        {{modControl, modAlt}, 0x0003},
        {{modShift, modControl, modAlt, modWin}, 0x000F},
    };
    // In the set Shift is 0x01 and Alt 0x04, the reverse of these flags. Passing the bits on
    // unchanged would swap the two: Shift + Windows key is 0x09 in the set but 0x000C as flags.
    EXPECT_EQ(MOD_SHIFT, 0x0004u);
    EXPECT_EQ(MOD_ALT, 0x0001u);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Modifiers.Bits()));
        EXPECT_EQ(ModifiersToFlags(c.Modifiers), c.Flags);
    }
}

TEST(HotKeyTables, DisplayNameJoinsModifiersThenKey) {
    struct Case {
        TModifiers Modifiers;
        TVirtKey Key;
        const char* Name;
    };
    // Modifiers come out in the order of their ordinals, however the set was written, and the
    // underscore appears only when there is at least one.
    const Case cases[] = {
        {{modWin}, vkHome, "Win_Home"},
        {{modShift, modControl}, vkA, "ShiftControl_A"},
        {{}, vkF5, "F5"},
        {{}, vkNone, "None"},
        {{modWin, modAlt, modControl, modShift}, vkF12, "ShiftControlAltWin_F12"},
        {{modAlt, modWin}, vkApps, "AltWin_Apps"},
        {{modControl}, vk0, "Control_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotKeyDisplayName(c.Modifiers, c.Key), c.Name);
}

TEST(HotKeyTables, ItemCaptionIsItsDisplayName) {
    // The collection works without an owner, and a new item starts with no key and no modifiers.
    THotKeys keys(nullptr);
    THotKeyItem* item = keys.Add();
    EXPECT_EQ(item->GetDisplayName(), "None");
    item->SetVirtKey(vkHome);
    item->SetModifiers({modWin});
    EXPECT_EQ(item->GetDisplayName(), "Win_Home");
}

TEST(HotKeyTables, KeyTableRows) {
    struct Case {
        TVirtKey Key;
        int Ordinal;
        const char* Name;
        uint8_t Code;
    };
    // Letters run in step with their codes: A is 34 and 0x41, Z is 25 further at 59 and 0x5A. Apps
    // breaks the rising order, last in the table with a lower code than F1, so a code cannot be
    // worked out from its position.
    const Case cases[] = {
        {vkNone, 0, "None", 0x00},
        {vkCancel, 1, "Cancel", 0x03},
        {vkEnd, 12, "End", 0x23},
        {vkHome, 13, "Home", 0x24},
        {vkExecute, 19, "Execute", 0x2B},
        {vkHelp, 23, "Help", 0x2F},
        {vk0, 24, "0", 0x30},
        {vk9, 33, "9", 0x39},
        {vkA, 34, "A", 0x41},
        {vkZ, 59, "Z", 0x5A},
        {vkNumpad0, 60, "Numpad0", 0x60},
        {vkDivide, 75, "Divide", 0x6F},
        {vkF1, 76, "F1", 0x70},
        {vkF24, 99, "F24", 0x87},
        {vkNumlock, 100, "Numlock", 0x90},
        {vkScroll, 101, "Scroll", 0x91},
        {vkApps, 102, "Apps", 0x5D},
    };
    EXPECT_EQ(kVirtKeyCount, 103);
    EXPECT_EQ(std::size(VirtKeyNames), 103u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(static_cast<int>(c.Key), c.Ordinal);
        EXPECT_STREQ(VirtKeyNames[c.Key], c.Name);
        EXPECT_EQ(VirtKeyCodes[c.Key], c.Code);
    }
}

TEST(HotKeyTables, EveryKeyHasItsOwnNameAndCode) {
    std::set<std::string> names;
    std::set<int> codes;
    // A set drops repeats, so its size reaches the key count only if no two rows share a name or a
    // code.
    for (int i = 0; i < kVirtKeyCount; ++i) {
        names.insert(VirtKeyNames[i]);
        codes.insert(VirtKeyCodes[i]);
    }
    EXPECT_EQ(names.size(), 103u);
    EXPECT_EQ(codes.size(), 103u);
}

TEST(HotKeyTables, ModifierSetIsOneByteWithBitPerOrdinal) {
    struct Case {
        TModifiers Set;
        uint8_t Bits;
    };
    const Case cases[] = {{{modShift}, 0x01},
                          {{modControl}, 0x02},
                          {{modAlt}, 0x04},
                          {{modWin}, 0x08},
                          {{modShift, modWin}, 0x09}};
    static_assert(sizeof(TModifiers) == 1 && sizeof(TVirtKey) == 1 && sizeof(TModifier) == 1 &&
                  sizeof(TSaveLoad) == 1);
    for (const Case& c : cases)
        EXPECT_EQ(c.Set.Bits(), c.Bits);
    // Adding and removing work from left to right: 0x08, then 0x09, then 0x01.
    EXPECT_EQ(TModifiers() + modWin + modShift - modWin, TModifiers{modShift});
}
