// The report's order: the result first, then what needs seeing to, then every check in two layers.
#include "ReportLines.h"
#include <algorithm>

namespace {

bool NotOk(const TCheckResult& r) {
    return r.Verdict != vOk;
}

TReportLine CheckLine(const TCheckResult& r) {
    return {lkCheck, VerdictWord(r.Verdict) + std::string("\t") + r.Plain};
}

} // namespace

std::string ResultLine(const std::vector<TCheckResult>& results) {
    const auto count = std::count_if(results.begin(), results.end(), NotOk);
    if (count == 0) return "Allt fungerar.";
    return std::to_string(count) + (count == 1 ? " sak behöver" : " saker behöver") + " ses över:";
}

std::vector<TReportLine> ReportLines(const std::vector<TCheckResult>& results) {
    std::vector<TReportLine> lines = {{lkResult, ResultLine(results)}, {lkBlank, ""}};
    if (std::any_of(results.begin(), results.end(), NotOk)) {
        for (const TCheckResult& r : results) {
            if (!NotOk(r)) continue;
            lines.push_back(CheckLine(r));
            lines.push_back({lkAdvice, "\tGör så här: " + r.Advice});
        }
        lines.push_back({lkBlank, ""});
    }
    lines.push_back({lkHeading, "Alla kontroller:"});
    for (const TCheckResult& r : results) {
        lines.push_back(CheckLine(r));
        for (const std::string& fact : r.Facts)
            lines.push_back({lkFact, "\t\t" + fact});
    }
    return lines;
}

std::vector<TReportLine> KvintraRunningReport() {
    return {{lkResult,
             "Kvintra körs: avsluta det med \"Avsluta\" i menyn på Kvintras ikon vid klockan och kör "
             "sedan kontrollen igen."}};
}

std::string ReportText(const std::vector<TReportLine>& lines) {
    std::string text;
    for (const TReportLine& line : lines)
        text += line.Text + "\r\n";
    return text;
}

int ReportExitCode(const std::vector<TCheckResult>& results) {
    return std::any_of(results.begin(), results.end(),
                       [](const TCheckResult& r) { return r.Verdict == vError; })
               ? kExitError
               : kExitNoError;
}
