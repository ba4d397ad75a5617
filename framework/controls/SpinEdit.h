// The number field: an edit with a diagonally split up/down button, whole-number value and optional bounds.
#pragma once
#include "framework/controls/Edit.h"

class TRxSpinEdit;

// The field's inner edit: filters typed characters and turns the arrow keys into steps.
class TSpinInnerEdit : public TEdit {
  public:
    TSpinInnerEdit(TComponent* AOwner, TRxSpinEdit* field);

  protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    TRxSpinEdit* FField;
};

// The square button, split by its diagonal from lower left to upper right.
class TSpinButton : public TWinControl {
  public:
    TSpinButton(TComponent* AOwner, TRxSpinEdit* field);

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint();
    bool PointerOnPressedHalf() const;
    TRxSpinEdit* FField;
    bool FPressed = false;
    bool FUpHalf = true;
};

class TRxSpinEdit : public TWinControl {
  public:
    explicit TRxSpinEdit(TComponent* AOwner);

    TNotifyEvent OnChange;
    long double MinValue = 0;
    long double MaxValue = 0; // equal bounds mean no bounds
    long double Increment = 1;
    bool EditorEnabled = true;
    bool Centered = false;

    std::string Text() const;
    // Writes the text only when it differs, so the change event fires once per real change.
    void SetText(const std::string& v);
    long double Value() const;
    void SetValue(long double v);
    void StepUp() { SetValue(Value() + Increment); }
    void StepDown() { SetValue(Value() - Increment); }

    TSpinInnerEdit* Editor() const { return FEdit; }
    TSpinButton* Button() const { return FButton; }
    void GetPublishedProperties(std::vector<TPropInfo>& out) override;

  protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Resized() override;
    void FontChanged() override;

  private:
    friend class TSpinInnerEdit;
    void LayoutParts();
    // Every pixel of the field's own window: the edit's colour inside a flat frame.
    void Paint();
    // The inner edit's colours, the same as the field's own background.
    LRESULT EditColours(HDC dc);
    HBRUSH Background();
    TSpinInnerEdit* FEdit;
    TSpinButton* FButton;
    ScopedBrush FBackground;
    TColor FBackgroundColor = 0;
};
