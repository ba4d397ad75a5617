// The report as the check's window shows it: a read-only rich edit, in which each wrapped line goes on under
// its own text and any part can be selected and copied.
#pragma once
#include "ReportLines.h"
#include "framework/window/Control.h"

class TReportMemo : public TWinControl {
  public:
    explicit TReportMemo(TComponent* AOwner) : TWinControl(AOwner) {}

    // The report's text, each line laid out for its kind: the result line large and bold, the verdict words
    // bold, a check's text and what to do behind the verdicts, its facts further in and grey.
    void SetReport(const std::vector<TReportLine>& lines);
    void SelectAllAndCopy();
    // How many pixels higher the control must be to show the whole report without scrolling; 0 if none.
    int MissingHeight();
    // Where a check's text begins, and a fact's, in pixels from the text's left edge.
    int CheckIndent() const { return FCheckIndent; }
    int FactIndent() const { return FFactIndent; }

  protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void FontChanged() override;

  private:
    void Format();
    void Measure();
    std::vector<TReportLine> FLines;
    int FCheckIndent = 0, FFactIndent = 0;
};
