// One reader of sign, prefix and digits for every whole number the program reads.
#include "framework/core/WholeNumber.h"
#include "framework/core/TextUtil.h"

namespace {
// The digits' base after the prefix at i, which i then passes; 10 where there is none.
int ReadHexPrefix(const std::string& text, size_t& i, bool bareX) {
    if (i < text.size() && text[i] == '$') {
        ++i;
        return 16;
    }
    if (bareX && i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        ++i;
        return 16;
    }
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
        return 16;
    }
    return 10;
}
} // namespace

bool TryReadInt32(const std::string& text, const TWholeNumberForms& forms, int32_t& value) {
    value = 0;
    size_t i = 0;
    if (forms.LeadingBlanks)
        while (i < text.size() && text[i] == ' ')
            ++i;
    const bool signedText = i < text.size() && (text[i] == '+' || text[i] == '-');
    const bool negative = signedText && text[i] == '-';
    if (signedText) ++i;
    const int base = !signedText || forms.SignedHex ? ReadHexPrefix(text, i, forms.BareX) : 10;
    int64_t magnitude = 0;
    if (!ReadDigits(text, i, base, negative ? 2147483648LL : 2147483647LL, magnitude)) return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}
