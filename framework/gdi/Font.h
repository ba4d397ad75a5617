// A font description (face, pixel height, bold, colour, character set) that makes its GDI font on demand.
#pragma once
#include "framework/gdi/Color.h"
#include "framework/gdi/Gdi.h"
#include <functional>
#include <string>

class TFont : NonCopyable {
  public:
    std::function<void()> OnChange;

    const std::string& Name() const { return FName; }
    int Height() const { return FHeight; }
    bool Bold() const { return FBold; }
    TColor Color() const { return FColor; }
    // Points at 96 pixels per inch: -Height * 72 / 96, an exact half away from zero.
    int Size() const;

    void SetName(const std::string& v);
    void SetHeight(int v);
    void SetSize(int points);
    void SetBold(bool v);
    void SetColor(TColor v);
    void Assign(const TFont& other);

    HFONT Handle() const;

  private:
    void Changed();
    std::string FName = "Tahoma";
    int FHeight = -11;
    bool FBold = false;
    TColor FColor = clBlack;
    mutable ScopedFont FHandle;
};

int FontSizeFromHeight(int height);
int FontHeightFromSize(int points);
