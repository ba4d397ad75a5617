// ANSI text helpers: case-blind comparison and control-character trimming.
#include "TextUtil.h"

// Compares and trims strings byte by byte, whatever the locale: only A to Z fold, so other letters
// must match exactly.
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
    // Without the cast, codes from 128 up could be negative and count as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

std::string Trim(const std::string& s) {
    size_t first = 0, last = s.size();
    while (first < last && IsBlankCode(s[first]))
        ++first;
    while (last > first && IsBlankCode(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}
