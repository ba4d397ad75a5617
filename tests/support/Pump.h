// Helpers for in-process window tests: pump messages until a condition holds, and answer error boxes.
#pragma once
#include "framework/platform/Win.h"
#include "tools/winprobe/WindowsOf.h"
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Handles waiting messages until the condition holds or the deadline passes; returns the condition.
inline bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (condition()) return true;
        Sleep(5);
    } while (std::chrono::steady_clock::now() < end);
    return condition();
}

// Handles the messages that are waiting now.
inline void PumpPending() {
    PumpUntil([] { return false; }, 0);
}

// Watches for message boxes of this process, records their text and closes them with OK. It looks from a
// timer of the constructing thread, which that thread's boxes and pumps drive: a second thread using the
// window system while a box is up crashes 32-bit Wine under qemu now and then. The newest watcher of a thread
// is the one that looks.
class ErrorBoxWatcher {
  public:
    ErrorBoxWatcher() : FPrevious(Current()), FTimer(SetTimer(nullptr, 0, 20, Tick)) { Current() = this; }
    ~ErrorBoxWatcher() {
        KillTimer(nullptr, FTimer);
        Current() = FPrevious;
    }
    ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
    ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;
    int Count() const { return FCount; }
    std::string LastText() const {
        std::lock_guard<std::mutex> lock(FMutex);
        return FLast;
    }
    std::string LastTitle() const {
        std::lock_guard<std::mutex> lock(FMutex);
        return FTitle;
    }
    // The thread whose box it was.
    DWORD LastThread() const { return FThread; }

  private:
    // The box's text: its one static control with text.
    static std::string TextOfBox(HWND box) {
        std::string text;
        for (HWND child : ChildWindows(box)) {
            char cls[32] = {};
            GetClassNameA(child, cls, sizeof(cls));
            if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextLengthA(child) > 0) {
                char buffer[1024] = {};
                GetWindowTextA(child, buffer, sizeof(buffer));
                text = buffer;
            }
        }
        return text;
    }
    static bool IsShownBox(HWND wnd) {
        char cls[32] = {};
        GetClassNameA(wnd, cls, sizeof(cls));
        return lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(wnd);
    }
    static ErrorBoxWatcher*& Current() {
        thread_local ErrorBoxWatcher* watcher = nullptr;
        return watcher;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (Current()) Current()->Poll();
    }
    // One look for a box.
    void Poll() {
        const HWND box = FindWindowOf(GetCurrentProcessId(), IsShownBox);
        if (box) {
            const std::string text = TextOfBox(box);
            char title[256] = {};
            GetWindowTextA(box, title, sizeof(title));
            {
                std::lock_guard<std::mutex> lock(FMutex);
                FLast = text;
                FTitle = title;
            }
            FThread = GetWindowThreadProcessId(box, nullptr);
            ++FCount;
            SendMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    std::atomic<int> FCount{0};
    mutable std::mutex FMutex;
    std::string FLast, FTitle;
    std::atomic<DWORD> FThread{0};
    ErrorBoxWatcher* FPrevious;
    UINT_PTR FTimer;
};
