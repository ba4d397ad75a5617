// The program's icon as its windows and the notification area show it, at a scale.
#pragma once
#include "framework/platform/Handle.h"

// A window's icons at the two sizes the window asks for at a scale: set on the window, and kept while it
// shows them.
class TWindowIcons {
  public:
    // The new icons are in place before the old ones go.
    void Load(HWND wnd, int dpi);
    bool Loaded() const { return static_cast<bool>(FSmall); }

  private:
    ScopedIcon FBig, FSmall;
};

// The program's icon at the size the notification area draws at a scale, for the caller to own; the stock
// one where the program carries none.
HICON LoadTrayImage(int dpi);
