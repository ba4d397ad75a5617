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
    return PostMessageA(requestWindow, ShowRequestMessage(), 0, 0);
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

bool TOneProgram::ClaimOrHandOver(int waitMs) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(waitMs);
    for (;;) {
        if (TryClaim()) return true;
        if (HWND running = FindRequestWindow(GetCurrentProcessId())) {
            AskToShowPanel(running);
            return false;
        }
        // Still starting, or ending: a second full copy is what this guard exists to prevent. The last look
        // comes after the deadline, as the search itself can take long on a busy machine.
        if (static_cast<int>(end - GetTickCount()) <= 0) return TryClaim();
        Sleep(100);
    }
}

void TOneProgram::Listen(std::function<void()> onShowRequest) {
    StopListening();
    FOnShowRequest = std::move(onShowRequest);
    FWindow.Create(kRequestClass, {.Text = kRequestText, .Parent = HWND_MESSAGE});
}

void TOneProgram::StopListening() {
    FWindow.Destroy();
}

LRESULT TOneProgram::WindowMessage(const TWindowMessage& m) {
    if (m.Msg == ShowRequestMessage() && FOnShowRequest) {
        FOnShowRequest();
        return 0;
    }
    return m.PassOn();
}
