// Window creation, message routing and docking shared by all the program's windows.
#include "framework/window/Control.h"
#include "framework/core/Exception.h"
#include <algorithm>

namespace {
const TWindowClass kOwnClass = {.Name = "KvintraControl", .Style = CS_DBLCLKS, .Cursor = IDC_ARROW};
} // namespace

TWinControl::TWinControl(TComponent* AOwner) : TComponent(AOwner) {
    FFont.OnChange = [this] { FontChanged(); };
}

TWinControl::~TWinControl() {
    MarkDestroying();
    for (TWinControl* child : std::vector<TWinControl*>(FControls))
        child->FParent = nullptr;
    FControls.clear();
    DestroyHandle();
    if (FParent) SetParent(nullptr);
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Parent = FParent ? FParent->Handle() : nullptr;
    if (FVisible) params.Style |= WS_VISIBLE;
    if (!FEnabled) params.Style |= WS_DISABLED;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    const TWindowSpec spec = {.Text = FCaption.c_str(),
                              .Style = params.Style,
                              .ExStyle = params.ExStyle,
                              .Left = FLeft,
                              .Top = FTop,
                              .Width = FWidth,
                              .Height = FHeight,
                              .Parent = params.Parent};
    if (params.ClassName)
        CreateStockWnd(params.ClassName, spec);
    else
        FOwnWindow.Create(kOwnClass, spec);
    SendMessageA(Wnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
}

// A stock control makes its window with its own procedure; ours stands in it from then on.
void TWinControl::CreateStockWnd(const char* className, const TWindowSpec& spec) {
    ScopedWindow made(CreateWindowExA(spec.ExStyle, className, spec.Text, spec.Style, spec.Left, spec.Top,
                                      spec.Width, spec.Height, spec.Parent, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
    if (!made) throw Exception("Error creating window");
    FStockProc.Swap(made.Get());
    made.Release(); // destroyed with the control from now on
}

HWND TWinControl::Handle() {
    if (HandleAllocated()) return Wnd();
    // Siblings are made together and in creation order, which is also the order of the Tab key.
    if (FParent)
        FParent->CreateChildHandles();
    else
        CreateWnd();
    return Wnd();
}

void TWinControl::CreateChildHandles() {
    Handle();
    for (TWinControl* c : FControls)
        if (!c->HandleAllocated()) c->CreateWnd();
}

void TWinControl::DestroyHandle() {
    if (HWND wnd = Wnd()) DestroyWindow(wnd);
}

TWinControl* TWinControl::FromHandle(HWND wnd) {
    return dynamic_cast<TWinControl*>(WindowTargetOf(wnd));
}

LRESULT TWinControl::WindowMessage(const TWindowMessage& m) {
    return HandleMessage(m.Msg, m.WParam, m.LParam);
}

LRESULT TWinControl::DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam) {
    return TWindowMessage{Wnd(), msg, wParam, lParam, FStockProc.Saved()}.PassOn();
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
        if (!IsStock()) {
            UpdateBoundsFromWindow();
            FollowNewSize();
        }
        break;
    case WM_MOVE:
        if (!IsStock()) UpdateBoundsFromWindow();
        break;
    case WM_WINDOWPOSCHANGED:
        if (!IsStock()) PlaceChanged();
        break;
    case WM_NCPAINT:
        // Without a frame there is nothing outside the client area to paint, whatever the window's class, and
        // the default handling would still get a device context for it, each time the window shows.
        if (!HasFrame()) return 0;
        break;
    }
    return DefaultHandler(msg, wParam, lParam);
}

bool TWinControl::HasFrame() const {
    RECT outer, client;
    GetWindowRect(Wnd(), &outer);
    GetClientRect(Wnd(), &client);
    return outer.right - outer.left != client.right || outer.bottom - outer.top != client.bottom;
}

void TWinControl::UpdateBoundsFromWindow() {
    if (!Wnd()) return;
    RECT r;
    GetWindowRect(Wnd(), &r);
    if (!IsTopLevel() && GetParent(Wnd()))
        MapWindowPoints(HWND_DESKTOP, GetParent(Wnd()), reinterpret_cast<POINT*>(&r), 2);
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
        if (HandleAllocated() && !(ComponentState() & csDestroying)) DestroyHandle();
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
    if (Wnd() && !WindowHeld())
        MoveWindowToBounds(resized); // its WM_SIZE follows
    else if (resized)
        FollowNewSize();
}

void TWinControl::MoveWindowToBounds(bool resized) {
    SetWindowPos(Wnd(), nullptr, FLeft, FTop, FWidth, FHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (resized ? SWP_NOCOPYBITS : 0));
}

// Docked and anchored children keep to the new size whether or not the windows exist yet: a control built
// and sized before its window is made has the same layout as one sized with its window. A window that is
// held learns of its size when it gets it.
void TWinControl::FollowNewSize() {
    Realign();
    for (TWinControl* child : FControls)
        child->ApplyAnchors();
    if (!Wnd() || !WindowHeld()) Resized();
}

void TWinControl::PlaceChanged() {
    for (TWinControl* child : FControls)
        child->PlaceChanged();
}

void TWinControl::HoldChildWindows() {
    FChildWindowsHeld = true;
}

void TWinControl::ReleaseChildWindows() {
    FChildWindowsHeld = false;
    for (TWinControl* child : FControls) {
        if (!child->Wnd()) continue;
        child->TakeHeldBounds();
        child->HoldReleased();
    }
}

void TWinControl::HoldWindow() {
    FWindowHeld = true;
}

void TWinControl::ReleaseWindow() {
    FWindowHeld = false;
    if (Wnd()) TakeHeldBounds();
}

void TWinControl::TakeHeldBounds() {
    RECT r;
    GetWindowRect(Wnd(), &r);
    if (!IsTopLevel() && GetParent(Wnd()))
        MapWindowPoints(HWND_DESKTOP, GetParent(Wnd()), reinterpret_cast<POINT*>(&r), 2);
    const bool resized = r.right - r.left != FWidth || r.bottom - r.top != FHeight;
    if (resized || r.left != FLeft || r.top != FTop) MoveWindowToBounds(resized);
}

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

void TWinControl::RememberAnchorDistances() {
    if (!FParent) return;
    FAnchorRight = FParent->ClientWidth() - (FLeft + FWidth);
    FAnchorBottom = FParent->ClientHeight() - (FTop + FHeight);
}

void TWinControl::ApplyAnchors() {
    if (FAlign != alNone || !FParent) return;
    int left = FLeft, top = FTop, width = FWidth, height = FHeight;
    const int pw = FParent->ClientWidth(), ph = FParent->ClientHeight();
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
    if (FAligning) return;
    FAligning = true;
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
    if (!IsStock()) return FCaption;
    int len = GetWindowTextLengthA(Wnd());
    std::string text(static_cast<size_t>(len) + 1, '\0');
    GetWindowTextA(Wnd(), text.data(), len + 1);
    text.resize(static_cast<size_t>(len));
    return text;
}

void TWinControl::SetCaption(const std::string& v) {
    if (v == Caption()) return;
    FCaption = v;
    if (Wnd()) SetWindowTextA(Wnd(), v.c_str());
    CaptionChanged();
    Invalidate();
}

void TWinControl::SetVisible(bool v) {
    FVisible = v;
    if (Wnd()) ShowWindow(Wnd(), v ? SW_SHOW : SW_HIDE);
    if (FParent && FAlign != alNone) FParent->Realign();
}

void TWinControl::SetEnabled(bool v) {
    FEnabled = v;
    if (Wnd()) EnableWindow(Wnd(), v);
}

void TWinControl::Invalidate() {
    if (Wnd()) InvalidateRect(Wnd(), nullptr, TRUE);
}

void TWinControl::Repaint() {
    if (!Wnd()) return;
    InvalidateRect(Wnd(), nullptr, TRUE);
    UpdateWindow(Wnd());
}

void TWinControl::Update() {
    if (Wnd()) RedrawWindow(Wnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TWinControl::SetFocus() {
    if (Wnd()) ::SetFocus(Wnd());
}

void TWinControl::FontChanged() {
    if (Wnd()) {
        SendMessageA(Wnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
        Invalidate();
    }
}
