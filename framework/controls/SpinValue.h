// The spin field's rules for its text and value: reading, writing, clamping and accepted keys.
#pragma once
#include <cstdint>
#include <string>

// The value that a text stands for: 0 when it is not a 32-bit whole number.
int32_t SpinTextValue(const std::string& text);
// The text written for a value: rounded half to even, plain decimal digits, "-" for negatives, no bounds.
std::string SpinValueText(long double value);
// Clamps into [minValue, maxValue], except when the bounds are equal: then nothing is clamped.
long double ClampSpinValue(long double value, long double minValue, long double maxValue);
// Whether a typed character may enter the field: signs, digits and control characters.
bool IsSpinCharAccepted(char c);
// Which half of the diagonally split button a point falls in: true for the upper-left (step up).
bool IsUpperLeftHalf(int x, int y, int width, int height);
