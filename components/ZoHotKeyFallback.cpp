// The key rule of the hot-key fallback and the hook thread that applies it.
#include "ZoHotKeyFallback.h"
#include "framework/platform/Guard.h"
#include "framework/platform/Handle.h"

namespace {
// A low-level hook procedure gets no context of its own; each hook thread serves exactly one fallback.
thread_local TKeyboardFallback* tlsFallback = nullptr;

// Asks the hook thread to inject the mask after the hook procedure has returned.
constexpr UINT kInjectMaskMessage = WM_APP + 1;

bool KeyDown(int vk) {
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}
} // namespace

TKeyVerdict TFallbackKeyRule::KeyEvent(UINT vk, bool down, TModifiers held,
                                       const std::vector<TFallbackKey>& keys) {
    TKeyVerdict verdict;
    if (vk >= FSwallowed.size()) return verdict;
    const bool swallowedBefore = FSwallowed.test(vk);
    FSwallowed.reset(vk);
    if (!down) {
        verdict.Swallow = swallowedBefore;
        return verdict;
    }
    // The first one stood in for wins, as the first registration would.
    for (const TFallbackKey& key : keys)
        if (key.VirtKey == vk && key.Modifiers == held) {
            verdict.Deliver = key;
            break;
        }
    if (!verdict.Deliver) return verdict;
    FSwallowed.set(vk);
    verdict.Swallow = true;
    verdict.MaskWinRelease = !swallowedBefore && held.Contains(modWin);
    return verdict;
}

bool TKeyboardFallback::Add(const TFallbackKey& key) {
    {
        std::lock_guard<std::mutex> lock(FMutex);
        std::erase_if(FKeys, [&](const TFallbackKey& k) { return k.ID == key.ID; });
        FKeys.push_back(key);
    }
    if (Start()) return true;
    Remove(key.ID);
    return false;
}

void TKeyboardFallback::Remove(int id) {
    bool none;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        std::erase_if(FKeys, [&](const TFallbackKey& k) { return k.ID == id; });
        none = FKeys.empty();
    }
    if (none) Stop();
}

bool TKeyboardFallback::Start() {
    if (Running()) return true;
    std::promise<bool> installed;
    std::future<bool> answer = installed.get_future();
    FThread = std::thread(&TKeyboardFallback::Run, this, std::move(installed));
    bool ok = false;
    try {
        ok = answer.get();
    } catch (const std::future_error&) {
        // The thread ended before it could say: no hook.
    }
    if (!ok) FThread.join();
    return ok;
}

void TKeyboardFallback::Stop() {
    if (!Running()) return;
    PostThreadMessageA(FThreadId, WM_QUIT, 0, 0);
    FThread.join();
}

void TKeyboardFallback::Run(std::promise<bool> installed) {
    // No error box on this thread: it would keep the hook from answering.
    GuardedThreadCall(FTarget, [&] {
        MSG msg;
        // The thread's queue must exist before anyone is told its identifier.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        FThreadId = GetCurrentThreadId();
        tlsFallback = this;
        // Releases still awaited from an earlier run will not come to this hook.
        FRule = TFallbackKeyRule();
        ScopedHook hook(SetWindowsHookExA(WH_KEYBOARD_LL, LowLevelProc, GetModuleHandleA(nullptr), 0));
        installed.set_value(static_cast<bool>(hook));
        if (!hook) return;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            if (msg.message == kInjectMaskMessage) InjectMask();
    });
}

LRESULT CALLBACK TKeyboardFallback::LowLevelProc(int code, WPARAM wParam, LPARAM lParam) {
    const bool swallow = code == HC_ACTION && GuardedThreadCall(tlsFallback->FTarget, false, [&] {
                             return tlsFallback->Swallow(wParam, *reinterpret_cast<KBDLLHOOKSTRUCT*>(lParam));
                         });
    return swallow ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

bool TKeyboardFallback::Swallow(WPARAM message, const KBDLLHOOKSTRUCT& event) {
    if (event.dwExtraInfo == kMaskMark) return false;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const TModifiers held = HeldModifiers(KeyDown(VK_SHIFT), KeyDown(VK_CONTROL), KeyDown(VK_MENU),
                                          KeyDown(VK_LWIN), KeyDown(VK_RWIN));
    TKeyVerdict verdict;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        verdict = FRule.KeyEvent(event.vkCode, down, held, FKeys);
    }
    if (verdict.Deliver) {
        const TFallbackKey& key = *verdict.Deliver;
        PostMessageA(FTarget, WM_HOTKEY, static_cast<WPARAM>(key.ID),
                     MAKELPARAM(ModifiersToFlags(key.Modifiers), key.VirtKey));
    }
    if (verdict.MaskWinRelease) PostThreadMessageA(FThreadId, kInjectMaskMessage, 0, 0);
    return verdict.Swallow;
}

void TKeyboardFallback::InjectMask() {
    INPUT input[2] = {};
    for (INPUT& in : input) {
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = kMaskVirtKey;
        in.ki.dwExtraInfo = kMaskMark;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}
