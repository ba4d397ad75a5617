// A control's designed row and the control made from it: the control panel and the field check lay out their
// windows from such rows.
#pragma once
#include "framework/controls/SpinEdit.h"
#include "framework/window/Control.h"
#include "framework/window/Screen.h"
#include <vector>

// The face of every control's font in the program's windows, and the form's font height at 96 dots per inch.
constexpr const char* kMainFontName = "Tahoma";
constexpr int kMainFontHeight = -11;

// How a control's text must fit it: not at all (an edit scrolls its text), as a label's, as a button's.
enum TTextFit : uint8_t { tfNone, tfLabel, tfButton };

struct ControlLayout {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text;
    int FontHeight = 0; // 0: the form's font
    bool Bold = false;
    uint8_t Anchors;
    TTextFit Fit = tfNone;
    bool Visible = true;
    // A number field's design: its text centred, typing into it allowed, its bounds (equal: none).
    bool Centered = false;
    bool EditorEnabled = true;
    int MinValue = 0, MaxValue = 0;
};

// The row's font height at a scale: its own, or the form's.
int FontHeightAt(const ControlLayout& row, int dpi);

// Where a control goes in a client area larger by extraWidth and extraHeight than the one it was placed for:
// an edge anchored right or bottom follows the client area's edge, and the control stretches where the
// opposite edge is anchored too.
TRectBounds FollowAnchors(TRectBounds bounds, uint8_t anchors, int extraWidth, int extraHeight = 0);

// A control of a form with its designed row.
struct LaidOutControl {
    TWinControl* Control;
    const ControlLayout& Row;
};

// The form's font and each of its controls' fonts at a scale.
void SetFontsForDpi(TWinControl& form, const std::vector<LaidOutControl>& controls, int dpi);

// A control's designed text and settings: the caption of most controls, the text and bounds of a number
// field.
void SetDesign(TWinControl* c, const ControlLayout& row);
void SetDesign(TRxSpinEdit* c, const ControlLayout& row);

// A control of kind C made from its row, owned by owner and shown in parent (none: a control that is never
// shown). Its bounds and its font height come with the scale.
template <class C> C* MakeControl(TComponent* owner, TWinControl* parent, const ControlLayout& row) {
    auto* c = new C(owner);
    c->SetName(row.Name);
    c->Font().SetName(kMainFontName);
    c->Font().SetBold(row.Bold);
    c->SetParent(parent);
    c->SetAnchors(row.Anchors);
    SetDesign(c, row);
    return c;
}
