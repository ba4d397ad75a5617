// The display's captions on monitors of every size: never cut off at the band's edges, across or up, and
// drawn at the scaled font wherever they fit; and each placement lays the display out for its monitor.
#include "display/uBigshow.h"
#include "framework/gdi/Ink.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace {

// The band as it paints itself into a bitmap: the box of its pixels that are not its background.
InkBox BandInk(TPanel* band) {
    InkCanvas canvas(band->Width(), band->Height());
    SendMessageA(band->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    return canvas.Ink(band->Color());
}

// Inside the band, not touching its edges: a caption cut off would touch them.
bool WhollyInside(const InkBox& ink, TPanel* band) {
    return ink.Any && ink.Left > 0 && ink.Top > 0 && ink.Right < band->Width() - 1 &&
           ink.Bottom < band->Height() - 1;
}

constexpr const char* kLongLabel =
    "N\xE4sta match: \xC5sa Andersson och \xD6rjan Svensson mot Kim och Alex, bana 3";

struct FitCase {
    const char* name; // the case's name in the test's name
    const char* what;
    int primaryWidth, primaryHeight; // the screen the display is scaled for
    int width, height;               // the display as placed on its monitor
    TPanel* TfrmBigshow::*band;
    const char* caption;
    bool shrinks;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.what;
}

class BandFit : public testing::TestWithParam<FitCase> {
  protected:
    // Made without its creation handler, which would scale it to this desktop's primary screen first.
    void SetUp() override { display = new TfrmBigshow(nullptr); }
    void TearDown() override { display->Free(); }
    void Place(const FitCase& c) {
        display->ScaleToScreenSize(c.primaryWidth, c.primaryHeight);
        display->SetBounds(1, 1, c.width, c.height);
    }
    TfrmBigshow* display = nullptr;
};

TEST_P(BandFit, TheCaptionLiesInsideItsBandAtTheScaledFontWhereItFits) {
    const FitCase& c = GetParam();
    Place(c);
    TPanel* band = display->*c.band;
    const int scaled = band->Font().Height();
    band->SetCaption(c.caption);
    const InkBox ink = BandInk(band);
    EXPECT_TRUE(WhollyInside(ink, band))
        << "ink " << ink.Left << ".." << ink.Right << " x " << ink.Top << ".." << ink.Bottom
        << " in a band of " << band->Width() << " x " << band->Height();
    if (c.shrinks)
        EXPECT_LT(-band->PaintedFontHeight(), -scaled);
    else
        EXPECT_EQ(band->PaintedFontHeight(), scaled);
    EXPECT_EQ(band->Font().Height(), scaled) << "the band's own font stays as scaled";
}

// clang-format off
const FitCase kFits[] = {
    {.name = "Number188On1280x1024BesideFullHd", .what = "188 on 1280 x 1024 beside a 1920 x 1080 primary",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1278, .height = 1022, .band = &TfrmBigshow::pnSiffra, .caption = "188", .shrinks = true},
    {.name = "Number2024OnFullHd", .what = "2024 on 1920 x 1080",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnSiffra, .caption = "2024", .shrinks = true},
    {.name = "LongLabelOnFullHd", .what = "a long label on 1920 x 1080",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnBottom, .caption = kLongLabel, .shrinks = true},
    {.name = "LongHallNameOn1024x768", .what = "a long hall name on 1024 x 768",
     .primaryWidth = 1024, .primaryHeight = 768,
     .width = 1022, .height = 766, .band = &TfrmBigshow::pnTop,
     .caption = "Vallbrinke Rackethall och Padelcenter, Stora hallen, bana 1 till 12", .shrinks = true},
    {.name = "Number123OnFullHdKeepsItsFont", .what = "123 on 1920 x 1080",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnSiffra, .caption = "123", .shrinks = false},
    {.name = "HallNameOnFullHdKeepsItsFont", .what = "the hall name on 1920 x 1080",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnTop, .caption = "Vallbrinke Rackethall",
     .shrinks = false},
    // Laid out for one monitor and shown on a lower one, the number's ink would reach past the band.
    {.name = "Number38InAFullHdLayoutOn1366x768",
     .what = "38 in the rows a 1920 x 1080 layout leaves on 1366 x 768", .primaryWidth = 1920,
     .primaryHeight = 1080, .width = 1364, .height = 766, .band = &TfrmBigshow::pnSiffra, .caption = "38",
     .shrinks = true},
    // Wider than 16:9, the rule's font is taller than the number band leaves room for.
    {.name = "Number69On2560x1080", .what = "69 on 2560 x 1080",
     .primaryWidth = 2560, .primaryHeight = 1080,
     .width = 2558, .height = 1078, .band = &TfrmBigshow::pnSiffra, .caption = "69", .shrinks = true},
    // Centred on the line, the descenders of a label would reach below its band.
    {.name = "LabelWithDescendersOnFullHd", .what = "a label with descenders on 1920 x 1080",
     .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnBottom, .caption = "Spelgrupp Yngsj\xF6",
     .shrinks = true},
    {.name = "Number188OnTheDesigns800x600KeepsItsFont", .what = "188 on the design's own 800 x 600",
     .primaryWidth = 800, .primaryHeight = 600,
     .width = 798, .height = 598, .band = &TfrmBigshow::pnSiffra, .caption = "188", .shrinks = false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Monitors, BandFit, testing::ValuesIn(kFits),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// The fit follows the caption and the band's width, both ways, and never writes the band's font.
TEST(BandFitFollows, TheCaptionAndThePlacement) {
    auto* display = new TfrmBigshow(nullptr);
    display->ScaleToScreenSize(1920, 1080);
    TPanel* number = display->pnSiffra;
    const int scaled = number->Font().Height();
    struct Step {
        const char* what;
        std::function<void()> Do;
        bool shrunk;
    };
    const Step steps[] = {
        {"188 on the primary's size",
         [&] {
             display->SetBounds(1, 1, 1918, 1078);
             number->SetCaption("188");
         },
         false},
        {"moved to a 1280 monitor", [&] { display->SetBounds(1921, 1, 1278, 1022); }, true},
        {"a one-digit number there", [&] { number->SetCaption("7"); }, false},
        {"a four-digit number there", [&] { number->SetCaption("2024"); }, true},
        {"flash colours change no size", [&] { display->ShowNumberFlashing("2024"); }, true},
        {"back on the primary's size",
         [&] {
             display->SetBounds(1, 1, 1918, 1078);
             number->SetCaption("188");
         },
         false},
    };
    for (const Step& s : steps) {
        s.Do();
        PumpPending();
        EXPECT_EQ(number->PaintedFontHeight() != scaled, s.shrunk) << s.what;
        EXPECT_TRUE(WhollyInside(BandInk(number), number)) << s.what;
        EXPECT_EQ(number->Font().Height(), scaled) << s.what;
    }
    display->Free();
}

// A display made for a monitor of that size and placed on it, as the layout to compare with.
TfrmBigshow* LaidOutFor(const TRectBounds& monitor) {
    auto* display = new TfrmBigshow(nullptr);
    display->ScaleToScreenSize(monitor.Width, monitor.Height);
    display->SetBounds(monitor.Left + 1, monitor.Top + 1, monitor.Width - 2, monitor.Height - 2);
    return display;
}

// Onto monitors of other sizes and back again: each placement gives exactly the layout of a display made for
// that monitor, however many came before, with the captions inside their bands at the scaled fonts.
TEST(BandFitFollows, EachPlacementLaysTheDisplayOutForItsMonitor) {
    auto* display = CreateOwnedForm<TfrmBigshow>(nullptr); // laid out for this desktop's primary screen
    display->Show();
    display->ShowHallName("Vallbrinke Rackethall");
    display->ShowNumberFlashing("38");
    display->ShowLabelText("Aktuellt kvintra");
    const TRectBounds monitors[] = {{1024, 0, 1366, 768},  {-3840, 0, 3840, 2160}, {1024, 0, 1366, 768},
                                    {0, 0, 1920, 1080},    {1024, 0, 1280, 1024},  {0, 0, 800, 600},
                                    {-1920, 0, 1920, 1080}};
    for (const TRectBounds& m : monitors) {
        const std::string where = std::to_string(m.Width) + " x " + std::to_string(m.Height);
        display->PlaceAt({m.Left + 1, m.Top + 1, m.Width - 2, m.Height - 2}, m);
        PumpPending();
        TfrmBigshow* expected = LaidOutFor(m);
        ASSERT_EQ(display->Width(), m.Width - 2) << where;
        ASSERT_EQ(display->Height(), m.Height - 2) << where;
        for (size_t i = 0; i < display->Controls().size(); ++i) {
            TWinControl* band = display->Controls()[i];
            TWinControl* designed = expected->Controls()[i];
            EXPECT_EQ(band->Top(), designed->Top()) << where << ", band " << i;
            EXPECT_EQ(band->Height(), designed->Height()) << where << ", band " << i;
            EXPECT_EQ(band->Width(), m.Width - 2) << where << ", band " << i;
            EXPECT_EQ(band->Font().Height(), designed->Font().Height()) << where << ", band " << i;
        }
        for (TPanel* band : {display->pnTop, display->pnSiffra, display->pnBottom}) {
            EXPECT_TRUE(WhollyInside(BandInk(band), band)) << where << ", " << band->Caption();
            EXPECT_EQ(band->PaintedFontHeight(), band->Font().Height()) << where << ", " << band->Caption();
        }
        expected->Free();
    }
    display->Free();
}

} // namespace
