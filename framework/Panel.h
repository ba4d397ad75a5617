// A flat band with a background colour and one caption, centred across and on the height of "W".
#pragma once
#include "Control.h"

class TPanel : public TWinControl {
  public:
    explicit TPanel(TComponent* AOwner);

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void CreateParams(TCreateParams& params) override;
    // Draws the band into a DC of the band's size.
    virtual void PaintContents(HDC dc, const RECT& client);

  private:
    void Paint();
};

// Where the caption's line starts: centred on the height of "W" in the band's font (may be negative).
int CaptionTop(int clientHeight, int letterHeight);
