// The display's sponsor line on the desktop: its area and centring, its own pace while the user-interface
// thread is blocked, recalculation on size and text changes, and many starts and stops in one process.
#include "resources/Maker.h"
#include "display/uBigshow.h"
#include "framework/platform/Handle.h"
#include "framework/window/Screen.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The band's background as a bitmap's pixel, 0x00RRGGBB: the colour's red byte comes high, unlike TColor's.
constexpr uint32_t kSponsorBackground =
    (GetRValue(kSponsorGrey) << 16) | (GetGValue(kSponsorGrey) << 8) | GetBValue(kSponsorGrey);

// The band's client pixels as 0x00RRGGBB: as the screen shows them, read through its window DC (from any
// thread), or as its own painting draws them into a bitmap.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool Ink(int x, int y) const { return (pixels[y * width + x] & 0xFFFFFF) != kSponsorBackground; }
};

Shot Capture(HWND wnd, bool painted) {
    RECT client = {};
    GetClientRect(wnd, &client);
    Shot shot;
    shot.width = client.right;
    shot.height = client.bottom;
    ScopedWindowDC dc(wnd);
    void* bits = nullptr;
    ScopedBitmap dib(CreateTopDownBitmap(dc.Get(), shot.width, shot.height, &bits));
    ScopedMemoryDC memory(dc.Get());
    {
        ScopedSelect select(memory.Get(), dib.Get());
        if (painted)
            SendMessageA(wnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.Get()), PRF_CLIENT);
        else
            BitBlt(memory.Get(), 0, 0, shot.width, shot.height, dc.Get(), 0, 0, SRCCOPY);
        GdiFlush();
    }
    const auto* p = static_cast<const uint32_t*>(bits);
    shot.pixels.assign(p, p + static_cast<size_t>(shot.width) * shot.height);
    return shot;
}

Shot Grab(HWND wnd) {
    return Capture(wnd, false);
}

// The first column with text in it, or -1.
int LeftmostInk(const Shot& shot) {
    for (int x = 0; x < shot.width; ++x)
        for (int y = 0; y < shot.height; ++y)
            if (shot.Ink(x, y)) return x;
    return -1;
}

// The first and last rows with text in them, or {-1, -1}.
std::pair<int, int> InkRows(const Shot& shot) {
    int first = -1, last = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.Ink(x, y)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Reads the band until the text shows (a repaint of the band leaves it empty until the next step).
struct Reading {
    int left = -1;
    Clock::time_point at;
};
Reading ReadText(HWND band) {
    const auto end = Clock::now() + std::chrono::milliseconds(500);
    Reading r;
    do {
        r.at = Clock::now();
        r.left = LeftmostInk(Grab(band));
        if (r.left >= 0) break;
        Sleep(5);
    } while (Clock::now() < end);
    return r;
}

int LineHeightOf(TWinControl* band) {
    ScopedWindowDC dc(band->Handle());
    ScopedSelect font(dc.Get(), band->Font().Handle());
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc.Get(), &tm);
    return tm.tmHeight + tm.tmExternalLeading;
}

int TextWidthOf(TWinControl* band, const char* text) {
    ScopedWindowDC dc(band->Handle());
    ScopedSelect font(dc.Get(), band->Font().Handle());
    SIZE size = {};
    GetTextExtentPoint32A(dc.Get(), text, lstrlenA(text), &size);
    return size.cx;
}

struct BandCase {
    const char* what;
    int screenWidth, screenHeight;
    int bandHeight, fontPoints;
};

const BandCase kBands[] = {
    {.what = "design", .screenWidth = 800, .screenHeight = 600, .bandHeight = 25, .fontPoints = 9},
    {.what = "1920 x 1080", .screenWidth = 1920, .screenHeight = 1080, .bandHeight = 45, .fontPoints = 22},
};

TEST(SponsorLine, TextAreaIsInsetAndTheLineSitsInTheMiddle) {
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(c.what);
        auto* display = new TfrmBigshow(nullptr);
        display->ScaleToScreenSize(c.screenWidth, c.screenHeight);
        // Short enough for the band to be on the virtual desktop, where its pixels can be read.
        display->SetBounds(0, 0, 760, 300);
        TSecretPanel* band = display->SecretPanel1;
        ASSERT_EQ(band->Height(), c.bandHeight);
        ASSERT_EQ(band->Font().Size(), c.fontPoints);
        band->SetActive(true);
        display->Show();

        const int line = LineHeightOf(band);
        EXPECT_EQ(band->LineHeight(), line);
        const RECT area = band->TextArea();
        EXPECT_EQ(area.left, 3);
        EXPECT_EQ(area.right, band->Width() - 3);
        // Equal margins above and below; an odd excess leaves the area one pixel taller than the line.
        EXPECT_EQ(area.top - 3, band->Height() - 3 - area.bottom);
        EXPECT_GE(area.bottom - area.top, line);
        EXPECT_LE(area.bottom - area.top, line + 1);
        EXPECT_EQ(band->ScrollSpan(), TextWidthOf(band, kSponsorText) + (area.right - area.left));

        // The drawn text stays inside the area.
        Shot shot;
        ASSERT_TRUE(PumpUntil([&] { return (shot = Grab(band->Handle()), LeftmostInk(shot) >= 0); }));
        const auto rows = InkRows(shot);
        EXPECT_GE(rows.first, area.top);
        EXPECT_LT(rows.second, area.bottom);
        EXPECT_LT(LeftmostInk(shot), area.right);
        display->Free();
    }
}

TEST(SponsorLine, ASizeChangeKeepsThePassAndATextChangeStartsOver) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    TSecretPanel* band = display->SecretPanel1;
    ASSERT_TRUE(band->Active()) << "started by the display's creation";
    ASSERT_TRUE(PumpUntil([&] { return band->ScrollCount() >= 10; }));
    const int span = band->ScrollSpan();
    const int before = band->ScrollCount();

    display->SetWidth(display->Width() - 200);
    EXPECT_GE(band->ScrollCount(), before) << "the pass goes on";
    EXPECT_EQ(band->ScrollSpan(), span - 200);
    EXPECT_TRUE(PumpUntil([&] { return band->ScrollCount() >= before + 5; }));

    const int moved = band->ScrollCount();
    band->SetLines({"Ny text"});
    EXPECT_LT(band->ScrollCount(), moved) << "a new text starts at the right edge";
    const RECT area = band->TextArea();
    EXPECT_EQ(band->ScrollSpan(), TextWidthOf(band, "Ny text") + (area.right - area.left));
    display->Free();
}

// Placed on a monitor of another size, the band gets that monitor's height and font; the line is measured
// again for both, and the pass goes on.
TEST(SponsorLine, APlacementOntoAnotherSizeMeasuresTheLineAgainAndKeepsThePass) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    TSecretPanel* band = display->SecretPanel1;
    ASSERT_TRUE(PumpUntil([&] { return band->ScrollCount() >= 10; }));
    const int before = band->ScrollCount();
    const int fontBefore = band->Font().Height();

    display->PlaceAt({1025, 1, 1278, 1022}, {1024, 0, 1280, 1024});
    ASSERT_NE(band->Font().Height(), fontBefore);
    EXPECT_GE(band->ScrollCount(), before) << "the pass goes on";
    EXPECT_EQ(band->LineHeight(), LineHeightOf(band));
    const RECT area = band->TextArea();
    EXPECT_EQ(area.right, band->Width() - 3);
    EXPECT_EQ(area.top - 3, band->Height() - 3 - area.bottom);
    EXPECT_EQ(band->ScrollSpan(), TextWidthOf(band, kSponsorText) + (area.right - area.left));
    display->Free();
}

// The line's strip is kept when only the band's width changes (as on a monitor of the same height), and drawn
// anew in the band's new ink or background.
TEST(SponsorLine, ItsStripTakesNewColoursAndOutlivesAWidthChange) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    TSecretPanel* band = display->SecretPanel1;
    ASSERT_TRUE(PumpUntil([&] { return band->ScrollCount() >= 30; })); // the text well inside
    auto painted = [&](TColor c) {
        const uint32_t rgb = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        const Shot shot = Capture(band->Handle(), true);
        return std::count(shot.pixels.begin(), shot.pixels.end(), rgb) > 0;
    };
    display->SetWidth(display->Width() - 2);
    EXPECT_TRUE(painted(kSponsorInk)) << "the text after a width change";
    band->Font().SetColor(RGB(255, 0, 0));
    EXPECT_TRUE(painted(RGB(255, 0, 0))) << "the new ink";
    band->SetColor(RGB(0, 0, 255));
    EXPECT_TRUE(painted(RGB(0, 0, 255))) << "the new background";
    EXPECT_TRUE(painted(RGB(255, 0, 0))) << "the ink on it";
    display->Free();
}

// A band painted anew (uncovered, or after a change) shows the text where it is, not background until the
// next step brings it back.
TEST(SponsorLine, ItsOwnPaintingShowsTheTextWhereTheLastStepPutIt) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    HWND band = display->SecretPanel1->Handle();
    ASSERT_TRUE(PumpUntil([&] { return LeftmostInk(Grab(band)) >= 0; }));
    EXPECT_GE(LeftmostInk(Capture(band, true)), display->SecretPanel1->TextArea().left);
    display->Free();
}

// The line's thread draws through one DC for its whole life: its steps must follow the band when the display
// goes onto another monitor at another size and the band gets another height and font, as a placement does.
// Read with no message handled between the readings, so that only the thread's steps can have moved the text.
TEST(SponsorLine, ItsStepsFollowTheBandOntoAnotherMonitorAtAnotherSize) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->SetBounds(0, 0, 760, 300);
    display->Show();
    TSecretPanel* band = display->SecretPanel1;
    ASSERT_TRUE(PumpUntil([&] { return LeftmostInk(Grab(band->Handle())) >= 0; }));

    const TScreen screen;
    const TRectBounds other = screen.Monitors().back().Bounds();
    display->SetBounds(other.Left + 1, other.Top + 1, 900, 400);
    band->Font().SetSize(band->Font().Size() * 2);
    band->SetHeight(band->Height() * 2);
    ASSERT_TRUE(PumpUntil([&] { return LeftmostInk(Grab(band->Handle())) >= 0; }));

    const Reading first = ReadText(band->Handle());
    Sleep(600);
    const Reading second = ReadText(band->Handle());
    ASSERT_GE(first.left, 0);
    ASSERT_GE(second.left, 0);
    // About 20 pixels in 600 ms at one pixel per 30 ms.
    EXPECT_GE(first.left - second.left, 8) << first.left << " -> " << second.left;
    const RECT area = band->TextArea();
    EXPECT_GE(area.bottom - area.top, LineHeightOf(band));
    const auto rows = InkRows(Grab(band->Handle()));
    EXPECT_GE(rows.first, area.top);
    EXPECT_LT(rows.second, area.bottom);
    display->Free();
}

// Four blink cycles as the control panel runs them: the whole window painted, then a plain sleep.
void Blink(TfrmBigshow* display) {
    for (int cycle = 0; cycle < 4; ++cycle) {
        display->PaintBlinkFrame(true);
        Sleep(200);
        display->PaintBlinkFrame(false);
        Sleep(200);
    }
}

// A blink keeps the user-interface thread asleep for 1600 ms; meanwhile a second thread reads the band twice.
TEST(SponsorLine, KeepsMovingWhileTheUserInterfaceThreadIsBlocked) {
    ErrorBoxWatcher boxes;
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    HWND band = display->SecretPanel1->Handle();
    ASSERT_TRUE(PumpUntil([&] { return LeftmostInk(Grab(band)) >= 0; }));

    std::atomic<bool> blinking{false};
    Reading first, second;
    std::thread reader([&] {
        while (!blinking)
            Sleep(1);
        Sleep(200);
        first = ReadText(band);
        Sleep(800);
        second = ReadText(band);
    });
    const auto start = Clock::now();
    blinking = true;
    Blink(display);
    const auto end = Clock::now();
    reader.join();

    ASSERT_GE(first.left, 0);
    ASSERT_GE(second.left, 0);
    EXPECT_TRUE(first.at > start && second.at < end) << "both readings during the blink";
    // About 26 pixels in 800 ms at one pixel per 30 ms; a frozen line would not move at all.
    EXPECT_GE(first.left - second.left, 10) << first.left << " -> " << second.left;
    display->Free();
    EXPECT_EQ(boxes.Count(), 0) << boxes.LastText();
}

int ThreadCount() {
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry = {sizeof(entry)};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &entry); more; more = Thread32Next(snapshot.Get(), &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    return count;
}

// Brushes that fill the process's room for GDI objects; all deleted again at the end of the scope.
class BrushPile : NonCopyable {
  public:
    ~BrushPile() {
        for (HBRUSH b : FBrushes)
            DeleteObject(b);
    }
    bool Add() {
        HBRUSH b = CreateSolidBrush(0);
        if (b) FBrushes.push_back(b);
        return b != nullptr;
    }
    int Size() const { return static_cast<int>(FBrushes.size()); }

  private:
    std::vector<HBRUSH> FBrushes;
};

// How many more GDI objects the process may make: found by making them until the system refuses.
int GdiRoom() {
    BrushPile pile;
    while (pile.Size() < 200000 && pile.Add()) {
    }
    return pile.Size();
}

// The system's own counts (Wine answers 0 for them) and two measures that work everywhere.
struct Resources {
    DWORD gdi, user, handles;
    int gdiRoom, threads;
};

Resources Measure() {
    Resources r = {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                   GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), 0, GdiRoom(), ThreadCount()};
    GetProcessHandleCount(GetCurrentProcess(), &r.handles);
    return r;
}

// Creation starts the line; destruction stops it, at every moment of a step, without leaving anything behind.
void StartAndStop(int round) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr);
    display->Show();
    TSecretPanel* band = display->SecretPanel1;
    if (round % 3 == 1) {
        EXPECT_TRUE(PumpUntil([&] { return band->ScrollCount() >= 2; }));
    } else if (round % 3 == 2) {
        band->SetActive(false);
        EXPECT_EQ(band->ScrollCount(), 0);
        band->SetActive(true);
        EXPECT_TRUE(PumpUntil([&] { return band->ScrollCount() >= 1; }));
    }
    display->Free();
}

TEST(SponsorLine, ManyStartsAndStopsLeaveNoObjectsBehind) {
    for (int round = 0; round < 3; ++round)
        StartAndStop(round); // fonts and classes made once
    const Resources before = Measure();
    for (int round = 0; round < 30; ++round)
        StartAndStop(round);
    PumpPending();
    const Resources after = Measure();
    EXPECT_LE(after.gdi, before.gdi + 2) << before.gdi << " -> " << after.gdi;
    EXPECT_LE(after.user, before.user + 2) << before.user << " -> " << after.user;
    EXPECT_LE(after.handles, before.handles + 2) << before.handles << " -> " << after.handles;
    EXPECT_GE(after.gdiRoom, before.gdiRoom - 2) << before.gdiRoom << " -> " << after.gdiRoom;
    EXPECT_LE(after.threads, before.threads) << before.threads << " -> " << after.threads;
}

} // namespace
