// The check's window and its run: the probes, the report, the report file, the verdict.
#include "uKontroll.h"
#include "KeyCheck.h"
#include "Probes.h"
#include "SettingsCheck.h"
#include "app/ControlLayout.h"
#include "framework/platform/Handle.h"
#include <algorithm>
#include <utility>

namespace {
// Posted by the creation handler: the check runs once the loop has shown the window.
constexpr UINT kRunCheckMessage = WM_APP + 0x20;
constexpr const char* kReportFileName = "kvintra-kontroll.txt";

constexpr const char* kCaption = "Kvintra kontroll";
// Room at 96 dots per inch for the result line and every check of a report with a few findings.
constexpr int kClientWidth = 800, kClientHeight = 600;
constexpr uint8_t kAllSides = akLeft | akTop | akRight | akBottom;

// The window's controls, in tab order.
// clang-format off
constexpr ControlLayout kReport = {.Name = "Memo1", .Left = 8, .Top = 8, .Width = 784, .Height = 536,
                                   .Text = "Kontrollen pågår ...", .Anchors = kAllSides};
constexpr ControlLayout kCopy = {.Name = "Button1", .Left = 712, .Top = 560, .Width = 80, .Height = 25,
                                 .Text = "Kopiera", .Anchors = akRight | akBottom};
constexpr ControlLayout kSavedAt = {.Name = "lbRapport", .Left = 8, .Top = 554, .Width = 680, .Height = 26,
                                    .Text = "", .Anchors = akLeft | akBottom};
// clang-format on

// A designed row at a scale in a client area larger than the design's by extra pixels.
TRectBounds Placed(const ControlLayout& row, int dpi, int extraWidth, int extraHeight) {
    const TRectBounds b = {ScaleForDpi(row.Left, dpi), ScaleForDpi(row.Top, dpi), ScaleForDpi(row.Width, dpi),
                           ScaleForDpi(row.Height, dpi)};
    return FollowAnchors(b, row.Anchors, extraWidth, extraHeight);
}

std::string ReportFilePath() {
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + kReportFileName;
}

// The report as the window shows it: ANSI text, lines ended by CR LF.
bool WriteReportFile(const std::string& path, const std::string& text) {
    ScopedHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

RECT WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info = {sizeof(info)};
    GetMonitorInfoA(monitor, &info);
    return info.rcWork;
}

TCheckFacts Probe(TForm* window) {
    TCheckFacts facts;
    facts.Windows = ProbeWindows();
    facts.Dpi = ProbeDpi();
    facts.Monitors = ProbeMonitors();
    facts.Settings = CheckSettings();
    facts.Fonts = ProbeFonts();
    facts.Tray = ProbeTray(window->Handle());
    facts.Keys = CheckHotKeys(window);
    return facts;
}
} // namespace

TfrmKontroll::TfrmKontroll(TComponent* AOwner, TDpiSource dpiSource)
    : TForm(AOwner), FDpiSource(std::move(dpiSource)) {
    SetName("frmKontroll");
    SetCaption(kCaption);
    SetColor(GetSysColor(COLOR_BTNFACE));
    Font().SetName(kMainFontName);
    // In the middle of the primary monitor's work area, at its scale; never larger than that area, where the
    // report scrolls instead.
    const int primaryDpi = FDpiSource.OfPrimaryMonitor();
    SetClientSize(ScaleForDpi(kClientWidth, primaryDpi), ScaleForDpi(kClientHeight, primaryDpi));
    const RECT work = WorkAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
    const int width = std::min<int>(Width(), work.right - work.left);
    const int height = std::min<int>(Height(), work.bottom - work.top);
    SetBounds((work.left + work.right - width) / 2, (work.top + work.bottom - height) / 2, width, height);
    Memo1 = MakeControl<TReportMemo>(this, this, kReport);
    Button1 = MakeControl<TButton>(this, this, kCopy);
    lbRapport = MakeControl<TLabel>(this, this, kSavedAt);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    SetDpi(FDpiSource.OfWindow(Handle()));
    ArrangeControls();
}

std::vector<LaidOutControl> TfrmKontroll::LaidOutControls() const {
    return {{Memo1, kReport}, {Button1, kCopy}, {lbRapport, kSavedAt}};
}

void TfrmKontroll::SetDpi(int dpi) {
    FDpi = dpi;
    SetFontsForDpi(*this, LaidOutControls(), dpi);
    FIcons.Load(Handle(), dpi);
}

// Each control at its designed place for the scale, the anchored edges following the client area's size.
void TfrmKontroll::ArrangeControls() {
    const int extraWidth = ClientWidth() - ScaleForDpi(kClientWidth, FDpi);
    const int extraHeight = ClientHeight() - ScaleForDpi(kClientHeight, FDpi);
    for (const LaidOutControl& c : LaidOutControls()) {
        const TRectBounds b = Placed(c.Row, FDpi, extraWidth, extraHeight);
        c.Control->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
}

void TfrmKontroll::DpiChanged(int dpi, const RECT& suggested) {
    SetDpi(dpi);
    SetBounds(suggested.left, suggested.top, suggested.right - suggested.left,
              suggested.bottom - suggested.top);
    ArrangeControls();
    FitReport();
}

// Taller by what the report lacks, as far as the monitor's work area goes; moved up where the bottom would
// leave it.
void TfrmKontroll::FitReport() {
    const int missing = Memo1->MissingHeight();
    if (missing <= 0) return;
    const RECT work = WorkAreaOf(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST));
    const int height = std::min<int>(Height() + missing, work.bottom - work.top);
    const int top = std::clamp<int>(Top(), work.top, work.bottom - height);
    SetBounds(Left(), top, Width(), height);
}

void TfrmKontroll::FormCreate(TObject*) {
    PostMessageA(Handle(), kRunCheckMessage, 0, 0);
}

void TfrmKontroll::Button1Click(TObject*) {
    Memo1->SelectAllAndCopy();
}

LRESULT TfrmKontroll::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != kRunCheckMessage) return TForm::HandleMessage(msg, wParam, lParam);
    RunCheck();
    return 0;
}

void TfrmKontroll::ShowReport(const std::vector<TReportLine>& lines, const std::string& savedAt) {
    lbRapport->SetCaption(savedAt);
    Memo1->SetReport(lines);
    FitReport();
}

void TfrmKontroll::ShowKvintraRunning() {
    // Nothing to copy and no report file to name: the one instruction stands alone.
    Button1->Hide();
    lbRapport->Hide();
    ShowReport(KvintraRunningReport(), "");
}

// Kvintra running holds the keys and may write the settings file at any time: nothing is tried then.
void TfrmKontroll::RunCheck() {
    if (KvintraRunning()) {
        // On the screen only: the report file keeps the last full report, the one the hall may send.
        ShowKvintraRunning();
        BringToFront();
        return;
    }
    const std::vector<TCheckResult> results = CheckResults(Probe(this));
    const std::vector<TReportLine> lines = ReportLines(results);
    const std::string path = ReportFilePath();
    const bool saved = WriteReportFile(path, ReportText(lines));
    FExitCode = ReportExitCode(results);
    ShowReport(lines,
               (saved ? "Rapporten är sparad i " : "Rapporten kunde inte sparas i ") + path +
                   "\r\nNär något inte fungerar: klicka på \"Kopiera\" och skicka texten i ett mejl till den "
                   "som hjälper er med Kvintra.");
    BringToFront();
}
