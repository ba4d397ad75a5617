// The number field as a window: typed characters, arrow keys, the diagonal button and its change notices.
#include "framework/Form.h"
#include "framework/SpinEdit.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>

namespace {

class SpinEditTest : public testing::Test {
  protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(100, 100, 300, 200);
        field = new TRxSpinEdit(form);
        field->SetParent(form);
        field->SetBounds(10, 10, 80, 29);
        field->OnChange = [this](TObject*) {
            ++changes;
            texts.push_back(field->Text());
        };
        form->Handle();
        field->Handle();
        form->Show();
        PumpPending();
        changes = 0;
        texts.clear();
    }
    void TearDown() override { form->Free(); }

    HWND EditWnd() { return field->Editor()->Handle(); }
    void Type(const std::string& keys) {
        for (char c : keys)
            SendMessageA(EditWnd(), WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    void Key(WPARAM vk) { SendMessageA(EditWnd(), WM_KEYDOWN, vk, 1); }

    TForm* form = nullptr;
    TRxSpinEdit* field = nullptr;
    int changes = 0;
    std::vector<std::string> texts;
};

TEST_F(SpinEditTest, TypedDigitsAndSignsEnterEachWithOneNotice) {
    field->SetText("");
    changes = 0;
    texts.clear();
    Type("-12");
    EXPECT_EQ(field->Text(), "-12");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"-", "-1", "-12"}));
    EXPECT_EQ(field->Value(), -12);
}

TEST_F(SpinEditTest, OtherCharactersAreRefusedAndLeaveTheText) {
    Type("a$x.\r\x1b");
    EXPECT_EQ(field->Text(), "0");
    EXPECT_EQ(changes, 0);
}

TEST_F(SpinEditTest, ArrowKeysStepByOneWithoutBounds) {
    Key(VK_DOWN);
    EXPECT_EQ(field->Text(), "-1");
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(changes, 3);
}

TEST_F(SpinEditTest, StepFromUnreadableTextStartsAtZero) {
    field->SetText("12a");
    changes = 0;
    Key(VK_UP);
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(changes, 1);
}

TEST_F(SpinEditTest, ButtonHalvesStepUpAndDownAndTakeTheFocus) {
    HWND button = field->Button()->Handle();
    RECT r;
    GetClientRect(button, &r);
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(GetFocus(), EditWnd());
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 2, r.bottom - 2));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(r.right - 2, r.bottom - 2));
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 2, r.bottom - 2));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(r.right - 2, r.bottom - 2));
    EXPECT_EQ(field->Text(), "-1");
    EXPECT_EQ(changes, 3);
}

TEST_F(SpinEditTest, BoundsClampWritesButNotLaterBoundChanges) {
    field->MinValue = 1;
    field->MaxValue = 1000;
    field->SetValue(5000);
    EXPECT_EQ(field->Text(), "1000");
    field->SetValue(0);
    EXPECT_EQ(field->Text(), "1");
    field->SetValue(3);
    field->MaxValue = 2; // lowering the bound leaves the value
    EXPECT_EQ(field->Value(), 3);
    changes = 0;
    field->SetValue(2);
    field->SetValue(9); // clamped to 2: the text does not change, so no notice
    EXPECT_EQ(changes, 1);
    field->MaxValue = 1; // equal bounds clamp nothing
    field->SetValue(2);
    EXPECT_EQ(field->Text(), "2");
}

TEST_F(SpinEditTest, WritingTheSameTextFiresNothing) {
    field->SetValue(0);
    field->SetText("0");
    EXPECT_EQ(changes, 0);
    field->SetValue(7.5L);
    EXPECT_EQ(field->Text(), "8");
    EXPECT_EQ(changes, 1);
}

} // namespace
