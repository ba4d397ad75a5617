// What each check of the field check found, in words, from plain facts: no window and no Windows call in
// here.
#pragma once
#include "Facts.h"
#include <string>
#include <vector>

// One check as the report tells it: a line that an operator understands (what was checked and what was
// found), what to do where it is not OK and something can be done, and the technical facts behind it for
// whoever helps the hall.
struct TCheckResult {
    TVerdict Verdict = vOk;
    std::string Plain;              // begins with what was checked: "Skärmar: ..."
    std::string Advice;             // empty where the check is OK, or where nothing needs doing
    std::vector<std::string> Facts; // at least one
};

// "OK", "VARNING" or "FEL".
const char* VerdictWord(TVerdict verdict);
// "1920 × 1080 med övre vänstra hörnet i 0, 0".
std::string RectText(const TRectBounds& r);

TCheckResult WindowsResult(const TWindowsFacts& facts);
TCheckResult ElevationResult(TElevation elevation);
TCheckResult DpiResult(const TDpiFacts& facts, const std::vector<TMonitorFacts>& monitors);
TCheckResult MonitorsResult(const std::vector<TMonitorFacts>& monitors);
TCheckResult SettingsResult(const TSettingsFacts& facts);
// Where the display and the control panel would go with the stored monitor number, by the program's rule.
TCheckResult DisplayResult(const std::vector<TMonitorFacts>& monitors, int storedMonitor);
TCheckResult KeyResult(const TKeyFacts& facts);
TCheckResult FontsResult(const std::vector<TFontFacts>& fonts);
TCheckResult TrayResult(const TTrayFacts& facts);

// Every check of a whole run, in the report's order.
std::vector<TCheckResult> CheckResults(const TCheckFacts& facts);
