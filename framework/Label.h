// A static text on the form's background.
#pragma once
#include "Control.h"

class TLabel : public TWinControl {
  public:
    explicit TLabel(TComponent* AOwner) : TWinControl(AOwner) {}

  protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        params.ClassName = "STATIC";
        params.Style |= SS_LEFT;
    }
};
