// The control panel's construction, its start-up sequence and its handlers.
#include "uMain.h"
#include "PanelText.h"
#include "Placement.h"
#include "display/uBigshow.h"

TfrmMain* frmMain = nullptr;
bool AllowClose = false;

namespace {
constexpr DWORD kFlashMs = 400;
constexpr DWORD kBlinkHalfMs = 200;
constexpr int kBlinkCycles = 4;

int SystemDpi() {
    ScopedWindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}
} // namespace

int TfrmMain::Scaled(int pixels) const { return MulDiv(pixels, FDpi, 96); }

TNotifyEvent TfrmMain::Bind(void (TfrmMain::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
}

template <class C> C* TfrmMain::MakeControl(const ControlLayout& row) {
    auto* c = new C(this);
    c->SetName(row.Name);
    c->Font().SetName(kMainFontName);
    c->Font().SetHeight(Scaled(row.FontHeight ? row.FontHeight : kMainFontHeight));
    c->Font().SetBold(row.Bold);
    c->SetParent(this);
    c->SetBounds(Scaled(row.Left), Scaled(row.Top), Scaled(row.Width), Scaled(row.Height));
    c->SetAnchors(row.Anchors);
    c->SetCaption(row.Text);
    return c;
}

template <> TRxSpinEdit* TfrmMain::MakeControl<TRxSpinEdit>(const ControlLayout& row) {
    auto* c = new TRxSpinEdit(this);
    c->SetName(row.Name);
    c->Font().SetName(kMainFontName);
    c->Font().SetHeight(Scaled(row.FontHeight ? row.FontHeight : kMainFontHeight));
    c->Font().SetBold(row.Bold);
    c->SetParent(this);
    c->SetBounds(Scaled(row.Left), Scaled(row.Top), Scaled(row.Width), Scaled(row.Height));
    c->SetAnchors(row.Anchors);
    c->SetText(row.Text);
    return c;
}

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner), FDpi(SystemDpi()) {
    SetName("frmMain");
    SetCaption(kMainCaption);
    MaximizeBox = false;
    SetColor(GetSysColor(COLOR_BTNFACE));
    Font().SetName(kMainFontName);
    Font().SetHeight(Scaled(kMainFontHeight));
    SetBounds(Scaled(kMainLeft), Scaled(kMainTop), 0, 0);
    SetClientSize(Scaled(kMainClientWidth), Scaled(kMainClientHeight));

    // Created in tab order: the window order is the tab order.
    edit1 = MakeControl<TEdit>(kEdit1);
    Edit2 = MakeControl<TEdit>(kEdit2);
    RxSpinEdit1 = MakeControl<TRxSpinEdit>(kNumber);
    RxSpinEdit1->Centered = true;
    Button1 = MakeControl<TButton>(kBlink);
    spMonitor = MakeControl<TRxSpinEdit>(kMonitor);
    spMonitor->MinValue = kMonitorMin;
    spMonitor->MaxValue = kMonitorDesignMax;
    spMonitor->EditorEnabled = false;
    spMonitor->SetVisible(false);
    Button2 = MakeControl<TButton>(kQuit);
    Button3 = MakeControl<TButton>(kSwitch);
    lbMonitor = MakeControl<TLabel>(kMonitorLabel);
    Label1 = MakeControl<TLabel>(kTipsLabel);

    edit1->OnChange = Bind(&TfrmMain::Edit1Change);
    Edit2->OnChange = Bind(&TfrmMain::Edit2Change);
    RxSpinEdit1->OnChange = Bind(&TfrmMain::RxSpinEdit1Change);
    Button1->OnClick = Bind(&TfrmMain::FlashaClick);
    spMonitor->OnChange = Bind(&TfrmMain::spMonitorChange);
    Button2->OnClick = Bind(&TfrmMain::Avsluta1Click);
    Button3->OnClick = Bind(&TfrmMain::Button3Click);
    OnCreate = Bind(&TfrmMain::FormCreate);
    OnDestroy = Bind(&TfrmMain::FormDestroy);
    OnPaint = Bind(&TfrmMain::FormPaint);
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };

    Handle();
    for (TWinControl* c : Controls()) c->Handle();
}

TfrmMain::~TfrmMain() {
    if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::FormCreate(TObject*) {
    RestoreStoredSettings();
    frmBigshow = CreateOwnedForm<TfrmBigshow>(this);
    frmBigshow->Show();
    Edit1Change(nullptr);
    Edit2Change(nullptr);
    RxSpinEdit1Change(nullptr);
    ShowMonitorCount();
    // The duplicate check runs even when setting up a hot key failed.
    try {
        SetUpHotKeys();
    } catch (...) {
        CheckHotKeyDuplicates();
        throw;
    }
    CheckHotKeyDuplicates();
}

void TfrmMain::RestoreStoredSettings() {}
void TfrmMain::ShowMonitorCount() {
    lbMonitor->SetCaption(MonitorCountCaption(Screen.MonitorCount()));
    spMonitor->MaxValue = Screen.MonitorCount();
}
void TfrmMain::SetUpHotKeys() {}
void TfrmMain::CheckHotKeyDuplicates() {}
void TfrmMain::SaveStoredSettings() {}
void TfrmMain::SetTrayTip(const std::string& tip) { TrayTip = tip; }

void TfrmMain::Edit1Change(TObject*) {
    if (frmBigshow) frmBigshow->pnTop->SetCaption(edit1->Text());
}

void TfrmMain::Edit2Change(TObject*) {
    if (frmBigshow) frmBigshow->pnBottom->SetCaption(Edit2->Text());
}

void TfrmMain::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = AllowClose;
    Hide();
}

void TfrmMain::Avsluta1Click(TObject*) {
    AllowClose = true;
    Close();
}

void TfrmMain::FormDestroy(TObject*) { SaveStoredSettings(); }

void TfrmMain::FormPaint(TObject*) {
    if (Tag == 1) return;
    Tag = 1;
    spMonitorChange(nullptr);
}

void TfrmMain::RxSpinEdit1Change(TObject*) {
    if (!frmBigshow) return;
    TPanel* number = frmBigshow->pnSiffra;
    number->SetColor(clWhite);
    number->Font().SetColor(clBlack);
    number->SetCaption(NumberCaption(RxSpinEdit1->Value()));
    number->Repaint();
    Sleep(kFlashMs);
    // Painted only when the loop next handles paint messages: a change queued behind this one keeps the flash.
    number->SetColor(clBlack);
    number->Font().SetColor(clWhite);
    SetTrayTip(TrayTipText(edit1->Text(), RxSpinEdit1->Text(), Edit2->Text()));
}

namespace {
void RepaintWholeWindow(TWinControl* form) {
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
} // namespace

void TfrmMain::FlashaClick(TObject*) {
    if (!frmBigshow) return;
    TPanel* number = frmBigshow->pnSiffra;
    for (int cycle = 0; cycle < kBlinkCycles; ++cycle) {
        number->SetColor(clWhite);
        number->Font().SetColor(clBlack);
        RepaintWholeWindow(frmBigshow);
        Sleep(kBlinkHalfMs);
        number->SetColor(clBlack);
        number->Font().SetColor(clWhite);
        RepaintWholeWindow(frmBigshow);
        Sleep(kBlinkHalfMs);
    }
}

void TfrmMain::OkamedEttClick(TObject*) {
    RxSpinEdit1->SetValue(RxSpinEdit1->Value() + 1);
    RepaintWholeWindow(RxSpinEdit1);
    RxSpinEdit1Change(nullptr);
}

void TfrmMain::MinskaClick(TObject*) {
    if (RxSpinEdit1->Value() <= 0) return;
    RxSpinEdit1->SetValue(RxSpinEdit1->Value() - 1);
    RepaintWholeWindow(RxSpinEdit1);
    RxSpinEdit1Change(nullptr);
}

std::vector<MonitorEntry> TfrmMain::MonitorEntries() const {
    std::vector<MonitorEntry> entries;
    for (const TMonitor& m : Screen.Monitors())
        entries.push_back(m.Valid() ? MonitorEntry(m.Bounds()) : std::nullopt);
    return entries;
}

void TfrmMain::spMonitorChange(TObject*) {
    if (!frmBigshow) return;
    PlacementPlan plan = PlanPlacement(MonitorEntries(), static_cast<int>(spMonitor->Value()));
    if (!plan.Possible) return;
    // Four separate moves, in this order.
    frmBigshow->SetLeft(plan.Display.Left);
    frmBigshow->SetTop(plan.Display.Top);
    frmBigshow->SetWidth(plan.Display.Width);
    frmBigshow->SetHeight(plan.Display.Height);
    if (plan.PanelLeft) {
        SetLeft(*plan.PanelLeft);
    } else if (Visible()) {
        // A single monitor: the display covers it, so the panel must stay usable in front of it.
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void TfrmMain::BeforeShow() {
    int index = Screen.MonitorIndexOfWindow(Handle());
    if (index < 0) {
        // The monitor layout changed since the list was taken.
        Screen.GetMonitors();
        index = Screen.MonitorIndexOfWindow(Handle());
    }
    if (index <= 0) return;
    const TRectBounds panel = {Left(), Top(), Width(), Height()};
    TPointXY p = BringOntoFirstMonitor(panel, Screen.Monitors()[static_cast<size_t>(index)].Bounds(),
                                       Screen.Monitors()[0].Bounds());
    SetBounds(p.X, p.Y, Width(), Height());
}

void TfrmMain::Button3Click(TObject*) { SwitchMonitor(); }

void TfrmMain::SwitchMonitor() {
    spMonitor->SetValue(spMonitor->Value() != 1 ? 1 : 2);
    spMonitorChange(nullptr);
}
