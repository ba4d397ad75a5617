// The control panel's construction, its start-up sequence and its handlers.
#include "uMain.h"
#include "Milestones.h"
#include "PanelHotKeys.h"
#include "PanelText.h"
#include "resources/Maker.h"
#include "Placement.h"
#include "SettingsStore.h"
#include "display/uBigshow.h"
#include "framework/platform/Shell.h"
#include "framework/gdi/TextRoom.h"
#include "framework/window/ScreenFlush.h"
#include <chrono>
#include <exception>
#include <type_traits>
#include <utility>

TfrmMain* frmMain = nullptr;
bool AllowClose = false;

namespace {
// From the last change of a stored field to the save: a burst of presses or keystrokes gives one write.
constexpr unsigned kSaveDelayMs = 1000;
constexpr DWORD kFlashMs = 400;
constexpr DWORD kBlinkHalfMs = 200;
constexpr int kBlinkCycles = 4;
} // namespace

TNotifyEvent TfrmMain::Bind(void (TfrmMain::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
}

namespace {
using THandler = void (TfrmMain::*)(TObject*);

// The room a text needs in a font as a label (every line) or a button (one line) draws it.
TextExtent MeasureText(const TFont& font, int height, const std::string& text, bool lines) {
    TFont measured;
    measured.Assign(font);
    measured.SetHeight(height);
    const SIZE room = TextRoom(measured.Handle(), text, lines ? 0 : DT_SINGLELINE);
    return {room.cx, room.cy};
}

// A control of the panel in one row: its field (to make the control into, to read it from, and to reach its
// event through), its designed row, and the handler that its event runs (none for a control without one).
struct ControlRow {
    TWinControl* (*Make)(TfrmMain& form, const ControlLayout& layout);
    TWinControl* (*Control)(const TfrmMain& form);
    TNotifyEvent* (*Event)(TfrmMain& form);
    const ControlLayout& Layout;
    THandler Handler;
};

// The row of a control without an event, held in Field and made as the field's kind.
template <auto Field> constexpr ControlRow Row(const ControlLayout& layout) {
    using C = std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TfrmMain&>().*Field)>>;
    return {.Make = [](TfrmMain& form, const ControlLayout& l) -> TWinControl* {
                return form.*Field = MakeControl<C>(&form, &form, l);
            },
            .Control = [](const TfrmMain& form) -> TWinControl* { return form.*Field; },
            .Event = nullptr,
            .Layout = layout,
            .Handler = nullptr};
}

// The row of a control whose notify event Event (a member of the field's kind) runs the handler.
template <auto Field, auto Event> constexpr ControlRow Row(const ControlLayout& layout, THandler handler) {
    ControlRow row = Row<Field>(layout);
    row.Event = [](TfrmMain& form) -> TNotifyEvent* { return &((form.*Field)->*Event); };
    row.Handler = handler;
    return row;
}

// The panel's controls in tab order, which is the order they are made in and so their windows' order.
constexpr ControlRow kControls[] = {
    Row<&TfrmMain::edit1, &TEdit::OnChange>(kEdit1, &TfrmMain::Edit1Change),
    Row<&TfrmMain::Edit2, &TEdit::OnChange>(kEdit2, &TfrmMain::Edit2Change),
    Row<&TfrmMain::RxSpinEdit1, &TRxSpinEdit::OnChange>(kNumber, &TfrmMain::RxSpinEdit1Change),
    Row<&TfrmMain::Button1, &TButton::OnClick>(kBlink, &TfrmMain::FlashaClick),
    Row<&TfrmMain::spMonitor, &TRxSpinEdit::OnChange>(kMonitor, &TfrmMain::spMonitorChange),
    Row<&TfrmMain::Button2, &TButton::OnClick>(kQuit, &TfrmMain::Avsluta1Click),
    Row<&TfrmMain::Button3, &TButton::OnClick>(kSwitch, &TfrmMain::Button3Click),
    Row<&TfrmMain::lbMonitor>(kMonitorLabel),
    Row<&TfrmMain::Label1>(kTipsLabel),
};

// The tray menu's items in their order, each with the field that holds it and the handler of its click.
struct TrayItemRow {
    TMenuItem* TfrmMain::*Field;
    const MenuItemLayout& Layout;
    THandler Handler = nullptr;
};
const TrayItemRow kTrayItems[] = {
    {.Field = &TfrmMain::Visakontrollpanel1,
     .Layout = kShowPanelItem,
     .Handler = &TfrmMain::Visakontrollpanel1Click},
    {.Field = &TfrmMain::OkamedEtt, .Layout = kRaiseItem, .Handler = &TfrmMain::OkamedEttClick},
    {.Field = &TfrmMain::Minska, .Layout = kLowerItem, .Handler = &TfrmMain::MinskaClick},
    {.Field = &TfrmMain::Flasha, .Layout = kBlinkItem, .Handler = &TfrmMain::FlashaClick},
    {.Field = &TfrmMain::Avsluta1, .Layout = kQuitItem, .Handler = &TfrmMain::Avsluta1Click},
    {.Field = &TfrmMain::N2, .Layout = kSeparatorItem},
    {.Field = &TfrmMain::Vebtorp1, .Layout = kLinkItem, .Handler = &TfrmMain::Vebtorp1Click},
    {.Field = &TfrmMain::cKvintra1, .Layout = kNoticeItem},
};

// The event member of the component in a field of the form, and an event member of the form itself.
template <auto Field, auto Event> TNotifyEvent& EventOf(TfrmMain& form) {
    return (form.*Field)->*Event;
}
template <auto Event> TNotifyEvent& FormEvent(TfrmMain& form) {
    return form.*Event;
}

// The notify events that are neither a control's nor a tray item's, with the handler each runs.
struct BindingRow {
    TNotifyEvent& (*Event)(TfrmMain& form);
    THandler Handler;
};
const BindingRow kBindings[] = {
    {.Event = EventOf<&TfrmMain::PopupMenu1, &TPopupMenu::OnPopup>, .Handler = &TfrmMain::PopupMenu1Popup},
    {.Event = EventOf<&TfrmMain::ZoHK, &TZoHotKeys::OnRetried>, .Handler = &TfrmMain::ShowRefusedKeys},
    {.Event = EventOf<&TfrmMain::Timer1, &TTimer::OnTimer>, .Handler = &TfrmMain::Timer1Timer},
    {.Event = FormEvent<&TfrmMain::OnCreate>, .Handler = &TfrmMain::FormCreate},
    {.Event = FormEvent<&TfrmMain::OnDestroy>, .Handler = &TfrmMain::FormDestroy},
    {.Event = FormEvent<&TfrmMain::OnPaint>, .Handler = &TfrmMain::FormPaint},
};
} // namespace

TfrmMain::TfrmMain(TComponent* AOwner, TDpiSource dpiSource)
    : TForm(AOwner), FDpiSource(std::move(dpiSource)) {
    SetName("frmMain");
    SetCaption(kMainCaption);
    MaximizeBox = false;
    // Its first paint places the display: the showing before it should be short.
    EraseWhenPainted = true;
    SetColor(GetSysColor(COLOR_BTNFACE));
    Font().SetName(kMainFontName);
    // The designed place is on the primary monitor, at its scale.
    const int primaryDpi = FDpiSource.OfPrimaryMonitor();
    SetBounds(ScaleForDpi(kMainLeft, primaryDpi), ScaleForDpi(kMainTop, primaryDpi), 0, 0);
    SetClientSize(ScaleForDpi(kMainClientWidth, primaryDpi), ScaleForDpi(kMainClientHeight, primaryDpi));
    MakeControls();
    MakeComponents();
    MakeTrayMenu();
    BindEvents();
    // The form's own window exists (the hot-key component asked for it), so the scale of its monitor is
    // known; the controls are laid out, which measures their texts, and their windows made during the first
    // flash, after the display has appeared, and so are the icons.
    SetDpi(FDpiSource.OfWindow(Handle()));
}

std::vector<LaidOutControl> TfrmMain::LaidOutControls() const {
    std::vector<LaidOutControl> controls;
    for (const ControlRow& row : kControls)
        controls.push_back({.Control = row.Control(*this), .Row = row.Layout});
    return controls;
}

std::vector<LayoutItem> TfrmMain::LayoutItems(int dpi) const {
    std::vector<LayoutItem> items;
    for (const LaidOutControl& c : LaidOutControls()) {
        LayoutItem item = {.Row = &c.Row, .Visible = c.Control->Visible()};
        if (c.Row.Fit != tfNone)
            item.Text = MeasureText(c.Control->Font(), FontHeightAt(c.Row, dpi), c.Control->Caption(),
                                    c.Row.Fit == tfLabel);
        items.push_back(item);
    }
    return items;
}

void TfrmMain::SetDpi(int dpi) {
    FDpi = dpi;
    SetFontsForDpi(*this, LaidOutControls(), dpi);
}

void TfrmMain::ArrangeControls(int clientWidth, int clientHeight) {
    const PanelArrangement plan = ArrangePanel(LayoutItems(FDpi), kMainClientWidth, kMainClientHeight, FDpi);
    const int width = std::max(clientWidth, plan.ClientWidth);
    const int height = std::max(clientHeight, plan.ClientHeight);
    if (width != ClientWidth() || height != ClientHeight()) SetClientSize(width, height);
    const std::vector<LaidOutControl> controls = LaidOutControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const TRectBounds b =
            FollowAnchors(plan.Controls[i], controls[i].Row.Anchors, width - plan.ClientWidth);
        controls[i].Control->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
}

void TfrmMain::LoadIcons() {
    FIcons.Load(Handle(), FDpi);
    // The notification area lies on the primary monitor, whatever monitor the panel stands on.
    RxTrayIcon1->SetIcon(LoadTrayImage(FDpiSource.OfPrimaryMonitor()));
}

void TfrmMain::DpiChanged(int dpi, const RECT& suggested) {
    SetDpi(dpi);
    LoadIcons();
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

// Sizes and fonts come with the scale (SetDpi, ArrangeControls).
void TfrmMain::MakeControls() {
    for (const ControlRow& row : kControls)
        row.Make(*this, row.Layout);
}

void TfrmMain::MakeComponents() {
    ZoHK = new TZoHotKeys(this);
    ZoHK->SetName("ZoHK");
    FormStorage1 = MakeSettingsStore(this);
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetInterval(kSaveDelayMs);
    WinXP1 = new TWinXP(this);
    WinXP1->SetName("WinXP1");
    RxTrayIcon1 = new TRxTrayIcon(this);
    RxTrayIcon1->SetName("RxTrayIcon1");
    // Added during the first flash: the call into the shell's process would otherwise hold up the display.
    RxTrayIcon1->SetActive(false);
}

void TfrmMain::MakeTrayMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    for (const TrayItemRow& row : kTrayItems) {
        auto* item = new TMenuItem(this, PopupMenu1);
        item->SetName(row.Layout.Name);
        item->Caption = MenuItemCaption(row.Layout, kNumberBeforeOpening);
        item->Default = row.Layout.Default;
        item->Enabled = row.Layout.Enabled;
        this->*row.Field = item;
    }
    RxTrayIcon1->SetPopupMenu(PopupMenu1);
}

void TfrmMain::BindEvents() {
    for (const ControlRow& row : kControls)
        if (row.Handler) *row.Event(*this) = Bind(row.Handler);
    for (const TrayItemRow& row : kTrayItems)
        if (row.Handler) (this->*row.Field)->OnClick = Bind(row.Handler);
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
    // The first flash's 400 ms go to the rest of start-up, none of which shows before the panel does.
    ShowFieldsOnDisplay([this] { FinishStartUp(); });
    Milestone(smFlashDone);
}

void TfrmMain::FinishStartUp() {
    // Here rather than with the panel: a window's new icon goes to the window system at once, and would hold
    // up the display.
    LoadIcons();
    RxTrayIcon1->SetActive(true);
    ShowMonitorCount();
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
    if (DuringFirstFlash) DuringFirstFlash();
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
    AddPanelHotKeys(*ZoHK, Bind(&TfrmMain::OkamedEttClick), Bind(&TfrmMain::MinskaClick));
    ShowRefusedKeys(nullptr);
}

namespace {
// A key is refused when an item wants it and no item gets its presses, by registration or by the hook.
RefusedKeys RefusedOf(const THotKeys* keys) {
    auto refused = [keys](TVirtKey key) {
        bool wanted = false;
        for (int i = 0; i < keys->Count(); ++i) {
            const THotKeyItem* item = keys->Items(i);
            if (item->VirtKey() != key || item->Modifiers() != TModifiers{kHotKeyModifier}) continue;
            if (item->Registered() || item->Fallback()) return false;
            wanted = wanted || item->Enabled();
        }
        return wanted;
    };
    return {refused(kRaiseKey), refused(kLowerKey)};
}
} // namespace

void TfrmMain::ShowRefusedKeys(TObject*) {
    const RefusedKeys refused = RefusedOf(ZoHK->HotKeys());
    Label1->SetCaption(TipsLabelText(kTipsLabel.Text, refused));
    ArrangeControls(ClientWidth(), ClientHeight());
    ShowTrayTip(refused);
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

void TfrmMain::SaveSoon() {
    // Before the display exists the fields only take what the file holds.
    if (frmBigshow) Timer1->SetEnabled(true); // the second counts from this change
}

void TfrmMain::Timer1Timer(TObject*) {
    Timer1->SetEnabled(false);
    if (!FormStorage1->Modified()) return;
    // A failed save shows nothing during the day: the next change tries again, and "Avsluta" reports it.
    try {
        SaveStoredSettings();
    } catch (const Exception&) {
    }
}

void TfrmMain::ShowTrayTip(RefusedKeys refused) {
    RxTrayIcon1->SetHint(TrayTipText(edit1->Text(), RxSpinEdit1->Text(), Edit2->Text(),
                                     RefusedKeysNote(kTipsLabel.Text, refused)));
}

void TfrmMain::OnDisplay(const std::function<void(TfrmBigshow& display)>& show) {
    if (frmBigshow) show(*frmBigshow);
}

void TfrmMain::ShowFieldsOnDisplay(const std::function<void()>& meanwhile) {
    OnDisplay([this](TfrmBigshow& display) {
        display.ShowHallName(edit1->Text());
        display.ShowLabelText(Edit2->Text());
    });
    FlashNumber(meanwhile);
}

void TfrmMain::Edit1Change(TObject*) {
    SaveSoon();
    OnDisplay([this](TfrmBigshow& display) { display.ShowHallName(edit1->Text()); });
}

void TfrmMain::Edit2Change(TObject*) {
    SaveSoon();
    OnDisplay([this](TfrmBigshow& display) { display.ShowLabelText(Edit2->Text()); });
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
    if (FPaintedOnce) return;
    FPaintedOnce = true;
    Milestone(smPanelPainted);
    PlaceDisplay();
    // A start-up that stopped with an error before its flash still gets its icon, the way back to the panel.
    RxTrayIcon1->SetActive(true);
}

void TfrmMain::RxSpinEdit1Change(TObject*) {
    SaveSoon();
    FlashNumber(nullptr);
}

void TfrmMain::FlashNumber(const std::function<void()>& meanwhile) {
    OnDisplay([&](TfrmBigshow& display) {
        display.ShowNumberFlashing(NumberCaption(RxSpinEdit1->Value()));
        FlushToScreen();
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
        display.SetNumberResting();
        ShowTrayTip(RefusedOf(ZoHK->HotKeys()));
        if (failed) std::rethrow_exception(failed);
    });
}

void TfrmMain::FlashaClick(TObject*) {
    OnDisplay([](TfrmBigshow& display) {
        for (int cycle = 0; cycle < kBlinkCycles; ++cycle) {
            display.PaintBlinkFrame(true);
            FlushToScreen();
            Sleep(kBlinkHalfMs);
            display.PaintBlinkFrame(false);
            FlushToScreen();
            Sleep(kBlinkHalfMs);
        }
    });
}

void TfrmMain::OkamedEttClick(TObject*) {
    StepNumber(+1);
}

void TfrmMain::MinskaClick(TObject*) {
    if (RxSpinEdit1->Value() > 0) StepNumber(-1);
}

// Twice by design: the notice flashes the new number, the field is shown, a second run prolongs the flash.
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
    OkamedEtt->Caption = MenuItemCaption(kRaiseItem, RxSpinEdit1->Text());
    Minska->Caption = MenuItemCaption(kLowerItem, RxSpinEdit1->Text());
}

void TfrmMain::Visakontrollpanel1Click(TObject*) {
    Show();
    // A minimized panel would stay out of sight on its task-bar entry.
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    BringToFront();
    PlaceDisplay();
}

void TfrmMain::Vebtorp1Click(TObject*) {
    ShellOpen(MakerWebAddress);
}

void TfrmMain::ShellOpen(const std::string& path) {
    ShellOpenDocument(path.c_str());
}

std::vector<MonitorEntry> TfrmMain::MonitorEntries() const {
    std::vector<MonitorEntry> entries;
    for (const TMonitor& m : Screen.Monitors())
        entries.push_back(m.Valid() ? MonitorEntry(m.Bounds()) : std::nullopt);
    return entries;
}

void TfrmMain::spMonitorChange(TObject*) {
    SaveSoon();
    PlaceDisplay();
}

void TfrmMain::PlaceDisplay() {
    OnDisplay([this](TfrmBigshow& display) {
        PlacementPlan plan = PlanPlacement(MonitorEntries(), static_cast<int>(spMonitor->Value()));
        if (!plan.Possible) return;
        // One move: moved and sized in four steps, the display would be docked and repainted twice.
        display.PlaceAt(plan.Display, plan.Monitor);
        Milestone(smDisplayPlaced);
        // Painted at once where it lands and put on the screen: left to the loop, its paint would come behind
        // the control panel's, and under Wine its picture would wait for the panel's controls to be painted.
        display.Update();
        FlushToScreen();
        if (plan.PanelLeft) {
            SetLeft(*plan.PanelLeft);
        } else if (Visible()) {
            // A single monitor: the display covers it, so the panel must stay usable in front of it.
            SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    });
}

void TfrmMain::BeforeShow() {
    if (!FIcons.Loaded()) { // start-up stopped before its flash
        LoadIcons();
        ArrangeControls(ClientWidth(), ClientHeight());
    }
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
    PlaceDisplay();
}
