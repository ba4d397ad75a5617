// Building, scaling and first showing of the display window.
#include "uBigshow.h"
#include "resources/Maker.h"
#include "framework/core/Rounding.h"
#include "framework/window/Screen.h"
#include <algorithm>

TfrmBigshow* frmBigshow = nullptr;

namespace {
// What the scaling changes of a band, as designed.
void SetDesignSize(TPanel* p, const BandLayout& band) {
    p->SetBounds(band.Left, band.Top, band.Width, band.Height);
    p->Font().SetHeight(band.FontHeight);
}
} // namespace

template <class P> P* TfrmBigshow::MakeBand(const BandLayout& band) {
    auto* p = new P(this);
    p->SetName(band.Name);
    p->SetParent(this);
    SetDesignSize(p, band);
    p->SetAlign(band.Align);
    p->SetColor(band.Color);
    p->Font().SetName(band.FontName);
    p->Font().SetBold(true);
    p->Font().SetColor(band.FontColor);
    p->SetCaption(band.Caption);
    return p;
}

TfrmBigshow::TfrmBigshow(TComponent* AOwner) : TForm(AOwner) {
    SetName("frmBigshow");
    BorderStyle = bsNone;
    ToolWindow = true; // the task bar shows the control panel only
    SetColor(clBlack);
    SetBounds(0, 0, kDesignClientWidth, kDesignClientHeight);
    // Creation order matters: it is the docking order and, reversed, the scaling order.
    pnTop = MakeBand<TPanel>(kTopBand);
    pnSiffra = MakeBand<TPanel>(kNumberBand);
    SecretPanel1 = MakeBand<TSecretPanel>(kSponsorBand);
    SecretPanel1->SetLines({kSponsorText});
    SecretPanel1->SetCycled(true);
    SecretPanel1->SetScrollDirection(sdHorizontal);
    SecretPanel1->SetInterval(30); // ms per pixel
    pnBottom = MakeBand<TPanel>(kLabelBand);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Switchaskrm1 = new TMenuItem(this, PopupMenu1);
    Switchaskrm1->SetName("Switchaskrm1");
    Switchaskrm1->Caption = kSwitchCaption;
    PopupMenu = PopupMenu1;

    Switchaskrm1->OnClick = [this](TObject* s) { Switchaskrm1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };

    // Alt+F4 on the display must not take it off the players' monitor: only the program's end closes it.
    OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
}

TfrmBigshow::~TfrmBigshow() {
    BeforeDestruction();
    if (frmBigshow == this) frmBigshow = nullptr;
}

void TfrmBigshow::FormCreate(TObject*) {
    ScaleToScreen();
    // Made at their scaled size: made with the bands, the windows would each be moved several times.
    CreateChildHandles();
    SecretPanel1->SetActive(true);
}

void TfrmBigshow::ScaleToScreen() {
    ScaleToScreenSize(TScreen::Width(), TScreen::Height());
}

void TfrmBigshow::RestoreDesignLayout() {
    SetBounds(Left(), Top(), kDesignClientWidth, kDesignClientHeight);
    SetDesignSize(pnTop, kTopBand);
    SetDesignSize(pnSiffra, kNumberBand);
    SetDesignSize(SecretPanel1, kSponsorBand);
    SetDesignSize(pnBottom, kLabelBand);
}

void TfrmBigshow::ScaleToScreenSize(int screenWidth, int screenHeight) {
    if (FScaledFor) RestoreDesignLayout();
    FScaledFor = SIZE{screenWidth, screenHeight};
    const double rx = screenWidth / static_cast<double>(kDesignWidth);
    const double ry = screenHeight / static_cast<double>(kDesignHeight);
    if (screenWidth == kDesignWidth) return;
    SetHeight(RoundToInt(static_cast<long double>(kDesignHeight) * ry));
    SetWidth(RoundToInt(static_cast<long double>(kDesignWidth) * rx));
    ScaleChildren(this, rx, ry);
}

void TfrmBigshow::ScaleChildren(TWinControl* container, double rx, double ry) {
    const std::vector<TWinControl*> children = container->Controls();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TWinControl* c = *it;
        // Each value is read just before it is written: docking may have moved it since.
        c->Font().SetSize(RoundToInt(static_cast<long double>(rx) * c->Font().Size()));
        c->SetWidth(RoundToInt(static_cast<long double>(rx) * c->Width()));
        c->SetHeight(RoundToInt(static_cast<long double>(ry) * c->Height()));
        c->SetTop(RoundToInt(static_cast<long double>(ry) * c->Top()));
        c->SetLeft(RoundToInt(static_cast<long double>(rx) * c->Left()));
        ScaleChildren(c, rx, ry);
    }
}

void TfrmBigshow::SetVisible(bool v) {
    ShowWithCommand(v ? SW_SHOWNA : SW_HIDE);
}

void TfrmBigshow::PlaceAt(const TRectBounds& b, const TRectBounds& monitor) {
    const RECT target = {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
    const bool elsewhere = Visible() && MonitorFromRect(&target, MONITOR_DEFAULTTONEAREST) !=
                                            MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST);
    if (elsewhere) {
        // Under Wine the line's thread puts the window's picture on the screen at each step: a step into the
        // new picture before the bands are painted there would send it half painted, and at a large TV's size
        // the X server then takes longer over it than the whole paint does.
        SecretPanel1->HoldStepsUntilPainted();
        ShowWindow(Handle(), SW_HIDE);
    }
    {
        // However many steps the layout takes (the design size, its height, its width, its place), the
        // window and each band's window move once, to where they end up: the window first, then its bands.
        TChildWindowsHold bands(*this);
        TWindowHold window(*this);
        if (!FScaledFor || FScaledFor->cx != monitor.Width || FScaledFor->cy != monitor.Height)
            ScaleToScreenSize(monitor.Width, monitor.Height);
        SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
    if (elsewhere) ShowWindow(Handle(), SW_SHOWNA);
}

void TfrmBigshow::BeforeShow() {
    if (FShownOnce) return;
    FShownOnce = true;
    const int w = TScreen::Width(), h = TScreen::Height();
    SetBounds(std::max(0, (w - Width()) / 2), std::max(0, (h - Height()) / 2), Width(), Height());
}

// The sponsor band's margins are painted only by its ordinary painting, which the loop would do late at
// start-up, after the first number flash: painted at once, the display is whole from the moment it shows.
void TfrmBigshow::AfterShow() {
    SecretPanel1->Repaint();
}

void TfrmBigshow::Switchaskrm1Click(TObject*) {
    if (OnSwitchMonitor) OnSwitchMonitor(this);
}

namespace {
// Painted at once rather than by the loop: at start-up the display is then complete, with the right texts,
// during the first number flash, and typing shows on it without delay.
void ShowCaption(TPanel* band, const std::string& text) {
    band->SetCaption(text);
    band->Repaint();
}
} // namespace

void TfrmBigshow::ShowHallName(const std::string& text) {
    ShowCaption(pnTop, text);
}

void TfrmBigshow::ShowLabelText(const std::string& text) {
    ShowCaption(pnBottom, text);
}

// The number band's two colour states: black digits on white while flashing, white on black at rest.
void TfrmBigshow::SetNumberColours(bool flash) {
    pnSiffra->SetColor(flash ? kFlashingNumberBack : kRestingNumberBack);
    pnSiffra->Font().SetColor(flash ? kFlashingNumberInk : kRestingNumberInk);
}

void TfrmBigshow::ShowNumberFlashing(const std::string& caption) {
    SetNumberColours(true);
    pnSiffra->SetCaption(caption);
    pnSiffra->Repaint();
}

void TfrmBigshow::SetNumberResting() {
    SetNumberColours(false);
}

void TfrmBigshow::PaintBlinkFrame(bool flash) {
    SetNumberColours(flash);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
