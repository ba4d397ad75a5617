// The one way a window reaches its object: a class of ours binds each of its windows to an owner for the
// window's whole life, and another window's procedure can be swapped for ours and given back.
#pragma once
#include "framework/platform/Handle.h"
#include "framework/core/NonCopyable.h"
#include "framework/platform/Win.h"

// One message of a window, and the procedure it goes on to.
struct TWindowMessage {
    HWND Wnd;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    WNDPROC Next = nullptr; // the procedure swapped out; null: the default handling
    // Hands the message on; its result is then the window's answer.
    LRESULT PassOn() const;
};

// What a window's messages reach, each under the guard.
class TWindowTarget {
  public:
    virtual LRESULT WindowMessage(const TWindowMessage& m) = 0;

  protected:
    ~TWindowTarget() = default;
};

// A class of ours, registered with its first window.
struct TWindowClass {
    const char* Name;
    UINT Style = 0;
    LPCSTR Cursor = nullptr; // a system cursor (IDC_ARROW); none for windows nobody sees
};

// Where and how a window is made.
struct TWindowSpec {
    const char* Text = "";
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    HWND Parent = nullptr;
};

// Owns one window of a class of ours. The window is bound to its owner at WM_NCCREATE (from
// CREATESTRUCT::lpCreateParams, kept in GWLP_USERDATA), so that every message from that first one on reaches
// the target, and unbound at WM_NCDESTROY. A failure another thread posted to it is thrown on its own thread.
class TBoundWindow : NonCopyable {
  public:
    explicit TBoundWindow(TWindowTarget& target) : FTarget(target) {}
    // The target may be going already: the window's last messages get the default handling.
    ~TBoundWindow();
    // Registers the class if this process has not yet, then makes the window. Throws when this owner has a
    // window already or Windows refuses the class or the window.
    HWND Create(const TWindowClass& cls, const TWindowSpec& spec);
    void Destroy() { FWindow.Reset(); }
    // The window from WM_NCCREATE to WM_NCDESTROY; null otherwise.
    HWND Handle() const { return FWindow.Get(); }

  private:
    friend TWindowTarget* WindowTargetOf(HWND wnd);
    static void Register(const TWindowClass& cls);
    static TBoundWindow* OwnerOf(HWND wnd);
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static void Unbind(HWND wnd);

    TWindowTarget& FTarget;
    ScopedWindow FWindow;
};

// Stands in a window's procedure: the window's own is saved with GetWindowLongPtr and ours put in its place,
// so that every message reaches the target first, which passes it on with its result; Restore puts the saved
// one back. For a stock control, and for a window whose procedure another part owns (a form's, for its hot
// keys).
class TSwappedProc : NonCopyable {
  public:
    explicit TSwappedProc(TWindowTarget& target) : FTarget(target) {}
    ~TSwappedProc() { Restore(); }
    // Throws when this one stands in a procedure already, the window has one of ours in it already, or
    // Windows refuses.
    void Swap(HWND wnd);
    // Puts the saved procedure back; once the window has gone there is nothing to give back.
    void Restore();
    // The window whose messages pass through the target; null before Swap, after Restore and once it has
    // gone.
    HWND Window() const { return FWindow; }
    // The window's own procedure, where its messages go on to.
    WNDPROC Saved() const { return FSaved; }

  private:
    friend TWindowTarget* WindowTargetOf(HWND wnd);
    static TSwappedProc* SwapOf(HWND wnd);
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

    TWindowTarget& FTarget;
    HWND FWindow = nullptr; // not owned: the window's maker destroys it
    WNDPROC FSaved = nullptr;
};

// The target of one of this process's windows: its owner's for a class of ours, else the one standing in its
// procedure; null for any other window.
TWindowTarget* WindowTargetOf(HWND wnd);
