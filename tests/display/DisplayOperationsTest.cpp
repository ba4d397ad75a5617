// What the control panel does to the display, through the display's own operations and its switch event.
#include "display/uBigshow.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

class DisplayOperations : public testing::Test {
  protected:
    void SetUp() override {
        display = CreateOwnedForm<TfrmBigshow>(nullptr);
        display->Show();
    }
    void TearDown() override { display->Free(); }
    TfrmBigshow* display = nullptr;
};

TEST_F(DisplayOperations, CaptionsGoToTheirBands) {
    display->ShowHallName("Hallen & co");
    display->ShowLabelText("Nästa match");
    EXPECT_EQ(display->pnTop->Caption(), "Hallen & co");
    EXPECT_EQ(display->pnBottom->Caption(), "Nästa match");
}

// The number band's colours after each operation: black digits on white while flashing, else white on black.
TEST_F(DisplayOperations, TheNumberBandTakesItsFlashAndRestingColours) {
    struct Case {
        const char* what;
        std::function<void(TfrmBigshow*)> Run;
        bool flash;
    };
    const Case cases[] = {
        {"a new number", [](TfrmBigshow* d) { d->ShowNumberFlashing("12"); }, true},
        {"back at rest", [](TfrmBigshow* d) { d->SetNumberResting(); }, false},
        {"a blink's light half", [](TfrmBigshow* d) { d->PaintBlinkFrame(true); }, true},
        {"a blink's dark half", [](TfrmBigshow* d) { d->PaintBlinkFrame(false); }, false},
    };
    for (const Case& c : cases) {
        c.Run(display);
        EXPECT_EQ(display->pnSiffra->Color(), c.flash ? kFlashingNumberBack : kRestingNumberBack) << c.what;
        EXPECT_EQ(display->pnSiffra->Font().Color(), c.flash ? kFlashingNumberInk : kRestingNumberInk)
            << c.what;
    }
    EXPECT_EQ(display->pnSiffra->Caption(), "12");
}

// The display knows nothing of monitors: its menu command only tells whoever listens.
TEST_F(DisplayOperations, ItsSwitchCommandRaisesTheEvent) {
    display->Switchaskrm1->Click(); // nobody listens: nothing happens
    std::vector<TObject*> senders;
    display->OnSwitchMonitor = [&](TObject* sender) { senders.push_back(sender); };
    display->Switchaskrm1->Click();
    EXPECT_EQ(senders, std::vector<TObject*>{display});
}

} // namespace
