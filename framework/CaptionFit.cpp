// A caption that does not fit its band is shown smaller rather than cut off at the band's edges.
#include "CaptionFit.h"
#include <algorithm>
#include <cstdlib>

int CaptionFitWidth(int bandWidth) {
    return bandWidth - 2 * (bandWidth / kCaptionMarginDivisor);
}

int FittedFontHeight(int fontHeight, int textWidth, int bandWidth) {
    if (bandWidth <= 0 || textWidth <= bandWidth) return fontHeight;
    const long long size = std::llabs(fontHeight);
    // A height of 0 would ask Windows for its default size, which is no smaller at all.
    const int fitted = static_cast<int>(std::max(1LL, size * CaptionFitWidth(bandWidth) / textWidth));
    return fontHeight < 0 ? -fitted : fitted;
}
