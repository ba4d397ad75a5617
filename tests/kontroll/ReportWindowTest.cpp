// The check's window without the check: the report shown whole at 96 dots per inch, wrapped lines under their
// own text, every part selectable and copyable, and a layout that follows the scale of its monitor.
#include "kontroll/uKontroll.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <richedit.h>

namespace {

// Passed to each ShowReport call as the text of the label beside the button. The copy test
// compares it with the label's caption character for character, so the \r\n in it has to reach the
// control unchanged.
constexpr const char* kSaved =
    "Rapporten är sparad i C:\\users\\root\\Temp\\kvintra-kontroll.txt\r\nNär något inte "
    "fungerar: klicka på \"Kopiera\" och skicka texten i ett mejl till den som hjälper er med Kvintra.";

// What the check finds on the suite's desktop under Wine: run as administrator, neither Tahoma nor Arial.
TCheckFacts AsUnderWine() {
    TCheckFacts f;
    f.Windows = {.Major = 10,
                 .Minor = 0,
                 .Build = 19043,
                 .Wine = "8.0",
                 .Windows64 = true,
                 .ProgramBits = 32,
                 .Elevated = elYes};
    f.Dpi = {.Awareness = aePerMonitor, .PerMonitorOffered = true};
    f.Monitors = {{.Bounds = {0, 0, 1024, 768}, .ScalePercent = 100, .Primary = true},
                  {.Bounds = {1024, 0, 1280, 1024}, .ScalePercent = 100, .Primary = false}};
    // A reference into f, so the assignments below fill the facts that are returned.
    TSettingsFacts& s = f.Settings;
    s.Path = "C:\\windows\\kvintra.ini";
    s.Exists = true;
    s.Readable = true;
    s.Open = foOpened;
    // Monitor 2 exists in the list of two above. The size test stores 3 instead to get a monitor
    // that is gone.
    s.Values = {
        .HallName = "Vallbrinke Rackethall", .LabelText = "Aktuellt kvintra", .Number = "17", .Monitor = 2};
    s.ProbeName = "kvintra-kontroll-1234.tmp";
    s.ProbeWritten = true;
    s.ProbeRemoved = true;
    s.VirtualStorePath = "C:\\users\\root\\AppData\\Local\\VirtualStore\\windows\\kvintra.ini";
    f.Keys = {
        {.Name = "Windows+Home", .Does = "ökar numret", .Hold = khStandIn, .Try = ktSent, .HandlerMs = 3},
        {.Name = "Windows+End",
         .Does = "minskar numret",
         .Hold = khRegistered,
         .Try = ktSent,
         .HandlerMs = 2}};
    f.Fonts = {{.Requested = "Tahoma",
                .Given = "Liberation Sans",
                .UsedFor = "kontrollpanelen och storskärmens texter"},
               {.Requested = "Arial", .Given = "Liberation Sans", .UsedFor = "storskärmens nummer"}};
    f.Tray = {.Added = true, .Removed = true};
    return f;
}

// Goes through CheckResults and ReportLines rather than a fixed list, so the line kinds, their
// order and their tabs are those the window is really given.
std::vector<TReportLine> ReportUnderWine() {
    return ReportLines(CheckResults(AsUnderWine()));
}

std::string ClipboardText() {
    std::string text;
    // An empty string comes back both when the clipboard can't be opened and when it holds no
    // text, so a comparison with a non-empty report fails in either case.
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // The characters are copied while the memory is locked and the clipboard still open,
        // because the handle belongs to the clipboard and not to the caller.
        if (const char* chars = static_cast<const char*>(GlobalLock(data))) text = chars;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Emptied first: an earlier run leaves the same text on the session's clipboard.
void EmptyTheClipboard() {
    // ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper:
    // the calling test is marked as failed but goes on.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

// Selects from start up to but not including end, so 0 and 5 take the characters 0 to 4.
void SelectChars(HWND memo, LONG start, LONG end) {
    CHARRANGE range = {start, end};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// Uses the rich edit form of the message, where wParam points to the result and lParam is the
// character index. A plain edit control takes its arguments differently.
POINT PositionOf(HWND memo, LONG index) {
    POINTL at = {};
    SendMessageA(memo, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), index);
    return {at.x, at.y};
}

// A client rectangle starts at 0, 0, so its right and bottom can be read as width and height.
RECT ClientOf(HWND wnd) {
    RECT r;
    GetClientRect(wnd, &r);
    return r;
}

// A control's window in its form's client coordinates.
RECT InForm(TWinControl* c, TForm* form) {
    RECT r;
    GetWindowRect(c->Handle(), &r);
    // The rectangle is converted from screen coordinates as two points, its top left and bottom
    // right corners, hence the count of 2.
    MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT WorkAreaOf(HWND wnd) {
    // The structure's size must be set before the call, or GetMonitorInfo fails. The work area is
    // in screen coordinates, so it can be compared directly with what GetWindowRect gives.
    MONITORINFO info = {sizeof(info)};
    GetMonitorInfoA(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

// Tests call Make themselves instead of relying on a SetUp, so each can choose its source of dots
// per inch and some can build one form after another. The form has no owner, so whoever made it
// must free it.
class KontrollWindow : public testing::Test {
  protected:
    // Fonts by the ratio; the margins at their scale, the report filling the rest, the button in the bottom
    // right corner, the label beside it.
    void ExpectLaidOutFor(int dpi) {
        EXPECT_EQ(form->Dpi(), dpi);
        for (TWinControl* c :
             std::initializer_list<TWinControl*>{form, form->Memo1, form->Button1, form->lbRapport})
            EXPECT_EQ(c->Font().Height(), ScaleForDpi(-11, dpi)) << c->Name();
        const RECT client = ClientOf(form->Handle());
        const RECT memo = InForm(form->Memo1, form), button = InForm(form->Button1, form),
                   label = InForm(form->lbRapport, form);
        EXPECT_EQ(memo.left, ScaleForDpi(8, dpi));
        EXPECT_EQ(memo.top, ScaleForDpi(8, dpi));
        EXPECT_EQ(client.right - memo.right, ScaleForDpi(8, dpi));
        EXPECT_EQ(client.right - button.right, ScaleForDpi(8, dpi));
        // The difference of two scaled edges, not a scaled 15. At 144 dots per inch 585 becomes
        // 877.5, so the gap depends on how that edge is rounded, and scaling 15 by itself could
        // land a pixel away.
        EXPECT_EQ(client.bottom - button.bottom, ScaleForDpi(600, dpi) - ScaleForDpi(585, dpi));
        EXPECT_EQ(button.bottom - button.top, ScaleForDpi(25, dpi));
        // The smaller top is the higher of the two controls, so the report must end above both.
        EXPECT_LT(memo.bottom, std::min(button.top, label.top));
        EXPECT_LT(label.right, button.left);
        EXPECT_LE(label.bottom, client.bottom);
    }
    // Made, not created: its creation handler would start the check.
    void Make(TDpiSource source = TDpiSource::Found()) {
        form = new TfrmKontroll(nullptr, std::move(source));
        form->Show();
        // Handles the messages that showing the form has queued, so that tests measure a settled
        // window.
        PumpPending();
    }
    void TearDown() override {
        // Null when a test made no form, or has already freed its last one and reset the pointer.
        if (form) form->Free();
    }
    HWND Memo() { return form->Memo1->Handle(); }
    TfrmKontroll* form = nullptr;
};

} // namespace

TEST_F(KontrollWindow, KopieraPutsTheWholeReportOnTheClipboardAndTheReportStaysAsItIs) {
    Make();
    const std::vector<TReportLine> lines = ReportUnderWine();
    form->ShowReport(lines, kSaved);
    PumpPending();
    EXPECT_EQ(form->Caption(), "Kvintra kontroll");
    EXPECT_EQ(form->Button1->Caption(), "Kopiera");
    EXPECT_EQ(form->lbRapport->Caption(), kSaved);
    const LONG style = GetWindowLongA(Memo(), GWL_STYLE);
    EXPECT_TRUE((style & ES_MULTILINE) && (style & ES_READONLY));
    const std::string report = ReportText(lines);
    // The memo gives back the same text that ReportText builds, which is why one string can serve
    // for both the memo and the clipboard below.
    EXPECT_EQ(form->Memo1->Caption(), report);

    EmptyTheClipboard();
    form->Button1->Click();
    EXPECT_EQ(ClipboardText(), report);
    // Typing into it changes nothing.
    SendMessageA(Memo(), WM_CHAR, 'x', 0);
    EXPECT_EQ(form->Memo1->Caption(), report);
}

TEST_F(KontrollWindow, WithKvintraRunningOnlyTheOneInstructionShows) {
    Make();
    form->ShowKvintraRunning();
    PumpPending();
    EXPECT_EQ(form->Memo1->Caption(), ReportText(KvintraRunningReport()));
    // IsWindowVisible is also false for a child of a hidden form. The memo being visible shows
    // that the form is too, so the two checks below speak of the button and the label themselves.
    EXPECT_TRUE(IsWindowVisible(Memo()));
    EXPECT_FALSE(IsWindowVisible(form->Button1->Handle())) << "a copy button with nothing to copy";
    EXPECT_FALSE(IsWindowVisible(form->lbRapport->Handle())) << "an empty label";
}

TEST_F(KontrollWindow, APartOfTheReportCanBeSelectedAndCopied) {
    Make();
    const std::vector<TReportLine> lines = ReportUnderWine();
    form->ShowReport(lines, kSaved);
    // The control counts one character for each line end; the fourth line is the first check's what to do.
    LONG start = 0;
    // Adds up the three lines before the advice, each with its line end: texts of 10, 0 and 20
    // characters would put the advice at 33.
    for (size_t i = 0; i < 3; ++i)
        start += static_cast<LONG>(lines[i].Text.size()) + 1;
    const std::string advice = lines[3].Text;
    ASSERT_EQ(lines[3].Kind, lkAdvice);
    struct Case {
        LONG From, To;
        std::string Expected;
    };
    // The whole first line, then the advice without its leading tab, then a stretch across three
    // line ends that stops just after that tab. Line ends count as one character in the selection
    // but come out as \r\n on the clipboard.
    const Case cases[] = {
        {0, static_cast<LONG>(lines[0].Text.size()), lines[0].Text},
        {start + 1, start + static_cast<LONG>(advice.size()), advice.substr(1)},
        {0, start + 1, lines[0].Text + "\r\n" + lines[1].Text + "\r\n" + lines[2].Text + "\r\n\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EmptyTheClipboard();
        SelectChars(Memo(), c.From, c.To);
        // What Ctrl+C sends in the control.
        SendMessageA(Memo(), WM_COPY, 0, 0);
        EXPECT_EQ(ClipboardText(), c.Expected);
    }
}

TEST_F(KontrollWindow, AWrappedLineGoesOnUnderItsOwnText) {
    Make();
    // A word of 40 characters without a break. Twelve of them, with the short words between, make
    // over 500 characters, enough to wrap several times.
    const std::string longText(40, 'x');
    std::string check = "VARNING\tTypsnitt:", fact = "\t\tTahoma:";
    for (int i = 0; i < 12; ++i) {
        check += " ord " + longText;
        fact += " fakta " + longText;
    }
    // The advice reuses the check's text from position 8, which drops the seven letters of VARNING
    // and the tab after them.
    const std::vector<TReportLine> lines = {{lkResult, "1 sak måste åtgärdas:"},
                                            {lkBlank, ""},
                                            {lkCheck, check},
                                            {lkAdvice, "\tGör så här: " + check.substr(8)},
                                            {lkFact, fact}};
    form->ShowReport(lines, kSaved);
    PumpPending();
    LONG start = 0;
    for (const TReportLine& line : lines) {
        const LONG end = start + static_cast<LONG>(line.Text.size());
        if (line.Kind == lkCheck || line.Kind == lkAdvice || line.Kind == lkFact) {
            SCOPED_TRACE(line.Text.substr(0, 30));
            // The text begins behind the line's tabs; every row after the first begins where it does.
            const LONG textStart =
                start + static_cast<LONG>(line.Text.find_first_not_of('\t', line.Text.find('\t')));
            // The text starts at the first character after the run of tabs: offset 8 in the check,
            // 1 in the advice and 2 in the fact.
            const int textLeft = PositionOf(Memo(), textStart).x;
            // Checks and advice share one indent, while facts have their own.
            const int indent = line.Kind == lkFact ? form->Memo1->FactIndent() : form->Memo1->CheckIndent();
            EXPECT_NEAR(textLeft - PositionOf(Memo(), start).x, indent, 1);
            // The control counts rows as wrapped on screen, so one report line spans several of
            // them.
            const LRESULT firstRow = SendMessageA(Memo(), EM_EXLINEFROMCHAR, 0, start);
            const LRESULT lastRow = SendMessageA(Memo(), EM_EXLINEFROMCHAR, 0, end);
            // A difference of 2 means three rows or more, so at least two continuation rows are
            // compared below.
            ASSERT_GE(lastRow - firstRow, 2) << "the line does not wrap";
            for (LRESULT row = firstRow + 1; row <= lastRow; ++row) {
                const LONG rowStart = static_cast<LONG>(SendMessageA(Memo(), EM_LINEINDEX, row, 0));
                EXPECT_EQ(PositionOf(Memo(), rowStart).x, textLeft) << "row " << row - firstRow;
            }
        }
        // Steps over the line's text and its one-character line end, also for the kinds that
        // aren't measured.
        start = end + 1;
    }
}

TEST_F(KontrollWindow, At96DotsPerInchTheWholeReportShowsWithoutScrolling) {
    // The suite's own report, and one with two findings more: a slow key and a stored monitor that is gone.
    TCheckFacts more = AsUnderWine();
    more.Keys[1].HandlerMs = 900;
    more.Settings.Values.Monitor = 3;
    for (const TCheckFacts& facts : {AsUnderWine(), more}) {
        const std::vector<TReportLine> lines = ReportLines(CheckResults(facts));
        SCOPED_TRACE(lines[0].Text);
        Make(TDpiSource::PerMonitor([](HMONITOR) { return 96; }));
        // Measured before the report is shown, so that the later comparison can tell whether the
        // report made the window taller.
        const RECT before = ClientOf(form->Handle());
        EXPECT_EQ(before.right, 800);
        EXPECT_EQ(before.bottom, 600);
        form->ShowReport(lines, kSaved);
        PumpPending();
        EXPECT_EQ(form->Memo1->MissingHeight(), 0);
        EXPECT_FALSE(GetWindowLongA(Memo(), GWL_STYLE) & WS_VSCROLL) << "the report scrolls";
        // Shown as designed, within the monitor's work area.
        EXPECT_EQ(ClientOf(form->Handle()).bottom, before.bottom);
        RECT outer, work = WorkAreaOf(form->Handle()), both;
        GetWindowRect(form->Handle(), &outer);
        IntersectRect(&both, &outer, &work);
        // The intersection equals the window's rectangle only when no part of the window lies
        // outside the work area.
        EXPECT_TRUE(EqualRect(&both, &outer));
        form->Free();
        // Without the reset, TearDown would free the last form a second time.
        form = nullptr;
    }
}

TEST_F(KontrollWindow, ALongerReportMakesTheWindowTallerWithinItsMonitor) {
    Make(TDpiSource::PerMonitor([](HMONITOR) { return 96; }));
    std::vector<TReportLine> lines = ReportUnderWine();
    for (int i = 0; i < 12; ++i)
        lines.push_back({lkFact, "\t\tEn rad till, nummer " + std::to_string(i)});
    form->ShowReport(lines, kSaved);
    PumpPending();
    // Shows that the added lines really needed more than the designed height; otherwise the check
    // of the missing height would prove nothing about growing.
    EXPECT_GT(ClientOf(form->Handle()).bottom, 600);
    EXPECT_EQ(form->Memo1->MissingHeight(), 0);
    RECT outer, work = WorkAreaOf(form->Handle()), both;
    GetWindowRect(form->Handle(), &outer);
    IntersectRect(&both, &outer, &work);
    EXPECT_TRUE(EqualRect(&both, &outer));
}

TEST_F(KontrollWindow, StartsLaidOutForTheScaleOfItsMonitorWithinItsWorkArea) {
    // The designed client area becomes 1000 x 750 at 120 and 1200 x 900 at 144, before the frame
    // is added. The last is larger than the whole primary monitor, so the limit is put to use.
    for (int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        Make(TDpiSource::PerMonitor([dpi](HMONITOR) { return dpi; }));
        form->ShowReport(ReportUnderWine(), kSaved);
        PumpPending();
        ExpectLaidOutFor(dpi);
        // 800 x 600 at 96 dots per inch, each side as far as the work area goes: the suite's primary monitor
        // is 1024 x 768.
        const RECT client = ClientOf(form->Handle()), work = WorkAreaOf(form->Handle());
        RECT outer, both;
        GetWindowRect(form->Handle(), &outer);
        IntersectRect(&both, &outer, &work);
        EXPECT_TRUE(EqualRect(&both, &outer));
        // Either the client area has its designed size, or the window with its frame fills the
        // work area exactly. Width and height are judged separately, as one can fit where the
        // other doesn't.
        EXPECT_TRUE(client.right == ScaleForDpi(800, dpi) ||
                    outer.right - outer.left == work.right - work.left);
        EXPECT_TRUE(client.bottom == ScaleForDpi(600, dpi) ||
                    outer.bottom - outer.top == work.bottom - work.top);
        form->Free();
        form = nullptr;
    }
}

TEST_F(KontrollWindow, AChangeOfScaleLaysItOutAgainInTheSuggestedRectangle) {
    Make(TDpiSource::PerMonitor([](HMONITOR) { return 96; }));
    form->ShowReport(ReportUnderWine(), kSaved);
    const int indentAt96 = form->Memo1->CheckIndent();
    // Up twice and then back to 96. Each step starts from the size the one before left, so the
    // last round also shows that the layout finds its way back.
    for (int dpi : {120, 144, 96}) {
        SCOPED_TRACE(dpi);
        RECT now;
        // Read again in each round, while form->Dpi() still holds the old value: going from 120 to
        // 144 multiplies the sides by 1.2.
        GetWindowRect(form->Handle(), &now);
        // What Windows does: the window scaled by the ratio, at a place of its choosing.
        RECT suggested = {now.left + 5, now.top + 3,
                          now.left + 5 + MulDiv(now.right - now.left, dpi, form->Dpi()),
                          now.top + 3 + MulDiv(now.bottom - now.top, dpi, form->Dpi())};
        // wParam carries the new value for both axes and lParam the suggested rectangle.
        // SendMessage returns only after the form has handled it, so a local rectangle is enough.
        SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        PumpPending();
        GetWindowRect(form->Handle(), &now);
        EXPECT_EQ(now.left, suggested.left);
        EXPECT_EQ(now.top, suggested.top);
        EXPECT_EQ(now.right, suggested.right);
        // The bottom may go past the suggestion, since the window can grow to show the whole
        // report; the other three edges must match exactly.
        EXPECT_GE(now.bottom, suggested.bottom);
        ExpectLaidOutFor(dpi);
        // Compared with the indent first measured at 96, not with the previous round's. The
        // tolerance grows with the scale: 2 pixels at 96 and 120, 3 at 144.
        EXPECT_NEAR(form->Memo1->CheckIndent(), MulDiv(indentAt96, dpi, 96), 2 * dpi / 96);
    }
}
