// The yardstick: the smallest Win32 program that opens one painted window, built like kvintra.exe. With
// "--full" the window covers the second monitor (or the only one) but a pixel on each side, as the display
// does; with "--ticker" as well, a line of text moves along its bottom edge as the display's sponsor line
// does.
#include <windows.h>
#include <cstring>

// A line of text drawn once off screen, then a pixel further along every 30 ms: each step waits as the
// sponsor line's thread does and copies the line's whole width, the most that one of its steps copies.
static DWORD WINAPI Ticker(LPVOID param) {
    const HWND wnd = static_cast<HWND>(param);
    RECT client;
    GetClientRect(wnd, &client);
    // Clear of the left edge, where the benchmark looks for the window's own colour.
    const int left = 16, width = client.right - 2 * left, height = 20, top = client.bottom - 3 - height;
    HDC screen = GetDC(wnd);
    HDC strip = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2 * width, height);
    ReleaseDC(wnd, screen);
    SelectObject(strip, bitmap);
    SetTextColor(strip, RGB(128, 255, 255));
    SetBkColor(strip, RGB(55, 55, 55));
    for (int x = 0; x < 2 * width; x += 200)
        TextOutA(strip, x, 2, "Sponsor line  ", 14);
    for (int step = 0;; step = (step + 1) % width) {
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT) == WAIT_OBJECT_0) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            }
        }
        HDC dc = GetDC(wnd);
        BitBlt(dc, left, top, width, height, strip, step, 0, SRCCOPY);
        ReleaseDC(wnd, dc);
        GdiFlush();
    }
}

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
    if (strstr(cmdLine, "--ticker")) CloseHandle(CreateThread(nullptr, 0, Ticker, wnd, 0, nullptr));
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    DestroyWindow(wnd);
    UnregisterClassA("MinimalWindow", instance);
    DeleteObject(wc.hbrBackground);
    return 0;
}
