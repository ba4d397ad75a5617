// The yardstick: the smallest Win32 program that opens one painted window, built like kvintra.exe. With
// "--full" the window covers the second monitor (or the only one) but a pixel on each side, as the display
// does; with "--ticker" as well, a line of text moves along its bottom edge as the display's sponsor line
// does, through a DC got and released at each step, or with "--one-dc" through one DC kept for the thread's
// life (the floor for the sponsor line); with "--wake" instead, a thread only wakes as often, drawing
// nothing. With "--hotkey" it paints a band of the window white with a new number in black when Windows key
// + Home is pressed, as large as the display's number band and its digits, and back in its own colour 400 ms
// later. With "--order" it takes the steps of kvintra's start-up that must stay, and nothing else: the window
// shown over the primary monitor, the 400 ms of the first flash, a second window shown, whose first paint
// moves the first one hidden onto the second monitor and paints it there. With "--number" the window on the
// second monitor (with "--order" once it has moved there) paints a number as the display shows it at rest,
// in the number band's font at the size the display's rule gives it there: what the display must draw.
#include "display/BigshowColours.h"
#include <windows.h>
#include <cstring>

// One step's wait, as the sponsor line's thread waits: 30 ms, or less when a message comes.
static void WaitAStep() {
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT) == WAIT_OBJECT_0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

// "--one-dc": the ticker keeps one DC for its life.
static bool tickerKeepsDC = false;

// A line of text drawn once off screen, then a pixel further along every 30 ms: each step waits as the
// sponsor line's thread does and copies the line's whole width and height, the most that one of its steps
// copies.
static DWORD WINAPI Ticker(LPVOID param) {
    const HWND wnd = static_cast<HWND>(param);
    RECT client;
    GetClientRect(wnd, &client);
    // The sponsor line's font as the display is laid out for this monitor: 9 points at 800 pixels wide, in
    // proportion to the width; its line as high as that font's.
    const int points = MulDiv(9, client.right + 2, 800);
    HFONT font =
        CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    HDC screen = GetDC(wnd);
    HDC strip = CreateCompatibleDC(screen);
    SelectObject(strip, font);
    TEXTMETRICA tm = {};
    GetTextMetricsA(strip, &tm);
    // Clear of the left edge, where the benchmark looks for the window's own colour.
    const int left = 16, width = client.right - 2 * left, height = tm.tmHeight + tm.tmExternalLeading;
    const int top = client.bottom - 3 - height;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2 * width, height);
    ReleaseDC(wnd, screen);
    SelectObject(strip, bitmap);
    SetTextColor(strip, kSponsorInk);
    SetBkColor(strip, kSponsorGrey);
    for (int x = 0; x < 2 * width; x += 20 * points)
        TextOutA(strip, x, 0, "Sponsor line  ", 14);
    HDC kept = tickerKeepsDC ? GetDC(wnd) : nullptr;
    for (int step = 0;; step = (step + 1) % width) {
        WaitAStep();
        HDC dc = kept ? kept : GetDC(wnd);
        BitBlt(dc, left, top, width, height, strip, step, 0, SRCCOPY);
        if (!kept) ReleaseDC(wnd, dc);
        GdiFlush();
    }
}

// What any step of the line costs before it draws: the wait alone.
static DWORD WINAPI Waker(LPVOID) {
    for (;;)
        WaitAStep();
}

static BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT r, LPARAM data) {
    auto* found = reinterpret_cast<RECT*>(data);
    found[found[0].left == found[0].right ? 0 : 1] = *r;
    return found[1].left == found[1].right; // stop at the second
}

// "--order": the window that moves at the second window's first paint, and where it goes.
static HWND orderMoved = nullptr;
static RECT orderTarget = {};
static bool orderNumber = false; // "--number": it paints the number once it has moved

// The display's number band on the window: from a tenth of its height down to 84 %, as the design's bands
// share its 600 rows (57 above the number, 95 below).
static RECT NumberBand(HWND wnd) {
    RECT band;
    GetClientRect(wnd, &band);
    band.top = band.bottom / 10;
    band.bottom = band.bottom * 84 / 100;
    return band;
}

// A number in the middle of the band, as the display's number band draws its digits: Arial bold at the size
// the display's rule gives the number on this monitor, 280 points at 800 pixels wide, in proportion to the
// width (the window's and its margin's).
static void DrawNumber(HDC dc, const RECT& band, const char* number, COLORREF ink, COLORREF paper) {
    const int points = MulDiv(280, band.right + 2, 800);
    HFONT font =
        CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, ink);
    SetBkColor(dc, paper);
    RECT box = band;
    DrawTextA(dc, number, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, old);
    DeleteObject(font);
}

static const COLORREF kWindowColour = RGB(10, 20, 30);

// "--hotkey": the band painted white at once on the key, with the count of presses in black in the middle, as
// the display's number band flashes its new number. The loop's next wait puts it on the screen.
static int presses = 0;
static void FlashBand(HWND wnd) {
    const RECT band = NumberBand(wnd);
    char number[16];
    wsprintfA(number, "%d", ++presses);
    HDC dc = GetDC(wnd);
    SetBkColor(dc, kFlashingNumberBack);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &band, "", 0, nullptr);
    DrawNumber(dc, band, number, kFlashingNumberInk, kFlashingNumberBack);
    ReleaseDC(wnd, dc);
    SetTimer(wnd, 1, 400, nullptr);
}

// "--number": the window that paints the number at rest, white on its own colour, at each paint: the "0" of a
// first start.
static HWND numberWindow = nullptr;
static void PaintNumber(HWND wnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    DrawNumber(dc, NumberBand(wnd), "0", kRestingNumberInk, kWindowColour);
    EndPaint(wnd, &ps);
}

static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    if (msg == WM_HOTKEY) FlashBand(wnd);
    if (msg == WM_TIMER) {
        KillTimer(wnd, 1);
        InvalidateRect(wnd, nullptr, TRUE);
    }
    if (msg == WM_PAINT && orderMoved && wnd != orderMoved) {
        const HWND moved = orderMoved;
        orderMoved = nullptr;
        ShowWindow(moved, SW_HIDE);
        SetWindowPos(moved, nullptr, orderTarget.left, orderTarget.top, orderTarget.right - orderTarget.left,
                     orderTarget.bottom - orderTarget.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (orderNumber) numberWindow = moved;
        ShowWindow(moved, SW_SHOWNA);
        UpdateWindow(moved);
    }
    if (msg == WM_PAINT && wnd == numberWindow) {
        PaintNumber(wnd);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

// The first window over the primary monitor, owned by the second, which shows after the 400 ms.
static HWND ShowInOrder(HINSTANCE instance, const RECT& primary, const RECT& target) {
    HWND second = CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW, 10, 10, 330, 200, nullptr,
                                nullptr, instance, nullptr);
    HWND first = CreateWindowExA(WS_EX_TOOLWINDOW, "MinimalWindow", "Minimal", WS_POPUP, primary.left,
                                 primary.top, primary.right - primary.left, primary.bottom - primary.top,
                                 second, nullptr, instance, nullptr);
    ShowWindow(first, SW_SHOWNA);
    UpdateWindow(first);
    Sleep(400);
    orderMoved = first;
    orderTarget = target;
    ShowWindow(second, SW_SHOWNORMAL);
    return second;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hbrBackground = CreateSolidBrush(kWindowColour);
    wc.lpszClassName = "MinimalWindow";
    RegisterClassA(&wc);
    const bool full = strstr(cmdLine, "--full") != nullptr;
    RECT monitors[2] = {};
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(monitors));
    const RECT m = monitors[1].right > monitors[1].left ? monitors[1] : monitors[0];
    const RECT inside = {m.left + 1, m.top + 1, m.right - 1, m.bottom - 1};
    HWND wnd = nullptr;
    const bool number = strstr(cmdLine, "--number") != nullptr;
    if (strstr(cmdLine, "--order")) {
        orderNumber = number;
        wnd = ShowInOrder(instance, monitors[0], inside);
    } else {
        wnd = full ? CreateWindowA("MinimalWindow", "Minimal", WS_POPUP, inside.left, inside.top,
                                   inside.right - inside.left, inside.bottom - inside.top, nullptr, nullptr,
                                   instance, nullptr)
                   : CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300,
                                   nullptr, nullptr, instance, nullptr);
        if (number) numberWindow = wnd;
        ShowWindow(wnd, show);
    }
    tickerKeepsDC = strstr(cmdLine, "--one-dc") != nullptr;
    if (strstr(cmdLine, "--hotkey")) RegisterHotKey(wnd, 1, MOD_WIN, VK_HOME);
    if (strstr(cmdLine, "--ticker")) CloseHandle(CreateThread(nullptr, 0, Ticker, wnd, 0, nullptr));
    if (strstr(cmdLine, "--wake")) CloseHandle(CreateThread(nullptr, 0, Waker, nullptr, 0, nullptr));
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    DestroyWindow(wnd);
    UnregisterClassA("MinimalWindow", instance);
    DeleteObject(wc.hbrBackground);
    return 0;
}
