// The display's captions on monitors of another size than the primary screen: never cut off at the band's
// edges, and drawn at the scaled font wherever they fit.
#include "display/uBigshow.h"
#include "framework/Ink.h"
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
    {.what = "188 on 1280 x 1024 beside a 1920 x 1080 primary", .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1278, .height = 1022, .band = &TfrmBigshow::pnSiffra, .caption = "188", .shrinks = true},
    {.what = "2024 on 1920 x 1080", .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnSiffra, .caption = "2024", .shrinks = true},
    {.what = "a long label on 1920 x 1080", .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnBottom, .caption = kLongLabel, .shrinks = true},
    {.what = "a long hall name on 1024 x 768", .primaryWidth = 1024, .primaryHeight = 768,
     .width = 1022, .height = 766, .band = &TfrmBigshow::pnTop,
     .caption = "Vallbrinke Rackethall och Padelcenter, Stora hallen, bana 1 till 12", .shrinks = true},
    {.what = "123 on 1920 x 1080", .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnSiffra, .caption = "123", .shrinks = false},
    {.what = "the hall name on 1920 x 1080", .primaryWidth = 1920, .primaryHeight = 1080,
     .width = 1918, .height = 1078, .band = &TfrmBigshow::pnTop, .caption = "Vallbrinke Rackethall",
     .shrinks = false},
    {.what = "188 on the design's own 800 x 600", .primaryWidth = 800, .primaryHeight = 600,
     .width = 798, .height = 598, .band = &TfrmBigshow::pnSiffra, .caption = "188", .shrinks = false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Monitors, BandFit, testing::ValuesIn(kFits),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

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

} // namespace
