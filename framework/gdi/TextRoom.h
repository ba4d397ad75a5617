// The room a text needs to show whole in a font: its measured extent, and more where its drawn glyphs reach
// past it (hinted glyphs can end a pixel or two beyond the advances that the extent adds up).
#pragma once
#include "framework/gdi/Ink.h"
#include <algorithm>
#include <string>

// format: DT_SINGLELINE for a button's one line, 0 for a label's lines. Drawn once, away from the screen.
inline SIZE TextRoom(HFONT font, const std::string& text, UINT format) {
    const UINT common = DT_EXPANDTABS | DT_NOPREFIX | format;
    RECT extent = {0, 0, 0, 0};
    {
        ScopedMemoryDC measure(nullptr);
        ScopedSelect select(measure.Get(), font);
        DrawTextA(measure.Get(), text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | common);
    }
    const int margin = std::max<int>(4, extent.bottom / 2);
    const int width = extent.right + margin, height = extent.bottom + margin;
    InkCanvas canvas(width, height);
    ScopedSelect select(canvas.DC(), font);
    PatBlt(canvas.DC(), 0, 0, width, height, WHITENESS);
    SetTextColor(canvas.DC(), RGB(0, 0, 0));
    SetBkMode(canvas.DC(), TRANSPARENT);
    RECT at = {0, 0, extent.right, extent.bottom};
    DrawTextA(canvas.DC(), text.c_str(), static_cast<int>(text.size()), &at, DT_NOCLIP | common);
    const InkBox ink = canvas.Ink(RGB(255, 255, 255));
    if (!ink.Any) return {extent.right, extent.bottom};
    return {std::max<LONG>(extent.right, ink.Right + 1), std::max<LONG>(extent.bottom, ink.Bottom + 1)};
}
