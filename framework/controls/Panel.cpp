// Band painting: the background and the centred caption, in a smaller font where the band is too narrow or
// too low for it.
#include "framework/controls/Panel.h"
#include "framework/controls/CaptionFit.h"
#include <algorithm>
#include <cstdlib>

namespace {
// No DT_NOPREFIX: an ampersand marks the next character as the accelerator, as on every Windows caption.
constexpr UINT kCaptionFormat = DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP;

// The rows of the shown characters' ink in their line, from the line's top: the union of the glyphs' black
// boxes, and down to the line's bottom where a character is underlined.
struct InkRows {
    int Top = 0, Bottom = 0; // Bottom is one past the last row
};
InkRows MeasureInkRows(HDC dc, const std::string& caption) {
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    const ShownCaption shown = ShownCaptionOf(caption);
    InkRows ink = {tm.tmAscent, shown.Underlined ? tm.tmHeight : tm.tmAscent};
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (unsigned char ch : shown.Text) {
        GLYPHMETRICS gm = {};
        if (ch < ' ' || GetGlyphOutlineA(dc, ch, GGO_METRICS, &gm, 0, nullptr, &identity) == GDI_ERROR)
            continue;
        const int top = tm.tmAscent - gm.gmptGlyphOrigin.y;
        ink.Top = std::min(ink.Top, top);
        ink.Bottom = std::max(ink.Bottom, top + static_cast<int>(gm.gmBlackBoxY));
    }
    return ink;
}

// The caption's width as drawn (ampersands taken out), the height of "W", and the band height its ink needs.
// The line of a font always holds its ink, so the ink is measured only where the line is taller than the
// band.
struct CaptionMeasure {
    SIZE Text;
    int InkNeed;
};
CaptionMeasure MeasureCaption(HDC dc, HFONT font, const std::string& caption, int bandHeight) {
    ScopedSelect select(dc, font);
    SIZE letter = {};
    GetTextExtentPoint32A(dc, "W", 1, &letter);
    RECT measured = {};
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, kCaptionFormat | DT_CALCRECT);
    int inkNeed = letter.cy;
    if (letter.cy > bandHeight && !caption.empty()) {
        const InkRows ink = MeasureInkRows(dc, caption);
        inkNeed = CaptionInkNeed(letter.cy, ink.Top, ink.Bottom);
    }
    return {{caption.empty() ? 0 : measured.right - measured.left, letter.cy}, inkNeed};
}
} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

int CaptionTop(int clientHeight, int letterHeight) {
    int excess = clientHeight - letterHeight;
    return excess >= 0 ? excess / 2 : -((-excess + 1) / 2);
}

void TPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN;
}

RECT CaptionBox(const RECT& client, SIZE text) {
    const int left = client.left + (client.right - client.left - text.cx) / 2;
    const int top = CaptionTop(client.bottom - client.top, text.cy) + client.top;
    return {left, top, left + text.cx, top + text.cy};
}

bool TPanel::LayoutCurrent(const std::string& caption, SIZE band) {
    const TFont& font = Font();
    return FLayout.Band.cx == band.cx && FLayout.Band.cy == band.cy && FLayout.FontHeight == font.Height() &&
           FLayout.Bold == font.Bold() && FLayout.FontName == font.Name() && FLayout.Caption == caption;
}

const TPanel::CaptionLayout& TPanel::Layout(HDC dc, SIZE band) {
    const std::string caption = Caption();
    if (LayoutCurrent(caption, band)) return FLayout;
    FLayout = {caption, Font().Name(), Font().Height(), Font().Bold(), band};
    FFitted.Assign(Font()); // lets go of the last fitted GDI font
    int height = Font().Height();
    CaptionMeasure measured = MeasureCaption(dc, Font().Handle(), caption, band.cy);
    // A font's width and ink follow its height only roughly, so a shrunk caption is measured again, a few
    // times at most, until the rule leaves it as it is. The smaller of the two fits wins.
    for (int round = 0; round < 4; ++round) {
        const int acrossFit = FittedFontHeight(height, measured.Text.cx, band.cx);
        const int upFit = FittedFontHeight(height, measured.InkNeed, band.cy);
        const int fitted = std::abs(acrossFit) < std::abs(upFit) ? acrossFit : upFit;
        if (fitted == height) break;
        height = fitted;
        FFitted.SetHeight(height);
        measured = MeasureCaption(dc, FFitted.Handle(), caption, band.cy);
    }
    FLayout.PaintedHeight = height;
    FLayout.Text = measured.Text;
    return FLayout;
}

HFONT TPanel::PaintedFont() {
    return FLayout.PaintedHeight == Font().Height() ? Font().Handle() : FFitted.Handle();
}

int TPanel::PaintedFontHeight() {
    ScopedWindowDC dc(HandleAllocated() ? Handle() : nullptr); // the screen's DC before the band has a window
    return Layout(dc.Get(), {ClientWidth(), ClientHeight()}).PaintedHeight;
}

// Straight onto the window, each pixel once: the background around the caption, then the caption with its
// own opaque background, so nothing flickers and no band-sized buffer is needed.
void TPanel::PaintContents(HDC dc, const RECT& client) {
    const CaptionLayout& layout = Layout(dc, {client.right - client.left, client.bottom - client.top});
    ScopedSelect font(dc, PaintedFont());
    const RECT box = CaptionBox(client, layout.Text);
    {
        // A pixel's margin: should the caption land a pixel off, that edge is filled twice, not left out.
        RECT inner = box;
        InflateRect(&inner, -1, -1);
        ScopedDCState keep(dc);
        if (!IsRectEmpty(&inner)) ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
        ScopedBrush brush(CreateSolidBrush(Color()));
        FillRect(dc, &client, brush.Get());
    }
    RECT text = {client.left, box.top, client.right, box.bottom};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, Color());
    SetTextColor(dc, Font().Color());
    const std::string& caption = layout.Caption;
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, kCaptionFormat);
}

void TPanel::Paint() {
    PaintScope paint(Handle());
    RECT client;
    GetClientRect(Handle(), &client);
    PaintContents(paint.Get(), client);
}

LRESULT TPanel::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1; // the paint covers everything, so erasing first would only flicker
    case WM_PAINT:
        Paint();
        return 0;
    case WM_PRINTCLIENT: { // the band drawn into another DC, as for a picture of the window
        RECT client;
        GetClientRect(Handle(), &client);
        PaintContents(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    }
    return TWinControl::HandleMessage(msg, wParam, lParam);
}
