// Texts the control panel builds: the tray tip, the number caption and the monitor count.
#pragma once
#include <string>

// Hall name, the number text between "( " and " )", and the label, on three lines.
std::string TrayTipText(const std::string& hallName, const std::string& numberText, const std::string& label);
// The value as the display shows it: plain decimal digits, "-" for negatives.
std::string NumberCaption(long double value);
