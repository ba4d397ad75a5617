// The control panel's share of the program resources: its window icon, and the guard of the visual-style
// manifest.
#include "app/uMain.h"
#include "framework/core/Exception.h"
#include "tests/support/SettingsFile.h"
#include <gtest/gtest.h>

namespace {

struct IconSize {
    int Width = 0;
    int Height = 0;
};

IconSize SizeOf(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) return {};
    ScopedBitmap colour(info.hbmColor);
    ScopedBitmap mask(info.hbmMask);
    BITMAP bm = {};
    GetObjectA(colour.Get(), sizeof(bm), &bm);
    return {bm.bmWidth, bm.bmHeight};
}

class ControlPanelResourcesTest : public testing::Test {
  protected:
    // Built without its creation handler: the guard comes with construction, the icons with the first showing
    // of a panel whose start-up has not run.
    void SetUp() override { frmMain = new TfrmMain(nullptr); }
    void TearDown() override {
        if (frmMain) frmMain->Free();
    }
};

// The window's two icons at the sizes a scale asks for.
void ExpectWindowIconsFor(int dpi) {
    struct Case {
        WPARAM which;
        int metricX, metricY;
    };
    const Case cases[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        auto icon = reinterpret_cast<HICON>(SendMessageA(frmMain->Handle(), WM_GETICON, c.which, 0));
        ASSERT_NE(icon, nullptr);
        IconSize size = SizeOf(icon);
        EXPECT_EQ(size.Width, SystemMetricForDpi(c.metricX, dpi));
        EXPECT_EQ(size.Height, SystemMetricForDpi(c.metricY, dpi));
    }
}

TEST_F(ControlPanelResourcesTest, WindowCarriesTheProgramIconAtBothSizes) {
    frmMain->Show();
    ExpectWindowIconsFor(SystemDpi());
    EXPECT_EQ(SizeOf(frmMain->RxTrayIcon1->Icon()).Width, GetSystemMetrics(SM_CXSMICON));
}

// Started on a monitor at 150 %, and then dragged to one at 200 %: the window's icons, there before the panel
// first shows, follow the panel's monitor, the tray's the primary monitor, where the notification area is.
TEST(ControlPanelIcons, FollowTheScaleOfTheirMonitors) {
    RemoveSettingsFile();
    frmMain = new TfrmMain(nullptr, TDpiSource::PerMonitor([](HMONITOR) { return 144; }));
    frmMain->AfterConstruction(); // the start-up, with its first flash
    ASSERT_FALSE(frmMain->Visible());
    ExpectWindowIconsFor(144);
    EXPECT_EQ(SizeOf(frmMain->RxTrayIcon1->Icon()).Width, SystemMetricForDpi(SM_CXSMICON, 144));
    RECT suggested = {100, 100, 800, 500};
    SendMessageA(frmMain->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    ExpectWindowIconsFor(192);
    EXPECT_EQ(SizeOf(frmMain->RxTrayIcon1->Icon()).Width, SystemMetricForDpi(SM_CXSMICON, 144));
    frmMain->Free();
    RemoveSettingsFile();
}

TEST_F(ControlPanelResourcesTest, HoldsOneGuardAndRefusesASecond) {
    ASSERT_NE(frmMain->WinXP1, nullptr);
    EXPECT_EQ(frmMain->FindComponent("WinXP1"), frmMain->WinXP1);
    EXPECT_EQ(frmMain->WinXP1->Owner(), frmMain);

    const std::vector<TComponent*> before = frmMain->Components();
    try {
        new TWinXP(frmMain);
        FAIL() << "a second guard was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Only one instance of TWinXP allowed on form");
    }
    EXPECT_EQ(frmMain->Components(), before);
}

} // namespace
