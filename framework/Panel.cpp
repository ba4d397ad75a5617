// Band painting: the background and the centred caption.
#include "Panel.h"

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

// Straight onto the window, each pixel once: the background around the caption, then the caption with its
// own opaque background, so nothing flickers and no band-sized buffer is needed.
void TPanel::PaintContents(HDC dc, const RECT& client) {
    ScopedSelect font(dc, Font().Handle());
    SIZE letter = {};
    GetTextExtentPoint32A(dc, "W", 1, &letter);
    const std::string caption = Caption();
    // No DT_NOPREFIX: an ampersand marks the next character as the accelerator, as on every Windows caption.
    const UINT format = DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP;
    RECT measured = {};
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, format | DT_CALCRECT);
    const RECT box = CaptionBox(client, {caption.empty() ? 0 : measured.right, letter.cy});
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
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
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
    }
    return TWinControl::HandleMessage(msg, wParam, lParam);
}
