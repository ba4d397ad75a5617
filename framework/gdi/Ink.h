// Where a text's pixels lie: a 32-bit top-down bitmap to draw into, and the box of what differs from the
// background, for measuring the room a text really takes and for checking that a text shows whole.
#pragma once
#include "framework/gdi/Gdi.h"
#include <algorithm>
#include <cstdint>

struct InkBox {
    bool Any = false;
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // inclusive
};

// A bitmap of the given size selected into a memory DC, its pixels readable as 0x00RRGGBB.
class InkCanvas : NonCopyable {
  public:
    InkCanvas(int width, int height)
        : FWidth(width), FHeight(height), FDC(nullptr),
          FBitmap(CreateTopDownBitmap(FDC.Get(), width, height, &FBits)),
          FOld(SelectObject(FDC.Get(), FBitmap.Get())) {}
    ~InkCanvas() { SelectObject(FDC.Get(), FOld); }
    HDC DC() const { return FDC.Get(); }

    // The box of the pixels that differ from the background colour (a TColor, 0x00BBGGRR).
    InkBox Ink(COLORREF background) const {
        GdiFlush();
        const uint32_t back =
            (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
        const auto* pixels = static_cast<const uint32_t*>(FBits);
        InkBox ink;
        if (!pixels) return ink; // no bitmap could be made
        for (int y = 0; y < FHeight; ++y)
            for (int x = 0; x < FWidth; ++x) {
                if ((pixels[y * FWidth + x] & 0xFFFFFF) == back) continue;
                if (!ink.Any) ink = {true, x, y, x, y};
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
        return ink;
    }

  private:
    int FWidth, FHeight;
    void* FBits = nullptr; // before the bitmap, whose making sets it
    ScopedMemoryDC FDC;
    ScopedBitmap FBitmap;
    HGDIOBJ FOld = nullptr;
};
