// What a window shows on the screen, read in one copy per strip: reading pixel by pixel from the screen takes
// 5-20 ms a call under Wine.
#pragma once
#include "framework/gdi/Gdi.h"
#include <algorithm>
#include <vector>

// A strip of the window's client area as it shows on the screen, one pixel wide or high.
class ScreenStrip {
  public:
    ScreenStrip(HWND wnd, const RECT& client, bool column, double at) {
        FLength = column ? client.bottom : client.right;
        if (FLength <= 0) return;
        POINT origin = {column ? static_cast<int>(at * (client.right - 1)) : 0,
                        column ? 0 : static_cast<int>(at * (client.bottom - 1))};
        ClientToScreen(wnd, &origin);
        const int w = column ? 1 : FLength, h = column ? FLength : 1;
        void* bits = nullptr;
        ScopedWindowDC screen(nullptr);
        ScopedMemoryDC mem(screen.Get());
        ScopedBitmap bitmap(CreateTopDownBitmap(screen.Get(), w, h, &bits));
        if (!bits) return;
        {
            ScopedSelect select(mem.Get(), bitmap.Get());
            BitBlt(mem.Get(), 0, 0, w, h, screen.Get(), origin.x, origin.y, SRCCOPY);
            GdiFlush();
        }
        const auto* px = static_cast<const DWORD*>(bits);
        for (int i = 0; i < FLength; ++i)
            FPixels.push_back(RGB((px[i] >> 16) & 0xFF, (px[i] >> 8) & 0xFF, px[i] & 0xFF));
    }
    COLORREF At(double fraction) const {
        return FPixels.empty() ? CLR_INVALID : FPixels[static_cast<size_t>(fraction * (FLength - 1))];
    }
    bool Holds(COLORREF c) const { return std::find(FPixels.begin(), FPixels.end(), c) != FPixels.end(); }

  private:
    int FLength = 0;
    std::vector<COLORREF> FPixels;
};
