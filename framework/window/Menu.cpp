// Building the Windows menu from the items and running the chosen one after it closes.
#include "framework/window/Menu.h"
#include "framework/gdi/Gdi.h"
#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner, TPopupMenu* menu) : TComponent(AOwner) {
    if (menu) menu->Add(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove)
        FItems.erase(std::remove(FItems.begin(), FItems.end(), AComponent), FItems.end());
}

TMenuItem* TPopupMenu::DefaultItem() const {
    for (TMenuItem* item : FItems)
        if (item->Default && item->Enabled) return item;
    return nullptr;
}

namespace {
// Owns the Windows menu for the time it is shown.
struct ScopedMenu : NonCopyable {
    HMENU menu = CreatePopupMenu();
    ~ScopedMenu() { DestroyMenu(menu); }
};
} // namespace

void TPopupMenu::Popup(int x, int y, HWND owner) {
    if (OnPopup) OnPopup(this);
    ScopedMenu menu;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TMenuItem* item = FItems[i];
        if (item->Caption == "-") {
            AppendMenuA(menu.menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item->Enabled ? 0 : MF_GRAYED);
        AppendMenuA(menu.menu, flags, i + 1, item->Caption.c_str());
        if (item->Default) SetMenuDefaultItem(menu.menu, static_cast<UINT>(i + 1), FALSE);
    }
    UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu.menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, x, y, 0, owner, nullptr));
    if (chosen == 0 || chosen > FItems.size()) return;
    TMenuItem* item = FItems[chosen - 1];
    if (item->Enabled) item->Click();
}
