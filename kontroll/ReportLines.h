// The field check's report, line by line, from the checks' results: no window and no Windows call in here.
#pragma once
#include "CheckResults.h"
#include <string>
#include <vector>

// What a line of the report is, for the window that shows it: its layer and its indent follow from it.
enum TLineKind {
    lkResult,  // the first line: whether Kvintra can be used, and how many things follow
    lkBlank,   // between the parts
    lkHeading, // "Bra att känna till:", "Alla kontroller:"
    lkCheck,   // a check's verdict word, a tab, its plain line
    lkAdvice,  // a tab, then what to do
    lkFact,    // two tabs, then one technical fact
};

struct TReportLine {
    TLineKind Kind;
    std::string Text;
};

// The check's exit codes: no check found an error (warnings allowed); a check found one; nothing was checked
// (Kvintra was running, or the window closed before the check ran).
constexpr int kExitNoError = 0, kExitError = 1, kExitNotChecked = 2;

// Whether Kvintra can be used, counted from the verdicts: "Allt fungerar." where every check is OK;
// "Kvintra fungerar. 2 saker är bra att känna till:" where there are warnings only; "1 sak måste åtgärdas:"
// where a check found an error, counting the errors alone.
std::string ResultLine(const std::vector<TCheckResult>& results);
// The result line; the errors, then the warnings, each with what to do; then every check with its facts.
std::vector<TReportLine> ReportLines(const std::vector<TCheckResult>& results);
// The report of a run that found Kvintra running and checked nothing: one line on what to do.
std::vector<TReportLine> KvintraRunningReport();
// The lines as text, each ended by CR LF: the report file's and the clipboard's form.
std::string ReportText(const std::vector<TReportLine>& lines);
int ReportExitCode(const std::vector<TCheckResult>& results);
