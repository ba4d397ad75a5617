// The control panel: the operator's window, start-up, the number commands and shutdown.
#pragma once
#include "MainLayout.h"
#include "Placement.h"
#include "framework/Button.h"
#include "framework/Edit.h"
#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/Screen.h"
#include "framework/SpinEdit.h"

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
    // The monitor list, taken at start.
    TScreen Screen;
    // The tray tip as last built (the tray icon shows it).
    std::string TrayTip;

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

    void spMonitorChange(TObject* Sender);
    void Button3Click(TObject* Sender);
    // "Byt skärm", shared by the button and the display's menu.
    void SwitchMonitor();

  protected:
    // The showing rule: a panel on another monitor comes onto the first monitor of the list.
    void BeforeShow() override;

  private:
    std::vector<MonitorEntry> MonitorEntries() const;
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
};

extern TfrmMain* frmMain;
extern bool AllowClose;
