// Colours as the design numbers them: a TColor is 0x00BBGGRR, as Windows' COLORREF, the low byte red.
#pragma once
#include <cstdint>

using TColor = uint32_t; // 0x00BBGGRR

// A colour from its parts in reading order, packed as TColor packs them: red low, blue high.
constexpr TColor Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return red | (green << 8) | (static_cast<TColor>(blue) << 16);
}
static_assert(Rgb(0x01, 0x02, 0x03) == 0x030201, "red is the low byte");

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clWhite = Rgb(255, 255, 255);
