// Top-level windows: creation, close query, destruction and paint events; show, hide and close.
#pragma once
#include "framework/window/Control.h"

class TPopupMenu;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

enum TBorderStyle { bsSizeable, bsNone };

class TForm : public TWinControl {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TPopupMenu* PopupMenu = nullptr; // not owned: one of the form's components

    // Loaded for every component, then the creation handler; a failure of the handler goes to the error box.
    void AfterConstruction();
    // The destruction handler, then the window, then the components, last first.
    void BeforeDestruction() override;

    void SetMainForm(bool v) { FIsMainForm = v; }
    bool IsMainForm() const { return FIsMainForm; }
    TBorderStyle BorderStyle = bsSizeable;
    bool MaximizeBox = true;
    bool ToolWindow = false; // no task-bar entry of its own
    // Shown without the erase that the showing does at once, window by window: each is erased as it is
    // painted. Under Wine that erase costs a device context per control and paints nothing of a stock one.
    bool EraseWhenPainted = false;

    void SetVisible(bool v) override;
    void ShowWithCommand(int cmd);
    void BringToFront();
    // Asks the close query; a main form that may close ends the message loop.
    void Close();
    bool CloseQuery();

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientSize(int width, int height);
    // The frame stays as the window has it: while held, the client area follows the bounds written.
    void HoldWindow() override;

    // Called just before the form goes from hidden to shown, and just after.
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    // The display settings changed (resolution or monitor layout).
    virtual void WMDisplayChange() {}
    // The window went onto a monitor of another scale, or its monitor's scale changed, and Windows suggests
    // the window's new rectangle. A form keeps its pixels unless it lays itself out for the scale.
    virtual void DpiChanged(int /*dpi*/, const RECT& /*suggested*/) {}
    // Asked just before such a change: the outer size the form wants at the new scale; false leaves it to
    // Windows, which scales the client area by the ratio.
    virtual bool SizeForDpi(int /*dpi*/, SIZE& /*size*/) { return false; }

  protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool IsTopLevel() const override { return true; }

  private:
    void PaintBackground(HDC dc);
    void WMPaint();
    void WMSize(WPARAM kind);
    void WMContextMenu(LPARAM position);
    void WMEndSession(bool ending);
    void RunDestroyHandler();
    bool FIsMainForm = false;
    bool FDestroyed = false;
    bool FDestroyHandlerRan = false;
    int FClientWidth = -1, FClientHeight = -1;
    SIZE FHeldFrame = {}; // outer less client size, as the hold began
};

// Makes a form owned by another component and runs its creation, as forms made at run time are made.
template <class F> F* CreateOwnedForm(TComponent* owner) {
    F* form = new F(owner);
    form->AfterConstruction();
    return form;
}
