// Band painting: composed away from the screen, then put on the band in one piece.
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

void TPanel::PaintContents(HDC dc, const RECT& client) {
    ScopedBrush brush(CreateSolidBrush(Color()));
    FillRect(dc, &client, brush.Get());
    ScopedSelect font(dc, Font().Handle());
    SIZE letter = {};
    GetTextExtentPoint32A(dc, "W", 1, &letter);
    RECT text = client;
    text.top = CaptionTop(client.bottom, letter.cy);
    text.bottom = text.top + letter.cy;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color());
    std::string caption = Caption();
    // No DT_NOPREFIX: an ampersand marks the next character as the accelerator, as on every Windows caption.
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP);
}

void TPanel::Paint() {
    PaintScope paint(Handle());
    RECT client;
    GetClientRect(Handle(), &client);
    OffscreenBitmap buffer(paint.Get(), client.right, client.bottom);
    PaintContents(buffer.DC(), client);
    BitBlt(paint.Get(), 0, 0, client.right, client.bottom, buffer.DC(), 0, 0, SRCCOPY);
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
