// ANSI text helpers: case-blind comparison, control-character trimming and digit reading.
#include "framework/core/TextUtil.h"

static char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

static bool IsBlankCode(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string TrimWhere(const std::string& s, bool (*blank)(char c)) {
    size_t first = 0, last = s.size();
    while (first < last && blank(s[first]))
        ++first;
    while (last > first && blank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

std::string Trim(const std::string& s) {
    return TrimWhere(s, IsBlankCode);
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadDigits(const std::string& s, size_t i, int base, int64_t limit, int64_t& magnitude) {
    if (i >= s.size()) return false;
    magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = HexDigit(s[i]);
        if (d < 0 || d >= base) return false;
        magnitude = magnitude * base + d;
        if (magnitude > limit) return false;
    }
    return true;
}
