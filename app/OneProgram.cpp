// One copy of the program per session: the mutex that marks it, and the message-only window a second start
// asks.
#include "OneProgram.h"

namespace {
const TWindowClass kRequestClass = {.Name = "Kvintra.OneProgram"};
constexpr const char* kRequestText = "Kvintra";

UINT ShowRequestMessage() {
    static const UINT message = RegisterWindowMessageA("Kvintra.ShowControlPanel");
    return message;
}

// The running copy's answer when it takes a request; any other answer, or none, is a refusal.
constexpr LRESULT kRequestTaken = 0x4B56;
// A taken request, posted to the copy itself, so that it runs behind what the queue already holds.
constexpr UINT kShowNow = WM_APP + 7;
// Longer than the longest pause of the running copy's handlers (a blink, 1.6 s), during which it answers
// nothing.
constexpr UINT kAnswerMs = 5000;

TWindowFacts FactsOf(HWND wnd) {
    char cls[64] = {}, text[64] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    GetWindowTextA(wnd, text, sizeof(text));
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    return {cls, text, pid};
}
} // namespace

TStartOutcome StartOutcome(bool mutexMade, DWORD waitResult) {
    if (!mutexMade) return soRun;
    return waitResult == WAIT_TIMEOUT ? soHandOver : soRun;
}

bool IsRequestWindow(const TWindowFacts& window, DWORD ownProcessId) {
    return window.ClassName == kRequestClass.Name && window.Text == kRequestText && window.ProcessId != 0 &&
           window.ProcessId != ownProcessId;
}

HWND FindRequestWindow(DWORD ownProcessId) {
    for (HWND wnd = FindWindowExA(HWND_MESSAGE, nullptr, kRequestClass.Name, nullptr); wnd;
         wnd = FindWindowExA(HWND_MESSAGE, wnd, kRequestClass.Name, nullptr))
        if (IsRequestWindow(FactsOf(wnd), ownProcessId)) return wnd;
    return nullptr;
}

bool AskToShowPanel(HWND requestWindow) {
    DWORD pid = 0;
    GetWindowThreadProcessId(requestWindow, &pid);
    // The new start has the user's foreground right; the running copy needs it to come to the front.
    AllowSetForegroundWindow(pid);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(requestWindow, ShowRequestMessage(), 0, 0, SMTO_ABORTIFHUNG, kAnswerMs,
                               &answer) &&
           answer == kRequestTaken;
}

TOneProgram::TOneProgram(const char* mutexName) : FMutex(CreateMutexA(nullptr, FALSE, mutexName)) {}

TOneProgram::~TOneProgram() {
    StopListening();
    if (FOwned) ReleaseMutex(FMutex.Get());
}

bool TOneProgram::TryClaim() {
    if (FOwned) return true;
    const DWORD wait = FMutex ? WaitForSingleObject(FMutex.Get(), 0) : WAIT_FAILED;
    FOwned = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    return StartOutcome(FMutex.Valid(), wait) == soRun;
}

bool TOneProgram::ClaimOrHandOver(int waitMs, int endingWaitMs) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(waitMs);
    for (;;) {
        if (TryClaim()) return true;
        if (HWND running = FindRequestWindow(GetCurrentProcessId())) {
            if (AskToShowPanel(running)) return false;
            // Refused: the running copy is ending, and this start is to run once it has.
            return ClaimOnceFree(endingWaitMs);
        }
        // Still starting, or ending: a second full copy is what this guard exists to prevent. The last look
        // comes after the deadline, as the search itself can take long on a busy machine.
        if (static_cast<int>(end - GetTickCount()) <= 0) return TryClaim();
        Sleep(100);
    }
}

bool TOneProgram::ClaimOnceFree(int ms) {
    if (!FMutex) return true;
    const DWORD wait = WaitForSingleObject(FMutex.Get(), static_cast<DWORD>(ms));
    FOwned = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    return FOwned;
}

void TOneProgram::Listen(std::function<void()> onShowRequest, std::function<bool()> takesRequests) {
    StopListening();
    FOnShowRequest = std::move(onShowRequest);
    FTakesRequests = std::move(takesRequests);
    FWindow.Create(kRequestClass, {.Text = kRequestText, .Parent = HWND_MESSAGE});
}

void TOneProgram::StopListening() {
    FWindow.Destroy();
}

LRESULT TOneProgram::WindowMessage(const TWindowMessage& m) {
    if (m.Msg == ShowRequestMessage()) {
        if (!FOnShowRequest || (FTakesRequests && !FTakesRequests())) return 0;
        return PostMessageA(m.Wnd, kShowNow, 0, 0) ? kRequestTaken : 0;
    }
    if (m.Msg == kShowNow && FOnShowRequest) {
        FOnShowRequest();
        return 0;
    }
    return m.PassOn();
}
