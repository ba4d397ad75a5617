// A single-line edit (the stock EDIT control) whose every text change fires OnChange.
#pragma once
#include "framework/window/Control.h"

class TEdit : public TWinControl {
  public:
    explicit TEdit(TComponent* AOwner) : TWinControl(AOwner) { SetColor(clWhite); }
    TNotifyEvent OnChange;
    std::string Text() const { return Caption(); }
    void SetText(const std::string& v) { SetCaption(v); }
    void GetPublishedProperties(std::vector<TPropInfo>& out) override;

  protected:
    void CreateParams(TCreateParams& params) override;
    void CommandNotify(WORD code) override;
    // Without a window there is no change notice from Windows, so the change is told here.
    void CaptionChanged() override {
        if (!HandleAllocated() && OnChange) OnChange(this);
    }
};
