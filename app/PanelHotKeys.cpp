// The control panel's two hot-key items, set up as the component wants them.
#include "PanelHotKeys.h"
#include <utility>

void AddPanelHotKeys(TZoHotKeys& hotKeys, const TNotifyEvent& raise, const TNotifyEvent& lower) {
    for (const auto& [key, handler] : {std::pair{kRaiseKey, &raise}, std::pair{kLowerKey, &lower}}) {
        THotKeyItem* item = hotKeys.HotKeys()->Add();
        // The key before the modifiers: an item without a key ignores a change of its modifiers.
        item->SetVirtKey(key);
        item->SetModifiers(item->Modifiers() + kHotKeyModifier);
        item->OnHotKey = *handler;
        item->SetEnabled(true);
    }
}
