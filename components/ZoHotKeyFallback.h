// A keyboard hook that delivers hot keys Windows refused to register, as if they had been registered.
#pragma once
#include "ZoHotKeyModifiers.h"
#include "framework/core/NonCopyable.h"
#include <bitset>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One combination the hook stands in for: the identifier to deliver, the key and its exact modifiers.
struct TFallbackKey {
    int ID;
    UINT VirtKey;
    TModifiers Modifiers;
};

// What the hook does with one key event.
struct TKeyVerdict {
    bool Swallow = false;
    // The combination pressed, to be delivered.
    std::optional<TFallbackKey> Deliver;
    // A fresh press with the Windows key down: its release alone would otherwise open the Start menu.
    bool MaskWinRelease = false;
};

// The key rule, apart from any hook: a press of a combination is delivered and swallowed with its repeats,
// and so is the release of every key-down swallowed, whatever the modifiers are by the time it comes.
class TFallbackKeyRule {
  public:
    TKeyVerdict KeyEvent(UINT vk, bool down, TModifiers held, const std::vector<TFallbackKey>& keys);

  private:
    std::bitset<256> FSwallowed;
};

// The key event injected so that the Windows key's release is not taken for a lone press; the hook lets
// it through by its mark.
inline constexpr UINT kMaskVirtKey = 0xE8;
inline constexpr ULONG_PTR kMaskMark = 0x4B564E54;

// A low-level keyboard hook on a thread of its own, running only while it has combinations to stand in
// for. It posts WM_HOTKEY to the target window. The thread does nothing else: Windows drops a low-level
// hook that keeps it waiting, and the user-interface thread may be busy for seconds.
class TKeyboardFallback : NonCopyable {
  public:
    // target: the window the presses go to, and the failures of the hook's thread.
    explicit TKeyboardFallback(HWND target) : FTarget(target) {}
    virtual ~TKeyboardFallback() { Stop(); }
    // Stands in for the combination (replacing one with the same identifier); false when Windows would not
    // install the hook, and the combination is then not kept.
    bool Add(const TFallbackKey& key);
    // The hook ends with the last combination.
    void Remove(int id);
    // Ends the hook and joins its thread; nothing is posted afterwards.
    void Stop();
    bool Running() const { return FThread.joinable(); }

  protected:
    // What the hook does with one key event, on the hook's thread: true swallows it. Virtual, for a hook that
    // decides in its own way; what this throws goes to the target window's error box, and the key passes on.
    virtual bool Swallow(WPARAM message, const KBDLLHOOKSTRUCT& event);

  private:
    bool Start();
    static LRESULT CALLBACK LowLevelProc(int code, WPARAM wParam, LPARAM lParam);
    void Run(std::promise<bool> installed);
    static void InjectMask();

    std::thread FThread;
    DWORD FThreadId = 0;
    HWND FTarget;      // the component's window, not owned
    std::mutex FMutex; // the keys, read by the hook thread
    std::vector<TFallbackKey> FKeys;
    TFallbackKeyRule FRule; // hook thread only
};
