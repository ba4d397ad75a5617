// The control panel with its real display: start-up, live copying, the number commands, close, quit and
// log-off.
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "tests/support/PanelFixture.h"
#include "tools/winprobe/WindowsOf.h"
#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The number band's background as the screen shows it, sampled from another thread while the UI thread
// sleeps.
COLORREF NumberBandPixel() {
    HWND band = frmBigshow->pnSiffra->Handle();
    ScopedWindowDC dc(band);
    return GetPixel(dc.Get(), 3, 3);
}

// The display's hidings, as they are sent to it on this thread.
int displayHidings = 0;
// The hook runs before the window's own procedure sees a sent message. A WM_SHOWWINDOW with wParam
// 0 means that the window is about to be hidden. The display's pointer is tested before its handle
// is asked for, since messages also pass while no display exists.
LRESULT CALLBACK CountDisplayHidings(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_SHOWWINDOW && !sent->wParam && frmBigshow &&
        sent->hwnd == frmBigshow->Handle())
        ++displayHidings;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A message sent to the panel from another thread while a command pauses, and the number band's background
// at each moment the panel's procedure got it.
constexpr UINT kSentWhilePausing = WM_APP + 40;
// The posted message has a number of its own, so that the hook does not count it and PeekMessage
// can pick out exactly this one.
constexpr UINT kPostedWhilePausing = WM_APP + 41;
// Filled by the hook on the thread that handles the panel's messages, which is also the thread
// that reads it, so it needs no lock. It has to be cleared before a new case.
std::vector<TColor> sentHandledOn;
LRESULT CALLBACK NoteSentWhilePausing(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == kSentWhilePausing && frmBigshow)
        sentHandledOn.push_back(frmBigshow->pnSiffra->Color());
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The high word tells what waits in the queue now, the low word only what came since the last
// call. A loop that asks repeatedly, and a check after it, therefore get the same answer as long
// as the message is not handled.
bool SentMessageWaiting() {
    return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0;
}

class ControlPanelTest : public ControlPanelFixture {
  protected:
    // Keys typed at the end of the edit's text, as after a click behind the text.
    void Type(TWinControl* edit, const std::string& keys) {
        // A position beyond the text is taken as its end, so equal start and end put the caret
        // there and select nothing.
        SendMessageA(edit->Handle(), EM_SETSEL, 0x7FFF, 0x7FFF);
        // SendMessage returns once the character is handled, change handler included, so a caller
        // can measure a flash around this call. The cast keeps codes above 127 from becoming
        // negative in wParam.
        for (char c : keys)
            SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
    }
};

TEST_F(ControlPanelTest, StartUpCopiesTheTextsAndLeavesTheNumberResting) {
    ASSERT_NE(frmBigshow, nullptr);
    EXPECT_TRUE(IsWindowVisible(frmBigshow->Handle()));
    EXPECT_EQ(frmBigshow->pnTop->Caption(), "Vallbrinke Rackethall");
    EXPECT_EQ(frmBigshow->pnBottom->Caption(), "Aktuellt kvintra");
    EXPECT_EQ(frmBigshow->pnSiffra->Caption(), "0");
    EXPECT_EQ(frmBigshow->pnSiffra->Color(), kRestingNumberBack);
    EXPECT_EQ(frmBigshow->pnSiffra->Font().Color(), kRestingNumberInk);
    EXPECT_EQ(frmMain->RxTrayIcon1->Hint(), "Vallbrinke Rackethall\r\n( 0 )\r\nAktuellt kvintra");
    // The hexadecimal escape stops at the "r", which is no hexadecimal digit, so it gives the
    // single byte E4, "ä" in the Western code page.
    EXPECT_EQ(frmMain->lbMonitor->Caption(), "2 sk\xE4rmar");
    EXPECT_EQ(frmMain->spMonitor->MaxValue, 2);
    EXPECT_EQ(frmBigshow->Owner(), frmMain);
}

// The display as its window shows it, found without the program's own references so that another thread can
// look: colours near the left edge of its four bands (hall name, number, label, sponsor line).
struct DisplayLook {
    // While this is false the colours below are only their initial zeros and say nothing about the
    // screen.
    bool Found = false;
    COLORREF Top = 0, Number = 0, Label = 0, Sponsor = 0;
};

// A client rectangle starts at 0, so its right edge is its width. The limit of 700 is what tells
// the display from narrower windows of the process.
bool IsShownDisplay(HWND wnd) {
    RECT r;
    return IsWindowVisible(wnd) && GetClientRect(wnd, &r) && r.right >= 700;
}

DisplayLook LookAtDisplay() {
    DisplayLook look;
    const HWND wnd = FindWindowOf(GetCurrentProcessId(), IsShownDisplay);
    if (!wnd) return look;
    RECT r;
    GetClientRect(wnd, &r);
    ScopedWindowDC dc(wnd);
    // The height is given as a fraction, so the same points serve a display of another size. In a
    // client area 768 high, 0.005 gives row 3, 0.5 row 383 and 0.997 row 764.
    auto at = [&](double fy) { return GetPixel(dc.Get(), 3, static_cast<int>(fy * (r.bottom - 1))); };
    look = {.Found = true, .Top = at(0.005), .Number = at(0.5), .Label = at(0.9), .Sponsor = at(0.997)};
    return look;
}

// The start-up holds this thread for the length of the flash, so a second thread has to look at
// the screen meanwhile. A sample counts as flashing by the number band alone and as whole only if
// the other three bands are painted too. Equal counts at the end mean that no sample caught a
// half-painted display.
TEST(ControlPanelStartUp, TheWholeDisplayShowsDuringTheFirstFlash) {
    RemoveSettingsFile();
    std::atomic<bool> stop{false};
    std::atomic<int> flashing{0}, whole{0};
    std::thread watcher([&] {
        while (!stop) {
            DisplayLook look = LookAtDisplay();
            if (look.Found && look.Number == kFlashingNumberBack) {
                ++flashing;
                if (look.Top == kBandGrey && look.Label == kBandGrey && look.Sponsor == kSponsorGrey) ++whole;
            }
            Sleep(5);
        }
    });
    frmMain = new TfrmMain(nullptr);
    frmMain->SetMainForm(true);
    frmMain->AfterConstruction(); // the start-up sequence, with its 400 ms flash
    // Must come before the join, because the watcher's loop ends on this flag alone.
    stop = true;
    watcher.join();
    // With a look about every 5 ms, a 400 ms flash gives at most some 80 samples. More than 10
    // leaves room for a slow machine and still shows that the equality below rests on real
    // samples.
    EXPECT_GT(flashing.load(), 10);
    EXPECT_EQ(whole.load(), flashing.load());
    frmMain->Free();
    RemoveSettingsFile();
}

// The program's own set-up outside the panel (the listening for a second start) costs no time of its own.
TEST(ControlPanelStartUp, WhatIsLeftOutsideThePanelRunsOnceInsideTheFirstFlash) {
    RemoveSettingsFile();
    frmMain = new TfrmMain(nullptr);
    frmMain->SetMainForm(true);
    int runs = 0, hotKeys = 0;
    TColor numberBack = 0;
    // Set between construction and AfterConstruction, because the start-up sequence is what calls
    // it. It only notes what it sees, and the checks follow once the start-up has returned.
    frmMain->DuringFirstFlash = [&] {
        ++runs;
        numberBack = frmBigshow->pnSiffra->Color();
        hotKeys = frmMain->ZoHK->HotKeys()->Count();
    };
    frmMain->AfterConstruction();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(numberBack, kFlashingNumberBack) << "inside the flash";
    EXPECT_EQ(hotKeys, 2) << "after the rest of start-up";
    frmMain->RxSpinEdit1->SetValue(3);
    EXPECT_EQ(runs, 1) << "a later flash runs it no more";
    frmMain->Free();
    RemoveSettingsFile();
}

// Between construction and AfterConstruction the panel exists without a display, so a handler that
// reached for it would use a null pointer. The handlers are called directly here, and the number's
// text is kept although there is nothing to copy it to.
TEST(ControlPanelBeforeDisplay, HandlersDoNothingWhileTheDisplayDoesNotExist) {
    frmMain = new TfrmMain(nullptr); // built, but its creation handler has not run
    ASSERT_EQ(frmBigshow, nullptr);
    auto start = Clock::now();
    frmMain->Edit1Change(nullptr);
    frmMain->Edit2Change(nullptr);
    frmMain->RxSpinEdit1->SetText("5");
    frmMain->FlashaClick(nullptr);
    frmMain->spMonitorChange(nullptr);
    // The limit lies below the 400 ms of a single flash, so one pause in a handler would already
    // break it.
    EXPECT_LT(MsSince(start), 300);
    EXPECT_EQ(frmMain->RxTrayIcon1->Hint(), "");
    EXPECT_EQ(frmMain->RxSpinEdit1->Text(), "5");
    frmMain->Free();
    // Freeing the panel also clears the global pointer, which other code tests to learn whether
    // there is a panel.
    EXPECT_EQ(frmMain, nullptr);
}

TEST_F(ControlPanelTest, EveryKeystrokeCopiesTheWholeTextButNotTheTip) {
    // Taken before the edits change. The tip is renewed with a change of the number, so after
    // typing in the two text fields it must still be the same.
    const std::string tip = frmMain->RxTrayIcon1->Hint();
    SendMessageA(frmMain->edit1->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(frmBigshow->pnTop->Caption(), "");
    Type(frmMain->edit1, "Hal");
    EXPECT_EQ(frmBigshow->pnTop->Caption(), "Hal");
    // A backspace sent as a character removes the one before the caret, so "Hal" becomes "Ha".
    Type(frmMain->edit1, "\b");
    EXPECT_EQ(frmBigshow->pnTop->Caption(), "Ha");
    Type(frmMain->Edit2, "!");
    EXPECT_EQ(frmBigshow->pnBottom->Caption(), "Aktuellt kvintra!");
    EXPECT_EQ(frmMain->RxTrayIcon1->Hint(), tip);
}

// The change handler keeps this thread until the flash is over, so the white band can only be seen
// from a second thread.
TEST_F(ControlPanelTest, NumberChangeFlashesWhiteFor400MsThenRests) {
    std::atomic<bool> stop{false}, sawWhite{false};
    std::thread sampler([&] {
        while (!stop) {
            if (NumberBandPixel() == kFlashingNumberBack) sawWhite = true;
            Sleep(10);
        }
    });
    // Emptied first, so that the typed "5" is the whole number. This change is over before the
    // clock starts and adds nothing to the measured time.
    frmMain->RxSpinEdit1->SetText("");
    PumpPending();
    auto start = Clock::now();
    Type(frmMain->RxSpinEdit1->Editor(), "5");
    long long elapsed = MsSince(start);
    stop = true;
    sampler.join();
    EXPECT_GE(elapsed, 400);
    EXPECT_TRUE(sawWhite);
    EXPECT_EQ(frmBigshow->pnSiffra->Caption(), "5");
    EXPECT_EQ(frmBigshow->pnSiffra->Color(), kRestingNumberBack);
    EXPECT_EQ(frmBigshow->pnSiffra->Font().Color(), kRestingNumberInk);
    EXPECT_EQ(frmMain->RxTrayIcon1->Hint(), "Vallbrinke Rackethall\r\n( 5 )\r\nAktuellt kvintra");
    // The colour property is at rest when the handler returns, but the screen may follow only with
    // the next paint, hence the pumping.
    EXPECT_TRUE(PumpUntil([] { return NumberBandPixel() == kRestingNumberBack; }));
}

TEST_F(ControlPanelTest, BlinkShowsFourWhitePeriodsIn1600Ms) {
    frmMain->RxSpinEdit1->SetText("12");
    PumpPending();
    const std::string tip = frmMain->RxTrayIcon1->Hint();
    std::atomic<bool> stop{false};
    // Written by the sampler alone and read only after the join, so it needs no lock.
    std::vector<bool> samples;
    std::thread sampler([&] {
        while (!stop) {
            samples.push_back(NumberBandPixel() == kFlashingNumberBack);
            Sleep(10);
        }
    });
    auto start = Clock::now();
    frmMain->FlashaClick(nullptr);
    long long elapsed = MsSince(start);
    stop = true;
    sampler.join();
    // Counts the samples where white begins: a white one that is first or follows one that is not
    // white. Samples of dark, white, white, dark, white give 2.
    int whiteRuns = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] && (i == 0 || !samples[i - 1])) ++whiteRuns;
    EXPECT_GE(elapsed, 1600);
    EXPECT_EQ(whiteRuns, 4);
    EXPECT_FALSE(samples.back());
    EXPECT_EQ(frmBigshow->pnSiffra->Caption(), "12");
    EXPECT_EQ(frmMain->RxTrayIcon1->Hint(), tip);
}

// Whatever puts the flash on the screen before a pause takes no message: one sent from another thread and one
// posted both wait for the loop. The tip at the end of a change goes to the shell, and that call may take a
// sent message, as any call to another program does; by then the band is at rest.
TEST_F(ControlPanelTest, FlashAndBlinkLeaveWaitingMessagesToTheLoop) {
    // Run is a plain function pointer, which takes lambdas without captures. They reach the panel
    // through its global pointer.
    struct Case {
        const char* what;
        void (*Run)();
        bool untouchedToTheEnd; // else only while the band shows its flash colours
    };
    const Case cases[] = {
        {"a number change", [] { frmMain->RxSpinEdit1Change(nullptr); }, false},
        {"a blink", [] { frmMain->FlashaClick(nullptr); }, true},
    };
    ScopedHook hook(SetWindowsHookExA(WH_CALLWNDPROC, NoteSentWhilePausing, nullptr, GetCurrentThreadId()));
    const HWND panel = frmMain->Handle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sentHandledOn.clear();
        std::atomic<bool> answered{false};
        // The sender stays blocked in its call until this thread handles the message, so it needs
        // a thread of its own. The 20 second limit lets it end even if no answer comes, and the
        // flag is set in that case too.
        std::thread sender([&] {
            DWORD_PTR result = 0;
            SendMessageTimeoutA(panel, kSentWhilePausing, 0, 0, SMTO_NORMAL, 20000, &result);
            answered = true;
        });
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        // Waits by sleeping and not by pumping, because handling messages here would take the sent
        // one before the command has begun.
        while (!SentMessageWaiting() && Clock::now() < deadline)
            Sleep(1);
        EXPECT_TRUE(SentMessageWaiting());
        PostMessageA(panel, kPostedWhilePausing, 0, 0);
        c.Run();
        if (c.untouchedToTheEnd) {
            EXPECT_TRUE(sentHandledOn.empty());
        }
        for (TColor background : sentHandledOn)
            EXPECT_NE(background, kFlashingNumberBack);
        MSG msg;
        // The posted message must still be in the queue, so a command that had pumped messages
        // would fail here. PeekMessage also lets waiting sent messages through, and by now the
        // band is at rest.
        EXPECT_TRUE(PeekMessageA(&msg, panel, kPostedWhilePausing, kPostedWhilePausing, PM_REMOVE));
        EXPECT_TRUE(PumpUntil([&] { return answered.load(); }, 20000));
        sender.join();
        // One entry means that the message reached the panel once, neither lost nor handled twice.
        EXPECT_EQ(sentHandledOn.size(), 1u);
    }
}

// Raising writes the number without leading zeros, "007" to "8", and may pass the 32-bit range:
// 2147483647 becomes 2147483648 in the edit while the display falls back to "0". Lowering stops at
// 0, and it leaves negative numbers and texts that are no number alone.
TEST_F(ControlPanelTest, RaiseAndLowerRunTheChangeHandlerTwiceOrNotAtAll) {
    struct Case {
        const char* text;
        bool raise;
        const char* expectedText;
        const char* expectedCaption;
        bool runs;
    };
    // clang-format off
    const Case cases[] = {
        {.text = "12", .raise = true, .expectedText = "13", .expectedCaption = "13", .runs = true},
        {.text = "007", .raise = true, .expectedText = "8", .expectedCaption = "8", .runs = true},
        {.text = "-5", .raise = true, .expectedText = "-4", .expectedCaption = "-4", .runs = true},
        {.text = "2147483647", .raise = true, .expectedText = "2147483648", .expectedCaption = "0",
         .runs = true},
        {.text = "1", .raise = false, .expectedText = "0", .expectedCaption = "0", .runs = true},
        {.text = "0", .raise = false, .expectedText = "0", .expectedCaption = nullptr, .runs = false},
        {.text = "-5", .raise = false, .expectedText = "-5", .expectedCaption = nullptr, .runs = false},
        {.text = "12a", .raise = false, .expectedText = "12a", .expectedCaption = nullptr, .runs = false},
    };
    // clang-format on
    TNotifyEvent handler = frmMain->RxSpinEdit1->OnChange;
    int notices = 0;
    // Counts the notice and passes it on to the panel's own handler. The command's direct call of
    // that handler does not come through here, which is why a run of 800 ms goes with a count of
    // 1.
    frmMain->RxSpinEdit1->OnChange = [&](TObject* s) {
        ++notices;
        handler(s);
    };
    for (const Case& c : cases) {
        frmMain->RxSpinEdit1->SetText(c.text);
        PumpPending();
        const std::string captionBefore = frmBigshow->pnSiffra->Caption();
        // Cleared only after SetText, whose own notice must not be counted for the command.
        notices = 0;
        auto start = Clock::now();
        c.raise ? frmMain->OkamedEttClick(nullptr) : frmMain->MinskaClick(nullptr);
        long long elapsed = MsSince(start);
        EXPECT_EQ(frmMain->RxSpinEdit1->Text(), c.expectedText) << c.text;
        if (c.runs) {
            EXPECT_EQ(notices, 1) << c.text;
            EXPECT_GE(elapsed, 800) << c.text; // the notice's run and the direct one, 400 ms each
            EXPECT_EQ(frmBigshow->pnSiffra->Caption(), c.expectedCaption) << c.text;
        } else {
            EXPECT_EQ(notices, 0) << c.text;
            EXPECT_LT(elapsed, 300) << c.text;
            EXPECT_EQ(frmBigshow->pnSiffra->Caption(), captionBefore) << c.text;
        }
    }
}

// The close box hides the panel and leaves the display and the loop running. The quit command sets
// AllowClose, hides the panel and posts the quit.
TEST_F(ControlPanelTest, CloseBoxOnlyHidesAndQuitEndsTheLoop) {
    frmMain->Show();
    PumpPending();
    SendMessageA(frmMain->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(frmMain->Handle()));
    EXPECT_TRUE(IsWindowVisible(frmBigshow->Handle()));
    EXPECT_FALSE(QuitPosted());
    frmMain->Show();
    frmMain->Avsluta1Click(nullptr);
    EXPECT_TRUE(AllowClose);
    EXPECT_FALSE(IsWindowVisible(frmMain->Handle()));
    EXPECT_TRUE(QuitPosted());
}

TEST_F(ControlPanelTest, LogOffIsRefusedUntilQuitWasGiven) {
    frmMain->Show();
    PumpPending();
    // An answer of 0 refuses the log-off. Like the close box, the refused request hides the panel.
    EXPECT_EQ(SendMessageA(frmMain->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0);
    EXPECT_FALSE(IsWindowVisible(frmMain->Handle()));
    EXPECT_FALSE(QuitPosted());
    // Set directly, because the quit command would post a quit itself and the last checks could
    // not tell who posted it.
    AllowClose = true;
    EXPECT_NE(SendMessageA(frmMain->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0);
    // Without this the check for the file at the end would prove nothing about the end-of-session
    // notice.
    ASSERT_FALSE(SettingsFileExists());
    SendMessageA(frmMain->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(QuitPosted());
    // Windows may end the process once the notice returns: the settings are already written.
    EXPECT_TRUE(SettingsFileExists());
}

TEST_F(ControlPanelTest, TheDisplayRefusesToClose) {
    SendMessageA(frmBigshow->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindowVisible(frmBigshow->Handle()));
    EXPECT_FALSE(QuitPosted());
}

// The display sits one pixel inside its monitor. Monitor two begins at 1024 and measures 1280 by
// 1024, which gives left 1025, width 1278 and height 1022. The placing comes with the panel's
// first paint, so the test pumps until that has happened.
TEST_F(ControlPanelTest, FirstPaintPlacesTheDisplayOnMonitorTwoAndThePanelOnOne) {
    frmMain->Show();
    ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    EXPECT_EQ(frmBigshow->Left(), 1025);
    EXPECT_EQ(frmBigshow->Top(), 1);
    EXPECT_EQ(frmBigshow->Width(), 1278);
    EXPECT_EQ(frmBigshow->Height(), 1022);
    EXPECT_EQ(frmMain->Left(), 10);
}

// Panel and display trade monitors. On monitor one, 1024 by 768, the display gets 1022 by 766, and
// the panel keeps its distance of 10 from the left edge of monitor two, 1034. The display's menu
// command switches back the same way.
TEST_F(ControlPanelTest, SwitchFromButtonAndDisplayMenuTogglesMonitors) {
    frmMain->Show();
    ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    frmMain->Button3Click(nullptr);
    EXPECT_EQ(frmMain->spMonitor->Text(), "1");
    EXPECT_EQ(frmBigshow->Left(), 1);
    EXPECT_EQ(frmBigshow->Width(), 1022);
    EXPECT_EQ(frmBigshow->Height(), 766);
    EXPECT_EQ(frmMain->Left(), 1034);
    frmBigshow->Switchaskrm1->Click();
    EXPECT_EQ(frmMain->spMonitor->Text(), "2");
    EXPECT_EQ(frmBigshow->Left(), 1025);
    EXPECT_EQ(frmMain->Left(), 10);
}

TEST_F(ControlPanelTest, TheDisplayGoesHiddenOntoAnotherMonitorButStaysUpOnItsOwn) {
    frmMain->Show();
    ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    ScopedHook hook(SetWindowsHookExA(WH_CALLWNDPROC, CountDisplayHidings, nullptr, GetCurrentThreadId()));
    // Cleared after the first showing and placing, so that only the two moves below count.
    displayHidings = 0;
    frmMain->spMonitorChange(nullptr); // the same monitor: sized in place
    EXPECT_EQ(displayHidings, 0);
    frmMain->Button3Click(nullptr);
    EXPECT_EQ(displayHidings, 1);
    EXPECT_TRUE(IsWindowVisible(frmBigshow->Handle()));
    EXPECT_TRUE(frmBigshow->Visible());
    EXPECT_EQ(frmBigshow->Left(), 1);
    EXPECT_EQ(frmBigshow->Width(), 1022);
}

// No message is pumped between a switch and its check, so paint work left to the loop would show
// up as an update region.
TEST_F(ControlPanelTest, TheDisplayIsPaintedAtOnceWhereItLands) {
    frmMain->Show();
    ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    const auto nothingLeftToPaint = [] {
        // A child window has an update region of its own, so the bands are asked one by one beside
        // the display. With no rectangle and FALSE the call only asks and erases nothing.
        for (HWND w : {frmBigshow->Handle(), frmBigshow->pnTop->Handle(), frmBigshow->pnSiffra->Handle(),
                       frmBigshow->SecretPanel1->Handle(), frmBigshow->pnBottom->Handle()})
            if (GetUpdateRect(w, nullptr, FALSE)) return false;
        return true;
    };
    frmMain->Button3Click(nullptr); // onto the other monitor, no message handled since
    EXPECT_TRUE(nothingLeftToPaint());
    frmMain->Button3Click(nullptr);
    EXPECT_TRUE(nothingLeftToPaint());
}

// The number 3 is above the bound of 2. The text stays as it is, the last monitor is used, and a
// switch from there goes to monitor 1.
TEST_F(ControlPanelTest, StoredNumberAboveTheCountIsKeptAndUsesTheLastMonitor) {
    frmMain->spMonitor->SetText("3"); // as a restore before the bound was lowered leaves it
    EXPECT_EQ(frmMain->spMonitor->Text(), "3");
    EXPECT_EQ(frmBigshow->Left(), 1025);
    EXPECT_EQ(frmMain->Left(), 10);
    frmMain->Button3Click(nullptr);
    EXPECT_EQ(frmMain->spMonitor->Text(), "1");
}

TEST_F(ControlPanelTest, ShowingThePanelBringsItOntoTheFirstMonitor) {
    frmMain->Show();
    ASSERT_TRUE(PumpUntil([] { return frmMain->PaintedOnce(); }));
    frmMain->Hide();
    // On monitor two at 300 from its left edge, the panel comes back at 300 on monitor one with
    // the same top.
    frmMain->SetBounds(1024 + 300, 400, frmMain->Width(), frmMain->Height());
    frmMain->Show();
    EXPECT_EQ(frmMain->Left(), 300);
    EXPECT_EQ(frmMain->Top(), 400);
    frmMain->Hide();
    // At 1000 from the edge the panel would stick out of monitor one, so it is pushed back until
    // its right and bottom edges meet 1024 and 768.
    frmMain->SetBounds(1024 + 1000, 900, frmMain->Width(), frmMain->Height());
    frmMain->Show();
    EXPECT_EQ(frmMain->Left(), 1024 - frmMain->Width());
    EXPECT_EQ(frmMain->Top(), 768 - frmMain->Height());
}

} // namespace
