// Controls before and after their windows exist, and a band's painting after a change of colours.
#include "framework/controls/Button.h"
#include "framework/controls/Edit.h"
#include "framework/window/Form.h"
#include "framework/gdi/Gdi.h"
#include "framework/controls/Panel.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

class ControlWindows : public testing::Test {
  protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(100, 100, 300, 200);
    }
    void TearDown() override { form->Free(); }
    template <class C> C* Add(int top) {
        auto* c = new C(form);
        c->SetParent(form);
        c->SetBounds(10, top, 120, 24);
        return c;
    }
    TForm* form = nullptr;
};

TEST_F(ControlWindows, AnEditToldOfEveryTextChangeOnceWithOrWithoutItsWindow) {
    TEdit* edit = Add<TEdit>(10);
    std::vector<std::string> seen;
    edit->OnChange = [&](TObject*) { seen.push_back(edit->Text()); };
    edit->SetText("a");
    edit->SetText("a");
    edit->SetText("b");
    EXPECT_FALSE(edit->HandleAllocated());
    form->Show();
    PumpPending();
    EXPECT_EQ(edit->Caption(), "b");
    edit->SetText("c");
    edit->SetText("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ControlWindows, SiblingsGetTheirWindowsInCreationOrderWhicheverIsAskedFirst) {
    TButton* first = Add<TButton>(10);
    TButton* second = Add<TButton>(40);
    TButton* third = Add<TButton>(70);
    form->Handle();
    EXPECT_FALSE(first->HandleAllocated());
    third->Handle();
    ASSERT_TRUE(first->HandleAllocated() && second->HandleAllocated());
    form->Show();
    PumpPending();
    // The Tab key follows the order of the windows.
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), first->Handle(), FALSE), second->Handle());
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), second->Handle(), FALSE), third->Handle());
}

// A band docked at the top and a button kept at the right edge follow their parent's new size the same way
// before the windows exist as with them.
TEST_F(ControlWindows, ChildrenFollowTheirParentsSizeWhetherOrNotTheWindowsExist) {
    auto* parent = Add<TPanel>(0);
    auto* band = new TPanel(form);
    band->SetParent(parent);
    band->SetBounds(0, 0, 50, 10);
    band->SetAlign(alTop);
    auto* button = new TButton(form);
    button->SetParent(parent);
    button->SetBounds(70, 12, 40, 10); // 10 pixels from the right edge
    button->SetAnchors(akTop | akRight);
    auto layout = [&] {
        return std::vector<int>{band->Width(), band->Height(), button->Left(), button->Width()};
    };
    const std::vector<int> expected = {220, 10, 170, 40};

    parent->SetBounds(10, 0, 220, 60);
    EXPECT_FALSE(parent->HandleAllocated());
    EXPECT_EQ(layout(), expected) << "before the windows";
    form->Show();
    PumpPending();
    RECT r;
    GetClientRect(band->Handle(), &r);
    EXPECT_EQ(r.right, 220) << "the band's window";
    EXPECT_EQ(layout(), expected) << "with the windows";
}

// Every pixel of the band as the window shows it.
std::vector<COLORREF> BandPixels(TPanel* band) {
    RECT r;
    GetClientRect(band->Handle(), &r);
    ScopedWindowDC dc(band->Handle());
    std::vector<COLORREF> pixels;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            pixels.push_back(GetPixel(dc.Get(), x, y));
    return pixels;
}

// A control of kind C that counts the messages its window gets, by message.
template <class C> class Counting : public C {
  public:
    using C::C;
    std::map<UINT, int> Got;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        ++Got[msg];
        return C::HandleMessage(msg, wParam, lParam);
    }
};
using CountingBand = Counting<TPanel>;
using CountingForm = Counting<TForm>;

RECT WindowBoundsInParent(TWinControl* c) {
    RECT r;
    GetWindowRect(c->Handle(), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(c->Handle()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The showing erases the controls at once, or, when the form asks for it, leaves each to its paint; either
// way the form is told it shows, comes to the front active, and every control is erased before the loop
// waits again.
class FormShowing : public testing::TestWithParam<bool> {};

TEST_P(FormShowing, ErasesTheControlsAtOnceOrWhenTheyArePainted) {
    const bool whenPainted = GetParam();
    auto* form = new CountingForm(nullptr);
    form->SetBounds(100, 100, 300, 200);
    form->EraseWhenPainted = whenPainted;
    auto* edit = new Counting<TEdit>(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 120, 24);
    form->Show();
    EXPECT_EQ(edit->Got[WM_ERASEBKGND], whenPainted ? 0 : 1) << "in the showing";
    EXPECT_EQ(form->Got[WM_SHOWWINDOW], 1);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), form->Handle()) << "in front";
    PumpPending();
    EXPECT_EQ(edit->Got[WM_ERASEBKGND], 1) << "after the paints";
    form->Free();
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrWhenPainted, FormShowing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhenPainted" : "AtOnce";
                         });

// However many steps a layout takes while the children are held, each child's window moves once, to the
// bounds the docking ends up with; and so does the form's own window when it is held as well, its client area
// following the bounds inside its frame meanwhile.
class HeldWindows : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        form = new CountingForm(nullptr);
        form->SetBounds(100, 100, 300, 200);
    }
    void TearDown() override { form->Free(); }
    CountingForm* form = nullptr;
};

TEST_P(HeldWindows, TakeTheirFinalBoundsOnceWhenTheHoldEnds) {
    const bool formHeld = GetParam();
    std::vector<CountingBand*> bands;
    for (TAlign align : {alTop, alClient, alBottom}) {
        auto* band = new CountingBand(form);
        band->SetParent(form);
        band->SetBounds(0, 0, 50, 20);
        band->SetAlign(align);
        bands.push_back(band);
    }
    form->Show();
    PumpPending();
    const RECT before = WindowBoundsInParent(bands[1]);
    RECT formBefore;
    GetWindowRect(form->Handle(), &formBefore);
    const int frameHeight = form->Height() - form->ClientHeight();
    ASSERT_GT(frameHeight, 0) << "a form with a caption";
    form->Got.clear();
    for (CountingBand* band : bands)
        band->Got.clear();
    {
        TChildWindowsHold hold(*form);
        std::optional<TWindowHold> formHold;
        if (formHeld) formHold.emplace(*form);
        for (int width : {400, 250, 320}) {
            form->SetBounds(100, 100, width, 240);
            bands[0]->SetHeight(width / 10);
            bands[2]->SetHeight(width / 8);
        }
        const RECT during = WindowBoundsInParent(bands[1]);
        EXPECT_TRUE(EqualRect(&during, &before)) << "the number band's window moved during the hold";
        EXPECT_EQ(bands[1]->Height(), 240 - frameHeight - 32 - 40) << "the objects follow at once";
        RECT formDuring;
        GetWindowRect(form->Handle(), &formDuring);
        EXPECT_EQ(EqualRect(&formDuring, &formBefore), formHeld) << "the form's window during the hold";
    }
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, form->ClientWidth());
    EXPECT_EQ(client.bottom, form->ClientHeight());
    EXPECT_EQ(form->ClientHeight(), 240 - frameHeight);
    EXPECT_EQ(form->Got[WM_SIZE], formHeld ? 1 : 3);
    for (CountingBand* band : bands) {
        const RECT r = WindowBoundsInParent(band);
        EXPECT_EQ(r.left, band->Left());
        EXPECT_EQ(r.top, band->Top());
        EXPECT_EQ(r.right - r.left, band->Width());
        EXPECT_EQ(r.bottom - r.top, band->Height());
        EXPECT_EQ(band->Got[WM_SIZE], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ChildrenOrFormAsWell, HeldWindows, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FormAsWell" : "ChildrenOnly";
                         });

// The caption's place was old background before: painting around the caption and then the caption itself
// must cover it all.
TEST_F(ControlWindows, ABandRepaintedInOtherColoursKeepsNoPixelOfTheOldOnes) {
    auto* band = Add<TPanel>(10);
    band->SetBounds(0, 0, 160, 60);
    band->Font().SetName("Arial");
    band->Font().SetHeight(-40);
    band->SetColor(RGB(200, 0, 0));
    form->Show();
    band->Repaint();
    band->SetCaption("12");
    band->SetColor(RGB(0, 0, 200));
    band->Font().SetColor(RGB(255, 255, 0));
    band->Repaint();
    const std::vector<COLORREF> pixels = BandPixels(band);
    auto count = [&](COLORREF c) { return std::count(pixels.begin(), pixels.end(), c); };
    EXPECT_EQ(count(RGB(200, 0, 0)), 0);
    EXPECT_GT(count(RGB(255, 255, 0)), 0); // the caption is there
    EXPECT_GT(count(RGB(0, 0, 200)), 0);
}

} // namespace
