// A flat band with a background colour and one caption, centred across and on the height of "W", shrunk where
// it would be wider than the band or its ink would reach past the band's top or bottom.
#pragma once
#include "framework/window/Control.h"

class TPanel : public TWinControl {
  public:
    explicit TPanel(TComponent* AOwner);

    // The font height the caption is painted with: the band's own font height, or a smaller one where the
    // caption would otherwise leave the band. The band's font itself is never changed by this.
    int PaintedFontHeight();

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void CreateParams(TCreateParams& params) override;
    // Draws the whole band.
    virtual void PaintContents(HDC dc, const RECT& client);

  private:
    // The caption as measured for one caption, font and band size. The number band is painted on every
    // change during its flash: measuring, or making a font, only when one of these changed keeps that cheap.
    struct CaptionLayout {
        std::string Caption;
        std::string FontName;
        int FontHeight = 0;
        bool Bold = false;
        SIZE Band = {-1, -1};
        int PaintedHeight = 0;
        SIZE Text = {}; // the caption's width and the height of "W", in the painted font
    };
    const CaptionLayout& Layout(HDC dc, SIZE band);
    bool LayoutCurrent(const std::string& caption, SIZE band);
    HFONT PaintedFont();
    void Paint();

    CaptionLayout FLayout;
    TFont FFitted; // the band's font at the fitted height; its GDI font exists only while a caption needs it
};

// Where the caption's line starts: centred on the height of "W" in the band's font (may be negative).
int CaptionTop(int clientHeight, int letterHeight);
// The caption's box: centred across the band, its top as above.
RECT CaptionBox(const RECT& client, SIZE text);
