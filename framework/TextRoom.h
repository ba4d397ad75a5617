// The room a text needs to show whole in a font: its measured extent, and more where its drawn glyphs reach
// past it (hinted glyphs can end a pixel or two beyond the advances that the extent adds up).
#pragma once
#include "Gdi.h"
#include <algorithm>
#include <string>

// format: DT_SINGLELINE for a button's one line, 0 for a label's lines. Drawn once, away from the screen.
inline SIZE TextRoom(HFONT font, const std::string& text, UINT format) {
    ScopedWindowDC screen(nullptr);
    ScopedMemoryDC dc(screen.Get());
    RECT extent = {0, 0, 0, 0};
    ScopedSelect select(dc.Get(), font);
    DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | format);
    const int margin = std::max<int>(4, extent.bottom / 2);
    const int width = extent.right + margin, height = extent.bottom + margin;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(info.bmiHeader)};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    ScopedBitmap bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {extent.right, extent.bottom};
    ScopedSelect canvas(dc.Get(), bitmap.Get());
    RECT all = {0, 0, width, height};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc.Get(), RGB(0, 0, 0));
    SetBkMode(dc.Get(), TRANSPARENT);
    RECT at = {0, 0, extent.right, extent.bottom};
    DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &at,
              DT_NOCLIP | DT_EXPANDTABS | DT_NOPREFIX | format);
    GdiFlush();
    SIZE room = {extent.right, extent.bottom};
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                room.cx = std::max<LONG>(room.cx, x + 1);
                room.cy = std::max<LONG>(room.cy, y + 1);
            }
    return room;
}
