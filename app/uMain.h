// The control panel: the operator's window, start-up, the number commands and shutdown.
#pragma once
#include "MainLayout.h"
#include "Placement.h"
#include "components/WinXP.h"
#include "components/ZoHotKey.h"
#include "framework/Button.h"
#include "framework/Edit.h"
#include "framework/Form.h"
#include "framework/Gdi.h"
#include "framework/Label.h"
#include "framework/Menu.h"
#include "framework/Screen.h"
#include "framework/SpinEdit.h"
#include "settings/FormStorage.h"
#include "framework/TrayIcon.h"

class TfrmMain : public TForm {
  public:
    explicit TfrmMain(TComponent* AOwner);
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

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void FormPaint(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Avsluta1Click(TObject* Sender);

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

  protected:
    // The showing rule: a panel on another monitor comes onto the first monitor of the list.
    void BeforeShow() override;

  private:
    std::vector<MonitorEntry> MonitorEntries() const;
    void StepNumber(int delta);
    void MakeControls();
    void MakeComponents();
    void MakeTrayMenu();
    void BindEvents();
    template <class C> C* MakeControl(const ControlLayout& row);
    TNotifyEvent Bind(void (TfrmMain::*handler)(TObject*));
    int Scaled(int pixels) const;
    void SetTrayTip(const std::string& tip);

    // Start-up steps that other subsystems fill in.
    void RestoreStoredSettings();
    void ShowMonitorCount();
    void SetUpHotKeys();
    void CheckHotKeyDuplicates();
    void SaveStoredSettings();

    int FDpi = 96;
    // The window icon at the two sizes the window asks for; it must outlive the window.
    ScopedIcon FBigIcon;
    ScopedIcon FSmallIcon;
};

extern TfrmMain* frmMain;
extern bool AllowClose;
