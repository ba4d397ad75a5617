// Pop-up menus whose items are components of the form, shown with TrackPopupMenu.
#pragma once
#include "framework/core/Component.h"
#include "framework/platform/Win.h"

class TPopupMenu;

class TMenuItem : public TComponent {
  public:
    TMenuItem(TComponent* AOwner, TPopupMenu* menu);
    std::string Caption; // "-" makes a separator line
    bool Default = false;
    bool Enabled = true;
    TNotifyEvent OnClick;
    void Click() {
        if (OnClick) OnClick(this);
    }
};

class TPopupMenu : public TComponent {
  public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
    TNotifyEvent OnPopup;

    const std::vector<TMenuItem*>& Items() const { return FItems; }
    void Add(TMenuItem* item) { FItems.push_back(item); }
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Runs the opening event, shows the menu at a screen position and, once it has closed, the chosen item.
    void Popup(int x, int y, HWND owner);
    // The first item that is both the default item and enabled; null when none.
    TMenuItem* DefaultItem() const;

  private:
    std::vector<TMenuItem*> FItems;
};
