// System-wide hot keys for a form: a collection of key definitions registered for the form's window.
#pragma once
#include "ZoHotKeyModifiers.h"
#include "ZoReg.h"
#include "framework/core/Collection.h"
#include "framework/platform/Win.h"
#include "framework/window/Window.h"
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

// The keys an item can carry: value, display name, Windows virtual-key code. The row is the ordinal.
// clang-format off
#define ZO_VIRT_KEYS(X) \
    X(vkNone, "None", 0x00) \
    X(vkCancel, "Cancel", 0x03) \
    X(vkBack, "Back", 0x08) \
    X(vkTab, "Tab", 0x09) \
    X(vkClear, "Clear", 0x0C) \
    X(vkReturn, "Return", 0x0D) \
    X(vkPause, "Pause", 0x13) \
    X(vkCapital, "Capital", 0x14) \
    X(vkEscape, "Escape", 0x1B) \
    X(vkSpace, "Space", 0x20) \
    X(vkPrior, "Prior", 0x21) \
    X(vkNext, "Next", 0x22) \
    X(vkEnd, "End", 0x23) \
    X(vkHome, "Home", 0x24) \
    X(vkLeft, "Left", 0x25) \
    X(vkUp, "Up", 0x26) \
    X(vkRight, "Right", 0x27) \
    X(vkDown, "Down", 0x28) \
    X(vkSelect, "Select", 0x29) \
    X(vkExecute, "Execute", 0x2B) \
    X(vkSnapshot, "Snapshot", 0x2C) \
    X(vkInsert, "Insert", 0x2D) \
    X(vkDelete, "Delete", 0x2E) \
    X(vkHelp, "Help", 0x2F) \
    X(vk0, "0", 0x30) \
    X(vk1, "1", 0x31) \
    X(vk2, "2", 0x32) \
    X(vk3, "3", 0x33) \
    X(vk4, "4", 0x34) \
    X(vk5, "5", 0x35) \
    X(vk6, "6", 0x36) \
    X(vk7, "7", 0x37) \
    X(vk8, "8", 0x38) \
    X(vk9, "9", 0x39) \
    X(vkA, "A", 0x41) \
    X(vkB, "B", 0x42) \
    X(vkC, "C", 0x43) \
    X(vkD, "D", 0x44) \
    X(vkE, "E", 0x45) \
    X(vkF, "F", 0x46) \
    X(vkG, "G", 0x47) \
    X(vkH, "H", 0x48) \
    X(vkI, "I", 0x49) \
    X(vkJ, "J", 0x4A) \
    X(vkK, "K", 0x4B) \
    X(vkL, "L", 0x4C) \
    X(vkM, "M", 0x4D) \
    X(vkN, "N", 0x4E) \
    X(vkO, "O", 0x4F) \
    X(vkP, "P", 0x50) \
    X(vkQ, "Q", 0x51) \
    X(vkR, "R", 0x52) \
    X(vkS, "S", 0x53) \
    X(vkT, "T", 0x54) \
    X(vkU, "U", 0x55) \
    X(vkV, "V", 0x56) \
    X(vkW, "W", 0x57) \
    X(vkX, "X", 0x58) \
    X(vkY, "Y", 0x59) \
    X(vkZ, "Z", 0x5A) \
    X(vkNumpad0, "Numpad0", 0x60) \
    X(vkNumpad1, "Numpad1", 0x61) \
    X(vkNumpad2, "Numpad2", 0x62) \
    X(vkNumpad3, "Numpad3", 0x63) \
    X(vkNumpad4, "Numpad4", 0x64) \
    X(vkNumpad5, "Numpad5", 0x65) \
    X(vkNumpad6, "Numpad6", 0x66) \
    X(vkNumpad7, "Numpad7", 0x67) \
    X(vkNumpad8, "Numpad8", 0x68) \
    X(vkNumpad9, "Numpad9", 0x69) \
    X(vkMultiply, "Multiply", 0x6A) \
    X(vkAdd, "Add", 0x6B) \
    X(vkSeparator, "Separator", 0x6C) \
    X(vkSubtract, "Subtract", 0x6D) \
    X(vkDecimal, "Decimal", 0x6E) \
    X(vkDivide, "Divide", 0x6F) \
    X(vkF1, "F1", 0x70) \
    X(vkF2, "F2", 0x71) \
    X(vkF3, "F3", 0x72) \
    X(vkF4, "F4", 0x73) \
    X(vkF5, "F5", 0x74) \
    X(vkF6, "F6", 0x75) \
    X(vkF7, "F7", 0x76) \
    X(vkF8, "F8", 0x77) \
    X(vkF9, "F9", 0x78) \
    X(vkF10, "F10", 0x79) \
    X(vkF11, "F11", 0x7A) \
    X(vkF12, "F12", 0x7B) \
    X(vkF13, "F13", 0x7C) \
    X(vkF14, "F14", 0x7D) \
    X(vkF15, "F15", 0x7E) \
    X(vkF16, "F16", 0x7F) \
    X(vkF17, "F17", 0x80) \
    X(vkF18, "F18", 0x81) \
    X(vkF19, "F19", 0x82) \
    X(vkF20, "F20", 0x83) \
    X(vkF21, "F21", 0x84) \
    X(vkF22, "F22", 0x85) \
    X(vkF23, "F23", 0x86) \
    X(vkF24, "F24", 0x87) \
    X(vkNumlock, "Numlock", 0x90) \
    X(vkScroll, "Scroll", 0x91) \
    X(vkApps, "Apps", 0x5D)
// clang-format on

#define ZO_VIRT_KEY_VALUE(value, name, code) value,
enum TVirtKey : uint8_t { ZO_VIRT_KEYS(ZO_VIRT_KEY_VALUE) };
#undef ZO_VIRT_KEY_VALUE

#define ZO_VIRT_KEY_NAME(value, name, code) name,
inline constexpr const char* VirtKeyNames[] = {ZO_VIRT_KEYS(ZO_VIRT_KEY_NAME)};
#undef ZO_VIRT_KEY_NAME

#define ZO_VIRT_KEY_CODE(value, name, code) code,
inline constexpr uint8_t VirtKeyCodes[] = {ZO_VIRT_KEYS(ZO_VIRT_KEY_CODE)};
#undef ZO_VIRT_KEY_CODE

constexpr int kVirtKeyCount = static_cast<int>(std::size(VirtKeyCodes));
static_assert(kVirtKeyCount == 103 && vkApps == 102);

enum TSaveLoad : uint8_t { slIniFile, slRegister };

// Sender is the component; HotKeyIndex the item's current position in the collection.
using THotKeyEvent = std::function<void(TObject* Sender, uint16_t HotKeyIndex)>;

// "Win_Home", "ShiftControl_A", "F5": the modifiers' names run together, then "_" and the key's name.
std::string HotKeyDisplayName(TModifiers modifiers, TVirtKey key);

class TZoHotKeys;
class THotKeys;
class TKeyboardFallback;

class THotKeyItem : public TCollectionItem {
  public:
    explicit THotKeyItem(TCollection* ACollection);
    // An item that goes while registered gives its combination back first.
    ~THotKeyItem() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TModifiers Modifiers() const { return FModifiers; }
    // Ignored while the item has no key; never touches the registration.
    void SetModifiers(TModifiers Value);
    bool Registered() const { return FRegistered; }
    // True while a keyboard hook delivers the combination that Windows refused to register.
    bool Fallback() const { return FFallback; }
    TVirtKey VirtKey() const { return FVirtKey; }
    void SetVirtKey(TVirtKey Value);
    TNotifyEvent OnHotKey;

    // Gives the registration back if it has one, then frees the item.
    void Delete();
    void Assign(TObject* Source) override;
    std::string GetDisplayName() const override;

  private:
    friend class TZoHotKeys;
    void RegisterKey();
    void UnregisterKey();
    TZoHotKeys* Component() const;
    bool InDesignMode() const;
    HWND Window() const;
    bool HeldByThisComponent() const;
    void TakeFallback();
    void DropFallback();

    bool FEnabled = false;
    TModifiers FModifiers;
    bool FRegistered = false;
    bool FFallback = false;
    TVirtKey FVirtKey = vkNone;
};

class THotKeys : public TCollection {
  public:
    // Component: the one that created the collection, not owned; null for a free-standing collection.
    explicit THotKeys(TZoHotKeys* Component);
    ~THotKeys() override;
    THotKeyItem* Add() { return static_cast<THotKeyItem*>(AddItem()); }
    THotKeyItem* Items(int index) const { return static_cast<THotKeyItem*>(Item(index)); }
    THotKeyItem* FindHotKey(int id) const { return static_cast<THotKeyItem*>(FindItemID(id)); }
    TObject* GetOwner() const override;
    TZoHotKeys* Component() const { return FComponent; }

  private:
    TZoHotKeys* FComponent;
};

class TZoHotKeys : public TComponent, TWindowTarget {
  public:
    // The owner must be a form without another TZoHotKeys; takes over the form's window procedure.
    explicit TZoHotKeys(TComponent* AOwner);
    ~TZoHotKeys() override;

    THotKeys* HotKeys() const { return FHotKeys.get(); }
    // Copies the other collection's items; this component keeps its own collection.
    void SetHotKeys(THotKeys* Value);
    THotKeyEvent OnHotKeys;
    TZoReg* ZoReg() const { return FZoReg; }
    void SetZoReg(TZoReg* Value) { FZoReg = Value; }
    const std::string& IniFileName() const { return FIniFileName; }
    void SetIniFileName(const std::string& Value) { FIniFileName = Value; }
    TSaveLoad SaveLoadFrom() const { return FSaveLoadFrom; }
    void SetSaveLoadFrom(TSaveLoad Value) { FSaveLoadFrom = Value; }

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The window whose messages pass through this component; null when not hooked or once it is gone.
    HWND HookedWindow() const { return FHook.Window(); }
    // True while the keyboard hook of refused combinations runs.
    bool FallbackRunning() const;
    // Called after a new taskbar has made the component try the refused combinations again.
    TNotifyEvent OnRetried;

  private:
    static TComponent* CheckedOwner(TComponent* AOwner);
    void HookOwner();
    void UnhookOwner();
    LRESULT WindowMessage(const TWindowMessage& m) override { return HotKeyWndProc(m); }
    LRESULT HotKeyWndProc(const TWindowMessage& m);
    void HotKeyPressed(int id);
    void WindowDestroyed();
    void RetryRefused();
    friend class THotKeyItem;
    // False when no hook could be installed; the item's key then stays without effect.
    bool AddFallback(int id, UINT virtKey, TModifiers modifiers);
    void RemoveFallback(int id);

    // Declared first: the items drop their fallbacks while the collection goes.
    std::unique_ptr<TKeyboardFallback> FKeyboard;
    // A new taskbar means a new Explorer, which may have given up combinations it held.
    const UINT FTaskbarCreated;
    std::unique_ptr<THotKeys> FHotKeys;
    // Stands in the owner form's window procedure from construction to destruction.
    TSwappedProc FHook{*this};
    TSaveLoad FSaveLoadFrom = slRegister;
    std::string FIniFileName;
    TZoReg* FZoReg = nullptr; // not owned
};
