// Designed rows at a scale and in a larger client area, and the design a row gives its control.
#include "ControlLayout.h"
#include "framework/window/Dpi.h"

int FontHeightAt(const ControlLayout& row, int dpi) {
    // A FontHeight of 0 takes the form's height. At 144 dots per inch Edit2's -16 becomes -24, and
    // the sign stays.
    return ScaleForDpi(row.FontHeight ? row.FontHeight : kMainFontHeight, dpi);
}

void SetFontsForDpi(TWinControl& form, const std::vector<LaidOutControl>& controls, int dpi) {
    form.Font().SetHeight(ScaleForDpi(kMainFontHeight, dpi));
    for (const LaidOutControl& c : controls)
        c.Control->Font().SetHeight(FontHeightAt(c.Row, dpi));
}

TRectBounds FollowAnchors(TRectBounds bounds, uint8_t anchors, int extraWidth, int extraHeight) {
    // With both sides anchored the width grows, with right alone the left edge moves. For an
    // extraWidth of 20, edit1 goes from 300 to 320 wide, and Button2 keeps its width while its
    // left goes from 252 to 272.
    if (anchors & akRight) (anchors & akLeft ? bounds.Width : bounds.Left) += extraWidth;
    if (anchors & akBottom) (anchors & akTop ? bounds.Height : bounds.Top) += extraHeight;
    return bounds;
}

void SetDesign(TWinControl* c, const ControlLayout& row) {
    c->SetCaption(row.Text);
    // Only hiding is applied; a visible row leaves the control's state as it was.
    if (!row.Visible) c->SetVisible(false);
}

void SetDesign(TRxSpinEdit* c, const ControlLayout& row) {
    c->SetText(row.Text);
    c->Centered = row.Centered;
    c->EditorEnabled = row.EditorEnabled;
    c->MinValue = row.MinValue;
    c->MaxValue = row.MaxValue;
    if (!row.Visible) c->SetVisible(false);
}
