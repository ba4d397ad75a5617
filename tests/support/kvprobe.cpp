// Reads and pokes another program's windows from outside, for the black-box tests (one line per window,
// tab-separated).
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>
#include "framework/Handle.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string TextOf(HWND wnd) {
    char buffer[1024] = {};
    SendMessageTimeoutA(wnd, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                        300, nullptr);
    std::string text = buffer;
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return text;
}

void PrintWindow(HWND wnd) {
    char cls[256] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    RECT r;
    GetWindowRect(wnd, &r);
    RECT c;
    GetClientRect(wnd, &c);
    POINT origin = {0, 0};
    ClientToScreen(wnd, &origin);
    printf("%llu\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%d\t%ld\t%ld\t%ld\t%ld\n",
           static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(wnd)), cls, TextOf(wnd).c_str(),
           r.left, r.top, r.right - r.left, r.bottom - r.top, IsWindowVisible(wnd) ? 1 : 0, origin.x,
           origin.y, c.right, c.bottom);
}

BOOL CALLBACK PrintTop(HWND wnd, LPARAM) {
    PrintWindow(wnd);
    return TRUE;
}

BOOL CALLBACK PrintChild(HWND wnd, LPARAM) {
    PrintWindow(wnd);
    return TRUE;
}

HWND ArgWindow(const char* arg) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(arg, nullptr, 10)));
}

BOOL CALLBACK FindOpenMenu(HWND wnd, LPARAM out) {
    char cls[16] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    if (lstrcmpA(cls, "#32768") == 0 && IsWindowVisible(wnd)) {
        *reinterpret_cast<HWND*>(out) = wnd;
        return FALSE;
    }
    return TRUE;
}

int PrintMenu() {
    HWND popup = nullptr;
    EnumWindows(FindOpenMenu, reinterpret_cast<LPARAM>(&popup));
    if (!popup) return 1;
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0));
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        char text[256] = {};
        GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
        UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        printf("%d\t%s\t%u\t%d\n", i, text, state, static_cast<int>(GetMenuDefaultItem(menu, TRUE, 0)) == i);
    }
    return 0;
}

// The full path of every module loaded in the process that owns the window: shows which comctl32 it got.
int PrintModules(HWND wnd) {
    DWORD pid = 0;
    if (!GetWindowThreadProcessId(wnd, &pid)) return 1;
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid));
    if (!snapshot) return 1;
    MODULEENTRY32 entry = {sizeof(entry)};
    for (BOOL more = Module32First(snapshot.Get(), &entry); more; more = Module32Next(snapshot.Get(), &entry))
        printf("%s\n", entry.szExePath);
    return 0;
}

// A button's ideal size; only the version-6 button answers BCM_GETIDEALSIZE, so this shows the visual style.
// The answer is written through a pointer, which must point into the button's own process.
int PrintIdealSize(HWND button) {
    DWORD pid = 0;
    if (!GetWindowThreadProcessId(button, &pid)) return 1;
    ScopedHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
    if (!process) return 1;
    void* remote =
        VirtualAllocEx(process.Get(), nullptr, sizeof(SIZE), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE size = {};
    DWORD_PTR answer = 0;
    bool ok = remote &&
              SendMessageTimeoutA(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(remote),
                                  SMTO_ABORTIFHUNG, 300, &answer) &&
              ReadProcessMemory(process.Get(), remote, &size, sizeof(size), nullptr);
    if (remote) VirtualFreeEx(process.Get(), remote, 0, MEM_RELEASE);
    if (!ok) return 1;
    printf("%llu\t%ld\t%ld\n", static_cast<unsigned long long>(answer), size.cx, size.cy);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string cmd = argv[1];
    if (cmd == "windows") return EnumWindows(PrintTop, 0) ? 0 : 1;
    if (cmd == "children" && argc > 2) return EnumChildWindows(ArgWindow(argv[2]), PrintChild, 0), 0;
    if (cmd == "menu") return PrintMenu();
    if (cmd == "modules" && argc > 2) return PrintModules(ArgWindow(argv[2]));
    if (cmd == "idealsize" && argc > 2) return PrintIdealSize(ArgWindow(argv[2]));
    if (cmd == "click" && argc > 2) return PostMessageA(ArgWindow(argv[2]), BM_CLICK, 0, 0) ? 0 : 1;
    if (cmd == "send" && argc > 5) {
        LRESULT r = SendMessageA(ArgWindow(argv[2]), static_cast<UINT>(strtoul(argv[3], nullptr, 0)),
                                 static_cast<WPARAM>(strtoull(argv[4], nullptr, 0)),
                                 static_cast<LPARAM>(strtoll(argv[5], nullptr, 0)));
        printf("%lld\n", static_cast<long long>(r));
        return 0;
    }
    if (cmd == "post" && argc > 5)
        return PostMessageA(ArgWindow(argv[2]), static_cast<UINT>(strtoul(argv[3], nullptr, 0)),
                            static_cast<WPARAM>(strtoull(argv[4], nullptr, 0)),
                            static_cast<LPARAM>(strtoll(argv[5], nullptr, 0)))
                   ? 0
                   : 1;
    if (cmd == "settext" && argc > 3)
        return SendMessageA(ArgWindow(argv[2]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3])) ? 0 : 1;
    return 2;
}
