// The display's colours, each written once: its design table and its painting use them, and so do the tests
// that look at its pixels (the black-box tests read this file through tools/harness/colours.py).
#pragma once
#include "framework/gdi/Color.h"

// Every colour as Rgb(red, green, blue), one to a line, so that a script can read them; the design's TColor
// number beside it.
// clang-format off
constexpr TColor kBandGrey = Rgb(45, 45, 45);           // 2960685: the hall name's band and the label's
constexpr TColor kSponsorGrey = Rgb(55, 55, 55);        // 3618615: the sponsor line's band
constexpr TColor kCaptionInk = Rgb(223, 251, 252);      // 16580063: the hall name and the label
constexpr TColor kSponsorInk = Rgb(255, 255, 128);      // 8454143: the sponsor line
constexpr TColor kDesignNumberInk = Rgb(255, 255, 206); // 13565951: the number until it is first shown
// The number band at rest and while it flashes (a change, or the light half of a blink).
constexpr TColor kRestingNumberBack = Rgb(0, 0, 0);
constexpr TColor kRestingNumberInk = Rgb(255, 255, 255);
constexpr TColor kFlashingNumberBack = Rgb(255, 255, 255);
constexpr TColor kFlashingNumberInk = Rgb(0, 0, 0);
// clang-format on
