// The rule that keeps a band's caption inside the band: a font shrunk in proportion where the text is too
// wide.
#pragma once

// Each side of a band keeps this fraction of its width free when a caption has to be shrunk.
constexpr int kCaptionMarginDivisor = 50;

// The width a shrunk caption is fitted to: the band's width less the margin on each side.
int CaptionFitWidth(int bandWidth);

// The font height to paint a caption with, given the text's width at the font height fontHeight. Where the
// text is no wider than the band, fontHeight itself; otherwise the height scaled by fit width / text width,
// rounded towards smaller, never below one pixel. The sign of fontHeight is kept.
int FittedFontHeight(int fontHeight, int textWidth, int bandWidth);
