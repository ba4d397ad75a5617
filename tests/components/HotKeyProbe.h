// Windows's hold on key combinations as a test sees and takes it: a probe window, another thread that holds
// a combination, and typed key events.
#pragma once
#include "components/ZoHotKey.h"
#include "framework/gdi/Gdi.h"
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class HotKeyProbe : NonCopyable {
  public:
    HotKeyProbe()
        : FWnd(CreateWindowExA(0, "STATIC", "hot-key probe", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr)) {}
    ~HotKeyProbe() {
        Release();
        DestroyWindow(FWnd);
    }

    // True when some window already holds the combination.
    bool Held(TModifiers modifiers, TVirtKey key) {
        if (!RegisterHotKey(FWnd, kTryId, ModifiersToFlags(modifiers), VirtKeyCodes[key])) return true;
        UnregisterHotKey(FWnd, kTryId);
        return false;
    }
    // Holds the combination for this window, as another program would.
    bool Take(TModifiers modifiers, TVirtKey key) {
        return RegisterHotKey(FWnd, kHoldId, ModifiersToFlags(modifiers), VirtKeyCodes[key]) != 0;
    }
    void Release() { UnregisterHotKey(FWnd, kHoldId); }

  private:
    static constexpr int kTryId = 0xB000;
    static constexpr int kHoldId = 0xB001;
    HWND FWnd;
};

// Another program's hold on a combination, taken before ours as Explorer takes Windows key + Home: a window
// on a thread of its own that counts the presses it receives. The hold ends with the object.
class HotKeyHolderThread : NonCopyable {
  public:
    HotKeyHolderThread(TModifiers modifiers, TVirtKey key) : FThread([=, this] { Run(modifiers, key); }) {
        std::unique_lock<std::mutex> lock(FMutex);
        FReady.wait(lock, [this] { return FAnswered; });
    }
    ~HotKeyHolderThread() {
        PostThreadMessageA(FThreadId, WM_QUIT, 0, 0);
        FThread.join();
    }
    bool Held() const { return FHeld; }
    int Presses() const { return FPresses; }

  private:
    void Run(TModifiers modifiers, TVirtKey key) {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        HWND wnd = CreateWindowExA(0, "STATIC", "holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FThreadId = GetCurrentThreadId();
            FHeld = RegisterHotKey(wnd, 1, ModifiersToFlags(modifiers), VirtKeyCodes[key]) != 0;
            FAnswered = true;
        }
        FReady.notify_all();
        while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            if (msg.message == WM_HOTKEY) ++FPresses;
        DestroyWindow(wnd);
    }

    std::mutex FMutex;
    std::condition_variable FReady;
    bool FAnswered = false;
    DWORD FThreadId = 0;
    bool FHeld = false;
    std::atomic<int> FPresses{0};
    std::thread FThread;
};

// Key events as a person types them, through the system's input queue: the modifiers down in order, the key
// down and up, the modifiers up in reverse order.
inline void TypeCombination(std::initializer_list<WORD> modifiers, WORD key) {
    std::vector<INPUT> input;
    auto add = [&](WORD vk, bool up) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(in);
    };
    for (WORD m : modifiers)
        add(m, false);
    add(key, false);
    add(key, true);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        add(*m, true);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}
