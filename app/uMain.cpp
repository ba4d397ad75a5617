// The control panel's construction, its start-up sequence and its handlers.
#include "uMain.h"
#include "PanelText.h"
#include "Maker.h"
#include "Placement.h"
#include "display/uBigshow.h"
#include "resources/resource.h"
#include <shellapi.h>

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

int TfrmMain::Scaled(int pixels) const {
    return MulDiv(pixels, FDpi, 96);
}

TNotifyEvent TfrmMain::Bind(void (TfrmMain::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
}

namespace {
// A control's designed text: the caption of most controls, the text of a number field.
void SetDesignText(TWinControl* c, const char* text) {
    c->SetCaption(text);
}
void SetDesignText(TRxSpinEdit* c, const char* text) {
    c->SetText(text);
}
} // namespace

template <class C> C* TfrmMain::MakeControl(const ControlLayout& row) {
    auto* c = new C(this);
    c->SetName(row.Name);
    c->Font().SetName(kMainFontName);
    c->Font().SetHeight(Scaled(row.FontHeight ? row.FontHeight : kMainFontHeight));
    c->Font().SetBold(row.Bold);
    c->SetParent(this);
    c->SetBounds(Scaled(row.Left), Scaled(row.Top), Scaled(row.Width), Scaled(row.Height));
    c->SetAnchors(row.Anchors);
    SetDesignText(c, row.Text);
    return c;
}

namespace {
TMenuItem* MakeMenuItem(TComponent* owner, TPopupMenu* menu, const char* name, const std::string& caption) {
    auto* item = new TMenuItem(owner, menu);
    item->SetName(name);
    item->Caption = caption;
    return item;
}

// The program's icon at one of the window's two icon sizes; null leaves the window the default one.
HICON LoadWindowIcon(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_KVINTRA), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), 0));
}

// The program's icon at the size the notification area draws; the stock one where the program carries none.
HICON LoadTrayImage() {
    HICON icon = LoadWindowIcon(SM_CXSMICON, SM_CYSMICON);
    return icon ? icon : CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
}
} // namespace

TfrmMain::TfrmMain(TComponent* AOwner)
    : TForm(AOwner), FDpi(SystemDpi()), FBigIcon(LoadWindowIcon(SM_CXICON, SM_CYICON)),
      FSmallIcon(LoadWindowIcon(SM_CXSMICON, SM_CYSMICON)) {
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
    ZoHK = new TZoHotKeys(this);
    ZoHK->SetName("ZoHK");
    FormStorage1 = new TFormStorage(this);
    FormStorage1->SetName("FormStorage1");
    FormStorage1->IniFileName = "kvintra.ini";
    FormStorage1->IniSection = "Settings";
    FormStorage1->Version = 0;
    FormStorage1->StoredProps = {"edit1.Text", "Edit2.Text", "RxSpinEdit1.Value", "spMonitor.Value"};
    WinXP1 = new TWinXP(this);
    WinXP1->SetName("WinXP1");

    RxTrayIcon1 = new TRxTrayIcon(this);
    RxTrayIcon1->SetName("RxTrayIcon1");
    RxTrayIcon1->SetIcon(LoadTrayImage());
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Visakontrollpanel1 = MakeMenuItem(this, PopupMenu1, "Visakontrollpanel1", "Visa kontrollpanel");
    Visakontrollpanel1->Default = true;
    OkamedEtt = MakeMenuItem(this, PopupMenu1, "OkamedEtt", "Öka med 1 (nuvarande x)");
    Minska = MakeMenuItem(this, PopupMenu1, "Minska", "Minska med 1 (nuvarande x)");
    Flasha = MakeMenuItem(this, PopupMenu1, "Flasha", "Blinka kvintra");
    Avsluta1 = MakeMenuItem(this, PopupMenu1, "Avsluta1", "Avsluta");
    N2 = MakeMenuItem(this, PopupMenu1, "N2", "-");
    Vebtorp1 = MakeMenuItem(this, PopupMenu1, "Vebtorp1", std::string("Gå till ") + kMakerDomain);
    cKvintra1 = MakeMenuItem(this, PopupMenu1, "cKvintra1", kMakerNotice);
    cKvintra1->Enabled = false;
    RxTrayIcon1->SetPopupMenu(PopupMenu1);

    edit1->OnChange = Bind(&TfrmMain::Edit1Change);
    Edit2->OnChange = Bind(&TfrmMain::Edit2Change);
    RxSpinEdit1->OnChange = Bind(&TfrmMain::RxSpinEdit1Change);
    Button1->OnClick = Bind(&TfrmMain::FlashaClick);
    spMonitor->OnChange = Bind(&TfrmMain::spMonitorChange);
    Button2->OnClick = Bind(&TfrmMain::Avsluta1Click);
    Button3->OnClick = Bind(&TfrmMain::Button3Click);
    RxTrayIcon1->OnClick = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        RxTrayIcon1Click(s, b, sh, x, y);
    };
    PopupMenu1->OnPopup = Bind(&TfrmMain::PopupMenu1Popup);
    Visakontrollpanel1->OnClick = Bind(&TfrmMain::Visakontrollpanel1Click);
    OkamedEtt->OnClick = Bind(&TfrmMain::OkamedEttClick);
    Minska->OnClick = Bind(&TfrmMain::MinskaClick);
    Flasha->OnClick = Bind(&TfrmMain::FlashaClick);
    Avsluta1->OnClick = Bind(&TfrmMain::Avsluta1Click);
    Vebtorp1->OnClick = Bind(&TfrmMain::Vebtorp1Click);
    ZoHK->OnRetried = Bind(&TfrmMain::ShowRefusedKeys);
    OnCreate = Bind(&TfrmMain::FormCreate);
    OnDestroy = Bind(&TfrmMain::FormDestroy);
    OnPaint = Bind(&TfrmMain::FormPaint);
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };

    // Only the form's own window so far (the hot-key component already asked for it): the controls' windows
    // are made at the first showing, after the display has appeared.
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FBigIcon.Get()));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FSmallIcon.Get()));
}

// Whatever way the object goes, the destruction handler runs while the whole control panel still exists.
TfrmMain::~TfrmMain() {
    BeforeDestruction();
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

void TfrmMain::RestoreStoredSettings() {
    FormStorage1->RestoreSettings();
}
void TfrmMain::ShowMonitorCount() {
    lbMonitor->SetCaption(MonitorCountCaption(Screen.MonitorCount()));
    spMonitor->MaxValue = Screen.MonitorCount();
}
void TfrmMain::SetUpHotKeys() {
    struct HotKeyRow {
        TVirtKey Key;
        void (TfrmMain::*Handler)(TObject*);
    };
    static const HotKeyRow kRows[] = {{vkHome, &TfrmMain::OkamedEttClick}, {vkEnd, &TfrmMain::MinskaClick}};
    for (const HotKeyRow& row : kRows) {
        THotKeyItem* item = ZoHK->HotKeys()->Add();
        // The key before the modifiers: an item without a key ignores a change of its modifiers.
        item->SetVirtKey(row.Key);
        item->SetModifiers(item->Modifiers() + modWin);
        item->OnHotKey = Bind(row.Handler);
        item->SetEnabled(true);
    }
    ShowRefusedKeys(nullptr);
}

namespace {
// A key is refused when an item wants it and no item gets its presses, by registration or by the hook.
RefusedKeys RefusedOf(const THotKeys* keys) {
    auto refused = [keys](TVirtKey key) {
        bool wanted = false;
        for (int i = 0; i < keys->Count(); ++i) {
            const THotKeyItem* item = keys->Items(i);
            if (item->VirtKey() != key || item->Modifiers() != TModifiers{modWin}) continue;
            if (item->Registered() || item->Fallback()) return false;
            wanted = wanted || item->Enabled();
        }
        return wanted;
    };
    return {refused(vkHome), refused(vkEnd)};
}
} // namespace

void TfrmMain::ShowRefusedKeys(TObject*) {
    const RefusedKeys refused = RefusedOf(ZoHK->HotKeys());
    Label1->SetCaption(TipsLabelText(kTipsLabel.Text, refused));
    SetTrayTip(TrayTipText(edit1->Text(), RxSpinEdit1->Text(), Edit2->Text(),
                           RefusedKeysNote(kTipsLabel.Text, refused)));
}

void TfrmMain::CheckHotKeyDuplicates() {
    THotKeys* keys = ZoHK->HotKeys();
    const int n = keys->Count();
    for (int i = n - 1; i >= 0; --i)
        for (int j = 0; j < n; ++j) {
            THotKeyItem* item = keys->Items(i);
            THotKeyItem* other = keys->Items(j);
            if (j == i || other->VirtKey() != item->VirtKey() || other->Modifiers() != item->Modifiers())
                continue;
            other->Delete();
            throw Exception("Dubbla HotKey-definitioner är inte tillåtna");
        }
}
void TfrmMain::SaveStoredSettings() {
    FormStorage1->SaveSettings();
}
void TfrmMain::SetTrayTip(const std::string& tip) {
    RxTrayIcon1->SetHint(tip);
}

namespace {
// Painted at once rather than by the loop: at start-up the display is then complete, with the right texts,
// during the first number flash, and typing shows on it without delay.
void ShowCaption(TPanel* band, const std::string& text) {
    band->SetCaption(text);
    band->Repaint();
}
} // namespace

void TfrmMain::Edit1Change(TObject*) {
    if (frmBigshow) ShowCaption(frmBigshow->pnTop, edit1->Text());
}

void TfrmMain::Edit2Change(TObject*) {
    if (frmBigshow) ShowCaption(frmBigshow->pnBottom, Edit2->Text());
}

void TfrmMain::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = AllowClose;
    Hide();
}

void TfrmMain::Avsluta1Click(TObject*) {
    AllowClose = true;
    Close();
}

void TfrmMain::FormDestroy(TObject*) {
    SaveStoredSettings();
}

void TfrmMain::FormPaint(TObject*) {
    if (Tag == 1) return;
    Tag = 1;
    spMonitorChange(nullptr);
}

namespace {
// The number band's two colour states: black digits on white while flashing, white on black at rest.
void SetNumberFlash(TPanel* number, bool flash) {
    number->SetColor(flash ? clWhite : clBlack);
    number->Font().SetColor(flash ? clBlack : clWhite);
}

void RepaintWholeWindow(TWinControl* form) {
    RedrawWindow(form->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
} // namespace

void TfrmMain::RxSpinEdit1Change(TObject*) {
    if (!frmBigshow) return;
    TPanel* number = frmBigshow->pnSiffra;
    SetNumberFlash(number, true);
    number->SetCaption(NumberCaption(RxSpinEdit1->Value()));
    number->Repaint();
    Sleep(kFlashMs);
    // Painted only when the loop next handles paint messages: a change queued behind this one keeps the
    // flash.
    SetNumberFlash(number, false);
    SetTrayTip(TrayTipText(edit1->Text(), RxSpinEdit1->Text(), Edit2->Text(),
                           RefusedKeysNote(kTipsLabel.Text, RefusedOf(ZoHK->HotKeys()))));
}

void TfrmMain::FlashaClick(TObject*) {
    if (!frmBigshow) return;
    TPanel* number = frmBigshow->pnSiffra;
    for (int cycle = 0; cycle < kBlinkCycles; ++cycle) {
        SetNumberFlash(number, true);
        RepaintWholeWindow(frmBigshow);
        Sleep(kBlinkHalfMs);
        SetNumberFlash(number, false);
        RepaintWholeWindow(frmBigshow);
        Sleep(kBlinkHalfMs);
    }
}

void TfrmMain::OkamedEttClick(TObject*) {
    StepNumber(+1);
}

void TfrmMain::MinskaClick(TObject*) {
    if (RxSpinEdit1->Value() > 0) StepNumber(-1);
}

// The field's own change notice runs the flash once; the field is shown at once and the flash runs again.
void TfrmMain::StepNumber(int delta) {
    RxSpinEdit1->SetValue(RxSpinEdit1->Value() + delta);
    RepaintWholeWindow(RxSpinEdit1);
    RxSpinEdit1Change(nullptr);
}

void TfrmMain::RxTrayIcon1Click(TObject*, TMouseButton, TShiftState, int, int) {
    if (Visible())
        Hide();
    else
        Visakontrollpanel1Click(nullptr);
}

void TfrmMain::PopupMenu1Popup(TObject*) {
    // The field's text as the operator sees it, not its value: 007 stays 007.
    OkamedEtt->Caption = "Öka med 1 (nuvarande " + RxSpinEdit1->Text() + ")";
    Minska->Caption = "Minska med 1 (nuvarande " + RxSpinEdit1->Text() + ")";
}

void TfrmMain::Visakontrollpanel1Click(TObject*) {
    Show();
    // A minimized panel would stay out of sight on its task-bar entry.
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    BringToFront();
    spMonitorChange(nullptr);
}

void TfrmMain::Vebtorp1Click(TObject*) {
    ShellOpen(MakerWebAddress);
}

void TfrmMain::ShellOpen(const std::string& path) {
    ShellExecuteA(nullptr, nullptr, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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

void TfrmMain::Button3Click(TObject*) {
    SwitchMonitor();
}

void TfrmMain::SwitchMonitor() {
    spMonitor->SetValue(SwitchedMonitorNumber(static_cast<int>(spMonitor->Value())));
    spMonitorChange(nullptr);
}
