// The shell's calls, looked up in shell32.dll when first made.
#include "framework/platform/Shell.h"
#include "framework/platform/ProcAddress.h"

bool ShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data) {
    static const auto notify =
        RunTimeFunction<decltype(&Shell_NotifyIconA)>(SystemModule("shell32.dll"), "Shell_NotifyIconA");
    return notify && notify(message, data) != FALSE;
}

void ShellOpenDocument(const char* path) {
    static const auto execute =
        RunTimeFunction<decltype(&ShellExecuteA)>(SystemModule("shell32.dll"), "ShellExecuteA");
    if (execute) execute(nullptr, nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}
