// Combinations that another program holds first: the key rule of the hook, and the hook on a real form.
#include "HotKeyProbe.h"
#include "components/ZoHotKeyFallback.h"
#include "framework/window/Form.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>

namespace {

const TModifiers kWin = {modWin};
const TModifiers kNone = {};

// ---- The key rule, fed sequences of key events

enum class Out { Pass, Swallow, Deliver, DeliverAndMask };

struct KeyEventCase {
    UINT VirtKey;
    bool Down;
    TModifiers Held;
    Out Expected;
    int ID = -1; // the identifier delivered
};

struct RuleCase {
    const char* Name;
    std::vector<KeyEventCase> Events;
};

const std::vector<TFallbackKey> kPanelKeys = {{0, VK_HOME, kWin}, {1, VK_END, kWin}, {2, VK_F5, kNone}};

std::string Describe(const TKeyVerdict& v) {
    if (!v.Deliver) return v.Swallow ? "swallow" : "pass";
    return std::string(v.Swallow ? "deliver " : "deliver without swallowing ") +
           std::to_string(v.Deliver->ID) + (v.MaskWinRelease ? " and mask" : "");
}

std::string Describe(Out out, int id) {
    switch (out) {
    case Out::Pass:
        return "pass";
    case Out::Swallow:
        return "swallow";
    case Out::Deliver:
        return "deliver " + std::to_string(id);
    case Out::DeliverAndMask:
        return "deliver " + std::to_string(id) + " and mask";
    }
    return "";
}

} // namespace

TEST(FallbackKeyRule, EventSequences) {
    const TModifiers ctrlWin = {modControl, modWin}, shiftWin = {modShift, modWin};
    const bool D = true, U = false;
    const RuleCase cases[] = {
        {"press and release", {{VK_HOME, D, kWin, Out::DeliverAndMask, 0}, {VK_HOME, U, kWin, Out::Swallow}}},
        {"Home released after the Windows key",
         {{VK_HOME, D, kWin, Out::DeliverAndMask, 0}, {VK_HOME, U, kNone, Out::Swallow}}},
        {"repeats are delivered each, masked once",
         {{VK_HOME, D, kWin, Out::DeliverAndMask, 0},
          {VK_HOME, D, kWin, Out::Deliver, 0},
          {VK_HOME, D, kWin, Out::Deliver, 0},
          {VK_HOME, U, kWin, Out::Swallow}}},
        {"two presses in one hold of the Windows key",
         {{VK_HOME, D, kWin, Out::DeliverAndMask, 0},
          {VK_HOME, U, kWin, Out::Swallow},
          {VK_HOME, D, kWin, Out::DeliverAndMask, 0},
          {VK_HOME, U, kWin, Out::Swallow}}},
        {"End has its own identifier",
         {{VK_END, D, kWin, Out::DeliverAndMask, 1}, {VK_END, U, kWin, Out::Swallow}}},
        {"Home alone passes", {{VK_HOME, D, kNone, Out::Pass}, {VK_HOME, U, kNone, Out::Pass}}},
        {"Ctrl + Windows key + Home passes",
         {{VK_HOME, D, ctrlWin, Out::Pass}, {VK_HOME, U, ctrlWin, Out::Pass}}},
        {"Shift + Windows key + Home passes",
         {{VK_HOME, D, shiftWin, Out::Pass}, {VK_HOME, U, shiftWin, Out::Pass}}},
        {"another key with the Windows key passes", {{'E', D, kWin, Out::Pass}, {'E', U, kWin, Out::Pass}}},
        {"a release never pressed passes", {{VK_HOME, U, kWin, Out::Pass}}},
        {"a repeat after the Windows key went passes, and so does its release",
         {{VK_HOME, D, kWin, Out::DeliverAndMask, 0},
          {VK_HOME, D, kNone, Out::Pass},
          {VK_HOME, U, kNone, Out::Pass}}},
        {"without the Windows key nothing is masked",
         {{VK_F5, D, kNone, Out::Deliver, 2}, {VK_F5, U, kNone, Out::Swallow}, {VK_F5, D, kWin, Out::Pass}}},
        {"Home held through an End press",
         {{VK_HOME, D, kWin, Out::DeliverAndMask, 0},
          {VK_END, D, kWin, Out::DeliverAndMask, 1},
          {VK_END, U, kWin, Out::Swallow},
          {VK_HOME, U, kNone, Out::Swallow}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFallbackKeyRule rule;
        int step = 0;
        for (const KeyEventCase& e : c.Events) {
            const TKeyVerdict v = rule.KeyEvent(e.VirtKey, e.Down, e.Held, kPanelKeys);
            EXPECT_EQ(Describe(v), Describe(e.Expected, e.ID)) << "event " << step++;
        }
    }
}

TEST(FallbackKeyRule, FirstCombinationStoodInForWins) {
    TFallbackKeyRule rule;
    const TKeyVerdict v = rule.KeyEvent(VK_HOME, true, kWin, {{3, VK_HOME, kWin}, {5, VK_HOME, kWin}});
    ASSERT_TRUE(v.Deliver);
    EXPECT_EQ(v.Deliver->ID, 3);
}

TEST(FallbackKeyRule, EitherWindowsKeyCountsAsTheWindowsKey) {
    EXPECT_EQ(HeldModifiers(false, false, false, true, false), kWin);
    EXPECT_EQ(HeldModifiers(false, false, false, false, true), kWin);
    EXPECT_EQ(HeldModifiers(true, true, true, true, true),
              (TModifiers{modShift, modControl, modAlt, modWin}));
    EXPECT_EQ(HeldModifiers(false, false, false, false, false), kNone);
}

// ---- The hook on a real form

namespace {

// A form that notes the hot-key messages its own procedure receives.
class TNotingForm : public TForm {
  public:
    using TForm::TForm;
    std::vector<std::pair<WPARAM, LPARAM>> HotKeys;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_HOTKEY) HotKeys.emplace_back(wParam, lParam);
        return TForm::HandleMessage(msg, wParam, lParam);
    }
};

// An enabled item for the key with the Windows key, as the control panel makes its two.
THotKeyItem* AddWinItem(TZoHotKeys* hk, TVirtKey key) {
    THotKeyItem* item = hk->HotKeys()->Add();
    item->SetVirtKey(key);
    item->SetModifiers(kWin);
    item->SetEnabled(true);
    return item;
}

class HotKeyFallbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Holder.Held());
        Form = new TNotingForm(nullptr);
        HK = new TZoHotKeys(Form);
        Home = AddItem(vkHome, 0);
        End = AddItem(vkEnd, 1);
    }
    void TearDown() override {
        if (Form) Form->Free();
    }
    THotKeyItem* AddItem(TVirtKey key, int index) {
        THotKeyItem* item = AddWinItem(HK, key);
        item->OnHotKey = [this, index](TObject* sender) {
            EXPECT_EQ(sender, HK);
            ++Calls[index];
        };
        return item;
    }
    // A press that the holder gets once the hook is gone: the proof that nothing swallows it any more.
    void ExpectHolderGetsThePress() {
        const int before = Calls[0];
        TypeCombination({VK_LWIN}, VK_HOME);
        EXPECT_TRUE(PumpUntil([&] { return Holder.Presses() == 1; }));
        PumpPending();
        EXPECT_EQ(Calls[0], before);
    }

    HotKeyHolderThread Holder{kWin, vkHome};
    TNotingForm* Form = nullptr;
    TZoHotKeys* HK = nullptr;
    THotKeyItem* Home = nullptr;
    THotKeyItem* End = nullptr;
    int Calls[2] = {0, 0};
};

} // namespace

TEST_F(HotKeyFallbackTest, HeldCombinationReachesItsItemThroughTheHookAndOnlyExactlyIt) {
    EXPECT_FALSE(Home->Registered());
    EXPECT_TRUE(Home->Fallback());
    EXPECT_TRUE(End->Registered());
    EXPECT_FALSE(End->Fallback());
    EXPECT_TRUE(HK->FallbackRunning());
    TypeCombination({}, VK_HOME);
    TypeCombination({VK_CONTROL, VK_LWIN}, VK_HOME);
    TypeCombination({VK_LWIN, VK_SHIFT}, VK_HOME);
    TypeCombination({VK_RWIN}, VK_HOME);
    // Key events are handled in order: once this press is in, none of the others did anything.
    ASSERT_TRUE(PumpUntil([&] { return Calls[0] == 1; }));
    PumpPending();
    EXPECT_EQ(Calls[0], 1);
    EXPECT_EQ(Calls[1], 0);
    // The message is the one a registration would bring, and it still reaches the form's own procedure.
    const LPARAM usual = MAKELPARAM(MOD_WIN, VK_HOME);
    EXPECT_EQ(Form->HotKeys, (std::vector<std::pair<WPARAM, LPARAM>>{{Home->ID(), usual}}));
    // Windows key + End, registered as usual, still works next to the hook.
    TypeCombination({VK_LWIN}, VK_END);
    EXPECT_TRUE(PumpUntil([&] { return Calls[1] == 1; }));
    EXPECT_EQ(Calls[0], 1);
    // By now a notice to the holder would have come: swallowed, the press reached only this program.
    EXPECT_EQ(Holder.Presses(), 0);
}

TEST(HotKeyFallback, NoHookWhereEveryRegistrationSucceeds) {
    auto* form = new TNotingForm(nullptr);
    auto* hk = new TZoHotKeys(form);
    for (TVirtKey key : {vkHome, vkEnd}) {
        THotKeyItem* item = AddWinItem(hk, key);
        EXPECT_TRUE(item->Registered());
        EXPECT_FALSE(item->Fallback());
    }
    EXPECT_FALSE(hk->FallbackRunning());
    // A combination this component holds itself stays with its first item, without a hook.
    THotKeyItem* twin = AddWinItem(hk, vkHome);
    EXPECT_FALSE(twin->Registered());
    EXPECT_FALSE(twin->Fallback());
    EXPECT_FALSE(hk->FallbackRunning());
    form->Free();
}

TEST_F(HotKeyFallbackTest, TheHookGoesWithTheLastItemThatNeedsIt) {
    HotKeyHolderThread other(kWin, vkF7);
    ASSERT_TRUE(other.Held());
    THotKeyItem* f7 = AddWinItem(HK, vkF7);
    ASSERT_TRUE(f7->Fallback());
    f7->SetEnabled(false);
    EXPECT_FALSE(f7->Fallback());
    EXPECT_TRUE(HK->FallbackRunning());
    TypeCombination({VK_LWIN}, VK_F7);
    EXPECT_TRUE(PumpUntil([&] { return other.Presses() == 1; }));
    TypeCombination({VK_LWIN}, VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return Calls[0] == 1; }));
    Home->SetEnabled(false);
    EXPECT_FALSE(HK->FallbackRunning());
    ExpectHolderGetsThePress();
}

namespace {
enum class Ending { Disable, Delete, NoKey, DestroyWindow, FreeComponent, FreeForm };

class HotKeyFallbackEnding : public HotKeyFallbackTest, public ::testing::WithParamInterface<Ending> {};

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
    const char* names[] = {"Disabled",        "Deleted",        "KeyTakenAway",
                           "WindowDestroyed", "ComponentFreed", "FormFreed"};
    return names[static_cast<int>(info.param)];
}
} // namespace

TEST_P(HotKeyFallbackEnding, EndsTheHookAndLetsTheHolderHaveItsKey) {
    ASSERT_TRUE(HK->FallbackRunning());
    switch (GetParam()) {
    case Ending::Disable:
        Home->SetEnabled(false);
        break;
    case Ending::Delete:
        Home->Delete();
        break;
    case Ending::NoKey:
        Home->SetVirtKey(vkNone);
        break;
    case Ending::DestroyWindow:
        Form->DestroyHandle();
        // Served by the hook, the item counts as registered: it ends disabled like the registered one.
        EXPECT_FALSE(Home->Enabled());
        EXPECT_FALSE(End->Enabled());
        break;
    case Ending::FreeComponent:
        HK->Free();
        HK = nullptr;
        break;
    case Ending::FreeForm:
        Form->Free();
        Form = nullptr;
        HK = nullptr;
        break;
    }
    if (HK) {
        EXPECT_FALSE(HK->FallbackRunning());
    }
    ExpectHolderGetsThePress();
}

INSTANTIATE_TEST_SUITE_P(Endings, HotKeyFallbackEnding,
                         ::testing::Values(Ending::Disable, Ending::Delete, Ending::NoKey,
                                           Ending::DestroyWindow, Ending::FreeComponent, Ending::FreeForm),
                         EndingName);

TEST_F(HotKeyFallbackTest, NewTaskbarWhileTheCombinationIsStillHeldKeepsTheHook) {
    int retried = 0;
    HK->OnRetried = [&](TObject* sender) {
        EXPECT_EQ(sender, HK);
        ++retried;
    };
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    // While the holder still has it, nothing changes.
    SendMessageA(Form->Handle(), taskbarCreated, 0, 0);
    EXPECT_EQ(retried, 1);
    EXPECT_TRUE(Home->Fallback());
    EXPECT_TRUE(HK->FallbackRunning());
    EXPECT_TRUE(End->Registered());
}

TEST(HotKeyFallbackRetry, AfterTheHolderHasGoneTheItemRegisters) {
    auto holder = std::make_unique<HotKeyHolderThread>(kWin, vkHome);
    ASSERT_TRUE(holder->Held());
    auto* form = new TNotingForm(nullptr);
    auto* hk = new TZoHotKeys(form);
    THotKeyItem* home = AddWinItem(hk, vkHome);
    int calls = 0, retried = 0;
    home->OnHotKey = [&](TObject*) { ++calls; };
    hk->OnRetried = [&](TObject*) { ++retried; };
    ASSERT_TRUE(home->Fallback());
    holder.reset();
    SendMessageA(form->Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    EXPECT_EQ(retried, 1);
    EXPECT_TRUE(home->Registered());
    EXPECT_FALSE(home->Fallback());
    EXPECT_FALSE(hk->FallbackRunning());
    HotKeyProbe probe;
    EXPECT_TRUE(probe.Held(kWin, vkHome));
    // The press now comes through the registration.
    TypeCombination({VK_LWIN}, VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return calls == 1; }));
    form->Free();
    EXPECT_FALSE(probe.Held(kWin, vkHome));
}

namespace {

// A low-level hook installed before the component's: Windows calls the newest hook first, so this one sees
// only the key events that the component's hook lets through to other programs.
class KeyObserverThread : NonCopyable {
  public:
    struct Seen {
        DWORD VirtKey;
        bool Up;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    KeyObserverThread() : FThread([this] { Run(); }) {
        std::unique_lock<std::mutex> lock(FMutex);
        FReady.wait(lock, [this] { return FThreadId != 0; });
    }
    ~KeyObserverThread() {
        PostThreadMessageA(FThreadId, WM_QUIT, 0, 0);
        FThread.join();
    }
    std::vector<Seen> Events() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FEvents;
    }

  private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION) {
            const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
            std::lock_guard<std::mutex> lock(tlsSelf->FMutex);
            tlsSelf->FEvents.push_back({event->vkCode, wParam == WM_KEYUP || wParam == WM_SYSKEYUP});
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    void Run() {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        tlsSelf = this;
        HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, Proc, GetModuleHandleA(nullptr), 0);
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FThreadId = GetCurrentThreadId();
        }
        FReady.notify_all();
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        }
        UnhookWindowsHookEx(hook);
    }

    static thread_local KeyObserverThread* tlsSelf;
    std::mutex FMutex;
    std::condition_variable FReady;
    DWORD FThreadId = 0;
    std::vector<Seen> FEvents;
    std::thread FThread;
};
thread_local KeyObserverThread* KeyObserverThread::tlsSelf = nullptr;

void SendKey(WORD vk, bool up) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(in));
}

} // namespace

TEST(HotKeyFallbackSwallowing, OtherProgramsSeeTheWindowsKeyAndTheMaskButNeverTheKey) {
    HotKeyHolderThread holder(kWin, vkHome);
    ASSERT_TRUE(holder.Held());
    KeyObserverThread others;
    auto* form = new TNotingForm(nullptr);
    auto* hk = new TZoHotKeys(form);
    THotKeyItem* home = AddWinItem(hk, vkHome);
    int calls = 0;
    home->OnHotKey = [&](TObject*) { ++calls; };
    ASSERT_TRUE(home->Fallback());
    // Home released after the Windows key, then a key of no item as the end mark.
    for (auto [vk, up] : {std::pair{VK_LWIN, false},
                          {VK_HOME, false},
                          {VK_LWIN, true},
                          {VK_HOME, true},
                          {VK_F8, false},
                          {VK_F8, true}})
        SendKey(static_cast<WORD>(vk), up);
    using Seen = KeyObserverThread::Seen;
    const Seen endMark = {VK_F8, true};
    ASSERT_TRUE(PumpUntil([&] {
        const auto events = others.Events();
        return std::find(events.begin(), events.end(), endMark) != events.end();
    }));
    PumpPending();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder.Presses(), 0);
    // The mask is injected from the hook's thread, so where it falls among these queued events varies.
    std::vector<Seen> keys, masks;
    for (const Seen& e : others.Events())
        (e.VirtKey == kMaskVirtKey ? masks : keys).push_back(e);
    EXPECT_EQ(keys, (std::vector<Seen>{{VK_LWIN, false}, {VK_LWIN, true}, {VK_F8, false}, {VK_F8, true}}));
    EXPECT_EQ(masks, (std::vector<Seen>{{kMaskVirtKey, false}, {kMaskVirtKey, true}}));
    form->Free();
}

namespace {

// A fallback whose hook fails at every key event.
class TFailingFallback : public TKeyboardFallback {
  public:
    using TKeyboardFallback::TKeyboardFallback;
    // The hook ends before this part goes.
    ~TFailingFallback() override { Stop(); }

  protected:
    bool Swallow(WPARAM, const KBDLLHOOKSTRUCT&) override { throw Exception("Kroken föll"); }
};

} // namespace

// An error box on the hook's thread would keep the hook from answering while it waits for OK: the failure
// goes to the window's thread, and the key to the other programs.
TEST(HotKeyFallbackFailure, AFailureOfTheHookIsShownOnTheWindowsThreadAndTheKeyGoesOn) {
    auto* form = new TForm(nullptr);
    KeyObserverThread others;
    ErrorBoxWatcher boxes;
    {
        TFailingFallback fallback(form->Handle());
        ASSERT_TRUE(fallback.Add({0, VK_F9, kNone}));
        SendKey(VK_F9, false);
        SendKey(VK_F9, true);
        EXPECT_TRUE(PumpUntil([&] { return boxes.Count() == 2; }));
        EXPECT_EQ(boxes.LastText(), "Kroken föll.");
        EXPECT_EQ(boxes.LastThread(), GetCurrentThreadId());
        using Seen = KeyObserverThread::Seen;
        EXPECT_EQ(others.Events(), (std::vector<Seen>{{VK_F9, false}, {VK_F9, true}}));
        EXPECT_TRUE(fallback.Running()) << "the hook goes on after a failure";
    }
    form->Free();
}
