// The sponsor line's step arithmetic, apart from any window so that tests call it directly.
#include "TickerStep.h"
#include <algorithm>

namespace {
// Works out each scroll step by arithmetic on rectangles, keeping no state. The area's extent and
// the text length make the span, NextScrollCount moves the count through it, and TickerStepCopy
// turns the count into a copy. Span and copy need the same area, text length and direction to
// agree.
int WidthOf(const RECT& r) {
    return r.right - r.left;
}
int HeightOf(const RECT& r) {
    return r.bottom - r.top;
}
} // namespace

RECT TickerTextArea(const RECT& client, int lineHeight, TScrollDirection direction) {
    RECT area = {client.left + kTickerInset, client.top + kTickerInset, client.right - kTickerInset,
                 client.bottom - kTickerInset};
    const int excess = HeightOf(area) - lineHeight;
    if (direction == sdHorizontal && excess > 0) {
        // An excess of 5 takes 2 from each end, leaving one pixel over the line height.
        area.top += excess / 2;
        area.bottom -= excess / 2;
    }
    return area;
}

bool IsEmptyArea(const RECT& area) {
    return WidthOf(area) <= 0 || HeightOf(area) <= 0;
}

int TickerExtent(const RECT& area, TScrollDirection direction) {
    return std::max(0, direction == sdHorizontal ? WidthOf(area) : HeightOf(area));
}

int TickerScrollSpan(int textLength, const RECT& area, TScrollDirection direction) {
    return textLength + TickerExtent(area, direction);
}

int NextScrollCount(int count, int span, bool cycled) {
    if (count < span) return count + 1;
    return cycled ? 0 : count;
}

int TickerTextOffset(const RECT& area, int count, TScrollDirection direction) {
    // With extent 100 and text length 40, count 0 gives 100, at the far edge, and count 140 gives
    // -40, fully out.
    return TickerExtent(area, direction) - count;
}

TickerCopy TickerStepCopy(const RECT& area, int count, int textLength, TScrollDirection direction) {
    const int offset = TickerTextOffset(area, count, direction);
    const RECT strip =
        direction == sdHorizontal
            ? RECT{area.left + offset, area.top, area.left + offset + textLength + 1, area.bottom}
            : RECT{area.left, area.top + offset, area.right, area.top + offset + textLength + 1};
    TickerCopy copy = {};
    // With the text 10 pixels past the leading edge, the band starts at that edge and From lies 10
    // into the strip.
    if (IntersectRect(&copy.Band, &strip, &area))
        copy.From = {copy.Band.left - strip.left, copy.Band.top - strip.top};
    return copy;
}

std::chrono::steady_clock::time_point NextStepDue(std::chrono::steady_clock::time_point lastDue,
                                                  std::chrono::steady_clock::time_point now,
                                                  std::chrono::milliseconds interval) {
    const auto due = lastDue + interval;
    // With lastDue 0 and interval 20, now 5 gives 20 and now 30 gives 50.
    return due > now ? due : now + interval;
}
