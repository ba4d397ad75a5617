// Functions of newer Windows versions, looked up at run time so that the program still starts on Windows 7.
#pragma once
#include "framework/platform/Win.h"

// The function of that name in a loaded module as the given pointer type; null when this Windows lacks it.
template <class F> F RunTimeFunction(HMODULE module, const char* name) {
    if (!module) return nullptr;
    // Through the one function pointer type that any other converts to without a warning.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A system module that the process may not have loaded yet (shcore.dll exists from Windows 8.1). Loaded once
// and kept for the life of the process, as the functions taken from it are; from the system folder only, so
// that no file of that name beside the program is taken for it.
inline HMODULE SystemModule(const char* name) {
    if (HMODULE loaded = GetModuleHandleA(name)) return loaded;
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length + 1 + lstrlenA(name) >= MAX_PATH) return nullptr;
    lstrcatA(path, "\\");
    lstrcatA(path, name);
    return LoadLibraryA(path);
}
