// The check's window and its run: the probes, the report, the report file, the verdict.
#include "uKontroll.h"
#include "KeyCheck.h"
#include "Probes.h"
#include "ReportLines.h"
#include "SettingsCheck.h"
#include "app/MainLayout.h"
#include "framework/Gdi.h"
#include "framework/Handle.h"
#include "resources/resource.h"

namespace {
// Posted by the creation handler: the check runs once the loop has shown the window.
constexpr UINT kRunCheckMessage = WM_APP + 0x20;
constexpr const char* kReportFileName = "kvintra-kontroll.txt";
constexpr int kVerdictTabStop = 36; // dialog units

constexpr const char* kCaption = "Kvintra kontroll";
constexpr int kClientWidth = 680, kClientHeight = 340;
constexpr uint8_t kAllSides = akLeft | akTop | akRight | akBottom;

// The window's controls, in tab order.
// clang-format off
constexpr ControlLayout kReport = {.Name = "Memo1", .Left = 8, .Top = 8, .Width = 664, .Height = 284,
                                   .Text = "Kontrollen pågår ...", .FontHeight = -12, .Bold = false,
                                   .Anchors = kAllSides};
constexpr ControlLayout kCopy = {.Name = "Button1", .Left = 592, .Top = 304, .Width = 80, .Height = 25,
                                 .Text = "Kopiera", .FontHeight = 0, .Bold = false,
                                 .Anchors = akRight | akBottom};
constexpr ControlLayout kSavedAt = {.Name = "lbRapport", .Left = 8, .Top = 304, .Width = 560, .Height = 26,
                                    .Text = "", .FontHeight = 0, .Bold = false,
                                    .Anchors = akLeft | akBottom};
// clang-format on

int SystemDpi() {
    ScopedWindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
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

// The program's icon at one of the window's sizes, shared: Windows keeps it for the life of the process.
HICON SharedIcon(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_KVINTRA), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
}
} // namespace

void TReportMemo::CreateParams(TCreateParams& params) {
    TEdit::CreateParams(params);
    // Long lines wrap: the text itself keeps one line per check.
    params.Style &= ~ES_AUTOHSCROLL;
    params.Style |= ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
}

void TReportMemo::CreateWnd() {
    TEdit::CreateWnd();
    // The tab after each verdict lines the checks up behind the longest verdict, "VARNING".
    int stop = kVerdictTabStop;
    SendMessageA(Handle(), EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

void TReportMemo::SelectAllAndCopy() {
    SendMessageA(Handle(), EM_SETSEL, 0, -1);
    SendMessageA(Handle(), WM_COPY, 0, 0);
    SetFocus();
}

int TfrmKontroll::Scaled(int pixels) const {
    return MulDiv(pixels, FDpi, 96);
}

TfrmKontroll::TfrmKontroll(TComponent* AOwner) : TForm(AOwner), FDpi(SystemDpi()) {
    SetName("frmKontroll");
    SetCaption(kCaption);
    SetColor(GetSysColor(COLOR_BTNFACE));
    Font().SetName(kMainFontName);
    Font().SetHeight(Scaled(kMainFontHeight));
    SetBounds(Scaled(kMainLeft), Scaled(kMainTop), 0, 0);
    SetClientSize(Scaled(kClientWidth), Scaled(kClientHeight));
    auto place = [this](TWinControl* c, const ControlLayout& row) {
        c->SetName(row.Name);
        c->Font().SetName(kMainFontName);
        c->Font().SetHeight(Scaled(row.FontHeight ? row.FontHeight : kMainFontHeight));
        c->SetParent(this);
        c->SetBounds(Scaled(row.Left), Scaled(row.Top), Scaled(row.Width), Scaled(row.Height));
        c->SetAnchors(row.Anchors);
        c->SetCaption(row.Text);
    };
    place(Memo1 = new TReportMemo(this), kReport);
    place(Button1 = new TButton(this), kCopy);
    place(lbRapport = new TLabel(this), kSavedAt);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(SharedIcon(SM_CXICON, SM_CYICON)));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(SharedIcon(SM_CXSMICON, SM_CYSMICON)));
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

// Kvintra running holds the keys and may write the settings file at any time: nothing else is tried then.
std::vector<TReportLine> TfrmKontroll::Check() {
    if (KvintraRunning()) return {KvintraRunningLine()};
    TCheckFacts facts;
    facts.Windows = ProbeWindows();
    facts.Dpi = ProbeDpi();
    facts.Monitors = ProbeMonitors();
    facts.Settings = CheckSettings();
    facts.Fonts = ProbeFonts();
    facts.Tray = ProbeTray(Handle());
    facts.Keys = CheckHotKeys(this);
    return ReportLines(facts);
}

void TfrmKontroll::RunCheck() {
    const std::vector<TReportLine> lines = Check();
    const std::string text = ReportText(lines);
    const std::string path = ReportFilePath();
    const bool saved = WriteReportFile(path, text);
    Memo1->SetText(text);
    lbRapport->SetCaption((saved ? "Rapporten är sparad i " : "Rapporten kunde inte sparas i ") + path +
                          "\r\nKopiera och skicka texten när något inte fungerar vid disken.");
    FExitCode = ReportExitCode(lines);
    BringToFront();
}
