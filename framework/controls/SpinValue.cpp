// Text and value rules of the spin field, free of windows.
#include "framework/controls/SpinValue.h"
#include "framework/core/Rounding.h"
#include "framework/core/TextUtil.h"
#include <cstdio>

bool TryReadInt32(const std::string& text, int32_t& value) {
    value = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16, ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16, ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16, i += 2;
    }
    int64_t magnitude = 0;
    if (!ReadDigits(text, i, base, negative ? 2147483648LL : 2147483647LL, magnitude)) return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

int32_t SpinTextValue(const std::string& text) {
    int32_t value;
    return TryReadInt32(text, value) ? value : 0;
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
