// Tab and Shift+Tab between the control panel's fields: the field entered has its whole text selected, so
// that typing replaces it; a click still puts the caret where it clicks.
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "framework/window/Application.h"
#include "tests/support/PanelFixture.h"
#include <gtest/gtest.h>

namespace {

class TabKeyTest : public ControlPanelFixture {
  protected:
    void SetUp() override {
        ControlPanelFixture::SetUp();
        frmMain->Show();
        PumpPending();
        // Each field's change handler counted on its way to the handler itself.
        for (TEdit* edit :
             {frmMain->edit1, frmMain->Edit2, static_cast<TEdit*>(frmMain->RxSpinEdit1->Editor())})
            Count(edit->OnChange);
        Count(frmMain->RxSpinEdit1->OnChange);
    }
    void TearDown() override {
        PressShift(false);
        ControlPanelFixture::TearDown();
    }
    void Count(TNotifyEvent& event) {
        TNotifyEvent handler = event;
        event = [this, handler](TObject* s) {
            ++changes;
            if (handler) handler(s);
        };
    }
    static void PressShift(bool down) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // One Tab key as the message loop receives it, in the window that has the focus.
    static void Tab(bool shift) {
        PressShift(shift);
        MSG msg = {GetFocus(), WM_KEYDOWN, VK_TAB, 1};
        EXPECT_TRUE(HandleTabKey(msg));
        PressShift(false);
    }
    static std::pair<DWORD, DWORD> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    int changes = 0;
};

TEST_F(TabKeyTest, TheFieldEnteredHasItsWholeTextSelected) {
    frmMain->RxSpinEdit1->SetText("89");
    PumpPending();
    HWND hall = frmMain->edit1->Handle(), label = frmMain->Edit2->Handle();
    HWND number = frmMain->RxSpinEdit1->Editor()->Handle(), blink = frmMain->Button1->Handle();
    struct Case {
        const char* what;
        HWND from;
        bool shift;
        HWND to;
    };
    const Case cases[] = {
        {.what = "Tab from the hall name", .from = hall, .shift = false, .to = label},
        {.what = "Tab from the label", .from = label, .shift = false, .to = number},
        {.what = "Shift+Tab from the blink button", .from = blink, .shift = true, .to = number},
        {.what = "Shift+Tab from the number", .from = number, .shift = true, .to = label},
        {.what = "Shift+Tab from the label", .from = label, .shift = true, .to = hall},
    };
    for (const Case& c : cases) {
        SetFocus(c.from);
        SendMessageA(c.to, EM_SETSEL, 1, 1); // a caret left inside the text by earlier editing
        changes = 0;
        Tab(c.shift);
        EXPECT_EQ(GetFocus(), c.to) << c.what;
        const int length = GetWindowTextLengthA(c.to);
        EXPECT_EQ(Selection(c.to), std::make_pair(DWORD(0), DWORD(length))) << c.what;
        EXPECT_EQ(changes, 0) << c.what << ": a selection is no change";
    }
}

TEST_F(TabKeyTest, TypingAfterTabReplacesTheNumber) {
    frmMain->RxSpinEdit1->SetText("89");
    SetFocus(frmMain->Edit2->Handle());
    Tab(false);
    SendMessageA(GetFocus(), WM_CHAR, '5', 1);
    EXPECT_EQ(frmMain->RxSpinEdit1->Text(), "5");
    EXPECT_EQ(frmBigshow->pnSiffra->Caption(), "5");
}

TEST_F(TabKeyTest, AClickPutsTheCaretWhereItClicks) {
    HWND label = frmMain->Edit2->Handle();
    SetFocus(frmMain->edit1->Handle());
    const LPARAM at = MAKELPARAM(3, 5); // before the first letter's middle
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(label, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(GetFocus(), label);
    EXPECT_EQ(Selection(label), std::make_pair(DWORD(0), DWORD(0)));
}

} // namespace
