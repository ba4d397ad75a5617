// The shell's calls, looked up in shell32.dll when first made.
#include "Shell.h"
#include "ProcAddress.h"

namespace {
HMODULE Shell32() {
    static const HMODULE module = SystemModule("shell32.dll");
    return module;
}
} // namespace

bool ShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data) {
    // Looked up once, on the first call; a null result is kept too, so every later call then
    // returns false.
    static const auto notify = RunTimeFunction<decltype(&Shell_NotifyIconA)>(Shell32(), "Shell_NotifyIconA");
    return notify && notify(message, data) != FALSE;
}

void ShellOpenDocument(const char* path) {
    static const auto execute = RunTimeFunction<decltype(&ShellExecuteA)>(Shell32(), "ShellExecuteA");
    // The null verb asks for the document's default action.
    if (execute) execute(nullptr, nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}
