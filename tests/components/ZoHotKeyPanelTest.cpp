// The control panel's two hot keys: set-up at start, what they do, the duplicate check and release at the
// end.
#include "HotKeyProbe.h"
#include "app/PanelText.h"
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "framework/window/Application.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>

namespace {

// The tests build the panel's main form in the global frmMain, drive it with hot-key messages or
// typed combinations, and read the result back from its spin edit. CreatePanel comes first and a
// test ends by freeing frmMain, since hot keys are system-wide and one left registered would be
// refused to the next panel. Messages sent straight to the window cover what a press does; typed
// keys are kept for the case where another thread already holds the combination. The last test
// needs no form and checks only the text functions.
const TModifiers kWin = {modWin};

struct PresetItem {
    TVirtKey Key;
    TModifiers Mods;
    bool Enabled;
};

// The control panel as the program makes it, with items already in ZoHK before its creation handler runs.
void CreatePanel(const std::vector<PresetItem>& preset = {}) {
    // The constructor already provides ZoHK, while AfterConstruction adds the panel's own two
    // items. Items put in between therefore come first in the collection and take the low
    // identifiers.
    frmMain = new TfrmMain(nullptr);
    for (const PresetItem& p : preset) {
        THotKeyItem* item = frmMain->ZoHK->HotKeys()->Add();
        item->SetVirtKey(p.Key);
        item->SetModifiers(p.Mods);
        item->SetEnabled(p.Enabled);
    }
    frmMain->AfterConstruction();
}

// Sent rather than posted: the window procedure has finished when this returns, so Number() can be
// read at once. The identifier alone picks the item, and no key or registration is involved.
LRESULT Press(int id) {
    return SendMessageA(frmMain->Handle(), WM_HOTKEY, static_cast<WPARAM>(id), 0);
}

int Number() {
    return static_cast<int>(frmMain->RxSpinEdit1->Value());
}

// Compares the key only, not the modifiers, and returns the first match, or null when no item has
// the key.
THotKeyItem* FindKey(TVirtKey key) {
    THotKeys* keys = frmMain->ZoHK->HotKeys();
    for (int i = 0; i < keys->Count(); ++i)
        if (keys->Items(i)->VirtKey() == key) return keys->Items(i);
    return nullptr;
}

} // namespace

TEST(PanelHotKeys, StartUpRegistersWindowsHomeAndEndUntilTheWindowGoes) {
    HotKeyProbe probe;
    CreatePanel();
    ASSERT_EQ(frmMain->FindComponent("ZoHK"), frmMain->ZoHK);
    // The component-wide handler stays free; each item does its work through its own OnHotKey.
    EXPECT_FALSE(frmMain->ZoHK->OnHotKeys);
    EXPECT_EQ(frmMain->ZoHK->SaveLoadFrom(), slRegister);
    THotKeys* keys = frmMain->ZoHK->HotKeys();
    ASSERT_EQ(keys->Count(), 2);
    // The order fixes the identifiers: 0 is Home and 1 is End, which the tests that press by
    // number rely on.
    const TVirtKey expected[] = {vkHome, vkEnd};
    for (int i = 0; i < 2; ++i) {
        THotKeyItem* item = keys->Items(i);
        EXPECT_EQ(item->ID(), i);
        EXPECT_EQ(item->VirtKey(), expected[i]);
        EXPECT_EQ(item->Modifiers(), kWin);
        EXPECT_TRUE(item->Enabled());
        EXPECT_TRUE(item->Registered());
        EXPECT_TRUE(item->OnHotKey);
        EXPECT_TRUE(probe.Held(kWin, expected[i]));
    }
    // Hidden in the tray, the window stays and so do the keys.
    frmMain->Hide();
    EXPECT_TRUE(probe.Held(kWin, vkHome));
    frmMain->Free();
    EXPECT_FALSE(probe.Held(kWin, vkHome));
    EXPECT_FALSE(probe.Held(kWin, vkEnd));
}

TEST(PanelHotKeys, HomeRaisesAndEndLowersButNotBelowZero) {
    struct Case {
        int Start;
        int ID;
        int Expected;
    };
    // One panel serves all rows, so the start value is set anew for each. End takes 1 to 0 and
    // then leaves 0 alone, while Home still raises 0 to 1.
    const Case cases[] = {{5, 0, 6}, {5, 1, 4}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
    CreatePanel();
    for (const Case& c : cases) {
        // Start and identifier in one number: 51 is End pressed at 5.
        SCOPED_TRACE(c.Start * 10 + c.ID);
        frmMain->RxSpinEdit1->SetValue(c.Start);
        Press(c.ID);
        EXPECT_EQ(Number(), c.Expected);
    }
    frmMain->Free();
}

TEST(PanelHotKeys, PressesQueuedDuringAFlashAreEachHandledInTurn) {
    CreatePanel();
    frmMain->RxSpinEdit1->SetValue(10);
    // Notes the number after each handled press.
    std::vector<int> numbers;
    // Runs after the item's own handler, so the first number noted is 11 and not the starting 10.
    frmMain->ZoHK->OnHotKeys = [&](TObject*, uint16_t) { numbers.push_back(Number()); };
    for (WPARAM id : {0, 0, 0, 1})
        PostMessageA(frmMain->Handle(), WM_HOTKEY, id, 0);
    EXPECT_TRUE(PumpUntil([&] { return numbers.size() == 4; }, 10000));
    // Three raises and one lowering from 10. A lost press would leave the list short, and one
    // handled inside another would repeat a number.
    EXPECT_EQ(numbers, (std::vector<int>{11, 12, 13, 12}));
    frmMain->Free();
}

TEST(PanelHotKeys, DuplicateCheckDeletesTheLowerPlacedOneAndReportsOnce) {
    struct Case {
        const char* Name;
        std::vector<PresetItem> Preset;
        int DeletedID; // -1: nothing deleted, no error
        // Whether anyone holds Windows key + Home once the check is done.
        bool HomeHeldAfter;
    };
    const TModifiers ctrl = {modControl};
    // clang-format off
    const Case cases[] = {
        {.Name = "Windows key + Home already there, placed first", .Preset = {{vkHome, kWin, true}},
         .DeletedID = 0, .HomeHeldAfter = false},
        {.Name = "a disabled pair", .Preset = {{vkF5, ctrl, false}, {vkF5, ctrl, false}},
         .DeletedID = 0, .HomeHeldAfter = true},
        {.Name = "only the highest-placed pair",
         .Preset = {{vkF5, ctrl, false}, {vkF6, ctrl, false}, {vkF5, ctrl, false}, {vkF6, ctrl, false}},
         .DeletedID = 1, .HomeHeldAfter = true},
        {.Name = "other modifiers are no duplicate", .Preset = {{vkHome, {modWin, modShift}, true}},
         .DeletedID = -1, .HomeHeldAfter = true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HotKeyProbe probe;
        // The panel adds two items to the preset ones. At most one is deleted, even with two
        // duplicate pairs: 4 + 2 - 1 = 5.
        int countAfter = static_cast<int>(c.Preset.size()) + 2;
        {
            // Must exist before the panel, because the error box appears while the panel is being
            // created.
            ErrorBoxWatcher boxes;
            CreatePanel(c.Preset);
            if (c.DeletedID >= 0) {
                --countAfter;
                EXPECT_EQ(boxes.Count(), 1);
                EXPECT_EQ(boxes.LastText(), "Dubbla HotKey-definitioner är inte tillåtna.");
                EXPECT_EQ(boxes.LastTitle(), TApplication::Title());
                // Looked up by identifier, not by position: the items that remain keep their
                // numbers, so the deleted one's is vacant.
                EXPECT_EQ(frmMain->ZoHK->HotKeys()->FindHotKey(c.DeletedID), nullptr);
            } else {
                EXPECT_EQ(boxes.Count(), 0);
            }
        }
        EXPECT_EQ(frmMain->ZoHK->HotKeys()->Count(), countAfter);
        // In the first case the deleted item was the one that had registered the combination. The
        // remaining Home item was refused it earlier and does not take it over, so it ends up
        // free.
        EXPECT_EQ(probe.Held(kWin, vkHome), c.HomeHeldAfter);
        EXPECT_TRUE(probe.Held(kWin, vkEnd));
        // The program runs on: the display is there and Windows key + End lowers the number.
        EXPECT_NE(frmBigshow, nullptr);
        frmMain->RxSpinEdit1->SetValue(3);
        // The identifier is taken from the item because preset items push End beyond 1.
        Press(FindKey(vkEnd)->ID());
        EXPECT_EQ(Number(), 2);
        frmMain->Free();
    }
}

TEST(PanelHotKeys, WindowsHomeHeldByAnotherProgramStillRaisesTheNumberOnce) {
    // Has to take the combination before the panel is created, or the panel would register it as
    // usual.
    HotKeyHolderThread other(kWin, vkHome);
    ASSERT_TRUE(other.Held());
    ErrorBoxWatcher boxes;
    CreatePanel();
    EXPECT_EQ(boxes.Count(), 0);
    THotKeyItem* home = FindKey(vkHome);
    THotKeyItem* end = FindKey(vkEnd);
    ASSERT_TRUE(home && end);
    EXPECT_TRUE(home->Enabled());
    EXPECT_FALSE(home->Registered());
    EXPECT_TRUE(home->Fallback());
    EXPECT_TRUE(end->Registered());
    // Typed keys arrive through the message queue, hence the waits. The number goes 3, 4, 3; had
    // Home counted twice, End would have brought it from 5 to 4 and the second wait would fail.
    frmMain->RxSpinEdit1->SetValue(3);
    TypeCombination({VK_LWIN}, VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return Number() == 4; }));
    TypeCombination({VK_LWIN}, VK_END);
    EXPECT_TRUE(PumpUntil([&] { return Number() == 3; }));
    // Checked after the End press, which gives a notice to the holder time to arrive.
    EXPECT_EQ(other.Presses(), 0);
    // The key works, so the tips say nothing of it.
    EXPECT_EQ(frmMain->Label1->Caption(), "Tips: Använd Windowstangenten\r\n+Home = öka\r\n+End = minska");
    frmMain->Free();
}

TEST(PanelHotKeys, TipsNameOnlyTheKeysThatDoNotWork) {
    // The texts are derived from this caption line by line: a refused key's line gets the suffix,
    // and the note repeats just those lines.
    const std::string designed = "Tips: Använd Windowstangenten\r\n+Home = öka\r\n+End = minska";
    struct Case {
        const char* Name;
        RefusedKeys Refused;
        std::string Label, Note;
    };
    // clang-format off
    const Case cases[] = {
        {.Name = "both work", .Refused = {}, .Label = designed, .Note = ""},
        {.Name = "Home refused", .Refused = {.Home = true},
         .Label = "Tips: Använd Windowstangenten\r\n+Home = öka (upptagen)\r\n+End = minska",
         .Note = "+Home = öka (upptagen)"},
        {.Name = "End refused", .Refused = {.End = true},
         .Label = "Tips: Använd Windowstangenten\r\n+Home = öka\r\n+End = minska (upptagen)",
         .Note = "+End = minska (upptagen)"},
        {.Name = "both refused", .Refused = {.Home = true, .End = true},
         .Label = "Tips: Använd Windowstangenten\r\n+Home = öka (upptagen)\r\n+End = minska (upptagen)",
         .Note = "+Home = öka (upptagen)\r\n+End = minska (upptagen)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TipsLabelText(designed, c.Refused), c.Label);
        EXPECT_EQ(RefusedKeysNote(designed, c.Refused), c.Note);
    }
    // The note leads the tray tip, where a tip cut short still shows it.
    EXPECT_EQ(TrayTipText("Hall", "12", "Bana 3", "+Home = öka (upptagen)"),
              "+Home = öka (upptagen)\r\nHall\r\n( 12 )\r\nBana 3");
    // Without a note the tip starts with the first text, with no empty line before it.
    EXPECT_EQ(TrayTipText("Hall", "12", "Bana 3"), "Hall\r\n( 12 )\r\nBana 3");
}
