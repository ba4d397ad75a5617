// A push button (the stock BUTTON control) whose click fires OnClick.
#pragma once
#include "framework/window/Control.h"

class TButton : public TWinControl {
  public:
    explicit TButton(TComponent* AOwner) : TWinControl(AOwner) {}
    TNotifyEvent OnClick;
    void Click() {
        if (OnClick) OnClick(this);
    }

  protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        params.ClassName = "BUTTON";
        params.Style |= WS_TABSTOP | BS_PUSHBUTTON;
    }
    void CommandNotify(WORD code) override {
        if (code == BN_CLICKED) Click();
    }
};
