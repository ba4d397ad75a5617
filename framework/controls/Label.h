// A static text on the form's background that takes the size of its text.
#pragma once
#include "framework/window/Control.h"

class TLabel : public TWinControl {
  public:
    explicit TLabel(TComponent* AOwner) : TWinControl(AOwner) {}

  protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        params.ClassName = "STATIC";
        params.Style |= SS_LEFTNOWORDWRAP;
    }
    // A caption written at run time ("2 skärmar") must show whole, not cut at the designed width.
    void CaptionChanged() override {
        RECT r = {0, 0, 0, 0};
        ScopedWindowDC dc(nullptr);
        ScopedSelect font(dc.Get(), Font().Handle());
        std::string text = Caption();
        DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
        SetBounds(Left(), Top(), r.right, r.bottom);
    }
};
