// Failures at the places where Windows calls into the program: each ends in one error box on the
// user-interface thread, whatever was thrown and on whichever thread, and the program goes on.
#include "framework/window/Form.h"
#include "framework/platform/Guard.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <thread>

namespace {

struct NotAStandardException {};

struct ThrownCase {
    const char* what;
    void (*Throw)();
    const char* boxText;
};

const ThrownCase kThrown[] = {
    {"a failure of the program", [] { throw Exception("Kan inte byta skärm"); }, "Kan inte byta skärm."},
    {"a standard failure", [] { throw std::runtime_error("bad thing"); }, "bad thing."},
    {"anything else", [] { throw NotAStandardException(); }, "Unknown error."},
};

class Guarded : public testing::Test {
  protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(100, 100, 300, 200);
    }
    void TearDown() override {
        if (form) form->Free();
    }
    TForm* form = nullptr;
    ErrorBoxWatcher boxes;
};

TEST_F(Guarded, AHandlerFailureShowsTheErrorBoxAndTheWindowGoesOn) {
    for (const ThrownCase& c : kThrown) {
        SCOPED_TRACE(c.what);
        const int before = boxes.Count();
        form->OnCloseQuery = [&](TObject*, bool&) { c.Throw(); };
        SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(PumpUntil([&] { return boxes.Count() == before + 1; }));
        EXPECT_EQ(boxes.LastText(), c.boxText);
        EXPECT_TRUE(IsWindow(form->Handle()));
    }
}

TEST_F(Guarded, CreationAndDestructionHandlerFailuresAreShownAndTheFormStillGoes) {
    for (const ThrownCase& c : kThrown) {
        SCOPED_TRACE(c.what);
        const int before = boxes.Count();
        auto* other = new TForm(nullptr);
        other->OnCreate = [&](TObject*) { c.Throw(); };
        other->OnDestroy = [&](TObject*) { c.Throw(); };
        other->AfterConstruction();
        EXPECT_EQ(boxes.Count(), before + 1);
        EXPECT_EQ(boxes.LastText(), c.boxText);
        HWND wnd = other->Handle();
        other->Free();
        EXPECT_EQ(boxes.Count(), before + 2);
        EXPECT_FALSE(IsWindow(wnd));
    }
}

// The error box is the user-interface thread's: a failing thread hands its failure over and ends, and the
// box appears only when that thread handles its messages.
TEST_F(Guarded, AThreadFailureIsShownOnTheWindowsThread) {
    for (const ThrownCase& c : kThrown) {
        SCOPED_TRACE(c.what);
        const int before = boxes.Count();
        bool ranOn = false;
        HWND wnd = form->Handle();
        std::thread worker([&] {
            GuardedThreadCall(wnd, [&] {
                ranOn = true;
                c.Throw();
            });
        });
        worker.join();
        EXPECT_TRUE(ranOn);
        EXPECT_EQ(boxes.Count(), before) << "no box on the failing thread";
        EXPECT_TRUE(PumpUntil([&] { return boxes.Count() == before + 1; }));
        EXPECT_EQ(boxes.LastText(), c.boxText);
    }
}

TEST_F(Guarded, AThreadFailureLeftWhenTheWindowGoesIsStillShown) {
    HWND wnd = form->Handle();
    std::thread worker([&] { GuardedThreadCall(wnd, [] { throw Exception("Sent too late"); }); });
    worker.join();
    form->Free();
    form = nullptr;
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Sent too late.");
}

struct Search {
    int calls = 0;
    std::exception_ptr failure;
};

BOOL CALLBACK FailingVisit(HWND, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    return CarriedCall(s->failure, [&] {
        ++s->calls;
        throw Exception("Ingen skärm");
    });
}

// Inside an enumeration that the program asked for, a failure stops the enumeration and is thrown by the
// caller once Windows has returned, not shown on the way.
TEST(CarriedCall, AFailureInAnEnumerationStopsItAndReachesTheCaller) {
    ErrorBoxWatcher boxes;
    Search search;
    // A window to visit: a Wine desktop with no other program may have no top-level window at all.
    auto* window = new TForm(nullptr);
    window->Handle();
    EnumWindows(FailingVisit, reinterpret_cast<LPARAM>(&search));
    window->Free();
    EXPECT_EQ(search.calls, 1);
    ASSERT_TRUE(search.failure);
    EXPECT_THROW(std::rethrow_exception(search.failure), Exception);
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
