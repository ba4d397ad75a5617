// Windows key + Home and + End taken as the program takes them, and one press of each tried end to end.
#pragma once
#include "Facts.h"

class TForm;

// Registers both combinations through the hot-key component on owner, which stands where the control panel
// stands: a shown window that is not the active one. Then, while a window of the check's own is active, sends
// one press of each and watches where it goes. Everything is released before this returns.
std::vector<TKeyFacts> CheckHotKeys(TForm* owner);
