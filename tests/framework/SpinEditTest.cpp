// The number field as a window: typed characters, arrow keys, the diagonal button and its change notices.
#include "framework/window/Form.h"
#include "framework/controls/SpinEdit.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>

namespace {

// Drives a number field in a shown form by sending window messages straight to its inner edit and
// its button, then checks the text, the value and the change notices that result. The fixture
// builds a new form and field for each test, and its OnChange handler counts every notice and
// records the text at that moment. Tests that prepare the field with a write of their own set the
// count back before the step they measure. The last test reads the painted window back and sorts
// its pixels into frame, button, edit and remainder.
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
        // Notices raised while the windows are created and shown must not count, so each test
        // starts from zero here.
        changes = 0;
        texts.clear();
    }
    void TearDown() override { form->Free(); }

    HWND EditWnd() { return field->Editor()->Handle(); }
    void Type(const std::string& keys) {
        // The cast keeps a character above 0x7F from being sign-extended into a huge WPARAM.
        for (char c : keys)
            SendMessageA(EditWnd(), WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    // Only the key-down is sent, with no message loop to translate it, so no WM_CHAR follows.
    void Key(WPARAM vk) { SendMessageA(EditWnd(), WM_KEYDOWN, vk, 1); }

    TForm* form = nullptr;
    TRxSpinEdit* field = nullptr;
    int changes = 0;
    std::vector<std::string> texts;
};

TEST_F(SpinEditTest, TypedDigitsAndSignsEnterEachWithOneNotice) {
    field->SetText("");
    // Emptying the field is itself a change from "0", so its notice is dropped before typing
    // starts.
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
    // The text goes 0, -1, 0, 1: three steps, three notices.
    Key(VK_DOWN);
    EXPECT_EQ(field->Text(), "-1");
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(changes, 3);
}

TEST_F(SpinEditTest, StepFromUnreadableTextStartsAtZero) {
    // SetText accepts the letter that typing refuses. The step then counts from 0 and gives 1, not
    // 13.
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
    // A point near the top left corner hits the up half, one near the bottom right the down half.
    // The three clicks take the text through 1, 0 and -1.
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
    // The text is already 2, so a clamp to the bounds of 1 would show up as a different text.
    field->SetValue(2);
    EXPECT_EQ(field->Text(), "2");
}

TEST_F(SpinEditTest, WritingTheSameTextFiresNothing) {
    field->SetValue(0);
    field->SetText("0");
    EXPECT_EQ(changes, 0);
    // The value is rounded to a whole number: 7.5 gives 8, where cutting off would give 7.
    field->SetValue(7.5L);
    EXPECT_EQ(field->Text(), "8");
    EXPECT_EQ(changes, 1);
}

// The field's window as it was painted, read back from its window: one colour per pixel, row by row.
std::vector<COLORREF> PaintedPixels(HWND wnd, int width, int height) {
    void* bits = nullptr;
    ScopedBitmap bitmap(CreateTopDownBitmap(nullptr, width, height, &bits));
    ScopedMemoryDC memory(nullptr);
    {
        // The inner block ends the selection and lets go of the window's DC before the bits are
        // read.
        ScopedSelect select(memory.Get(), bitmap.Get());
        ScopedWindowDC dc(wnd);
        BitBlt(memory.Get(), 0, 0, width, height, dc.Get(), 0, 0, SRCCOPY);
    }
    std::vector<COLORREF> pixels;
    // A 32-bit DIB holds 0x00RRGGBB.
    const auto* dib = static_cast<const DWORD*>(bits);
    // COLORREF keeps red in the low byte, the reverse of the DIB, so the channels are taken apart
    // and reassembled: 0x00FF0000 becomes RGB(255, 0, 0).
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(RGB((dib[i] >> 16) & 0xFF, (dib[i] >> 8) & 0xFF, dib[i] & 0xFF));
    return pixels;
}

RECT ChildRect(HWND child, HWND parent) {
    RECT r;
    GetWindowRect(child, &r);
    // The two corners of the rectangle are mapped as two points, from screen to parent
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// At the control panel's sizes for 96, 144 and 192 dots per inch: a flat frame, and inside it nothing but
// the field's white, the digits in their edit and the button.
TEST_F(SpinEditTest, PaintsItsWholeWindowInTheEditsColourInsideAFlatFrame) {
    struct Case {
        int Width, Height, FontHeight;
    };
    // The later rows are the first times 1.5 and 2, halves rounded away from zero: 29 gives 43.5
    // and so 44, -19 gives -28.5 and so -29.
    const Case cases[] = {{80, 29, -19}, {120, 44, -29}, {160, 58, -38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        field->SetBounds(10, 10, c.Width, c.Height);
        field->Font().SetHeight(c.FontHeight);
        field->Font().SetBold(true);
        field->SetText("789");
        // RDW_UPDATENOW paints the form and its children before the call returns, so the pixels
        // can be read without pumping messages.
        RedrawWindow(form->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const std::vector<COLORREF> pixels = PaintedPixels(field->Handle(), c.Width, c.Height);
        const RECT edit = ChildRect(EditWnd(), field->Handle());
        const RECT button = ChildRect(field->Button()->Handle(), field->Handle());
        const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME), white = RGB(255, 255, 255);
        int ink = 0, stray = 0, frameMissing = 0;
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                const COLORREF p = pixels[static_cast<size_t>(y * c.Width + x)];
                const POINT at = {x, y};
                // The order matters: the outermost pixels are judged as frame first, the button's
                // are then skipped because it paints its own face, and what lies outside the edit
                // as well must be white.
                if (x == 0 || y == 0 || x == c.Width - 1 || y == c.Height - 1)
                    frameMissing += p != frame;
                else if (PtInRect(&button, at))
                    continue;
                else if (PtInRect(&edit, at))
                    ink += p != white;
                else
                    stray += p != white;
            }
        EXPECT_EQ(frameMissing, 0);
        EXPECT_EQ(stray, 0);
        EXPECT_GT(ink, 20); // the digits are there
        // The right edge is exclusive: at width 80 the button ends at 79, so its last column is
        // 78, against the frame's column 79.
        EXPECT_EQ(button.right, c.Width - 1);
        EXPECT_EQ(button.bottom - button.top, c.Height - 2);
    }
}

} // namespace
