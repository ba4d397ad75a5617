// Sends each combination with SendInput and watches this thread's messages for where the press arrives.
#include "KeyCheck.h"
#include "app/PanelHotKeys.h"
#include "framework/window/Application.h"
#include "framework/window/Form.h"
#include <chrono>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// A virtual-key code that Windows leaves unassigned: it means nothing to any program, and its arrival shows
// that every key sent before it has been dealt with.
constexpr WORD kEndMarkKey = 0x97;
// A press that has not reached the handler by then counts as lost.
constexpr Ms kLostAfter{2000};
// Windows' own action for a key (minimising windows) shows within this time after the key was dealt with.
constexpr Ms kSettle{150};
constexpr int kTargetWidth = 360, kTargetHeight = 80, kTargetOffset = 40;

// The keys in the order in which the control panel sets them up: the one that raises, then the one that
// lowers.
struct TKeyRow {
    const char* Name;
    const char* Does;
};
constexpr TKeyRow kKeyRows[] = {{"Windows+Home", "ökar numret"}, {"Windows+End", "minskar numret"}};

// What arrives on this thread while one press is tried.
struct TPressWatch {
    WORD Key = 0;
    std::optional<Clock::time_point> Handled;
    bool ReachedWindow = false;
    bool EndMark = false;
    bool Quit = false;
};

void Note(TPressWatch& watch, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    if (msg.wParam == watch.Key) watch.ReachedWindow = true;
    if (msg.wParam == kEndMarkKey) watch.EndMark = true;
}

// Handles this thread's messages until done() holds or the time is up, noting the keys that pass. A quit
// request is left for the message loop.
void PumpWatching(TPressWatch& watch, Clock::time_point until, const std::function<bool()>& done) {
    for (;;) {
        if (!watch.Quit) watch.Quit = !HandleWaitingMessages([&watch](const MSG& msg) { Note(watch, msg); });
        const Clock::time_point now = Clock::now();
        if (watch.Quit || done() || now >= until) return;
        const auto left = std::chrono::duration_cast<Ms>(until - now).count() + 1;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
    }
}

// Key events through the system's input queue, as a keyboard makes them; true when Windows took them all.
bool Send(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> input;
    for (auto [vk, up] : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        // The Windows key, Home and End of the grey block are extended keys.
        in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (vk == kEndMarkKey ? 0 : KEYEVENTF_EXTENDEDKEY);
        input.push_back(in);
    }
    const UINT count = static_cast<UINT>(input.size());
    return SendInput(count, input.data(), sizeof(INPUT)) == count;
}

TKeyHold HoldOf(const THotKeyItem& item) {
    if (item.Registered()) return khRegistered;
    return item.Fallback() ? khStandIn : khNone;
}

// The component and the active window of one trial; both go with it, and with them every key and hook.
class TKeyTrial {
  public:
    explicit TKeyTrial(TForm* owner) : FOwner(owner), FHotKeys(new TZoHotKeys(owner)) {}
    ~TKeyTrial() {
        if (FTarget) FTarget->Free();
        FHotKeys->Free();
    }
    TKeyTrial(const TKeyTrial&) = delete;
    TKeyTrial& operator=(const TKeyTrial&) = delete;

    std::vector<TKeyFacts> Run() {
        AddPanelHotKeys(*FHotKeys, NoteHandled(kRaiseKey), NoteHandled(kLowerKey));
        std::vector<TKeyFacts> keys;
        for (size_t i = 0; i < std::size(kKeyRows); ++i)
            keys.push_back({kKeyRows[i].Name, kKeyRows[i].Does, HoldOf(*Item(i))});
        MakeTargetActive();
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].Hold != khNone) Press(keys[i], VirtKeyCodes[Item(i)->VirtKey()]);
        return keys;
    }

  private:
    THotKeyItem* Item(size_t i) const { return FHotKeys->HotKeys()->Items(static_cast<int>(i)); }

    // The handler of the key's item: notes the press that is being tried, the first time it comes.
    TNotifyEvent NoteHandled(TVirtKey key) {
        const WORD vk = VirtKeyCodes[key];
        return [this, vk](TObject*) {
            if (FWatch && FWatch->Key == vk && !FWatch->Handled) FWatch->Handled = Clock::now();
        };
    }

    // A window of the check's own takes the place of the program that the operator has in front.
    void MakeTargetActive() {
        FTarget = CreateOwnedForm<TForm>(FOwner);
        FTarget->SetCaption("Kvintra kontroll: tangentprov");
        FTarget->MaximizeBox = false;
        FTarget->SetBounds(FOwner->Left() + kTargetOffset, FOwner->Top() + kTargetOffset, 0, 0);
        FTarget->SetClientSize(kTargetWidth, kTargetHeight);
        FTarget->Show();
        SetForegroundWindow(FTarget->Handle());
        TPressWatch none;
        PumpWatching(none, Clock::now() + kLostAfter, [this] { return Active(); });
    }

    bool Active() const { return GetForegroundWindow() == FTarget->Handle(); }

    void Press(TKeyFacts& facts, WORD vk) {
        if (!Active()) {
            facts.Try = ktNoForeground;
            return;
        }
        TPressWatch watch;
        watch.Key = vk;
        FWatch = &watch;
        const Clock::time_point sent = Clock::now();
        facts.Try = Send({{VK_LWIN, false}, {vk, false}, {vk, true}}) ? ktSent : ktSendRefused;
        if (facts.Try == ktSent) {
            PumpWatching(watch, sent + kLostAfter, [&] { return watch.Handled.has_value(); });
            // The Windows key goes up only now, long after the key, as a person's does.
            Send({{VK_LWIN, true}, {kEndMarkKey, false}, {kEndMarkKey, true}});
            PumpWatching(watch, Clock::now() + kLostAfter, [&] { return watch.EndMark; });
            PumpWatching(watch, Clock::now() + kSettle, [] { return false; });
        }
        FWatch = nullptr;
        if (watch.Handled)
            facts.HandlerMs = static_cast<int>(std::chrono::duration_cast<Ms>(*watch.Handled - sent).count());
        facts.ReachedWindow = watch.ReachedWindow;
        facts.Minimised = IsIconic(FTarget->Handle()) || IsIconic(FOwner->Handle());
    }

    TForm* FOwner;
    TZoHotKeys* FHotKeys;
    TForm* FTarget = nullptr;
    TPressWatch* FWatch = nullptr; // the press being tried, if any
};
} // namespace

std::vector<TKeyFacts> CheckHotKeys(TForm* owner) {
    TKeyTrial trial(owner);
    return trial.Run();
}
