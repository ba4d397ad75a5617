// The program's icon resource loaded at the sizes a scale asks for.
#include "ProgramIcon.h"
#include "framework/window/Dpi.h"
#include "resources/resource.h"

namespace {
// The program's icon at one of the window's two icon sizes at a scale; null leaves the window the default
// one.
HICON LoadWindowIcon(int metricX, int metricY, int dpi) {
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_KVINTRA), IMAGE_ICON,
                                         SystemMetricForDpi(metricX, dpi), SystemMetricForDpi(metricY, dpi),
                                         0));
}
} // namespace

void TWindowIcons::Load(HWND wnd, int dpi) {
    ScopedIcon big(LoadWindowIcon(SM_CXICON, SM_CYICON, dpi));
    ScopedIcon small(LoadWindowIcon(SM_CXSMICON, SM_CYSMICON, dpi));
    SendMessageA(wnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
    SendMessageA(wnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
    FBig.Reset(big.Release());
    FSmall.Reset(small.Release());
}

HICON LoadTrayImage(int dpi) {
    HICON icon = LoadWindowIcon(SM_CXSMICON, SM_CYSMICON, dpi);
    return icon ? icon : CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
}
