// A timer component: its event runs on the user-interface thread once the interval has passed, as long as it
// is enabled, each time the thread's message loop next waits.
#pragma once
#include "framework/core/Component.h"
#include "framework/window/Window.h"

class TTimer : public TComponent, TWindowTarget {
  public:
    explicit TTimer(TComponent* AOwner) : TComponent(AOwner) {}

    // Milliseconds; a new interval counts from now where the timer runs.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned ms);
    bool Enabled() const { return FEnabled; }
    // Enabling counts the interval anew from now, also where the timer already runs.
    void SetEnabled(bool value);

    TNotifyEvent OnTimer;

  private:
    LRESULT WindowMessage(const TWindowMessage& m) override;
    void Apply();

    unsigned FInterval = 1000;
    bool FEnabled = false;
    // Message-only, made the first time the timer runs: a timer that never runs costs no window.
    TBoundWindow FWindow{*this};
};
