// The number field's parts: the filtering edit, the diagonal button with its repeat, and the value rules.
#include "framework/controls/SpinEdit.h"
#include "framework/controls/SpinValue.h"

namespace {
// The flat frame around the edit and the button, in pixels at every scale, as an edit's own.
constexpr int kFrame = 1;
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kNextRepeatMs = 100;
} // namespace

TSpinInnerEdit::TSpinInnerEdit(TComponent* AOwner, TRxSpinEdit* field) : TEdit(AOwner), FField(field) {
    OnChange = [this](TObject*) {
        if (FField->OnChange) FField->OnChange(FField);
    };
}

void TSpinInnerEdit::CreateParams(TCreateParams& params) {
    TEdit::CreateParams(params);
    params.Style &= ~(WS_BORDER | ES_LEFT);
    if (FField->Centered) params.Style |= ES_CENTER;
    if (!FField->EditorEnabled) params.Style |= ES_READONLY;
}

LRESULT TSpinInnerEdit::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            if (FField->EditorEnabled) wParam == VK_UP ? FField->StepUp() : FField->StepDown();
            return 0;
        }
        break;
    case WM_CHAR: {
        char c = static_cast<char>(wParam);
        if (c == '\r' || c == 0x1B) return 0; // Enter and Escape leave the number alone
        if (!IsSpinCharAccepted(c)) {
            MessageBeep(0);
            return 0;
        }
        break;
    }
    }
    return TEdit::HandleMessage(msg, wParam, lParam);
}

TSpinButton::TSpinButton(TComponent* AOwner, TRxSpinEdit* field) : TWinControl(AOwner), FField(field) {}

bool TSpinButton::PointerOnPressedHalf() const {
    POINT p;
    GetCursorPos(&p);
    HWND wnd = const_cast<TSpinButton*>(this)->Handle();
    ScreenToClient(wnd, &p);
    RECT r;
    GetClientRect(wnd, &r);
    if (!PtInRect(&r, p)) return false;
    return IsUpperLeftHalf(p.x, p.y, r.right, r.bottom) == FUpHalf;
}

void TSpinButton::Paint() {
    PaintScope paint(Handle());
    RECT r;
    GetClientRect(Handle(), &r);
    HDC dc = paint.Get();
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    const int w = r.right, h = r.bottom;
    ScopedGdiObject<HPEN> shadow(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    {
        ScopedSelect pen(dc, shadow.Get());
        MoveToEx(dc, 0, h - 1, nullptr);
        LineTo(dc, w, -1);
    }
    HBRUSH arrow = GetSysColorBrush(FField->Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    ScopedSelect brush(dc, arrow);
    ScopedSelect pen(dc, GetStockObject(NULL_PEN));
    const int s = std::max(2, h / 6);
    POINT up[3] = {{w / 4 - s, h / 3 + s / 2}, {w / 4 + s, h / 3 + s / 2}, {w / 4, h / 3 - s / 2}};
    POINT down[3] = {{3 * w / 4 - s, 2 * h / 3 - s / 2},
                     {3 * w / 4 + s, 2 * h / 3 - s / 2},
                     {3 * w / 4, 2 * h / 3 + s / 2}};
    Polygon(dc, up, 3);
    Polygon(dc, down, 3);
}

LRESULT TSpinButton::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        RECT r;
        GetClientRect(Handle(), &r);
        FUpHalf = IsUpperLeftHalf(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), r.right, r.bottom);
        FPressed = true;
        SetCapture(Handle());
        FField->Editor()->SetFocus();
        FUpHalf ? FField->StepUp() : FField->StepDown();
        SetTimer(Handle(), kRepeatTimer, kFirstRepeatMs, nullptr);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kRepeatTimer && FPressed) {
            if (PointerOnPressedHalf()) FUpHalf ? FField->StepUp() : FField->StepDown();
            SetTimer(Handle(), kRepeatTimer, kNextRepeatMs, nullptr);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (FPressed) {
            FPressed = false;
            KillTimer(Handle(), kRepeatTimer);
            if (msg == WM_LBUTTONUP) ReleaseCapture();
        }
        return 0;
    }
    return TWinControl::HandleMessage(msg, wParam, lParam);
}

TRxSpinEdit::TRxSpinEdit(TComponent* AOwner)
    : TWinControl(AOwner), FEdit(new TSpinInnerEdit(this, this)), FButton(new TSpinButton(this, this)) {
    SetColor(clWhite);
    FEdit->SetParent(this);
    FButton->SetParent(this);
    FEdit->SetCaption("0");
}

void TRxSpinEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN;
    params.ExStyle |= WS_EX_CONTROLPARENT;
}

HBRUSH TRxSpinEdit::Background() {
    if (!FBackground || FBackgroundColor != Color()) {
        FBackground.Reset(CreateSolidBrush(Color()));
        FBackgroundColor = Color();
    }
    return FBackground.Get();
}

void TRxSpinEdit::Paint() {
    PaintScope paint(Handle());
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(paint.Get(), &r, Background());
    FrameRect(paint.Get(), &r, GetSysColorBrush(COLOR_WINDOWFRAME));
}

LRESULT TRxSpinEdit::EditColours(HDC dc) {
    SetBkColor(dc, Color());
    SetTextColor(dc, Font().Color());
    return reinterpret_cast<LRESULT>(Background());
}

LRESULT TRxSpinEdit::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return EditColours(reinterpret_cast<HDC>(wParam));
    }
    return TWinControl::HandleMessage(msg, wParam, lParam);
}

void TRxSpinEdit::CreateWnd() {
    TWinControl::CreateWnd();
    LayoutParts();
    FEdit->Handle();
    FButton->Handle();
}

void TRxSpinEdit::LayoutParts() {
    if (!HandleAllocated()) return;
    RECT r;
    GetClientRect(Handle(), &r);
    InflateRect(&r, -kFrame, -kFrame);
    const int side = std::max<int>(0, r.bottom - r.top);
    FButton->SetBounds(r.right - side, r.top, side, side);
    // The edit's text sits in the vertical middle of the field.
    TEXTMETRICA tm = {};
    {
        ScopedWindowDC dc(Handle());
        ScopedSelect font(dc.Get(), Font().Handle());
        GetTextMetricsA(dc.Get(), &tm);
    }
    int textHeight = std::min<int>(tm.tmHeight + 2, side);
    FEdit->SetBounds(r.left, r.top + (side - textHeight) / 2, std::max<int>(0, r.right - side - r.left),
                     textHeight);
}

void TRxSpinEdit::Resized() {
    LayoutParts();
    // The frame moves with the edges: the class does not redraw on a size change by itself.
    Invalidate();
}

void TRxSpinEdit::FontChanged() {
    FEdit->Font().Assign(Font());
    LayoutParts();
}

std::string TRxSpinEdit::Text() const {
    return FEdit->Text();
}

void TRxSpinEdit::SetText(const std::string& v) {
    if (v == FEdit->Text()) return;
    FEdit->SetText(v);
}

long double TRxSpinEdit::Value() const {
    return SpinTextValue(Text());
}

void TRxSpinEdit::SetValue(long double v) {
    SetText(SpinValueText(ClampSpinValue(v, MinValue, MaxValue)));
}

void TRxSpinEdit::GetPublishedProperties(std::vector<TPropInfo>& out) {
    TWinControl::GetPublishedProperties(out);
    out.push_back(PublishedText(this));
    TPropInfo value{"Value", TPropKind::Number};
    value.GetNumber = [this] { return Value(); };
    value.SetNumber = [this](long double v) { SetValue(v); };
    out.push_back(std::move(value));
}
