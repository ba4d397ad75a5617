// Owner of one kernel handle (process, thread, event, mutex, snapshot), closed on every path.
#pragma once
#include "NonCopyable.h"
#include "Win.h"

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

// Owner of one loaded library, freed on every path.
class ScopedModule : NonCopyable {
  public:
    explicit ScopedModule(HMODULE h = nullptr) : FHandle(h) {}
    ~ScopedModule() {
        if (FHandle) FreeLibrary(FHandle);
    }
    HMODULE Get() const { return FHandle; }

  private:
    HMODULE FHandle;
};
