// The self-animating band that scrolls one line of text from right to left on a thread of its own.
#pragma once
#include "Panel.h"

enum TScrollDirection { sdHorizontal, sdVertical };

class TSecretPanel : public TPanel {
  public:
    explicit TSecretPanel(TComponent* AOwner) : TPanel(AOwner) {}
    bool Cycled = true;
    TScrollDirection ScrollDirection = sdHorizontal;
    int Interval = 30;
    std::vector<std::string> Lines;
    bool Active() const { return FActive; }
    void SetActive(bool v) { FActive = v; }

  private:
    bool FActive = false;
};
