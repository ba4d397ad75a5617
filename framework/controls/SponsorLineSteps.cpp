// The sponsor line's step arithmetic, apart from any window.
#include "framework/controls/SponsorLineSteps.h"
#include "framework/platform/RectSize.h"
#include <algorithm>

RECT SponsorLineTextArea(const RECT& client, int lineHeight, TScrollDirection direction) {
    RECT area = {client.left + kSponsorLineInset, client.top + kSponsorLineInset,
                 client.right - kSponsorLineInset, client.bottom - kSponsorLineInset};
    const int excess = HeightOf(area) - lineHeight;
    if (direction == sdHorizontal && excess > 0) {
        area.top += excess / 2;
        area.bottom -= excess / 2;
    }
    return area;
}

bool IsEmptyArea(const RECT& area) {
    return WidthOf(area) <= 0 || HeightOf(area) <= 0;
}

int SponsorLineExtent(const RECT& area, TScrollDirection direction) {
    return std::max(0, direction == sdHorizontal ? WidthOf(area) : HeightOf(area));
}

int SponsorLineScrollSpan(int textLength, const RECT& area, TScrollDirection direction) {
    return textLength + SponsorLineExtent(area, direction);
}

int NextScrollCount(int count, int span, bool cycled) {
    if (count < span) return count + 1;
    return cycled ? 0 : count;
}

int SponsorLineTextOffset(const RECT& area, int count, TScrollDirection direction) {
    return SponsorLineExtent(area, direction) - count;
}

SponsorLineCopy SponsorLineStepCopy(const RECT& area, int count, int textLength, TScrollDirection direction) {
    const int offset = SponsorLineTextOffset(area, count, direction);
    const RECT strip =
        direction == sdHorizontal
            ? RECT{area.left + offset, area.top, area.left + offset + textLength + 1, area.bottom}
            : RECT{area.left, area.top + offset, area.right, area.top + offset + textLength + 1};
    SponsorLineCopy copy = {};
    if (IntersectRect(&copy.Band, &strip, &area))
        copy.From = {copy.Band.left - strip.left, copy.Band.top - strip.top};
    return copy;
}

std::chrono::steady_clock::time_point NextStepDue(std::chrono::steady_clock::time_point lastDue,
                                                  std::chrono::steady_clock::time_point now,
                                                  std::chrono::milliseconds interval) {
    const auto due = lastDue + interval;
    return due > now ? due : now + interval;
}
