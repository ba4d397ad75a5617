// The program's icon in the notification area: its image, its tip, its menu and the mouse notices it
// receives.
#pragma once
#include "framework/core/Component.h"
#include "framework/platform/Handle.h"
#include "framework/platform/Win.h"
#include <memory>
#include <string>

class TPopupMenu;
class TTrayWindow;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = uint8_t;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// The part of a tip that the notification area shows: the text before the first "|", at most 63 characters.
std::string TrayShownTip(const std::string& hint);

class TRxTrayIcon : public TComponent {
  public:
    // The icon's notices arrive as this message, with the icon's identifier and the mouse message.
    static constexpr UINT CallbackMessage = WM_APP + 1;
    static constexpr UINT IconId = 1;

    explicit TRxTrayIcon(TComponent* AOwner);
    ~TRxTrayIcon() override;

    // Takes the image over; the notification area shows it from then on.
    void SetIcon(HICON icon);
    HICON Icon() const;
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* value) { FPopupMenu = value; }
    // A left click, at the release of the button.
    TMouseEvent OnClick;

    // In the notification area from the owner's load until destruction, while active (from the start). Made
    // active after the load, the icon is added at once; made inactive, it goes.
    bool Active() const { return FActive; }
    void SetActive(bool value);
    // The hidden window that receives the icon's notices.
    HWND Handle();

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    friend class TTrayWindow;
    // A message of the hidden window; false leaves it to the default handling.
    bool WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void MouseNotice(UINT mouseMsg);
    void ShowMenu();
    void MenuClosed();
    bool Notify(DWORD message);
    void Add();
    void Remove();

    std::unique_ptr<TTrayWindow> FWindow;
    ScopedIcon FIcon;
    std::string FHint;
    TPopupMenu* FPopupMenu = nullptr; // not owned: a component of the same owner
    const UINT FTaskbarCreated;
    bool FActive = true;
    bool FLoaded = false;
    bool FAdded = false;
    bool FLeftPressed = false;
    bool FRightPressed = false;
    bool FMenuOpen = false;
};
