// Small owners for GDI objects, device contexts and selections, so that none can leak on any path.
#pragma once
#include "framework/platform/Handle.h"
#include "framework/core/NonCopyable.h"
#include "framework/platform/Win.h"

template <class H> void DeleteGdiObject(H object) {
    DeleteObject(object);
}
// Owns one GDI object (font, brush, bitmap, pen) and deletes it.
template <class H> using ScopedGdiObject = ScopedOwner<H, DeleteGdiObject<H>>;
using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;

// Selects an object into a DC and puts the previous one back.
class ScopedSelect : NonCopyable {
  public:
    ScopedSelect(HDC dc, HGDIOBJ obj) : FDC(dc), FOld(SelectObject(dc, obj)) {}
    ~ScopedSelect() { SelectObject(FDC, FOld); }

  private:
    HDC FDC;
    HGDIOBJ FOld;
};

// Saves a DC's state (clipping, selections, modes) and puts it back at the end of the scope.
class ScopedDCState : NonCopyable {
  public:
    explicit ScopedDCState(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~ScopedDCState() { RestoreDC(FDC, FSaved); }

  private:
    HDC FDC;
    int FSaved;
};

// A window's DC from GetDC, released at the end of the scope.
class ScopedWindowDC : NonCopyable {
  public:
    explicit ScopedWindowDC(HWND wnd) : FWnd(wnd), FDC(GetDC(wnd)) {}
    ~ScopedWindowDC() {
        if (FDC) ReleaseDC(FWnd, FDC);
    }
    HDC Get() const { return FDC; }

  private:
    HWND FWnd;
    HDC FDC;
};

// BeginPaint / EndPaint.
class PaintScope : NonCopyable {
  public:
    explicit PaintScope(HWND wnd) : FWnd(wnd) { FDC = BeginPaint(wnd, &FPS); }
    ~PaintScope() { EndPaint(FWnd, &FPS); }
    HDC Get() const { return FDC; }

  private:
    HWND FWnd;
    PAINTSTRUCT FPS = {};
    HDC FDC;
};

// A memory DC made with CreateCompatibleDC.
class ScopedMemoryDC : NonCopyable {
  public:
    explicit ScopedMemoryDC(HDC reference) : FDC(CreateCompatibleDC(reference)) {}
    ~ScopedMemoryDC() {
        if (FDC) DeleteDC(FDC);
    }
    HDC Get() const { return FDC; }

  private:
    HDC FDC;
};

// A 32-bit top-down bitmap that a memory DC can draw into; bits, if asked for, gets its pixels.
inline HBITMAP CreateTopDownBitmap(HDC dc, int width, int height, void** bits = nullptr) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(info.bmiHeader)};
    info.bmiHeader.biWidth = width > 0 ? width : 1;
    info.bmiHeader.biHeight = -(height > 0 ? height : 1); // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* unused = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits ? bits : &unused, nullptr, 0);
}

// A memory DC with a 32-bit bitmap of a given size, for drawing away from the screen. Neither asks anything
// of a window: under Wine a window's DC costs a round trip to the X server.
class OffscreenBitmap : NonCopyable {
  public:
    OffscreenBitmap(int width, int height)
        : FDC(nullptr), FBitmap(CreateTopDownBitmap(FDC.Get(), width, height)),
          FSelect(FDC.Get(), FBitmap.Get()) {}
    ~OffscreenBitmap() = default;
    HDC DC() const { return FDC.Get(); }

  private:
    ScopedMemoryDC FDC;
    ScopedBitmap FBitmap;
    ScopedSelect FSelect; // declared last: unselects before the bitmap and the DC go
};
