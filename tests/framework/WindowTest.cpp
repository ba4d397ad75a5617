// The one owner of our windows and the swapped window procedure: what reaches the object, when it is bound
// and unbound, what is refused, and what the window answers.
#include "framework/core/Exception.h"
#include "framework/platform/Handle.h"
#include "framework/window/Window.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Notes every message it gets and what its owner said at that moment; answers what Answer answers, and passes
// the rest on.
class TNotingTarget : public TWindowTarget {
  public:
    struct Seen {
        UINT Msg;
        bool Reachable; // the window led to this target while it handled the message
    };
    std::vector<Seen> Messages;
    // An empty function, or an answer of nullopt, lets the message go on to PassOn. A value ends
    // the handling there and becomes the window's result.
    std::function<std::optional<LRESULT>(const TWindowMessage&)> Answer;

    LRESULT WindowMessage(const TWindowMessage& m) override {
        // Noted before Answer runs, because an answer may itself end the binding, as one of the
        // swap tests does.
        Messages.push_back({m.Msg, WindowTargetOf(m.Wnd) == this});
        if (Answer)
            if (std::optional<LRESULT> answer = Answer(m)) return *answer;
        return m.PassOn();
    }
    bool Saw(UINT msg) const {
        return std::any_of(Messages.begin(), Messages.end(), [&](const Seen& s) { return s.Msg == msg; });
    }
};

// Several tests create windows of this class in the same process, so Create has to work whether or
// not an earlier call has already registered it.
const TWindowClass kTestClass = {.Name = "KvintraTest.Bound"};
// Without WS_VISIBLE the window stays off the screen. The text has five letters, which is the 5
// that the WM_GETTEXTLENGTH checks expect.
const TWindowSpec kHidden = {.Text = "Hallå", .Style = WS_POPUP, .Width = 40, .Height = 20};

// Gives the message of the Exception that body throws, or "" if it returns normally, so a call
// that wrongly succeeds shows up as an unequal text. Other exception types pass through and fail
// the test.
std::string FailureOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

} // namespace

TEST(BoundWindow, ItsTargetHearsEveryMessageFromNcCreateToNcDestroyAndTheOwnerLetsGoAfter) {
    struct Case {
        const char* what;
        void (*End)(TBoundWindow& owner);
    };
    const Case cases[] = {
        {"destroyed by its owner", [](TBoundWindow& owner) { owner.Destroy(); }},
        {"destroyed by other means", [](TBoundWindow& owner) { DestroyWindow(owner.Handle()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TNotingTarget target;
        // Declared after the target and therefore destroyed before it, so the target still exists
        // for messages sent while the owner ends.
        TBoundWindow owner(target);
        HWND ownerAtNcCreate = nullptr;
        target.Answer = [&](const TWindowMessage& m) -> std::optional<LRESULT> {
            // WM_NCCREATE arrives while Create is still running. The owner must therefore know its
            // handle from inside the window procedure, not only from the value that the creation
            // call returns.
            if (m.Msg == WM_NCCREATE) ownerAtNcCreate = owner.Handle();
            return std::nullopt;
        };
        HWND wnd = owner.Create(kTestClass, kHidden);
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ(owner.Handle(), wnd);
        EXPECT_EQ(ownerAtNcCreate, wnd);
        // Passed on to the default handling, with its answer.
        EXPECT_EQ(SendMessageA(wnd, WM_GETTEXTLENGTH, 0, 0), 5);
        c.End(owner);
        EXPECT_EQ(owner.Handle(), nullptr);
        EXPECT_FALSE(IsWindow(wnd));
        // An assertion, because front() and back() below need a list that isn't empty.
        ASSERT_GE(target.Messages.size(), 3u);
        EXPECT_EQ(target.Messages.front().Msg, WM_NCCREATE) << "bound from the first message it gets";
        EXPECT_EQ(target.Messages.back().Msg, WM_NCDESTROY);
        // This includes WM_NCDESTROY: the window may be unbound only after the target has returned
        // from its last message.
        for (const TNotingTarget::Seen& s : target.Messages)
            EXPECT_TRUE(s.Reachable) << "message " << s.Msg;
        EXPECT_TRUE(target.Saw(WM_CREATE));
        EXPECT_TRUE(target.Saw(WM_GETTEXTLENGTH));
    }
}

TEST(BoundWindow, AnOwnerWithAWindowRefusesASecondOneAndMakesOneAgainOnceItHasGone) {
    TNotingTarget target;
    TBoundWindow owner(target);
    HWND first = owner.Create(kTestClass, kHidden);
    // Creating a window sends messages to the target, so an unchanged count shows that the refusal
    // came before Windows was asked for a second one.
    const size_t heard = target.Messages.size();
    EXPECT_EQ(FailureOf([&] { owner.Create(kTestClass, kHidden); }), "Window created twice");
    EXPECT_EQ(owner.Handle(), first);
    EXPECT_EQ(target.Messages.size(), heard) << "no second window was made";
    owner.Destroy();
    HWND second = owner.Create(kTestClass, kHidden);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(owner.Handle(), second);
}

TEST(BoundWindow, ACreationWindowsRefusesThrowsAndLeavesNothingBound) {
    TNotingTarget target;
    TBoundWindow owner(target);
    // The window's own answer ends its creation: Windows destroys it again at once.
    target.Answer = [](const TWindowMessage& m) -> std::optional<LRESULT> {
        // A result of -1 from WM_CREATE makes CreateWindowEx destroy the window and return null.
        // The target still hears that destruction, so the binding has to last until WM_NCDESTROY
        // and be gone when Create throws.
        if (m.Msg == WM_CREATE) return -1;
        return std::nullopt;
    };
    EXPECT_EQ(FailureOf([&] { owner.Create(kTestClass, kHidden); }), "Error creating window");
    EXPECT_EQ(owner.Handle(), nullptr);
    ASSERT_FALSE(target.Messages.empty());
    EXPECT_EQ(target.Messages.back().Msg, WM_NCDESTROY);
    // A parent that has gone: Windows refuses before the window exists.
    target.Answer = nullptr;
    target.Messages.clear();
    // Made and destroyed at once to get a handle that no longer names a window. WS_CHILD needs a
    // valid parent, so creation fails before the first message and the target hears nothing.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    TWindowSpec child = kHidden;
    child.Style = WS_CHILD;
    child.Parent = gone;
    EXPECT_EQ(FailureOf([&] { owner.Create(kTestClass, child); }), "Error creating window");
    EXPECT_EQ(owner.Handle(), nullptr);
    EXPECT_TRUE(target.Messages.empty());
}

TEST(BoundWindow, AClassNameThatCannotBeOursIsRefused) {
    struct Case {
        const char* what;
        std::string name;
    };
    // Both names must fail at registration. EDIT already belongs to a system class, and 300
    // characters exceed the 256 that a class name may have.
    const Case cases[] = {
        {"a stock class's name", "EDIT"},
        {"longer than Windows takes", std::string(300, 'K')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TNotingTarget target;
        TBoundWindow owner(target);
        EXPECT_EQ(FailureOf([&] { owner.Create({.Name = c.name.c_str()}, kHidden); }),
                  "Error registering window class");
        EXPECT_EQ(owner.Handle(), nullptr);
        EXPECT_TRUE(target.Messages.empty());
    }
}

namespace {

class SwappedStatic : public testing::Test {
  protected:
    static LONG_PTR ProcOf(HWND wnd) { return GetWindowLongPtrA(wnd, GWLP_WNDPROC); }
    ScopedWindow Window{CreateWindowExA(0, "STATIC", "Hallå", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr)};
    HWND Wnd = Window.Get();
    // Read before a test swaps anything, so it is the control's own procedure and the value that
    // each restore is measured against. It depends on Wnd, which depends on Window, so these
    // members must stay in this order.
    const LONG_PTR OwnProc = ProcOf(Wnd);
    // Being the last member it is destroyed before Window. A swap that uses it must therefore end
    // within the test body, as the local swap objects do.
    TNotingTarget Target;
};

} // namespace

TEST_F(SwappedStatic, EveryMessageReachesTheTargetAndGoesOnWithItsResultUntilRestored) {
    auto swap = std::make_unique<TSwappedProc>(Target);
    swap->Swap(Wnd);
    EXPECT_EQ(swap->Window(), Wnd);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(swap->Saved()), OwnProc);
    EXPECT_NE(ProcOf(Wnd), OwnProc);
    EXPECT_EQ(WindowTargetOf(Wnd), &Target);
    // The control's own answer comes back through the target.
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_TRUE(Target.Saw(WM_GETTEXTLENGTH));
    // What the target answers itself is the window's answer.
    Target.Answer = [](const TWindowMessage& m) -> std::optional<LRESULT> {
        if (m.Msg == WM_GETTEXTLENGTH) return 42;
        return std::nullopt;
    };
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 42);
    swap->Restore();
    EXPECT_EQ(ProcOf(Wnd), OwnProc);
    EXPECT_EQ(swap->Window(), nullptr);
    EXPECT_EQ(WindowTargetOf(Wnd), nullptr);
    // Cleared so that the empty list below proves that the restored control answers without the
    // target.
    Target.Messages.clear();
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_TRUE(Target.Messages.empty());
    // Ending the swap object gives the procedure back too, and a new one may stand in again.
    swap->Swap(Wnd);
    swap.reset();
    EXPECT_EQ(ProcOf(Wnd), OwnProc);
    TSwappedProc again(Target);
    again.Swap(Wnd);
    // Target still has the answer set above, so 42 rather than the control's own 5 shows that the
    // new swap is in effect.
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 42);
}

TEST_F(SwappedStatic, ASecondSwapIsRefusedAndTheFirstKeepsWorking) {
    TSwappedProc first(Target);
    first.Swap(Wnd);
    TNotingTarget otherTarget;
    TSwappedProc second(otherTarget);
    // Refused both ways: a second object on a window that is already swapped, and below, an object
    // that already holds a window on another one. Otherwise the saved procedure could be
    // overwritten or restored in the wrong order.
    EXPECT_EQ(FailureOf([&] { second.Swap(Wnd); }), "Window procedure swapped twice");
    ScopedWindow other(
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(FailureOf([&] { first.Swap(other.Get()); }), "Window procedure swapped twice");
    EXPECT_EQ(second.Window(), nullptr);
    EXPECT_EQ(first.Window(), Wnd);
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_TRUE(Target.Saw(WM_GETTEXTLENGTH));
    EXPECT_TRUE(otherTarget.Messages.empty());
}

TEST_F(SwappedStatic, ATargetThatEndsTheSwapWhileHandlingStillPassesTheMessageOn) {
    auto swap = std::make_unique<TSwappedProc>(Target);
    swap->Swap(Wnd);
    Target.Answer = [&](const TWindowMessage&) -> std::optional<LRESULT> {
        // Destroys the swap object while its own message is being handled. PassOn, called right
        // after this, must still find the control's procedure, so the message can't depend on the
        // object being alive. Further messages find swap empty, and resetting it again does
        // nothing.
        swap.reset();
        return std::nullopt;
    };
    EXPECT_EQ(SendMessageA(Wnd, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(swap, nullptr);
    EXPECT_EQ(ProcOf(Wnd), OwnProc);
}

TEST_F(SwappedStatic, TheWindowGoingEndsTheSwapAfterItsLastMessageWentOn) {
    TSwappedProc swap(Target);
    swap.Swap(Wnd);
    HWND windowAtNcDestroy = nullptr;
    Target.Answer = [&](const TWindowMessage& m) -> std::optional<LRESULT> {
        // The swap still holds the window during WM_NCDESTROY and lets go only after the message
        // has gone on, which is why Window() is null once Reset returns.
        if (m.Msg == WM_NCDESTROY) windowAtNcDestroy = swap.Window();
        return std::nullopt;
    };
    Window.Reset();
    EXPECT_EQ(windowAtNcDestroy, Wnd);
    ASSERT_FALSE(Target.Messages.empty());
    EXPECT_EQ(Target.Messages.back().Msg, WM_NCDESTROY);
    EXPECT_EQ(swap.Window(), nullptr);
    swap.Restore(); // nothing left to give back
}
