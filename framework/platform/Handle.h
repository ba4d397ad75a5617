// Owners of the handles the program holds (kernel objects, windows, hooks, icons), each released on every
// path.
#pragma once
#include "framework/core/NonCopyable.h"
#include "framework/platform/Win.h"
#include <utility>

// One kernel handle (process, thread, event, mutex, snapshot), closed.
class ScopedHandle : NonCopyable {
  public:
    explicit ScopedHandle(HANDLE h = nullptr) : FHandle(h) {}
    ~ScopedHandle() { Reset(); }
    void Reset(HANDLE h = nullptr) {
        if (Valid()) CloseHandle(FHandle);
        FHandle = h;
    }
    HANDLE Get() const { return FHandle; }
    // CreateFile and CreateToolhelp32Snapshot fail with INVALID_HANDLE_VALUE, the others with null.
    bool Valid() const { return FHandle != nullptr && FHandle != INVALID_HANDLE_VALUE; }
    explicit operator bool() const { return Valid(); }

  private:
    HANDLE FHandle;
};

// One handle of kind H, given back with Free when it is replaced or the owner goes.
template <class H, void (*Free)(H)> class ScopedOwner : NonCopyable {
  public:
    explicit ScopedOwner(H h = nullptr) : FHandle(h) {}
    ~ScopedOwner() { Reset(); }
    void Reset(H h = nullptr) {
        if (FHandle) Free(FHandle);
        FHandle = h;
    }
    // For a handle that is going by other means: let go of it without giving it back.
    H Release() { return std::exchange(FHandle, nullptr); }
    H Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }

  private:
    H FHandle;
};

inline void DestroyWindowHandle(HWND wnd) {
    DestroyWindow(wnd);
}
inline void UnhookHookHandle(HHOOK hook) {
    UnhookWindowsHookEx(hook);
}
inline void DestroyIconHandle(HICON icon) {
    DestroyIcon(icon);
}

using ScopedWindow = ScopedOwner<HWND, DestroyWindowHandle>;
using ScopedHook = ScopedOwner<HHOOK, UnhookHookHandle>;
// An icon loaded or made for the program.
using ScopedIcon = ScopedOwner<HICON, DestroyIconHandle>;
