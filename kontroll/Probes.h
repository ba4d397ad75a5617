// The Windows probes of the field check that need no window of their own: system, DPI, monitors, fonts, and
// whether Kvintra runs.
#pragma once
#include "Facts.h"
#include "framework/platform/Win.h"

TWindowsFacts ProbeWindows();
// The awareness in effect for this process, read through functions looked up at run time.
TDpiFacts ProbeDpi();
// The monitors in the order of the program's monitor list.
std::vector<TMonitorFacts> ProbeMonitors();
// The faces the program draws with, and what Windows gives for each.
std::vector<TFontFacts> ProbeFonts();
// A trial icon in the notification area for the window, added and removed again.
TTrayFacts ProbeTray(HWND wnd);
// Whether a copy of Kvintra runs in this session, told from its one-copy mark, which is only looked at.
bool KvintraRunning();
