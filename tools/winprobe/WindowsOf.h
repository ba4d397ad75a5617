// The windows of one process, found by a condition: the in-process tests, the probe and the benchmark all
// look for a process's windows this one way.
#pragma once
#include <windows.h>
#include <functional>
#include <vector>

// Windows calls it: the 32-bit build needs its calling convention, which a plain lambda does not have.
inline BOOL CALLBACK CollectWindow(HWND wnd, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(wnd);
    return TRUE;
}

// Every top-level window of the desktop, front to back.
inline std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> found;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Every message-only window of the session, other processes' included.
inline std::vector<HWND> MessageOnlyWindows() {
    std::vector<HWND> found;
    for (HWND wnd = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); wnd;
         wnd = FindWindowExA(HWND_MESSAGE, wnd, nullptr, nullptr))
        found.push_back(wnd);
    return found;
}

// Every descendant of the window.
inline std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

inline DWORD ProcessOfWindow(HWND wnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    return pid;
}

// The process's first top-level window, front to back, for which the condition holds; null if none does.
inline HWND FindWindowOf(DWORD pid, const std::function<bool(HWND)>& wanted) {
    for (HWND wnd : TopLevelWindows())
        if (ProcessOfWindow(wnd) == pid && wanted(wnd)) return wnd;
    return nullptr;
}
