// Reads and pokes another program's windows from outside, for the black-box tests (one line per window,
// tab-separated).
#include <windows.h>
#include <commctrl.h>
// The memory counters from kernel32 itself, so that the probe needs no further library.
#define PSAPI_VERSION 2
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>
#include "framework/platform/Handle.h"
#include "framework/gdi/Ink.h"
#include "framework/gdi/TextRoom.h"
#include "tools/winprobe/WindowsOf.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// One line per window; the fields in the order that the black-box package reads them (Window in
// tools/harness/probe.py).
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

int PrintWindows(const std::vector<HWND>& windows) {
    for (HWND wnd : windows)
        PrintWindow(wnd);
    return 0;
}

HWND ArgWindow(const char* arg) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(arg, nullptr, 10)));
}

HWND OpenMenu() {
    for (HWND wnd : TopLevelWindows()) {
        char cls[16] = {};
        GetClassNameA(wnd, cls, sizeof(cls));
        if (lstrcmpA(cls, "#32768") == 0 && IsWindowVisible(wnd)) return wnd;
    }
    return nullptr;
}

int PrintMenu() {
    HWND popup = OpenMenu();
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
    const DWORD pid = ProcessOfWindow(wnd);
    if (!pid) return 1;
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
    const DWORD pid = ProcessOfWindow(button);
    if (!pid) return 1;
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

// Whether the window is minimised, and whether it is the foreground window.
int PrintState(HWND wnd) {
    if (!IsWindow(wnd)) return 1;
    printf("%d\t%d\n", IsIconic(wnd) ? 1 : 0, GetForegroundWindow() == wnd ? 1 : 0);
    return 0;
}

// Windows of the process, top-level and child, message-only ones included: USER objects where the system's
// count answers 0. A child may belong to another process than its parent.
int WindowsOf(DWORD pid) {
    std::vector<HWND> tops = TopLevelWindows();
    const std::vector<HWND> messageOnly = MessageOnlyWindows();
    tops.insert(tops.end(), messageOnly.begin(), messageOnly.end());
    int count = 0;
    for (HWND top : tops) {
        count += ProcessOfWindow(top) == pid;
        for (HWND child : ChildWindows(top))
            count += ProcessOfWindow(child) == pid;
    }
    return count;
}

int ThreadsOf(DWORD pid) {
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return -1;
    THREADENTRY32 entry = {sizeof(entry)};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &entry); more; more = Thread32Next(snapshot.Get(), &entry))
        if (entry.th32OwnerProcessID == pid) ++count;
    return count;
}

// An ntdll function found at run time: the probe links no more than the program does.
template <class F> F NtFunction(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name)));
}

// Wine keeps a process's GDI objects in a handle table that its process block points to (as Windows once
// did); a used entry has a type. Counted where GetGuiResources answers 0. 64-bit layout only.
int GdiTableEntries(HANDLE process) {
#ifdef _WIN64
    struct Entry {
        UINT64 Object;
        ULONG Owner;
        USHORT Unique;
        UCHAR Type;
        UCHAR Flags;
        UINT64 UserPointer;
    };
    constexpr size_t kEntries = 0x10000, kTableOffset = 0xF8;
    PROCESS_BASIC_INFORMATION info = {};
    auto query = NtFunction<NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG)>(
        "NtQueryInformationProcess");
    if (!query || query(process, ProcessBasicInformation, &info, sizeof(info), nullptr) != 0) return -1;
    void* table = nullptr;
    if (!ReadProcessMemory(process, reinterpret_cast<char*>(info.PebBaseAddress) + kTableOffset, &table,
                           sizeof(table), nullptr) ||
        !table)
        return -1;
    std::string bytes(kEntries * sizeof(Entry), '\0');
    SIZE_T read = 0;
    ReadProcessMemory(process, table, bytes.data(), bytes.size(), &read);
    int count = 0;
    for (size_t i = 0; i + 1 <= read / sizeof(Entry); ++i)
        if (reinterpret_cast<const Entry*>(bytes.data())[i].Type != 0) ++count;
    return count;
#else
    (void)process;
    return -1;
#endif
}

// Handles of the process from the system's handle list, where GetProcessHandleCount answers 0.
long HandlesInSystemList(DWORD pid) {
    struct Entry {
        ULONG OwnerPid;
        BYTE ObjectType, Flags;
        USHORT Handle;
        PVOID Object;
        ACCESS_MASK Access;
    };
    struct List {
        ULONG Count;
        Entry Entries[1];
    };
    std::string buffer(1 << 20, '\0');
    ULONG needed = 0;
    constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    auto query = NtFunction<NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG)>(
        "NtQuerySystemInformation");
    if (!query) return -1;
    while (query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) != 0) {
        if (buffer.size() >= (64u << 20)) return -1;
        buffer.resize(buffer.size() * 2);
    }
    const auto* list = reinterpret_cast<const List*>(buffer.data());
    long count = 0;
    for (ULONG i = 0; i < list->Count; ++i)
        if (list->Entries[i].OwnerPid == pid) ++count;
    return count;
}

// The resources of the process that owns the window, one line: GDI objects, USER objects, handles, threads,
// private bytes, peak private bytes, working set, peak working set. Where the system's own count answers 0
// (as Wine's does), the line carries the count found another way.
int PrintResources(HWND wnd) {
    const DWORD pid = ProcessOfWindow(wnd);
    if (!pid) return 1;
    ScopedHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    if (!process) return 1;
    long gdi = GetGuiResources(process.Get(), GR_GDIOBJECTS);
    long user = GetGuiResources(process.Get(), GR_USEROBJECTS);
    DWORD handleCount = 0;
    GetProcessHandleCount(process.Get(), &handleCount);
    long handles = handleCount;
    if (gdi == 0) gdi = GdiTableEntries(process.Get());
    if (user == 0) user = WindowsOf(pid);
    if (handles == 0) handles = HandlesInSystemList(pid);
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
    printf("%ld\t%ld\t%ld\t%d\t%llu\t%llu\t%llu\t%llu\n", gdi, user, handles, ThreadsOf(pid),
           // Wine leaves the private bytes at 0; the commit charge is the same figure on Windows.
           static_cast<unsigned long long>(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage),
           static_cast<unsigned long long>(memory.PeakPagefileUsage),
           static_cast<unsigned long long>(memory.WorkingSetSize),
           static_cast<unsigned long long>(memory.PeakWorkingSetSize));
    return 0;
}

// The ink of a text in a bold font made by face and pixel height, as the program would make it (another
// process cannot use the program's own font): left, top, right, bottom, inclusive, from the text's corner.
int PrintTextInk(const char* face, int height, const char* text) {
    ScopedFont font(CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face));
    RECT box = {};
    {
        ScopedMemoryDC measure(nullptr);
        ScopedSelect select(measure.Get(), font.Get());
        DrawTextA(measure.Get(), text, -1, &box, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    }
    InkCanvas canvas(box.right, box.bottom);
    ScopedSelect select(canvas.DC(), font.Get());
    PatBlt(canvas.DC(), 0, 0, box.right, box.bottom, WHITENESS);
    SetBkMode(canvas.DC(), TRANSPARENT);
    SetTextColor(canvas.DC(), RGB(0, 0, 0));
    DrawTextA(canvas.DC(), text, -1, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    const InkBox ink = canvas.Ink(RGB(255, 255, 255));
    if (!ink.Any) return 1;
    printf("%d\t%d\t%d\t%d\n", ink.Left, ink.Top, ink.Right, ink.Bottom);
    return 0;
}

// The room a window's text needs, measured from outside in a font made again by face, pixel height and weight
// (another process's font handle is of no use here): a button's on one line, another window's line by line.
int PrintTextSize(HWND wnd, const char* face, int height, int weight) {
    char buffer[1024] = {};
    if (!SendMessageTimeoutA(wnd, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer),
                             SMTO_ABORTIFHUNG, 300, nullptr))
        return 1;
    char cls[64] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    ScopedFont font(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face));
    const SIZE room = TextRoom(font.Get(), buffer, lstrcmpiA(cls, "BUTTON") == 0 ? DT_SINGLELINE : 0);
    printf("%ld\t%ld\n", room.cx, room.cy);
    return 0;
}

// Keeps the session's desktop open until the process is ended. Wine closes a desktop a second after its last
// program has gone, and the next program's first window starts it again: that start holds the program's
// output pipes for the second, which its caller then waits through.
int HoldDesktop() {
    GetDesktopWindow();
    for (;;)
        Sleep(INFINITE);
}

} // namespace

int main(int argc, char** argv) {
    // Rectangles in the monitors' own pixels, as kvintra works in them, at every scale.
    SetProcessDPIAware();
    if (argc < 2) return 2;
    std::string cmd = argv[1];
    if (cmd == "hold") return HoldDesktop();
    if (cmd == "windows") return PrintWindows(TopLevelWindows());
    if (cmd == "children" && argc > 2) return PrintWindows(ChildWindows(ArgWindow(argv[2])));
    if (cmd == "menu") return PrintMenu();
    if (cmd == "modules" && argc > 2) return PrintModules(ArgWindow(argv[2]));
    if (cmd == "idealsize" && argc > 2) return PrintIdealSize(ArgWindow(argv[2]));
    if (cmd == "state" && argc > 2) return PrintState(ArgWindow(argv[2]));
    if (cmd == "resources" && argc > 2) return PrintResources(ArgWindow(argv[2]));
    if (cmd == "textsize" && argc > 5)
        return PrintTextSize(ArgWindow(argv[2]), argv[3], atoi(argv[4]), atoi(argv[5]));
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
    if (cmd == "textink" && argc > 4) return PrintTextInk(argv[2], atoi(argv[3]), argv[4]);
    if (cmd == "settext" && argc > 3)
        return SendMessageA(ArgWindow(argv[2]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3])) ? 0 : 1;
    return 2;
}
