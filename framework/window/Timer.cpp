// The timer's window and its one Windows timer.
#include "framework/window/Timer.h"
#include "framework/core/Exception.h"

namespace {
const TWindowClass kTimerClass = {.Name = "Kvintra.Timer"};
constexpr UINT_PTR kTimerId = 1;
} // namespace

void TTimer::SetInterval(unsigned ms) {
    FInterval = ms;
    Apply();
}

void TTimer::SetEnabled(bool value) {
    FEnabled = value;
    Apply();
}

// SetTimer on a running timer of the same window and identifier starts its interval again.
void TTimer::Apply() {
    if (!FEnabled) {
        if (FWindow.Handle()) KillTimer(FWindow.Handle(), kTimerId);
        return;
    }
    if (!FWindow.Handle()) FWindow.Create(kTimerClass, {.Parent = HWND_MESSAGE});
    if (!SetTimer(FWindow.Handle(), kTimerId, FInterval, nullptr)) throw Exception("Error creating timer");
}

LRESULT TTimer::WindowMessage(const TWindowMessage& m) {
    if (m.Msg != WM_TIMER || m.WParam != kTimerId) return m.PassOn();
    if (FEnabled && OnTimer) OnTimer(this);
    return 0;
}
