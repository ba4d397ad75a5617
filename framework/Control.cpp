// Window creation, message routing and docking shared by all the program's windows.
#include "Control.h"
#include "Guard.h"
#include <algorithm>

static const char* const kOwnClassName = "KvintraControl";

TWinControl::TWinControl(TComponent* AOwner) : TComponent(AOwner) {
    FFont.OnChange = [this] { FontChanged(); };
}

TWinControl::~TWinControl() {
    // Children are detached, not deleted, since deleting is their owner's task; their windows go
    // with this one. The window is destroyed before the parent is left, and the destroying mark
    // keeps SetParent from doing that again.
    MarkDestroying();
    for (TWinControl* child : std::vector<TWinControl*>(FControls))
        child->FParent = nullptr;
    FControls.clear();
    DestroyHandle();
    if (FParent) SetParent(nullptr);
}

const char* TWinControl::RegisterOwnClass() {
    WNDCLASSEXA existing = {sizeof(existing)};
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), kOwnClassName, &existing)) {
        WNDCLASSEXA wc = {sizeof(wc)};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = WndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kOwnClassName;
        if (!RegisterClassExA(&wc)) throw Exception("Error registering window class");
    }
    return kOwnClassName;
}

void TWinControl::CreateParams(TCreateParams& params) {
    // Asking for the parent's handle makes the parent's window if there is none yet, so a child is
    // never created before it.
    params.Parent = FParent ? FParent->Handle() : nullptr;
    if (FVisible) params.Style |= WS_VISIBLE;
    if (!FEnabled) params.Style |= WS_DISABLED;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    const bool stock = params.ClassName != nullptr;
    const char* cls = stock ? params.ClassName : RegisterOwnClass();
    HWND wnd =
        CreateWindowExA(params.ExStyle, cls, FCaption.c_str(), params.Style, FLeft, FTop, FWidth, FHeight,
                        params.Parent, nullptr, GetModuleHandleA(nullptr), stock ? nullptr : this);
    if (!wnd) throw Exception("Error creating window");
    if (stock) {
        FHandle = wnd;
        SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        FStockProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StockWndProc)));
    }
    SendMessageA(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
}

HWND TWinControl::Handle() {
    if (FHandle) return FHandle;
    // Siblings are made together and in creation order, which is also the order of the Tab key.
    if (FParent)
        FParent->CreateChildHandles();
    else
        CreateWnd();
    return FHandle;
}

void TWinControl::CreateChildHandles() {
    Handle();
    for (TWinControl* c : FControls)
        if (!c->FHandle) c->CreateWnd();
}

void TWinControl::DestroyHandle() {
    if (FHandle) DestroyWindow(FHandle);
    FHandle = nullptr;
}

TWinControl* TWinControl::FromHandle(HWND wnd) {
    if (!wnd) return nullptr;
    WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(wnd, GWLP_WNDPROC));
    char cls[64] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    // Only windows of our own class, or stock windows we subclassed, carry our object.
    if (lstrcmpiA(cls, kOwnClassName) != 0 && proc != StockWndProc) return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
}

LRESULT CALLBACK TWinControl::WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* self = static_cast<TWinControl*>(cs->lpCreateParams);
        self->FHandle = wnd;
        SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(wnd, msg, wParam, lParam);
    return self->Dispatch(msg, wParam, lParam);
}

LRESULT CALLBACK TWinControl::StockWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(wnd, msg, wParam, lParam);
    return self->Dispatch(msg, wParam, lParam);
}

LRESULT TWinControl::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND wnd = FHandle;
    const LRESULT result = GuardedCall(LRESULT(0), [&] {
        if (msg == kFailureMessage) RethrowPostedFailure(lParam);
        return HandleMessage(msg, wParam, lParam);
    });
    if (msg == WM_NCDESTROY && wnd) {
        ShowPendingFailures(wnd);
        SetWindowLongPtrA(wnd, GWLP_USERDATA, 0);
        if (FHandle == wnd) FHandle = nullptr;
    }
    return result;
}

// A failure posted from another thread just before the window went is still shown, and its memory freed.
void TWinControl::ShowPendingFailures(HWND wnd) {
    MSG m;
    while (PeekMessageA(&m, wnd, kFailureMessage, kFailureMessage, PM_REMOVE))
        GuardedCall([&] { RethrowPostedFailure(m.lParam); });
}

LRESULT TWinControl::DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (FStockProc) return CallWindowProcA(FStockProc, FHandle, msg, wParam, lParam);
    return DefWindowProcA(FHandle, msg, wParam, lParam);
}

LRESULT TWinControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        if (lParam) {
            if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
                child->CommandNotify(HIWORD(wParam));
                return 0;
            }
        }
        break;
    case WM_SIZE:
        if (!FStockProc) {
            UpdateBoundsFromWindow();
            Realign();
            for (TWinControl* child : FControls)
                child->ApplyAnchors();
            Resized();
        }
        break;
    case WM_MOVE:
        if (!FStockProc) UpdateBoundsFromWindow();
        break;
    }
    return DefaultHandler(msg, wParam, lParam);
}

void TWinControl::UpdateBoundsFromWindow() {
    if (!FHandle) return;
    RECT r;
    GetWindowRect(FHandle, &r);
    if (!IsTopLevel() && GetParent(FHandle))
        MapWindowPoints(HWND_DESKTOP, GetParent(FHandle), reinterpret_cast<POINT*>(&r), 2);
    FLeft = r.left;
    FTop = r.top;
    FWidth = r.right - r.left;
    FHeight = r.bottom - r.top;
}

void TWinControl::SetParent(TWinControl* value) {
    if (value == FParent) return;
    if (FParent) {
        auto& siblings = FParent->FControls;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (FHandle && !(ComponentState() & csDestroying)) DestroyHandle();
        FParent->Realign();
    }
    FParent = value;
    if (FParent) {
        FParent->FControls.push_back(this);
        RememberAnchorDistances();
        FParent->Realign();
    }
}

void TWinControl::SetBoundsRaw(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FHandle)
        SetWindowPos(FHandle, nullptr, left, top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | (resized ? SWP_NOCOPYBITS : 0));
}

// A placement from outside measures the anchor distances anew. Docking and anchoring go through
// SetBoundsRaw instead, so that following the parent's size does not alter the distances being
// followed.
void TWinControl::SetBounds(int left, int top, int width, int height) {
    SetBoundsRaw(left, top, width, height);
    RememberAnchorDistances();
    if (FParent) FParent->Realign();
}

void TWinControl::SetAlign(TAlign v) {
    FAlign = v;
    if (FParent) FParent->Realign();
}

void TWinControl::SetAnchors(uint8_t v) {
    FAnchors = v;
    RememberAnchorDistances();
}

// Keeps the gaps to the parent's right and bottom edges: in a parent 400 wide, a control at 300
// with width 80 has a right gap of 20.
void TWinControl::RememberAnchorDistances() {
    if (!FParent) return;
    FAnchorRight = FParent->ClientWidth() - (FLeft + FWidth);
    FAnchorBottom = FParent->ClientHeight() - (FTop + FHeight);
}

void TWinControl::ApplyAnchors() {
    if (FAlign != alNone || !FParent) return;
    int left = FLeft, top = FTop, width = FWidth, height = FHeight;
    const int pw = FParent->ClientWidth(), ph = FParent->ClientHeight();
    // With both sides anchored the control stretches; with the right side alone it moves. If the
    // parent of the control above grows from 400 to 500, the width becomes 500 - 20 - 300 = 180 in
    // the first case, and the left edge 500 - 20 - 80 = 400 in the second.
    if (FAnchors & akRight) {
        if (FAnchors & akLeft)
            width = pw - FAnchorRight - left;
        else
            left = pw - FAnchorRight - width;
    }
    if (FAnchors & akBottom) {
        if (FAnchors & akTop)
            height = ph - FAnchorBottom - top;
        else
            top = ph - FAnchorBottom - height;
    }
    SetBoundsRaw(left, top, width, height);
}

void TWinControl::Realign() {
    // Moving a child can lead back here, for instance when its Resized calls SetBounds; the nested
    // call returns and the outer pass goes on.
    if (FAligning) return;
    FAligning = true;
    // top and bottom close in on the space still free. In a height of 300, a top band of 40 and a
    // bottom band of 20 leave 240 pixels, starting at 40, for the filling child. Hidden children
    // take no space, and bands that use up the height leave 0, not a negative size.
    int top = 0, bottom = ClientHeight();
    const int width = ClientWidth();
    for (TWinControl* c : FControls)
        if (c->FAlign == alTop && c->FVisible) {
            c->SetBoundsRaw(0, top, width, c->FHeight);
            top += c->FHeight;
        }
    for (TWinControl* c : FControls)
        if (c->FAlign == alBottom && c->FVisible) {
            c->SetBoundsRaw(0, bottom - c->FHeight, width, c->FHeight);
            bottom -= c->FHeight;
        }
    for (TWinControl* c : FControls)
        if (c->FAlign == alClient && c->FVisible) c->SetBoundsRaw(0, top, width, std::max(0, bottom - top));
    FAligning = false;
}

void TWinControl::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    Invalidate();
}

std::string TWinControl::Caption() const {
    if (!FHandle || !FStockProc) return FCaption;
    int len = GetWindowTextLengthA(FHandle);
    std::string text(static_cast<size_t>(len) + 1, '\0');
    GetWindowTextA(FHandle, text.data(), len + 1);
    text.resize(static_cast<size_t>(len));
    return text;
}

void TWinControl::SetCaption(const std::string& v) {
    if (v == Caption()) return;
    FCaption = v;
    if (FHandle) SetWindowTextA(FHandle, v.c_str());
    CaptionChanged();
    Invalidate();
}

void TWinControl::SetVisible(bool v) {
    FVisible = v;
    if (FHandle) ShowWindow(FHandle, v ? SW_SHOW : SW_HIDE);
    if (FParent && FAlign != alNone) FParent->Realign();
}

void TWinControl::SetEnabled(bool v) {
    FEnabled = v;
    if (FHandle) EnableWindow(FHandle, v);
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Repaint() {
    if (!FHandle) return;
    InvalidateRect(FHandle, nullptr, TRUE);
    UpdateWindow(FHandle);
}

void TWinControl::SetFocus() {
    if (FHandle) ::SetFocus(FHandle);
}

void TWinControl::FontChanged() {
    if (FHandle) {
        SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
        Invalidate();
    }
}
