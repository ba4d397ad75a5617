// A flat band with a background colour and one caption, centred across and on the height of "W".
#pragma once
#include "Control.h"

class TPanel : public TWinControl {
  public:
    explicit TPanel(TComponent* AOwner);

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void CreateParams(TCreateParams& params) override;
    // Draws the whole band.
    virtual void PaintContents(HDC dc, const RECT& client);

  private:
    void Paint();
};

// Where the caption's line starts: centred on the height of "W" in the band's font (may be negative).
int CaptionTop(int clientHeight, int letterHeight);
// The caption's box: centred across the band, its top as above.
RECT CaptionBox(const RECT& client, SIZE text);
