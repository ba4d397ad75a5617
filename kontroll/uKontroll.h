// The field check's window: the report to read and copy, and where the report was saved.
#pragma once
#include "Facts.h"
#include "framework/Button.h"
#include "framework/Edit.h"
#include "framework/Form.h"
#include "framework/Label.h"

// A read-only edit of many lines: the report can be read, selected and copied, not changed.
class TReportMemo : public TEdit {
  public:
    explicit TReportMemo(TComponent* AOwner) : TEdit(AOwner) {}
    void SelectAllAndCopy();

  protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
};

class TfrmKontroll : public TForm {
  public:
    explicit TfrmKontroll(TComponent* AOwner);

    TReportMemo* Memo1;
    TLabel* lbRapport;
    TButton* Button1;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The program's exit code: 0 when the report has no error line; 1 also until the check has run.
    int ExitCode() const { return FExitCode; }

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    std::vector<TReportLine> Check();
    void RunCheck();
    int Scaled(int pixels) const;
    int FDpi;
    int FExitCode = 1;
};
