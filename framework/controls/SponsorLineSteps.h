// The sponsor line's plain rules: where its text may be drawn, how long a pass is, where each step puts the
// text and when the next step is due.
#pragma once
#include "framework/platform/Win.h"
#include <chrono>

enum TScrollDirection { sdHorizontal, sdVertical };

// Pixels between the band's edge and its text on every side.
constexpr int kSponsorLineInset = 3;

// Where the text may be drawn: the client inset on every side; across the movement (horizontal scrolling) it
// is shrunk at both ends by half the excess over one line, rounded down, so that the line sits in the middle.
RECT SponsorLineTextArea(const RECT& client, int lineHeight, TScrollDirection direction);
bool IsEmptyArea(const RECT& area);
// The area's size along the movement.
int SponsorLineExtent(const RECT& area, TScrollDirection direction);
// Pixels from entering at one edge to having left at the other: the text's length plus the area's extent.
int SponsorLineScrollSpan(int textLength, const RECT& area, TScrollDirection direction);
// The scroll count after one step: one more until the span is reached, then 0 again when cycled.
int NextScrollCount(int count, int span, bool cycled);
// The text's leading edge relative to the area's leading edge for a scroll count.
int SponsorLineTextOffset(const RECT& area, int count, TScrollDirection direction);

// What one step copies onto the band from the strip that holds the text drawn once (its box at the strip's
// top-left, then one more column, or row, of background): the text's box at the scroll count together with
// the pixels just behind it along the movement, where the text was a step ago, cut to the area. So the text
// moves by a pixel and nothing of it stays behind, while the rest of the area keeps its background untouched.
struct SponsorLineCopy {
    RECT Band;  // where on the band; empty when no part of it lies in the area
    POINT From; // the top-left of that part in the strip
};
SponsorLineCopy SponsorLineStepCopy(const RECT& area, int count, int textLength, TScrollDirection direction);

// When the next step is due: one interval after the last was due, so that late wake-ups do not slow the line
// down; after a stall longer than that it goes on one interval from now and never hurries to catch up.
std::chrono::steady_clock::time_point NextStepDue(std::chrono::steady_clock::time_point lastDue,
                                                  std::chrono::steady_clock::time_point now,
                                                  std::chrono::milliseconds interval);
