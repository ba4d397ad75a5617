// The field check's window: the report to read and copy, and where the report was saved.
#pragma once
#include "ReportMemo.h"
#include "app/ControlLayout.h"
#include "app/ProgramIcon.h"
#include "framework/controls/Button.h"
#include "framework/window/Dpi.h"
#include "framework/window/Form.h"
#include "framework/controls/Label.h"
#include <utility>
#include <vector>

class TfrmKontroll : public TForm {
  public:
    explicit TfrmKontroll(TComponent* AOwner, TDpiSource dpiSource = TDpiSource::Found());

    TReportMemo* Memo1;
    TLabel* lbRapport;
    TButton* Button1;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);

    // Shows a report, and under it what became of the report file (empty where none was written); the window
    // grows to show the whole report where its monitor has the room.
    void ShowReport(const std::vector<TReportLine>& lines, const std::string& savedAt);
    // Kvintra runs, so nothing was checked: only how to end it, without the copy button and the report's
    // place.
    void ShowKvintraRunning();

    // The program's exit code (ReportLines.h): "nothing was checked" until the check has run.
    int ExitCode() const { return FExitCode; }
    int Dpi() const { return FDpi; }

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void DpiChanged(int dpi, const RECT& suggested) override;

  private:
    void RunCheck();
    // The controls with their designed rows, in tab order.
    std::vector<LaidOutControl> LaidOutControls() const;
    // Fonts and icons for a scale.
    void SetDpi(int dpi);
    void ArrangeControls();
    void FitReport();
    TDpiSource FDpiSource;
    int FDpi = kDesignDpi;
    int FExitCode = kExitNotChecked;
    TWindowIcons FIcons;
};
