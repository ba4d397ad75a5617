// The control panel at other scales: laid out again on a change of scale, in the rectangle Windows suggests,
// with every text whole; the display keeps its monitor's pixels whatever scale the panel runs at.
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "framework/gdi/TextRoom.h"
#include "tests/support/Pump.h"
#include "tests/support/SettingsFile.h"
#include <gtest/gtest.h>

namespace {

struct LaidOut {
    TWinControl* Control;
    const ControlLayout& Row;
};

std::vector<LaidOut> Controls() {
    return {{frmMain->edit1, kEdit1},
            {frmMain->Edit2, kEdit2},
            {frmMain->RxSpinEdit1, kNumber},
            {frmMain->Button1, kBlink},
            {frmMain->Button2, kQuit},
            {frmMain->Button3, kSwitch},
            {frmMain->lbMonitor, kMonitorLabel},
            {frmMain->Label1, kTipsLabel}};
}

RECT WindowRect(HWND wnd) {
    RECT r;
    GetWindowRect(wnd, &r);
    return r;
}

// A control's window in the panel's client coordinates.
RECT InPanel(TWinControl* c) {
    RECT r = WindowRect(c->Handle());
    MapWindowPoints(HWND_DESKTOP, frmMain->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SIZE TextSize(TWinControl* c, bool oneLine) {
    return TextRoom(c->Font().Handle(), c->Caption(), oneLine ? DT_SINGLELINE : 0);
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Fonts and places by the ratio to the design, the right-anchored buttons at their scaled distance from the
// right edge; every label's and button's text inside it; no control over another or outside the client area.
void ExpectLaidOutFor(int dpi) {
    EXPECT_EQ(frmMain->Dpi(), dpi);
    EXPECT_EQ(frmMain->Font().Height(), ScaleForDpi(kMainFontHeight, dpi));
    RECT client;
    GetClientRect(frmMain->Handle(), &client);
    std::vector<std::pair<const char*, RECT>> shown;
    for (const LaidOut& c : Controls()) {
        SCOPED_TRACE(c.Row.Name);
        const RECT r = InPanel(c.Control);
        EXPECT_EQ(c.Control->Font().Height(),
                  ScaleForDpi(c.Row.FontHeight ? c.Row.FontHeight : kMainFontHeight, dpi));
        EXPECT_EQ(r.top, ScaleForDpi(c.Row.Top, dpi));
        if (c.Row.Anchors & akLeft) {
            EXPECT_EQ(r.left, ScaleForDpi(c.Row.Left, dpi));
        } else {
            EXPECT_EQ(client.right - r.right,
                      ScaleForDpi(kMainClientWidth, dpi) - ScaleForDpi(c.Row.Left + c.Row.Width, dpi));
        }
        if (c.Row.Fit != tfNone) {
            const bool button = c.Row.Fit == tfButton;
            const SIZE text = TextSize(c.Control, button);
            const int marginX = button ? ScaleForDpi(kButtonTextMarginX, dpi) : 0;
            const int marginY = button ? ScaleForDpi(kButtonTextMarginY, dpi) : 0;
            EXPECT_LE(text.cx + 2 * marginX, r.right - r.left);
            EXPECT_LE(text.cy + 2 * marginY, r.bottom - r.top);
        }
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
            << Describe(r) << " in " << Describe(client);
        shown.emplace_back(c.Row.Name, r);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            RECT both;
            EXPECT_FALSE(IntersectRect(&both, &shown[i].second, &shown[j].second))
                << shown[i].first << " " << Describe(shown[i].second) << " over " << shown[j].first << " "
                << Describe(shown[j].second);
        }
}

// What Windows does when the panel's scale changes: asks the size the panel wants (from Windows 10 1703 on),
// else scales the whole window by the ratio, and suggests that rectangle at a place of its choosing.
RECT ChangeScale(int dpi, bool askSize, POINT at) {
    SIZE size = {};
    const bool answered = askSize && SendMessageA(frmMain->Handle(), WM_GETDPISCALEDSIZE, dpi,
                                                  reinterpret_cast<LPARAM>(&size)) != FALSE;
    if (!answered) {
        const RECT now = WindowRect(frmMain->Handle());
        size = {MulDiv(now.right - now.left, dpi, frmMain->Dpi()),
                MulDiv(now.bottom - now.top, dpi, frmMain->Dpi())};
    }
    RECT suggested = {at.x, at.y, at.x + size.cx, at.y + size.cy};
    SendMessageA(frmMain->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    PumpPending();
    return suggested;
}

bool SameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

// The control panel started as the program starts it, with a scale of its own for each monitor: the primary
// monitor (the operator's, where the panel starts) and the others.
class PanelDpiTest : public testing::Test {
  protected:
    void Start(int primaryDpi, int otherDpi) {
        RemoveSettingsFile();
        AllowClose = false;
        const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        frmMain = new TfrmMain(nullptr, TDpiSource::PerMonitor([=](HMONITOR m) {
                                   return m == primary ? primaryDpi : otherDpi;
                               }));
        frmMain->SetMainForm(true);
        frmMain->AfterConstruction();
        frmMain->Show();
        ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    }
    void TearDown() override {
        if (frmMain) frmMain->Free();
        RemoveSettingsFile();
        MSG msg;
        PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
};

TEST_F(PanelDpiTest, StartsLaidOutForTheScaleOfItsMonitor) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        Start(dpi, 96);
        ExpectLaidOutFor(dpi);
        frmMain->Free();
    }
}

TEST_F(PanelDpiTest, AChangeOfScaleLaysItOutAgainInTheSuggestedRectangle) {
    Start(96, 96);
    ExpectLaidOutFor(96);
    struct Case {
        int Dpi;
        bool AskSize; // Windows 10 1703 and later ask the panel for its size first
    };
    const Case cases[] = {{120, true}, {144, true}, {192, true}, {96, true}, {144, false}, {96, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dpi) + (c.AskSize ? ", size asked" : ", size by the ratio"));
        const RECT before = WindowRect(frmMain->Handle());
        RECT client;
        GetClientRect(frmMain->Handle(), &client);
        const int clientBefore = client.right, dpiBefore = frmMain->Dpi();
        const RECT suggested = ChangeScale(c.Dpi, c.AskSize, POINT{before.left + 7, before.top + 3});
        // The place always; the size too unless a text would not fit in it.
        const RECT now = WindowRect(frmMain->Handle());
        EXPECT_EQ(now.left, suggested.left);
        EXPECT_EQ(now.top, suggested.top);
        EXPECT_GE(now.right, suggested.right);
        EXPECT_GE(now.bottom, suggested.bottom);
        if (c.AskSize) {
            // The size asked for: the client area by the ratio, or more where a text needs it.
            EXPECT_TRUE(SameRect(now, suggested)) << Describe(now) << " for " << Describe(suggested);
            GetClientRect(frmMain->Handle(), &client);
            EXPECT_GE(client.right, MulDiv(clientBefore, c.Dpi, dpiBefore));
        }
        ExpectLaidOutFor(c.Dpi);
    }
}

TEST_F(PanelDpiTest, DisplayKeepsItsMonitorsPixelsBesideAPanelAtAnotherScale) {
    // The operator's laptop at 150 % on the primary monitor, the hall's TV at 100 % beside it.
    Start(144, 96);
    ExpectLaidOutFor(144);
    EXPECT_EQ(frmMain->Left(), 10);
    auto expectDisplay = [](int left, int top, int width, int height) {
        EXPECT_EQ(frmBigshow->Left(), left);
        EXPECT_EQ(frmBigshow->Top(), top);
        EXPECT_EQ(frmBigshow->Width(), width);
        EXPECT_EQ(frmBigshow->Height(), height);
        // Laid out for its monitor's pixels, whatever the scale: 1280 x 1024 or 1024 x 768.
        const bool wide = width == 1278;
        EXPECT_EQ(frmBigshow->pnSiffra->Font().Height(), wide ? -597 : -477);
        EXPECT_EQ(frmBigshow->pnTop->Height(), wide ? 97 : 73);
    };
    expectDisplay(1025, 1, 1278, 1022);

    // "Byt skärm": the panel goes to the TV's monitor, and Windows tells it the scale there.
    frmMain->Button3Click(nullptr);
    expectDisplay(1, 1, 1022, 766);
    ASSERT_EQ(frmMain->Left(), 1034);
    ChangeScale(96, true, POINT{frmMain->Left(), frmMain->Top()});
    EXPECT_EQ(frmMain->Left(), 1034);
    ExpectLaidOutFor(96);
    expectDisplay(1, 1, 1022, 766);
}

} // namespace
