// The field check's report, line by line, from plain facts: no window and no Windows call in here.
#pragma once
#include "Facts.h"
#include <string>
#include <vector>

// "OK", "VARNING" or "FEL".
const char* VerdictWord(TVerdict verdict);
// "1920x1080 at 0,0".
std::string RectText(const TRectBounds& r);

TReportLine WindowsLine(const TWindowsFacts& facts);
TReportLine DpiLine(const TDpiFacts& facts, const std::vector<TMonitorFacts>& monitors);
TReportLine MonitorsLine(const std::vector<TMonitorFacts>& monitors);
TReportLine SettingsLine(const TSettingsFacts& facts);
// Where the display and the control panel would go with the stored monitor number, by the program's rule.
TReportLine DisplayLine(const std::vector<TMonitorFacts>& monitors, int storedMonitor);
TReportLine KeyLine(const TKeyFacts& facts);
TReportLine FontsLine(const std::vector<TFontFacts>& fonts);
TReportLine TrayLine(const TTrayFacts& facts);
// The one line of a check that found Kvintra running and went no further.
TReportLine KvintraRunningLine();

// Every line of a whole check, in the report's order.
std::vector<TReportLine> ReportLines(const TCheckFacts& facts);
// The lines as text: the verdict word, a tab, the line; lines ended by CR LF.
std::string ReportText(const std::vector<TReportLine>& lines);
// 0 when no line is an error, else 1.
int ReportExitCode(const std::vector<TReportLine>& lines);
