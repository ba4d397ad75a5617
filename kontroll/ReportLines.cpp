// The report's order: the result first, then what must be put right, what is good to know, and every check in
// two layers.
#include "ReportLines.h"
#include <algorithm>

namespace {

long CountOf(const std::vector<TCheckResult>& results, TVerdict verdict) {
    return std::count_if(results.begin(), results.end(),
                         [verdict](const TCheckResult& r) { return r.Verdict == verdict; });
}

// "1 sak", "2 saker".
std::string Things(long count) {
    return std::to_string(count) + (count == 1 ? " sak" : " saker");
}

TReportLine CheckLine(const TCheckResult& r) {
    return {lkCheck, VerdictWord(r.Verdict) + std::string("\t") + r.Plain};
}

// The checks of one verdict, each with what to do where something can be done.
void AddListed(std::vector<TReportLine>& lines, const std::vector<TCheckResult>& results, TVerdict verdict) {
    for (const TCheckResult& r : results) {
        if (r.Verdict != verdict) continue;
        lines.push_back(CheckLine(r));
        if (!r.Advice.empty()) lines.push_back({lkAdvice, "\tGör så här: " + r.Advice});
    }
}

} // namespace

std::string ResultLine(const std::vector<TCheckResult>& results) {
    if (const long errors = CountOf(results, vError)) return Things(errors) + " måste åtgärdas:";
    if (const long warnings = CountOf(results, vWarning))
        return "Kvintra fungerar. " + Things(warnings) + " är bra att känna till:";
    return "Allt fungerar.";
}

std::vector<TReportLine> ReportLines(const std::vector<TCheckResult>& results) {
    std::vector<TReportLine> lines = {{lkResult, ResultLine(results)}, {lkBlank, ""}};
    const bool errors = CountOf(results, vError) > 0, warnings = CountOf(results, vWarning) > 0;
    // What must be put right first; under the result line that counts only those, the warnings need a
    // heading of their own.
    AddListed(lines, results, vError);
    if (errors && warnings) lines.insert(lines.end(), {{lkBlank, ""}, {lkHeading, "Bra att känna till:"}});
    AddListed(lines, results, vWarning);
    if (errors || warnings) lines.push_back({lkBlank, ""});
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
    return CountOf(results, vError) > 0 ? kExitError : kExitNoError;
}
