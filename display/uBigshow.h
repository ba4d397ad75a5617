// The display window that faces the players: hall name, number, label and the sponsor line.
#pragma once
#include "BigshowLayout.h"
#include "framework/window/Form.h"
#include "framework/window/Menu.h"
#include "framework/controls/Panel.h"
#include "framework/window/Screen.h"
#include "framework/controls/SecretPanel.h"
#include <optional>
#include <string>

class TfrmBigshow : public TForm {
  public:
    explicit TfrmBigshow(TComponent* AOwner);
    ~TfrmBigshow() override;

    TPanel* pnTop;
    TPanel* pnSiffra;
    TSecretPanel* SecretPanel1;
    TPanel* pnBottom;
    TPopupMenu* PopupMenu1;
    TMenuItem* Switchaskrm1;

    // "Byt skärm" on the display: the owner of the monitor choice binds it.
    TNotifyEvent OnSwitchMonitor;

    void FormCreate(TObject* Sender);
    void Switchaskrm1Click(TObject* Sender);

    // What the control panel shows on the display. The captions and the flashing number are painted at once.
    void ShowHallName(const std::string& text);
    void ShowLabelText(const std::string& text);
    void ShowNumberFlashing(const std::string& caption);
    // Back to white on black; painted when the message loop next paints.
    void SetNumberResting();
    // One half of a blink: the number in its flash or resting colours, the whole window painted at once.
    void PaintBlinkFrame(bool flash);

    // Stretches the window and its bands to the primary screen's size, as they are made.
    void ScaleToScreen();
    // The window and its bands laid out for a screen of that size, always from the design layout, so that
    // any number of changes gives each size exactly its own layout.
    void ScaleToScreenSize(int screenWidth, int screenHeight);
    void ScaleChildren(TWinControl* container, double rx, double ry);
    void WMDisplayChange() override {}

    // Shown without being activated: the players' display never takes the operator's keyboard, and its
    // showing costs no change of the active window.
    void SetVisible(bool v) override;
    // Moved and sized in one step, and laid out for its monitor's size where that differs from the size it
    // was laid out for. Onto another monitor it goes hidden, as a window that moves visibly holds its picture
    // at the old and the new size at once, and so is never seen there at the old scale; on its own monitor
    // it stays up, for hiding it there would blink in front of the players.
    void PlaceAt(const TRectBounds& bounds, const TRectBounds& monitor);

  protected:
    void BeforeShow() override;
    void AfterShow() override;

  private:
    template <class P> P* MakeBand(const BandLayout& band);
    void RestoreDesignLayout();
    void SetNumberColours(bool flash);
    bool FShownOnce = false;
    // The screen size the layout is for; none while it is the design's.
    std::optional<SIZE> FScaledFor;
};

extern TfrmBigshow* frmBigshow;
