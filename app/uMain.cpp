// The control panel's construction, its start-up sequence and its handlers.
#include "uMain.h"
#include "Milestones.h"
#include "PanelText.h"
#include "display/Maker.h"
#include "Placement.h"
#include "display/uBigshow.h"
#include "framework/TextRoom.h"
#include "resources/resource.h"
#include <shellapi.h>
#include <chrono>
#include <exception>

TfrmMain* frmMain = nullptr;
bool AllowClose = false;

namespace {
constexpr DWORD kFlashMs = 400;
constexpr DWORD kBlinkHalfMs = 200;
constexpr int kBlinkCycles = 4;
} // namespace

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

// Sizes and fonts come with the scale (SetDpi, ArrangeControls).
template <class C> C* TfrmMain::MakeControl(const ControlLayout& row) {
    auto* c = new C(this);
    c->SetName(row.Name);
    c->Font().SetName(kMainFontName);
    c->Font().SetBold(row.Bold);
    c->SetParent(this);
    c->SetAnchors(row.Anchors);
    SetDesignText(c, row.Text);
    return c;
}

namespace {
// The program's icon at one of the window's two icon sizes at a scale; null leaves the window the default
// one.
HICON LoadWindowIcon(int metricX, int metricY, int dpi) {
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_KVINTRA), IMAGE_ICON,
                                         SystemMetricForDpi(metricX, dpi), SystemMetricForDpi(metricY, dpi),
                                         0));
}

// The program's icon at the size the notification area draws; the stock one where the program carries none.
HICON LoadTrayImage(int dpi) {
    HICON icon = LoadWindowIcon(SM_CXSMICON, SM_CYSMICON, dpi);
    return icon ? icon : CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
}

int FontHeightAt(const ControlLayout& row, int dpi) {
    return ScaleForDpi(row.FontHeight ? row.FontHeight : kMainFontHeight, dpi);
}

// The room a text needs in a font as a label (every line) or a button (one line) draws it.
TextExtent MeasureText(const TFont& font, int height, const std::string& text, bool lines) {
    TFont measured;
    measured.Assign(font);
    measured.SetHeight(height);
    const SIZE room = TextRoom(measured.Handle(), text, lines ? 0 : DT_SINGLELINE);
    return {room.cx, room.cy};
}

// The tray menu's items in their order, each with the field that holds it.
struct TrayItemRow {
    TMenuItem* TfrmMain::*Field;
    const MenuItemLayout& Layout;
};
const TrayItemRow kTrayItems[] = {
    {&TfrmMain::Visakontrollpanel1, kShowPanelItem},
    {&TfrmMain::OkamedEtt, kRaiseItem},
    {&TfrmMain::Minska, kLowerItem},
    {&TfrmMain::Flasha, kBlinkItem},
    {&TfrmMain::Avsluta1, kQuitItem},
    {&TfrmMain::N2, kSeparatorItem},
    {&TfrmMain::Vebtorp1, kLinkItem},
    {&TfrmMain::cKvintra1, kNoticeItem},
};

// Every notify event of the form and its controls with the handler it runs.
struct BindingRow {
    TNotifyEvent& (*Event)(TfrmMain& form);
    void (TfrmMain::*Handler)(TObject*);
};
const BindingRow kBindings[] = {
    {[](TfrmMain& f) -> TNotifyEvent& { return f.edit1->OnChange; }, &TfrmMain::Edit1Change},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Edit2->OnChange; }, &TfrmMain::Edit2Change},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.RxSpinEdit1->OnChange; }, &TfrmMain::RxSpinEdit1Change},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Button1->OnClick; }, &TfrmMain::FlashaClick},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.spMonitor->OnChange; }, &TfrmMain::spMonitorChange},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Button2->OnClick; }, &TfrmMain::Avsluta1Click},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Button3->OnClick; }, &TfrmMain::Button3Click},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.PopupMenu1->OnPopup; }, &TfrmMain::PopupMenu1Popup},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Visakontrollpanel1->OnClick; },
     &TfrmMain::Visakontrollpanel1Click},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.OkamedEtt->OnClick; }, &TfrmMain::OkamedEttClick},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Minska->OnClick; }, &TfrmMain::MinskaClick},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Flasha->OnClick; }, &TfrmMain::FlashaClick},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Avsluta1->OnClick; }, &TfrmMain::Avsluta1Click},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.Vebtorp1->OnClick; }, &TfrmMain::Vebtorp1Click},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.ZoHK->OnRetried; }, &TfrmMain::ShowRefusedKeys},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.OnCreate; }, &TfrmMain::FormCreate},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.OnDestroy; }, &TfrmMain::FormDestroy},
    {[](TfrmMain& f) -> TNotifyEvent& { return f.OnPaint; }, &TfrmMain::FormPaint},
};
} // namespace

TfrmMain::TfrmMain(TComponent* AOwner, TDpiSource dpiSource)
    : TForm(AOwner), FDpiSource(std::move(dpiSource)) {
    Milestone(static_cast<TStartMilestone>(100));
    SetName("frmMain");
    SetCaption(kMainCaption);
    MaximizeBox = false;
    SetColor(GetSysColor(COLOR_BTNFACE));
    Font().SetName(kMainFontName);
    // The designed place is on the primary monitor, at its scale.
    const int primaryDpi = FDpiSource.OfPrimaryMonitor();
    SetBounds(ScaleForDpi(kMainLeft, primaryDpi), ScaleForDpi(kMainTop, primaryDpi), 0, 0);
    SetClientSize(ScaleForDpi(kMainClientWidth, primaryDpi), ScaleForDpi(kMainClientHeight, primaryDpi));
    MakeControls();
    Milestone(static_cast<TStartMilestone>(101));
    MakeComponents();
    Milestone(static_cast<TStartMilestone>(102));
    MakeTrayMenu();
    Milestone(static_cast<TStartMilestone>(103));
    BindEvents();
    Milestone(static_cast<TStartMilestone>(104));
    // The form's own window exists (the hot-key component asked for it), so the scale of its monitor is
    // known; the controls' windows are made at the first showing, after the display has appeared.
    SetDpi(FDpiSource.OfWindow(Handle()));
    Milestone(static_cast<TStartMilestone>(105));
    ArrangeControls(0, 0);
    Milestone(static_cast<TStartMilestone>(106));
}

std::vector<TfrmMain::LaidOutControl> TfrmMain::LaidOutControls() const {
    return {{edit1, kEdit1},       {Edit2, kEdit2},  {RxSpinEdit1, kNumber}, {Button1, kBlink},
            {spMonitor, kMonitor}, {Button2, kQuit}, {Button3, kSwitch},     {lbMonitor, kMonitorLabel},
            {Label1, kTipsLabel}};
}

std::vector<LayoutItem> TfrmMain::LayoutItems(int dpi) const {
    std::vector<LayoutItem> items;
    for (const LaidOutControl& c : LaidOutControls()) {
        LayoutItem item = {&c.Row, c.Control->Visible(), {}};
        if (c.Row.Fit != tfNone)
            item.Text = MeasureText(c.Control->Font(), FontHeightAt(c.Row, dpi), c.Control->Caption(),
                                    c.Row.Fit == tfLabel);
        items.push_back(item);
    }
    return items;
}

void TfrmMain::SetDpi(int dpi) {
    FDpi = dpi;
    Font().SetHeight(ScaleForDpi(kMainFontHeight, dpi));
    for (const LaidOutControl& c : LaidOutControls())
        c.Control->Font().SetHeight(FontHeightAt(c.Row, dpi));
    LoadIcons();
}

void TfrmMain::ArrangeControls(int clientWidth, int clientHeight) {
    const PanelArrangement plan = ArrangePanel(LayoutItems(FDpi), kMainClientWidth, kMainClientHeight, FDpi);
    const int width = std::max(clientWidth, plan.ClientWidth);
    const int height = std::max(clientHeight, plan.ClientHeight);
    if (width != ClientWidth() || height != ClientHeight()) SetClientSize(width, height);
    const std::vector<LaidOutControl> controls = LaidOutControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const TRectBounds b =
            FollowRightEdge(plan.Controls[i], controls[i].Row.Anchors, width - plan.ClientWidth);
        controls[i].Control->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
}

// The new icons are in place before the old ones go.
void TfrmMain::LoadIcons() {
    auto big = std::make_unique<ScopedIcon>(LoadWindowIcon(SM_CXICON, SM_CYICON, FDpi));
    auto small = std::make_unique<ScopedIcon>(LoadWindowIcon(SM_CXSMICON, SM_CYSMICON, FDpi));
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big->Get()));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small->Get()));
    FBigIcon = std::move(big);
    FSmallIcon = std::move(small);
    // The notification area lies on the primary monitor, whatever monitor the panel stands on.
    RxTrayIcon1->SetIcon(LoadTrayImage(FDpiSource.OfPrimaryMonitor()));
}

void TfrmMain::DpiChanged(int dpi, const RECT& suggested) {
    SetDpi(dpi);
    SetBounds(suggested.left, suggested.top, suggested.right - suggested.left,
              suggested.bottom - suggested.top);
    ArrangeControls(ClientWidth(), ClientHeight());
}

// Windows would scale the client area by the ratio; the panel asks for more where its texts need it.
bool TfrmMain::SizeForDpi(int dpi, SIZE& size) {
    const PanelArrangement plan = ArrangePanel(LayoutItems(dpi), kMainClientWidth, kMainClientHeight, dpi);
    return OuterSizeForDpi(Handle(), std::max(MulDiv(ClientWidth(), dpi, FDpi), plan.ClientWidth),
                           std::max(MulDiv(ClientHeight(), dpi, FDpi), plan.ClientHeight), dpi, size);
}

// Created in tab order: the window order is the tab order.
void TfrmMain::MakeControls() {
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
}

void TfrmMain::MakeComponents() {
    Milestone(static_cast<TStartMilestone>(170));
    ZoHK = new TZoHotKeys(this);
    Milestone(static_cast<TStartMilestone>(171));
    ZoHK->SetName("ZoHK");
    FormStorage1 = new TFormStorage(this);
    FormStorage1->SetName("FormStorage1");
    FormStorage1->IniFileName = kSettingsFileName;
    FormStorage1->IniSection = kSettingsSection;
    FormStorage1->Version = kSettingsVersion;
    FormStorage1->StoredProps.assign(std::begin(kStoredProps), std::end(kStoredProps));
    Milestone(static_cast<TStartMilestone>(172));
    WinXP1 = new TWinXP(this);
    Milestone(static_cast<TStartMilestone>(173));
    WinXP1->SetName("WinXP1");
    RxTrayIcon1 = new TRxTrayIcon(this);
    RxTrayIcon1->SetName("RxTrayIcon1");
}

void TfrmMain::MakeTrayMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    for (const TrayItemRow& row : kTrayItems) {
        auto* item = new TMenuItem(this, PopupMenu1);
        item->SetName(row.Layout.Name);
        item->Caption = row.Layout.Caption;
        item->Default = row.Layout.Default;
        item->Enabled = row.Layout.Enabled;
        this->*row.Field = item;
    }
    RxTrayIcon1->SetPopupMenu(PopupMenu1);
}

void TfrmMain::BindEvents() {
    for (const BindingRow& row : kBindings)
        row.Event(*this) = Bind(row.Handler);
    RxTrayIcon1->OnClick = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        RxTrayIcon1Click(s, b, sh, x, y);
    };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

// Whatever way the object goes, the destruction handler runs while the whole control panel still exists.
TfrmMain::~TfrmMain() {
    BeforeDestruction();
    if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::FormCreate(TObject*) {
    Milestone(smPanelCreated);
    RestoreStoredSettings();
    Milestone(smSettingsRestored);
    frmBigshow = CreateOwnedForm<TfrmBigshow>(this);
    frmBigshow->OnSwitchMonitor = Bind(&TfrmMain::Button3Click);
    Milestone(smDisplayScaled);
    frmBigshow->Show();
    Milestone(smDisplayShown);
    Edit1Change(nullptr);
    Milestone(static_cast<TStartMilestone>(120));
    Edit2Change(nullptr);
    Milestone(static_cast<TStartMilestone>(121));
    // The first flash's 400 ms go to the rest of start-up, none of which shows before the panel does.
    FlashNumber([this] { FinishStartUp(); });
    Milestone(smFlashDone);
}

void TfrmMain::FinishStartUp() {
    ShowMonitorCount();
    Milestone(static_cast<TStartMilestone>(124));
    // The duplicate check runs even when setting up a hot key failed.
    try {
        SetUpHotKeys();
    } catch (...) {
        CheckHotKeyDuplicates();
        throw;
    }
    CheckHotKeyDuplicates();
    // The controls' windows, which the first showing would make: made now, they cost no time of their own.
    CreateChildHandles();
    Milestone(smStartupDone);
}

void TfrmMain::RestoreStoredSettings() {
    FormStorage1->RestoreSettings();
}
void TfrmMain::ShowMonitorCount() {
    lbMonitor->SetCaption(MonitorCountCaption(Screen.MonitorCount()));
    ArrangeControls(ClientWidth(), ClientHeight());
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
    ArrangeControls(ClientWidth(), ClientHeight());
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

void TfrmMain::Edit1Change(TObject*) {
    if (frmBigshow) frmBigshow->ShowHallName(edit1->Text());
}

void TfrmMain::Edit2Change(TObject*) {
    if (frmBigshow) frmBigshow->ShowLabelText(Edit2->Text());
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
    Milestone(smPanelPainted);
    spMonitorChange(nullptr);
    Milestone(smDisplayPlaced);
}

void TfrmMain::RxSpinEdit1Change(TObject*) {
    FlashNumber(nullptr);
}

void TfrmMain::FlashNumber(const std::function<void()>& meanwhile) {
    if (!frmBigshow) return;
    frmBigshow->ShowNumberFlashing(NumberCaption(RxSpinEdit1->Value()));
    const auto flashEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFlashMs);
    std::exception_ptr failed;
    if (meanwhile) {
        try {
            meanwhile();
        } catch (...) {
            failed = std::current_exception(); // reported once the flash is over, as if it came after it
        }
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(flashEnd - std::chrono::steady_clock::now());
    if (left.count() > 0) Sleep(static_cast<DWORD>(left.count()));
    // Painted only when the loop next handles paint messages: a change queued behind this one keeps the
    // flash.
    frmBigshow->SetNumberResting();
    SetTrayTip(TrayTipText(edit1->Text(), RxSpinEdit1->Text(), Edit2->Text(),
                           RefusedKeysNote(kTipsLabel.Text, RefusedOf(ZoHK->HotKeys()))));
    if (failed) std::rethrow_exception(failed);
}

void TfrmMain::FlashaClick(TObject*) {
    if (!frmBigshow) return;
    for (int cycle = 0; cycle < kBlinkCycles; ++cycle) {
        frmBigshow->PaintBlinkFrame(true);
        Sleep(kBlinkHalfMs);
        frmBigshow->PaintBlinkFrame(false);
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
    RedrawWindow(RxSpinEdit1->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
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
    Milestone(static_cast<TStartMilestone>(110));
    // One move: moved and sized in four steps, the display would be docked and repainted twice.
    frmBigshow->Relocate(plan.Display.Left, plan.Display.Top, plan.Display.Width, plan.Display.Height);
    Milestone(static_cast<TStartMilestone>(114));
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
