// One copy per session: the outcome of the claim, which window may take a request, the claim between holders,
// and a request reaching the running copy's handler.
#include "app/OneProgram.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Only a wait that timed out on an existing mutex proves that another copy runs. An abandoned
// mutex passes to the waiter, and a failure lets the program start rather than keep the user out.
TEST(OneProgram, StartOutcomeFollowsTheWaitOnTheMutex) {
    struct Case {
        const char* what;
        bool made;
        DWORD wait;
        TStartOutcome expected;
    };
    const Case cases[] = {
        {.what = "taken", .made = true, .wait = WAIT_OBJECT_0, .expected = soRun},
        {.what = "left by a copy that crashed", .made = true, .wait = WAIT_ABANDONED, .expected = soRun},
        {.what = "held by a running copy", .made = true, .wait = WAIT_TIMEOUT, .expected = soHandOver},
        {.what = "wait failed", .made = true, .wait = WAIT_FAILED, .expected = soRun},
        {.what = "no mutex could be made", .made = false, .wait = WAIT_FAILED, .expected = soRun},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartOutcome(c.made, c.wait), c.expected) << c.what;
}

// Class, text and process must all fit. The class is compared with regard to case, and the process
// must be neither 0 nor the asking copy's own.
TEST(OneProgram, OnlyAnotherCopysRequestWindowTakesTheRequest) {
    struct Case {
        const char* what;
        TWindowFacts window;
        bool expected;
    };
    const DWORD own = 100;
    const Case cases[] = {
        {"another copy's request window", {"Kvintra.OneProgram", "Kvintra", 200}, true},
        {"our own request window", {"Kvintra.OneProgram", "Kvintra", own}, false},
        {"a window whose process is gone", {"Kvintra.OneProgram", "Kvintra", 0}, false},
        {"another copy's control panel", {"KvintraControl", "Kvintra", 200}, false},
        {"a window of the class with another text", {"Kvintra.OneProgram", "Other", 200}, false},
        {"the class name in another case", {"kvintra.oneprogram", "Kvintra", 200}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRequestWindow(c.window, own), c.expected) << c.what;
}

constexpr const char* kTestMutex = "Local\\KvintraTest.OneProgram";

// Runs body on a thread of its own, as another copy would hold the mutex.
template <class F> void OnOtherThread(F body) {
    // A mutex belongs to a thread, and its owner may take it again, so a second claim on the same
    // thread would succeed and prove nothing. The join makes the body finish before the test goes
    // on.
    std::thread(body).join();
}

TEST(OneProgram, OneHolderAtATimeAndTheNextAfterItEnds) {
    // Held by a pointer so that the first holder can be ended in the middle of the test.
    auto first = std::make_unique<TOneProgram>(kTestMutex);
    ASSERT_TRUE(first->TryClaim());
    OnOtherThread([] {
        TOneProgram second(kTestMutex);
        EXPECT_FALSE(second.TryClaim());
        EXPECT_FALSE(second.ClaimOrHandOver(300)) << "no copy listens: a second one still must not run";
    });
    first.reset();
    // The temporary lives until the end of the statement, so the mutex is free again for the next
    // test.
    OnOtherThread([] { EXPECT_TRUE(TOneProgram(kTestMutex).TryClaim()); });
}

TEST(OneProgram, AMutexLeftByACrashedCopyCountsAsFree) {
    // The thread ends holding the mutex without a release, as a process that crashed leaves it.
    TOneProgram* crashed = nullptr;
    OnOtherThread([&] {
        // Created with new, so that no destructor runs when the thread ends. The object also keeps
        // its handle open, and the abandoned mutex lives on for the next claim.
        crashed = new TOneProgram(kTestMutex);
        EXPECT_TRUE(crashed->TryClaim());
    });
    TOneProgram next(kTestMutex);
    EXPECT_TRUE(next.TryClaim());
    delete crashed;
}

TEST(OneProgram, AStartDuringTheRunningCopysEndRunsOnceItLetsGo) {
    std::atomic<bool> held{false};
    std::thread ending([&] {
        TOneProgram running(kTestMutex);
        held = running.TryClaim();
        Sleep(400);
    });
    // The second claim may start only when the mutex is taken, or it would win at once without
    // waiting.
    while (!held)
        Sleep(5);
    TOneProgram next(kTestMutex);
    // The holder lets go after about 400 ms, well within the 5 seconds allowed, so the wait ends
    // in a claim.
    EXPECT_TRUE(next.ClaimOrHandOver(5000));
    ending.join();
}

TEST(OneProgram, ARequestReachesTheListenersHandlerThroughTheQueue) {
    TOneProgram running(kTestMutex);
    int shown = 0;
    EXPECT_EQ(FindRequestWindow(0), nullptr) << "nobody listens yet";
    running.Listen([&] { ++shown; });
    EXPECT_EQ(FindRequestWindow(GetCurrentProcessId()), nullptr) << "a copy never asks itself";
    // With 0 as the own process the search leaves out no window, which lets the test find its own
    // listener.
    HWND window = FindRequestWindow(0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(AskToShowPanel(window));
    EXPECT_EQ(shown, 0) << "posted, not sent: it waits behind what the queue holds";
    EXPECT_TRUE(PumpUntil([&] { return shown == 1; }));
    running.StopListening();
    EXPECT_EQ(FindRequestWindow(0), nullptr);
}

TEST(OneProgram, ACopyThatIsEndingRefusesTheRequest) {
    std::atomic<bool> listening{false}, asked{false};
    int shown = 0;
    std::thread ending([&] {
        TOneProgram running(kTestMutex);
        running.TryClaim();
        // The second function is asked whether a request may be taken. Its false comes back to the
        // asker as a refusal, and the first one is not run.
        running.Listen([&] { ++shown; }, [] { return false; });
        listening = true;
        // Still handling messages, as a copy between "Avsluta" and its end does.
        PumpUntil([&] { return asked.load(); }, 10000);
        PumpPending();
    });
    while (!listening)
        Sleep(5);
    EXPECT_FALSE(AskToShowPanel(FindRequestWindow(0)));
    // Set only after the answer is in, because the other thread has to go on handling messages
    // until then.
    asked = true;
    ending.join();
    // Read after the join, so the count written on the other thread is final.
    EXPECT_EQ(shown, 0);
}

TEST(OneProgram, AFailingHandlerGoesToTheErrorBoxAndListeningGoesOn) {
    TOneProgram running(kTestMutex);
    int calls = 0;
    running.Listen([&] {
        if (++calls == 1) throw std::runtime_error("Kunde inte visa");
    });
    ErrorBoxWatcher boxes;
    AskToShowPanel(FindRequestWindow(0));
    EXPECT_TRUE(PumpUntil([&] { return calls == 1 && boxes.Count() == 1; }, 5000));
    // The box ends the exception's text with a full stop that the thrown message lacks.
    EXPECT_EQ(boxes.LastText(), "Kunde inte visa.");
    AskToShowPanel(FindRequestWindow(0));
    EXPECT_TRUE(PumpUntil([&] { return calls == 2; }));
}

} // namespace
