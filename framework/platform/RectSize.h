// A rectangle's width and height.
#pragma once
#include "framework/platform/Win.h"

inline int WidthOf(const RECT& r) {
    return r.right - r.left;
}
inline int HeightOf(const RECT& r) {
    return r.bottom - r.top;
}
