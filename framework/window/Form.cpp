// Form behaviour on top of the window base: events, showing, closing and end-of-session answers.
#include "framework/window/Form.h"
#include "framework/window/Dpi.h"
#include "framework/platform/Guard.h"
#include "framework/window/Menu.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
}

TForm::~TForm() {
    if (!FDestroyed) BeforeDestruction();
}

void TForm::AfterConstruction() {
    SetLoading(true);
    for (TComponent* c : Components())
        c->SetLoading(true);
    LoadedAll(this);
    TComponent::Loaded();
    GuardedCall([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::BeforeDestruction() {
    if (FDestroyed) return;
    FDestroyed = true;
    RunDestroyHandler();
    DestroyHandle();
    DestroyComponents();
}

void TForm::RunDestroyHandler() {
    if (FDestroyHandlerRan) return;
    FDestroyHandlerRan = true;
    // A failing destruction handler is reported, and the form still goes.
    GuardedCall([this] {
        if (OnDestroy) OnDestroy(this);
    });
}

void TForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Parent = nullptr;
    if (BorderStyle == bsNone) {
        params.Style = WS_POPUP | WS_CLIPCHILDREN;
    } else {
        params.Style =
            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        if (MaximizeBox) params.Style |= WS_MAXIMIZEBOX;
    }
    if (ToolWindow) params.ExStyle |= WS_EX_TOOLWINDOW;
    // Forms appear only when shown; the window exists before that for the components that need it.
    params.Style &= ~WS_VISIBLE;
}

int TForm::ClientWidth() const {
    if (OwnWindowHeld()) return Width() - FHeldFrame.cx;
    if (FClientWidth >= 0) return FClientWidth;
    return Width();
}

int TForm::ClientHeight() const {
    if (OwnWindowHeld()) return Height() - FHeldFrame.cy;
    if (FClientHeight >= 0) return FClientHeight;
    return Height();
}

void TForm::HoldWindow() {
    FHeldFrame = {Width() - ClientWidth(), Height() - ClientHeight()};
    TWinControl::HoldWindow();
}

void TForm::SetClientSize(int width, int height) {
    RECT r = {0, 0, width, height};
    if (HandleAllocated() && !IsIconic(Handle())) {
        // The frame as the window has it now, at the scale of its monitor.
        RECT outer, client;
        GetWindowRect(Handle(), &outer);
        GetClientRect(Handle(), &client);
        r.right += (outer.right - outer.left) - client.right;
        r.bottom += (outer.bottom - outer.top) - client.bottom;
    } else {
        TCreateParams params;
        CreateParams(params);
        AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    }
    FClientWidth = width;
    FClientHeight = height;
    SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::SetVisible(bool v) {
    ShowWithCommand(v ? SW_SHOW : SW_HIDE);
}

void TForm::ShowWithCommand(int cmd) {
    const bool show = cmd != SW_HIDE;
    const bool appearing = show && !Visible();
    if (appearing) BeforeShow();
    SetVisibleFlag(show);
    // The controls' windows are made at the latest here; until then a form may have only its own window.
    if (show) CreateChildHandles();
    if (appearing && cmd == SW_SHOW && EraseWhenPainted) {
        // What ShowWindow does for the command, the erase left out.
        SendMessageA(Handle(), WM_SHOWWINDOW, TRUE, 0);
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_DEFERERASE);
    } else if (show || HandleAllocated()) {
        ShowWindow(Handle(), cmd);
    }
    if (appearing) AfterShow();
}

void TForm::BringToFront() {
    if (HandleAllocated()) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (HandleAllocated()) SetForegroundWindow(Handle());
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (!CloseQuery()) return;
    Hide();
    if (FIsMainForm) PostQuitMessage(0);
}

void TForm::PaintBackground(HDC dc) {
    RECT r;
    GetClientRect(Handle(), &r);
    ScopedBrush brush(CreateSolidBrush(Color()));
    FillRect(dc, &r, brush.Get());
}

void TForm::WMPaint() {
    { PaintScope paint(Handle()); }
    if (OnPaint) OnPaint(this);
}

void TForm::WMSize(WPARAM kind) {
    if (kind == SIZE_MINIMIZED) return;
    RECT r;
    GetClientRect(Handle(), &r);
    FClientWidth = r.right;
    FClientHeight = r.bottom;
}

// From the keyboard (no position), the menu opens at the form's top-left corner.
void TForm::WMContextMenu(LPARAM position) {
    int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    if (x == -1 && y == -1) {
        POINT p = {0, 0};
        ClientToScreen(Handle(), &p);
        x = p.x;
        y = p.y;
    }
    PopupMenu->Popup(x, y, Handle());
}

void TForm::WMEndSession(bool ending) {
    if (!ending || !FIsMainForm) return;
    // Windows may end the process as soon as this returns: what the destruction handler keeps, it keeps now.
    RunDestroyHandler();
    PostQuitMessage(0);
}

LRESULT TForm::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CLOSE:
        Close();
        return 0;
    case WM_ERASEBKGND:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        WMPaint();
        return 0;
    case WM_SIZE:
        WMSize(wParam);
        break;
    case WM_CONTEXTMENU:
        if (!PopupMenu) break;
        WMContextMenu(lParam);
        return 0;
    case WM_QUERYENDSESSION:
        return CloseQuery() ? TRUE : FALSE;
    case WM_ENDSESSION:
        WMEndSession(wParam != 0);
        return 0;
    case WM_DISPLAYCHANGE:
        WMDisplayChange();
        break;
    case WM_DPICHANGED:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETDPISCALEDSIZE:
        return SizeForDpi(static_cast<int>(wParam), *reinterpret_cast<SIZE*>(lParam)) ? TRUE : FALSE;
    }
    return TWinControl::HandleMessage(msg, wParam, lParam);
}
