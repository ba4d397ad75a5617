// A caption that does not fit its band is shown smaller rather than cut off at the band's edges.
#include "framework/controls/CaptionFit.h"
#include <algorithm>
#include <cstdlib>

int CaptionFitRoom(int bandExtent) {
    return bandExtent - 2 * (bandExtent / kCaptionMarginDivisor);
}

int FittedFontHeight(int fontHeight, int need, int bandExtent) {
    if (bandExtent <= 0 || need <= bandExtent) return fontHeight;
    const long long size = std::llabs(fontHeight);
    // A height of 0 would ask Windows for its default size, which is no smaller at all.
    const int fitted = static_cast<int>(std::max(1LL, size * CaptionFitRoom(bandExtent) / need));
    return fontHeight < 0 ? -fitted : fitted;
}

int CaptionInkNeed(int lineHeight, int inkTop, int inkBottom) {
    // In whole pixels: the middle may fall between two rows, so both reaches are doubled before comparing.
    return std::max(lineHeight - 2 * inkTop, 2 * inkBottom - lineHeight);
}

ShownCaption ShownCaptionOf(const std::string& caption) {
    ShownCaption shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&') shown.Underlined = true;
        } else if (caption[i] == '&') {
            continue; // a mark with nothing after it shows nothing
        }
        shown.Text += caption[i];
    }
    return shown;
}
