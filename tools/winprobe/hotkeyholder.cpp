// Holds one system-wide hot key, as another program would, and writes a line for each press it receives.
#include <windows.h>
#include <cstdio>
#include <cstdlib>

namespace {

LRESULT CALLBACK HolderProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_HOTKEY:
        printf("pressed\n");
        fflush(stdout);
        return 0;
    case WM_CLOSE:
        DestroyWindow(wnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

} // namespace

// hotkeyholder <modifier flags> <virtual-key code>; prints "held" or "refused", then runs until its window is
// closed.
int main(int argc, char** argv) {
    if (argc < 3) return 2;
    WNDCLASSEXA wc = {sizeof(wc)};
    wc.lpfnWndProc = HolderProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvintraHotKeyHolder";
    RegisterClassExA(&wc);
    HWND wnd = CreateWindowExA(0, wc.lpszClassName, "hot-key holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               wc.hInstance, nullptr);
    const bool held = RegisterHotKey(wnd, 1, static_cast<UINT>(strtoul(argv[1], nullptr, 0)),
                                     static_cast<UINT>(strtoul(argv[2], nullptr, 0))) != 0;
    printf(held ? "held\n" : "refused\n");
    fflush(stdout);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return held ? 0 : 1;
}
