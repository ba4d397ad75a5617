// Font description and its lazily made GDI font.
#include "framework/gdi/Font.h"
#include "framework/core/Rounding.h"

int FontSizeFromHeight(int height) {
    return RoundHalfAway(-height * 72.0L / 96.0L);
}
int FontHeightFromSize(int points) {
    return -RoundHalfAway(points * 96.0L / 72.0L);
}

int TFont::Size() const {
    return FontSizeFromHeight(FHeight);
}

void TFont::SetName(const std::string& v) {
    if (v == FName) return;
    FName = v;
    Changed();
}

void TFont::SetHeight(int v) {
    if (v == FHeight) return;
    FHeight = v;
    Changed();
}

void TFont::SetSize(int points) {
    SetHeight(FontHeightFromSize(points));
}

void TFont::SetBold(bool v) {
    if (v == FBold) return;
    FBold = v;
    Changed();
}

void TFont::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    if (OnChange) OnChange();
}

void TFont::Assign(const TFont& other) {
    FName = other.FName;
    FHeight = other.FHeight;
    FBold = other.FBold;
    FColor = other.FColor;
    Changed();
}

void TFont::Changed() {
    FHandle.Reset();
    if (OnChange) OnChange();
}

HFONT TFont::Handle() const {
    if (!FHandle)
        FHandle.Reset(CreateFontA(FHeight, 0, 0, 0, FBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, FName.c_str()));
    return FHandle.Get();
}
