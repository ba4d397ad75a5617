// Rounding to whole numbers as the program does it everywhere: to the nearest, an exact half to the even
// neighbour.
#pragma once
#include <cmath>

inline long double RoundHalfEven(long double x) {
    long double r = std::floor(x);
    long double diff = x - r;
    if (diff > 0.5L) return r + 1;
    if (diff < 0.5L) return r;
    return std::fmod(r, 2.0L) == 0 ? r : r + 1;
}

inline int RoundToInt(long double x) {
    return static_cast<int>(RoundHalfEven(x));
}

// Rounding of font heights and point sizes: an exact half away from zero.
inline int RoundHalfAway(long double x) {
    return static_cast<int>(x < 0 ? -std::floor(-x + 0.5L) : std::floor(x + 0.5L));
}
