// Text and number forms of the settings file, free of files and windows.
#include "IniValue.h"
#include "framework/core/TextUtil.h"
#include "framework/core/WholeNumber.h"
#include "framework/platform/Win.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
bool IsQuote(char c) {
    return c == '"' || c == '\'';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Goes over the input once and never over its own output, so replacing "." by "." ends like any
// other replacement.
std::string ReplaceAll(const std::string& s, char from, const std::string& to) {
    std::string out;
    for (char c : s) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

// Appends the run of digits at i to out and returns the index behind it, which is i itself when no
// digit stands there.
size_t SkipDigits(const std::string& s, size_t i, std::string& out) {
    while (i < s.size() && IsDigit(s[i]))
        out += s[i++];
    return i;
}

// Rewrites a number in the system's notation into the C library's, or returns false when it is none.
bool ToPlainNotation(const std::string& s, const std::string& separator, std::string& plain) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    const size_t before = plain.size();
    i = SkipDigits(s, i, plain);
    size_t digits = plain.size() - before;
    // Here i may equal the size of the text; compare accepts that position and finds no match.
    if (!separator.empty() && s.compare(i, separator.size(), separator) == 0) {
        plain += '.';
        const size_t afterPoint = plain.size();
        i = SkipDigits(s, i + separator.size(), plain);
        digits += plain.size() - afterPoint;
    }
    // Digits on either side of the separator are enough: with "," as separator ",5" and "5," pass,
    // while a lone sign or "," does not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        const size_t start = plain.size();
        i = SkipDigits(s, i, plain);
        // An exponent mark needs digits of its own: "1e" and "1e+" are refused.
        if (plain.size() == start) return false;
    }
    // Anything left over, such as a second separator or a blank, makes the whole text no number.
    return i == s.size();
}

} // namespace

// 'Hal' in single quotes is written as "'Hal'", so that the pair dropped on reading is the added
// one. A lone quote is its own first and last character and is wrapped too.
std::string StoredText(const std::string& text) {
    std::string s = Trim(text);
    if (!s.empty() && IsQuote(s.front()) && s.front() == s.back()) return '"' + s + '"';
    return s;
}

std::string NumberText(long double value) {
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%.18LG", value);
    // The C library writes in its own "C" notation, whose decimal point already is ".".
    return buffer;
}

bool ReadNumberText(const std::string& text, const std::string& decimalSeparator, long double& value) {
    const std::string separator = decimalSeparator.empty() ? "." : decimalSeparator;
    std::string plain;
    // With "," as separator both "2.5" and "2,5" become "2,5" here, and plain then holds "2.5".
    if (!ToPlainNotation(ReplaceAll(text, '.', separator), separator, plain)) return false;
    const long double result = strtold(plain.c_str(), nullptr);
    // A number too large for the type, such as 1e5000, comes back as infinity; value must keep its
    // old content then.
    if (std::isinf(result)) return false;
    value = result;
    return true;
}

int32_t ReadFormVersion(const std::string& text) {
    // Neither blanks nor a sign before a hexadecimal prefix, and no "x" alone as one.
    int32_t value;
    return TryReadInt32(text, TWholeNumberForms{}, value) ? value : 0;
}

std::string SystemDecimalSeparator() {
    char buffer[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof(buffer)) == 0) return ".";
    return buffer;
}
