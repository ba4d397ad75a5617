// A window of the test's own that tells whether Windows holds a key combination, by trying to register it.
#pragma once
#include "components/ZoHotKey.h"
#include "framework/Gdi.h"

class HotKeyProbe : NonCopyable {
  public:
    HotKeyProbe()
        : FWnd(CreateWindowExA(0, "STATIC", "hot-key probe", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr)) {}
    ~HotKeyProbe() {
        Release();
        DestroyWindow(FWnd);
    }

    // True when some window already holds the combination.
    bool Held(TModifiers modifiers, TVirtKey key) {
        if (!RegisterHotKey(FWnd, kTryId, ModifiersToFlags(modifiers), VirtKeyCodes[key])) return true;
        UnregisterHotKey(FWnd, kTryId);
        return false;
    }
    // Holds the combination for this window, as another program would.
    bool Take(TModifiers modifiers, TVirtKey key) {
        return RegisterHotKey(FWnd, kHoldId, ModifiersToFlags(modifiers), VirtKeyCodes[key]) != 0;
    }
    void Release() { UnregisterHotKey(FWnd, kHoldId); }

  private:
    static constexpr int kTryId = 0xB000;
    static constexpr int kHoldId = 0xB001;
    HWND FWnd;
};
