// Hot-key items and their registration, and the component that routes the form's hot-key messages to them.
#include "ZoHotKey.h"
#include "ZoHotKeyFallback.h"
#include "framework/window/Form.h"

std::string HotKeyDisplayName(TModifiers modifiers, TVirtKey key) {
    const std::string text = ModifierNames(modifiers);
    if (text.empty()) return VirtKeyNames[key];
    return text + "_" + VirtKeyNames[key];
}

// ---- THotKeyItem

THotKeyItem::THotKeyItem(TCollection* ACollection) : TCollectionItem(ACollection) {}

THotKeyItem::~THotKeyItem() {
    // A combination this program no longer uses must not stay held.
    UnregisterKey();
}

TZoHotKeys* THotKeyItem::Component() const {
    auto* hotKeys = dynamic_cast<THotKeys*>(Collection());
    return hotKeys ? hotKeys->Component() : nullptr;
}

bool THotKeyItem::InDesignMode() const {
    TZoHotKeys* component = Component();
    return component && component->IsDesigning();
}

HWND THotKeyItem::Window() const {
    TZoHotKeys* component = Component();
    return component ? component->HookedWindow() : nullptr;
}

void THotKeyItem::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    if (InDesignMode()) return;
    if (FEnabled)
        RegisterKey();
    else
        UnregisterKey();
}

void THotKeyItem::SetModifiers(TModifiers Value) {
    if (Value == FModifiers || FVirtKey == vkNone) return;
    FModifiers = Value;
}

void THotKeyItem::SetVirtKey(TVirtKey Value) {
    if (Value == FVirtKey) return;
    FVirtKey = Value;
    if (Value != vkNone) return;
    // An item without a key is always disabled, released and without modifiers.
    SetEnabled(false);
    FModifiers = TModifiers();
}

void THotKeyItem::RegisterKey() {
    FRegistered = false;
    if (FVirtKey == vkNone) return;
    // Only the window whose messages pass through the component can deliver the presses.
    HWND wnd = Window();
    if (!wnd) return;
    FRegistered = RegisterHotKey(wnd, ID(), ModifiersToFlags(FModifiers), VirtKeyCodes[FVirtKey]) != 0;
    // Windows holds some combinations for itself (Explorer takes Windows key + Home): a keyboard hook then
    // delivers the presses instead. A combination this component holds already stays with its first item.
    if (FRegistered || HeldByThisComponent())
        DropFallback();
    else
        TakeFallback();
}

bool THotKeyItem::HeldByThisComponent() const {
    auto* keys = static_cast<THotKeys*>(Collection());
    for (int i = 0; i < keys->Count(); ++i) {
        THotKeyItem* other = keys->Items(i);
        if (other != this && other->FRegistered && other->FVirtKey == FVirtKey &&
            other->FModifiers == FModifiers)
            return true;
    }
    return false;
}

void THotKeyItem::TakeFallback() {
    FFallback = Component()->AddFallback(ID(), VirtKeyCodes[FVirtKey], FModifiers);
}

void THotKeyItem::DropFallback() {
    if (!FFallback) return;
    FFallback = false;
    Component()->RemoveFallback(ID());
}

void THotKeyItem::UnregisterKey() {
    DropFallback();
    if (!FRegistered) return;
    // Windows gives up a window's hot keys together with the window.
    HWND wnd = Window();
    FRegistered = wnd && UnregisterHotKey(wnd, ID()) == 0;
}

void THotKeyItem::Delete() {
    if (FRegistered) SetEnabled(false);
    delete this;
}

void THotKeyItem::Assign(TObject* Source) {
    auto* source = dynamic_cast<THotKeyItem*>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    // The key first: an item without a key ignores its modifiers, and a copy must be complete.
    SetVirtKey(source->FVirtKey);
    SetModifiers(source->FModifiers);
    SetEnabled(source->FEnabled);
}

std::string THotKeyItem::GetDisplayName() const {
    return HotKeyDisplayName(FModifiers, FVirtKey);
}

// ---- THotKeys

THotKeys::THotKeys(TZoHotKeys* Component)
    : TCollection([](TCollection* c) -> TCollectionItem* { return new THotKeyItem(c); }),
      FComponent(Component) {}

THotKeys::~THotKeys() {
    // Here, not in the base: the items still reach their component and window while they give their keys
    // back.
    Clear();
}

TObject* THotKeys::GetOwner() const {
    return FComponent;
}

// ---- TZoHotKeys

TComponent* TZoHotKeys::CheckedOwner(TComponent* AOwner) {
    if (AOwner)
        for (TComponent* c : AOwner->Components())
            if (dynamic_cast<TZoHotKeys*>(c))
                throw Exception("No more than one TZoHotKeys-component on a form");
    if (!dynamic_cast<TForm*>(AOwner)) throw Exception("The owner of TZoHotKeys must be a form");
    return AOwner;
}

TZoHotKeys::TZoHotKeys(TComponent* AOwner)
    : TComponent(CheckedOwner(AOwner)), FTaskbarCreated(RegisterWindowMessageA("TaskbarCreated")),
      FHotKeys(std::make_unique<THotKeys>(this)) {
    HookOwner();
}

TZoHotKeys::~TZoHotKeys() {
    FHotKeys.reset();
    UnhookOwner();
}

void TZoHotKeys::SetHotKeys(THotKeys* Value) {
    FHotKeys->Assign(Value);
}

void TZoHotKeys::HookOwner() {
    if (IsDesigning()) return;
    // Asking the form for its window creates it when it does not exist yet.
    FHook.Swap(static_cast<TForm*>(Owner())->Handle());
}

void TZoHotKeys::UnhookOwner() {
    // Once the window has gone there is nothing to give back.
    FHook.Restore();
}

LRESULT TZoHotKeys::HotKeyWndProc(const TWindowMessage& m) {
    if (m.Msg == WM_HOTKEY)
        HotKeyPressed(LOWORD(m.WParam));
    else if (m.Msg == WM_DESTROY)
        WindowDestroyed();
    else if (m.Msg == FTaskbarCreated && FTaskbarCreated != 0)
        RetryRefused();
    // A handler may have freed this component: the message carries where it goes on to.
    return m.PassOn();
}

void TZoHotKeys::HotKeyPressed(int id) {
    THotKeyItem* item = FHotKeys->FindHotKey(id);
    if (!item) return;
    // Copies: a handler may delete the item, or replace the handlers, while it runs.
    if (TNotifyEvent onHotKey = item->OnHotKey) onHotKey(this);
    if (!OnHotKeys) return;
    THotKeyEvent onHotKeys = OnHotKeys;
    if (THotKeyItem* current = FHotKeys->FindHotKey(id))
        onHotKeys(this, static_cast<uint16_t>(current->Index()));
}

void TZoHotKeys::WindowDestroyed() {
    // An item served by the hook counts as registered: it ends disabled too, and the hook thread ends
    // before the window it posts to.
    for (int i = 0; i < FHotKeys->Count(); ++i) {
        THotKeyItem* item = FHotKeys->Items(i);
        if (item->Registered() || item->Fallback()) item->SetEnabled(false);
    }
    FKeyboard.reset();
}

void TZoHotKeys::RetryRefused() {
    if (IsDesigning()) return;
    for (int i = 0; i < FHotKeys->Count(); ++i) {
        THotKeyItem* item = FHotKeys->Items(i);
        if (item->Enabled() && !item->Registered()) item->RegisterKey();
    }
    if (TNotifyEvent onRetried = OnRetried) onRetried(this);
}

bool TZoHotKeys::AddFallback(int id, UINT virtKey, TModifiers modifiers) {
    if (!FKeyboard) FKeyboard = std::make_unique<TKeyboardFallback>(HookedWindow());
    return FKeyboard->Add({id, virtKey, modifiers});
}

void TZoHotKeys::RemoveFallback(int id) {
    if (FKeyboard) FKeyboard->Remove(id);
}

bool TZoHotKeys::FallbackRunning() const {
    return FKeyboard && FKeyboard->Running();
}

void TZoHotKeys::Loaded() {
    TComponent::Loaded();
    if (IsDesigning()) return;
    for (int i = 0; i < FHotKeys->Count(); ++i) {
        THotKeyItem* item = FHotKeys->Items(i);
        if (!item->Enabled()) continue;
        // A registration the item already holds is given back first, so that none is left behind untracked.
        item->UnregisterKey();
        item->RegisterKey();
    }
}

void TZoHotKeys::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FZoReg) FZoReg = nullptr;
}
