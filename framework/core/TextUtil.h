// Small ANSI text helpers shared by the component model, the spin field and the settings store.
#pragma once
#include <cstdint>
#include <string>

// Compares two ANSI names without regard to ASCII letter case, as component and property lookups do.
bool SameText(const std::string& a, const std::string& b);

// Removes leading and trailing characters with codes 0 to 32.
std::string Trim(const std::string& s);
// Removes the leading and trailing characters that blank calls blank.
std::string TrimWhere(const std::string& s, bool (*blank)(char c));

// Reads s from position i to its end as digits of the base (up to 16, letters of either case) into magnitude.
// False when there is no digit, a character that is none, or a value above the limit.
bool ReadDigits(const std::string& s, size_t i, int base, int64_t limit, int64_t& magnitude);
