// Small ANSI text helpers shared by the component model and the settings store.
#pragma once
#include <string>

// Compares two ANSI names without regard to ASCII letter case, as component and property lookups do.
bool SameText(const std::string& a, const std::string& b);

// Removes leading and trailing characters with codes 0 to 32.
std::string Trim(const std::string& s);
