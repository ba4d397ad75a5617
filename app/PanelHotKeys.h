// The control panel's hot keys: Windows key + Home raises the number, Windows key + End lowers it.
#pragma once
#include "components/ZoHotKey.h"

constexpr TVirtKey kRaiseKey = vkHome;
constexpr TVirtKey kLowerKey = vkEnd;
constexpr TModifier kHotKeyModifier = modWin;

// Adds the raising item and then the lowering one to the component, each with its handler, and enables them,
// which registers them for the component's form. A failure leaves the items added so far in place.
void AddPanelHotKeys(TZoHotKeys& hotKeys, const TNotifyEvent& raise, const TNotifyEvent& lower);
