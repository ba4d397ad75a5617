// The base of every window the program makes: bound to its object at WM_NCCREATE, with bounds, docking and
// anchors.
#pragma once
#include "framework/core/Component.h"
#include "framework/gdi/Font.h"
#include "framework/window/Window.h"
#include <string>
#include <vector>

enum TAlign { alNone, alTop, alBottom, alClient };
enum TAnchor : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

struct TCreateParams {
    const char* ClassName = nullptr; // a stock class (EDIT, BUTTON ...) or null for the control's own class
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ExStyle = 0;
    HWND Parent = nullptr;
};

class TWinControl : public TComponent, public TWindowTarget {
  public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, made when first asked for.
    HWND Handle();
    // Makes this window and the windows of all its children that have none yet.
    void CreateChildHandles();
    bool HandleAllocated() const { return Wnd() != nullptr; }
    void DestroyHandle();

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* value);
    const std::vector<TWinControl*>& Controls() const { return FControls; }

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    // A write of the bounds; the parent then docks its children again.
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign v);
    uint8_t Anchors() const { return FAnchors; }
    void SetAnchors(uint8_t v);

    TFont& Font() { return FFont; }
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor v);

    std::string Caption() const;
    void SetCaption(const std::string& v);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);

    void Invalidate();
    // Paints at once, without waiting for the message loop.
    void Repaint();
    // Paints now what waits to be painted, in the window and in every window inside it.
    void Update();
    void SetFocus();

    // Docks the children in creation order: top bands, then bottom bands, then the one that fills.
    void Realign();

    // While held, the children's windows stay where they are: bounds written to the children change the
    // objects only, and each window takes its final bounds once, when the hold ends.
    void HoldChildWindows();
    void ReleaseChildWindows();
    // While held, the control's own window stays where it is, in the same way: it takes its final bounds
    // once, when the hold ends, and is not resized on its way there.
    virtual void HoldWindow();
    void ReleaseWindow();

    // A notification (WM_COMMAND code) that the parent received from this control's window.
    virtual void CommandNotify(WORD code) { (void)code; }

    // The object behind a window of ours; null for windows that are not.
    static TWinControl* FromHandle(HWND wnd);

  protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void FontChanged();
    virtual void CaptionChanged() {}
    virtual void Resized() {}
    // The parent's hold on this window ended (see HoldChildWindows), after the window took its bounds.
    virtual void HoldReleased() {}
    // This window, or a window it lies in, moved, changed size, showed or hid; passed on to the children.
    virtual void PlaceChanged();
    // Bounds and fonts written now reach the window only when the hold ends (its own or its parent's).
    bool WindowHeld() const { return FWindowHeld || (FParent && FParent->FChildWindowsHeld); }
    // Held by a hold of its own (HoldWindow), not by its parent's.
    bool OwnWindowHeld() const { return FWindowHeld; }
    // Moves the window without docking the siblings again (used by docking itself).
    void SetBoundsRaw(int left, int top, int width, int height);
    // Records the visibility without showing or hiding the window (forms show it themselves).
    void SetVisibleFlag(bool v) { FVisible = v; }
    void UpdateBoundsFromWindow();
    // Top-level windows have outer bounds in screen pixels; children have client pixels of their parent.
    virtual bool IsTopLevel() const { return false; }

  private:
    LRESULT WindowMessage(const TWindowMessage& m) override;
    void CreateStockWnd(const char* className, const TWindowSpec& spec);
    // The window, whichever way it was made.
    HWND Wnd() const { return FOwnWindow.Handle() ? FOwnWindow.Handle() : FStockProc.Window(); }
    bool IsStock() const { return FStockProc.Window() != nullptr; }
    void RememberAnchorDistances();
    void ApplyAnchors();
    void FollowNewSize();
    // The window at the bounds the object holds.
    void MoveWindowToBounds(bool resized);
    // After a hold: the window to the bounds the object holds, where they differ.
    void TakeHeldBounds();
    bool HasFrame() const;

    TBoundWindow FOwnWindow{*this}; // a window of our own class
    TSwappedProc FStockProc{*this}; // or a stock control, its procedure swapped for ours
    TWinControl* FParent = nullptr;
    std::vector<TWinControl*> FControls;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FAnchorRight = 0, FAnchorBottom = 0;
    TAlign FAlign = alNone;
    uint8_t FAnchors = akLeft | akTop;
    TFont FFont;
    TColor FColor = 0x00F0F0F0;
    std::string FCaption;
    bool FVisible = true;
    bool FEnabled = true;
    bool FAligning = false;
    bool FChildWindowsHeld = false;
    bool FWindowHeld = false;
};

// Holds a control's children's windows for a scope (see HoldChildWindows).
class TChildWindowsHold : NonCopyable {
  public:
    explicit TChildWindowsHold(TWinControl& control) : FControl(control) { FControl.HoldChildWindows(); }
    ~TChildWindowsHold() { FControl.ReleaseChildWindows(); }

  private:
    TWinControl& FControl;
};

// Holds a control's own window for a scope (see HoldWindow).
class TWindowHold : NonCopyable {
  public:
    explicit TWindowHold(TWinControl& control) : FControl(control) { FControl.HoldWindow(); }
    ~TWindowHold() { FControl.ReleaseWindow(); }

  private:
    TWinControl& FControl;
};
