// Stock single-line edit with a flat border.
#include "framework/controls/Edit.h"

// Creates the stock edit window and passes its change notices on to OnChange, if set.
void TEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = "EDIT";
    // Without ES_AUTOHSCROLL, typing would stop at the box's right edge.
    params.Style |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT;
}

void TEdit::CommandNotify(WORD code) {
    if (code == EN_CHANGE && OnChange) OnChange(this);
}

void TEdit::GetPublishedProperties(std::vector<TPropInfo>& out) {
    TWinControl::GetPublishedProperties(out);
    out.push_back(PublishedText(this));
}
