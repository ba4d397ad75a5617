// The control panel: the operator's window, start-up, the number commands and shutdown.
#pragma once
#include "MainLayout.h"
#include "PanelLayout.h"
#include "PanelText.h"
#include "Placement.h"
#include "ProgramIcon.h"
#include "components/WinXP.h"
#include "components/ZoHotKey.h"
#include "framework/controls/Button.h"
#include "framework/window/Dpi.h"
#include "framework/controls/Edit.h"
#include "framework/window/Form.h"
#include "framework/controls/Label.h"
#include "framework/window/Menu.h"
#include "framework/window/Screen.h"
#include "framework/window/Timer.h"
#include "framework/controls/SpinEdit.h"
#include "framework/controls/TrayIcon.h"
#include "settings/FormStorage.h"

class TfrmBigshow;

class TfrmMain : public TForm {
  public:
    // Laid out for the scale of the monitor it stands on, as the source tells it.
    explicit TfrmMain(TComponent* AOwner, TDpiSource dpiSource = TDpiSource::Found());
    ~TfrmMain() override;

    TEdit* edit1;
    TEdit* Edit2;
    TRxSpinEdit* RxSpinEdit1;
    TButton* Button1;
    TRxSpinEdit* spMonitor;
    TButton* Button2;
    TButton* Button3;
    TLabel* lbMonitor;
    TLabel* Label1;
    // Windows key + Home and + End, while any program has the focus.
    TZoHotKeys* ZoHK;
    // Keeps the hall name, label, number and monitor in the settings file between runs.
    TFormStorage* FormStorage1;
    // Saves the settings a moment after the operator's last change, so that a crash or a power cut loses
    // nothing that was typed.
    TTimer* Timer1;
    // Guards the visual-style manifest that the program carries.
    TWinXP* WinXP1;
    // The monitor list, taken at start.
    TScreen Screen;
    // The tray icon and its menu.
    TRxTrayIcon* RxTrayIcon1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Visakontrollpanel1;
    TMenuItem* OkamedEtt;
    TMenuItem* Minska;
    TMenuItem* Flasha;
    TMenuItem* Avsluta1;
    TMenuItem* N2;
    TMenuItem* Vebtorp1;
    TMenuItem* cKvintra1;

    // What the program still has to set up before the panel shows, outside the panel: run once, last in the
    // first number flash, whose time it then costs nothing.
    std::function<void()> DuringFirstFlash;

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void FormPaint(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Avsluta1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    void RxSpinEdit1Change(TObject* Sender);
    void FlashaClick(TObject* Sender);
    void OkamedEttClick(TObject* Sender);
    void MinskaClick(TObject* Sender);

    void RxTrayIcon1Click(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PopupMenu1Popup(TObject* Sender);
    void Visakontrollpanel1Click(TObject* Sender);
    void Vebtorp1Click(TObject* Sender);
    // Hands a path or web address to the shell's default action; a refusal is not reported.
    void ShellOpen(const std::string& path);

    void spMonitorChange(TObject* Sender);
    void Button3Click(TObject* Sender);
    // "Byt skärm", shared by the button and the display's menu.
    void SwitchMonitor();
    // The tips label and the tray tip name a hot key that this program cannot have.
    void ShowRefusedKeys(TObject* Sender);

    // The scale the controls, fonts and icons are laid out for, in dots per inch.
    int Dpi() const { return FDpi; }
    // The first paint has run placement, or tried to.
    bool PaintedOnce() const { return FPaintedOnce; }

  protected:
    // The showing rule: a panel on another monitor comes onto the first monitor of the list. A panel shown
    // before start-up has finished gets its icons here.
    void BeforeShow() override;
    // Another scale: fonts, controls and icons again for it, in the rectangle Windows suggests.
    void DpiChanged(int dpi, const RECT& suggested) override;
    bool SizeForDpi(int dpi, SIZE& size) override;

  private:
    // The display once FormCreate has made it: show runs with it then, and not at all before.
    void OnDisplay(const std::function<void(TfrmBigshow& display)>& show);
    // What the fields hold, onto the display: the hall name and the label at once, then the number in its
    // flash, whose 400 ms go to `meanwhile`.
    void ShowFieldsOnDisplay(const std::function<void()>& meanwhile);
    // The display over the monitor that the monitor field names, and the panel onto another one.
    void PlaceDisplay();
    std::vector<MonitorEntry> MonitorEntries() const;
    void StepNumber(int delta);
    // The number on the display in its flash colours for 400 ms, spent on `meanwhile` as far as it lasts,
    // then at rest, and the tray tip rebuilt.
    void FlashNumber(const std::function<void()>& meanwhile);
    // Start-up after the number has gone to the display.
    void FinishStartUp();
    void MakeControls();
    void MakeComponents();
    void MakeTrayMenu();
    void BindEvents();
    TNotifyEvent Bind(void (TfrmMain::*handler)(TObject*));
    // Hall name, number and label, after a note on the hot keys this program cannot have.
    void ShowTrayTip(RefusedKeys refused);

    // The controls with their designed rows, in tab order.
    std::vector<LaidOutControl> LaidOutControls() const;
    std::vector<LayoutItem> LayoutItems(int dpi) const;
    // Fonts for a scale.
    void SetDpi(int dpi);
    // The controls for the scale in a client area of at least this size, larger where they need it.
    void ArrangeControls(int clientWidth, int clientHeight);
    // The window's and the tray's icons for the scale.
    void LoadIcons();

    // The start-up steps in their order, and the one at the end.
    void RestoreStoredSettings();
    void ShowMonitorCount();
    void SetUpHotKeys();
    void CheckHotKeyDuplicates();
    void SaveStoredSettings();
    // A stored field changed: the settings are saved once the changes pause.
    void SaveSoon();

    TDpiSource FDpiSource;
    int FDpi = kDesignDpi;
    // Set before the first paint's placement runs, so that a placement that failed is not tried again.
    bool FPaintedOnce = false;
    // The window's icons at its scale.
    TWindowIcons FIcons;
};

extern TfrmMain* frmMain;
extern bool AllowClose;
