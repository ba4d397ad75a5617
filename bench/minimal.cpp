// The yardstick: the smallest Win32 program that opens one painted window, built like kvintra.exe. With
// "--full" the window covers the second monitor (or the only one) but a pixel on each side, as the display
// does.
#include <windows.h>
#include <cstring>

static BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT r, LPARAM data) {
    auto* found = reinterpret_cast<RECT*>(data);
    found[found[0].left == found[0].right ? 0 : 1] = *r;
    return found[1].left == found[1].right; // stop at the second
}

static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hbrBackground = CreateSolidBrush(RGB(10, 20, 30));
    wc.lpszClassName = "MinimalWindow";
    RegisterClassA(&wc);
    const bool full = strstr(cmdLine, "--full") != nullptr;
    RECT monitors[2] = {};
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(monitors));
    const RECT m = monitors[1].right > monitors[1].left ? monitors[1] : monitors[0];
    HWND wnd =
        full ? CreateWindowA("MinimalWindow", "Minimal", WS_POPUP, m.left + 1, m.top + 1,
                             m.right - m.left - 2, m.bottom - m.top - 2, nullptr, nullptr, instance, nullptr)
             : CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                             nullptr, instance, nullptr);
    ShowWindow(wnd, show);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    DestroyWindow(wnd);
    UnregisterClassA("MinimalWindow", instance);
    DeleteObject(wc.hbrBackground);
    return 0;
}
