// Text and value rules of the spin field, free of windows.
#include "framework/controls/SpinValue.h"
#include "framework/core/Rounding.h"
#include "framework/core/WholeNumber.h"
#include <cstdio>

namespace {
// Blanks before the number, a sign before a hexadecimal prefix, and "x" alone as one: only pasting brings
// such text, since typing refuses those characters.
constexpr TWholeNumberForms kFieldForms = {.LeadingBlanks = true, .BareX = true, .SignedHex = true};
} // namespace

int32_t SpinTextValue(const std::string& text) {
    int32_t value;
    return TryReadInt32(text, kFieldForms, value) ? value : 0;
}

std::string SpinValueText(long double value) {
    long double rounded = RoundHalfEven(value);
    if (rounded >= -9.2e18L && rounded <= 9.2e18L) return std::to_string(static_cast<int64_t>(rounded));
    // Far outside the 32-bit range the text is still written in full, every digit of it.
    int length = snprintf(nullptr, 0, "%.0Lf", rounded);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    snprintf(text.data(), text.size(), "%.0Lf", rounded);
    text.resize(static_cast<size_t>(length));
    return text;
}

long double ClampSpinValue(long double value, long double minValue, long double maxValue) {
    if (minValue == maxValue) return value;
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

bool IsSpinCharAccepted(char c) {
    return c == '+' || c == '-' || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) < 32;
}

bool IsUpperLeftHalf(int x, int y, int width, int height) {
    return static_cast<int64_t>(x) * height + static_cast<int64_t>(y) * width <
           static_cast<int64_t>(width) * height;
}
