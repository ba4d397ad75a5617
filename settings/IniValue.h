// How the settings file holds texts and numbers, and how its values are read back.
#pragma once
#include <cstdint>
#include <string>

// A field's text as written: trimmed of codes 0 to 32, and wrapped in one more pair of double quotes
// when it begins and ends with the same quote, because reading drops one such pair.
std::string StoredText(const std::string& text);

// A number in general decimal form with 18 significant digits and "." as the decimal point.
std::string NumberText(long double value);

// A number text from the file: every "." becomes the given decimal separator, then an optional sign,
// digits with at most one separator and an optional exponent. False (value untouched) for anything else,
// also for a number beyond the range of the field's type.
bool ReadNumberText(const std::string& text, const std::string& decimalSeparator, long double& value);

// The version key: decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else,
// also a number outside 32 bits, counts as 0.
int32_t ReadFormVersion(const std::string& text);

// The user's decimal separator as the system's number conversion uses it at this moment.
std::string SystemDecimalSeparator();
