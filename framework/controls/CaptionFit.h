// The rule that keeps a band's caption inside the band: a font shrunk in proportion where the text is too
// wide, or its ink too tall.
#pragma once
#include <string>

// Each side of a band keeps this fraction of its extent free when a caption has to be shrunk.
constexpr int kCaptionMarginDivisor = 50;

// The width, or height, a shrunk caption is fitted to: the band's extent less the margin on each side.
int CaptionFitRoom(int bandExtent);

// The font height to paint a caption with, given the room the text needs at the font height fontHeight,
// across the band or up it. Where the need is no more than the band's extent, fontHeight itself; otherwise
// the height scaled by fit room / need, rounded towards smaller, never below one pixel. The sign of
// fontHeight is kept.
int FittedFontHeight(int fontHeight, int need, int bandExtent);

// The band height a caption's ink needs when its line is centred on the band: twice the ink's farthest
// reach from the line's middle. inkTop and inkBottom (one past the last row) count from the line's top.
int CaptionInkNeed(int lineHeight, int inkTop, int inkBottom);

// The characters a caption shows: an ampersand marks the next character, which is drawn underlined, and
// two ampersands show one.
struct ShownCaption {
    std::string Text;
    bool Underlined = false;
};
ShownCaption ShownCaptionOf(const std::string& caption);
