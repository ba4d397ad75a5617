// Drawing of this thread put on the screen now, before a pause that takes no messages.
#pragma once
#include "framework/platform/Win.h"

// Under Wine a window's drawing goes to the screen only when a thread of the process waits for messages: a
// paint followed by Sleep would show when some other wait comes. A wait of no time with no wake mask does
// that and takes no message, sent or posted, from the queue. Windows shows the drawing anyway, and the call
// returns at once.
inline void FlushToScreen() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0);
}
