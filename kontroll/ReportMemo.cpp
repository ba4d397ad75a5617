// The rich edit's paragraphs and characters formatted for the report's lines, in pixels measured in its font.
#include "ReportMemo.h"
#include "framework/gdi/Gdi.h"
#include "framework/platform/ProcAddress.h"
#include <richedit.h>
#include <algorithm>
#include <cstdlib>

namespace {
// The result line stands out by a quarter above the report's size.
constexpr int kResultScaleNum = 5, kResultScaleDen = 4;
// Beside the widest verdict word, and between a check's text and its facts, in the font's heights.
constexpr int kVerdictGapEms = 1, kFactStepEms = 2;

// Rich edit 3.0 (riched20.dll, on every Windows since XP), loaded once and kept: its window class must
// outlive every control of it.
const char* RichEditClass() {
    static const bool loaded = SystemModule("riched20.dll") != nullptr;
    (void)loaded;
    return RICHEDIT_CLASSA;
}

// The control counts one character per paragraph end where the text has CR LF.
struct TSpan {
    LONG Start, End;
};

// Pixels as the control's twips, rounded up so that the control's way back gives at least the pixels.
LONG Twips(int pixels, int pixelsPerInch) {
    return (static_cast<LONG>(pixels) * 1440 + pixelsPerInch - 1) / pixelsPerInch;
}

void Select(HWND wnd, TSpan span) {
    CHARRANGE range = {span.Start, span.End};
    SendMessageA(wnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void FormatCharacters(HWND wnd, TSpan span, CHARFORMAT2A format) {
    Select(wnd, span);
    format.cbSize = sizeof(format);
    SendMessageA(wnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

// Halfway from the text's colour to the system's grey text: set apart, and still easy to read.
COLORREF FactColour() {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), grey = GetSysColor(COLOR_GRAYTEXT);
    return RGB((GetRValue(text) + GetRValue(grey)) / 2, (GetGValue(text) + GetGValue(grey)) / 2,
               (GetBValue(text) + GetBValue(grey)) / 2);
}

void Bold(HWND wnd, TSpan span) {
    CHARFORMAT2A format = {};
    format.dwMask = CFM_BOLD;
    format.dwEffects = CFE_BOLD;
    FormatCharacters(wnd, span, format);
}

} // namespace

void TReportMemo::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = RichEditClass();
    params.Style |= WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
}

void TReportMemo::CreateWnd() {
    TWinControl::CreateWnd();
    Format();
}

void TReportMemo::FontChanged() {
    // A new font replaces every character's format in the control: the report's is laid on again.
    TWinControl::FontChanged();
    if (HandleAllocated()) Format();
}

void TReportMemo::SetReport(const std::vector<TReportLine>& lines) {
    FLines = lines;
    SetCaption(ReportText(lines));
    if (HandleAllocated()) Format();
}

void TReportMemo::Measure() {
    TFont bold;
    bold.Assign(Font());
    bold.SetBold(true);
    ScopedMemoryDC dc(nullptr);
    ScopedSelect selected(dc.Get(), bold.Handle());
    int widest = 0;
    for (TVerdict verdict : {vOk, vWarning, vError}) {
        SIZE extent = {};
        const char* word = VerdictWord(verdict);
        GetTextExtentPoint32A(dc.Get(), word, lstrlenA(word), &extent);
        widest = std::max<int>(widest, extent.cx);
    }
    const int em = std::abs(Font().Height());
    FCheckIndent = widest + kVerdictGapEms * em;
    FFactIndent = FCheckIndent + kFactStepEms * em;
}

void TReportMemo::Format() {
    const HWND wnd = Handle();
    SendMessageA(wnd, WM_SETREDRAW, FALSE, 0);
    Measure();
    const int em = std::abs(Font().Height());
    SendMessageA(wnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(em / 2, em / 2));
    ScopedWindowDC dc(wnd);
    const int perInchX = GetDeviceCaps(dc.Get(), LOGPIXELSX), perInchY = GetDeviceCaps(dc.Get(), LOGPIXELSY);
    const LONG baseHeight = Twips(em, perInchY);

    CHARFORMAT2A plain = {};
    plain.dwMask = CFM_BOLD | CFM_COLOR | CFM_SIZE;
    plain.dwEffects = CFE_AUTOCOLOR;
    plain.yHeight = baseHeight;
    FormatCharacters(wnd, {0, -1}, plain);

    PARAFORMAT2 paragraph = {};
    paragraph.cbSize = sizeof(paragraph);
    paragraph.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    paragraph.cTabCount = 2;
    paragraph.rgxTabs[0] = Twips(FCheckIndent, perInchX);
    paragraph.rgxTabs[1] = Twips(FFactIndent, perInchX);

    LONG start = 0;
    for (const TReportLine& line : FLines) {
        const TSpan span = {start, start + static_cast<LONG>(line.Text.size())};
        start = span.End + 1;
        // A wrapped line goes on under the text that it continues, not under the verdict.
        const int hanging = line.Kind == lkFact                             ? FFactIndent
                            : line.Kind == lkCheck || line.Kind == lkAdvice ? FCheckIndent
                                                                            : 0;
        paragraph.dxOffset = Twips(hanging, perInchX);
        Select(wnd, span);
        SendMessageA(wnd, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        switch (line.Kind) {
        case lkResult: {
            CHARFORMAT2A result = {};
            result.dwMask = CFM_BOLD | CFM_SIZE;
            result.dwEffects = CFE_BOLD;
            result.yHeight = baseHeight * kResultScaleNum / kResultScaleDen;
            FormatCharacters(wnd, span, result);
            break;
        }
        case lkHeading:
            Bold(wnd, span);
            break;
        case lkCheck:
            Bold(wnd, {span.Start, span.Start + static_cast<LONG>(line.Text.find('\t'))});
            break;
        case lkFact: {
            CHARFORMAT2A grey = {};
            grey.dwMask = CFM_COLOR;
            grey.crTextColor = FactColour();
            FormatCharacters(wnd, span, grey);
            break;
        }
        case lkAdvice:
        case lkBlank:
            break;
        }
    }
    Select(wnd, {0, 0});
    SendMessageA(wnd, WM_VSCROLL, SB_TOP, 0);
    SendMessageA(wnd, WM_SETREDRAW, TRUE, 0);
    Invalidate();
}

void TReportMemo::SelectAllAndCopy() {
    Select(Handle(), {0, -1});
    SendMessageA(Handle(), WM_COPY, 0, 0);
    SetFocus();
}

int TReportMemo::MissingHeight() {
    const HWND wnd = Handle();
    SendMessageA(wnd, WM_VSCROLL, SB_TOP, 0);
    RECT shown = {};
    SendMessageA(wnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    // The last line's top, and its height as the line before it has it (a line of the report's size).
    const int count = static_cast<int>(SendMessageA(wnd, EM_GETLINECOUNT, 0, 0));
    auto topOfLine = [wnd](int line) {
        POINTL at = {};
        const LPARAM first = SendMessageA(wnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        SendMessageA(wnd, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), first);
        return static_cast<int>(at.y);
    };
    const int last = topOfLine(count - 1);
    const int lineHeight = count >= 2 ? last - topOfLine(count - 2) : std::abs(Font().Height());
    return std::max(0, last + lineHeight - static_cast<int>(shown.bottom));
}
