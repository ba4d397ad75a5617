// Adding, updating and removing the notification-area icon, and turning its mouse notices into clicks and the
// menu.
#include "framework/controls/TrayIcon.h"
#include "framework/window/Application.h"
#include "framework/window/Control.h"
#include "framework/window/Menu.h"
#include "framework/platform/Shell.h"
#include <utility>

namespace {
constexpr size_t kShownTipLength = 63;

TShiftState CurrentShiftState() {
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    return shift;
}
} // namespace

std::string TrayShownTip(const std::string& hint) {
    std::string shown = hint.substr(0, hint.find('|'));
    if (shown.size() > kShownTipLength) shown.resize(kShownTipLength);
    return shown;
}

// A hidden top-level window: the shell posts the icon's notices to it, and it can be made the foreground
// window so that the menu closes when the operator clicks elsewhere.
class TTrayWindow : public TWinControl {
  public:
    explicit TTrayWindow(TRxTrayIcon* icon) : TWinControl(nullptr), FIcon(icon) { SetVisible(false); }

  protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOOLWINDOW;
    }
    bool IsTopLevel() const override { return true; }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (FIcon->WindowMessage(msg, wParam, lParam)) return 0;
        return TWinControl::HandleMessage(msg, wParam, lParam);
    }

  private:
    TRxTrayIcon* FIcon;
};

TRxTrayIcon::TRxTrayIcon(TComponent* AOwner)
    : TComponent(AOwner), FWindow(std::make_unique<TTrayWindow>(this)),
      FTaskbarCreated(RegisterWindowMessageA("TaskbarCreated")) {}

TRxTrayIcon::~TRxTrayIcon() {
    Remove();
    FWindow.reset();
}

HWND TRxTrayIcon::Handle() {
    return FWindow->Handle();
}

void TRxTrayIcon::SetIcon(HICON icon) {
    FIcon.Reset(icon);
    if (FAdded) Notify(NIM_MODIFY);
}

HICON TRxTrayIcon::Icon() const {
    return FIcon.Get();
}

// Each notice is a call into the shell's process: an unchanged tip is not sent again.
void TRxTrayIcon::SetHint(const std::string& value) {
    if (value == FHint) return;
    FHint = value;
    if (FAdded) Notify(NIM_MODIFY);
}

void TRxTrayIcon::Loaded() {
    TComponent::Loaded();
    if (IsDesigning()) return;
    FLoaded = true;
    if (FActive) Add();
}

void TRxTrayIcon::SetActive(bool value) {
    FActive = value;
    if (!FLoaded) return;
    if (value)
        Add();
    else
        Remove();
}

void TRxTrayIcon::Add() {
    if (FAdded) return;
    FAdded = true;
    // A refusal leaves the program without an icon; nothing is reported.
    Notify(NIM_ADD);
}

void TRxTrayIcon::Remove() {
    if (!FAdded) return;
    FAdded = false;
    Notify(NIM_DELETE);
}

void TRxTrayIcon::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

bool TRxTrayIcon::Notify(DWORD message) {
    // The classic notices: the mouse message itself in lParam, no coordinates.
    NOTIFYICONDATAA nid = {sizeof(nid)};
    nid.hWnd = Handle();
    nid.uID = IconId;
    if (message != NIM_DELETE) {
        nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        nid.uCallbackMessage = CallbackMessage;
        nid.hIcon = FIcon.Get();
        lstrcpynA(nid.szTip, TrayShownTip(FHint).c_str(), sizeof(nid.szTip));
    }
    return ShellNotifyIcon(message, &nid);
}

bool TRxTrayIcon::WindowMessage(UINT msg, WPARAM, LPARAM lParam) {
    if (msg == CallbackMessage) {
        MouseNotice(static_cast<UINT>(lParam));
        return true;
    }
    if (msg == FTaskbarCreated && FTaskbarCreated != 0) {
        // A new notification area knows nothing of us; a shell that kept the icon refuses the add.
        if (FAdded && !Notify(NIM_ADD)) Notify(NIM_MODIFY);
        return true;
    }
    if (msg == WM_EXITMENULOOP) MenuClosed();
    return false;
}

void TRxTrayIcon::MouseNotice(UINT mouseMsg) {
    switch (mouseMsg) {
    case WM_LBUTTONDOWN:
        FLeftPressed = true;
        break;
    case WM_LBUTTONUP:
        if (std::exchange(FLeftPressed, false) && OnClick) {
            POINT p = {0, 0};
            GetCursorPos(&p);
            OnClick(this, mbLeft, CurrentShiftState(), p.x, p.y);
        }
        break;
    case WM_LBUTTONDBLCLK:
        // Stands for the second press: the release that follows is not a click of its own.
        FLeftPressed = false;
        if (FPopupMenu)
            if (TMenuItem* item = FPopupMenu->DefaultItem()) item->Click();
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        FRightPressed = true;
        break;
    case WM_RBUTTONUP:
        if (std::exchange(FRightPressed, false)) ShowMenu();
        break;
    }
}

void TRxTrayIcon::ShowMenu() {
    POINT p = {0, 0};
    GetCursorPos(&p);
    // Without being the foreground window, the menu would stay open when the operator clicks elsewhere.
    SetForegroundWindow(Handle());
    HandleWaitingMessages();
    if (!FPopupMenu) return;
    FMenuOpen = true;
    FPopupMenu->Popup(p.x, p.y, Handle());
    // Normally done already when the menu loop ended, before the chosen command ran.
    MenuClosed();
}

void TRxTrayIcon::MenuClosed() {
    if (std::exchange(FMenuOpen, false)) SetForegroundWindow(Handle());
}
