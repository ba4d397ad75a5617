// The sponsor band: its text drawn once off screen, and the timer thread that moves it a pixel a step.
#include "framework/controls/SecretPanel.h"
#include "framework/platform/Guard.h"
#include "framework/platform/RectSize.h"
#include <algorithm>
#include <chrono>
#include <optional>

namespace {
// One line, tabs expanded, and an ampersand drawn like any other character.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX | DT_NOCLIP;
} // namespace

TSecretPanel::TSecretPanel(TComponent* AOwner) : TPanel(AOwner) {}

// Runs before the base class destroys the window, so the thread never draws on a window that is gone.
TSecretPanel::~TSecretPanel() {
    Stop();
}

void TSecretPanel::SetActive(bool v) {
    if (v == FActive) return;
    if (v)
        Start();
    else
        Stop();
}

void TSecretPanel::Start() {
    HWND wnd = Handle();
    {
        std::lock_guard<std::mutex> lock(FLock);
        FWnd = wnd;
        FStopping = false;
        FScrollCount = 0;
        RecalculateLocked();
    }
    FStopEvent.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!FStopEvent) throw Exception("Error creating the sponsor line's timer");
    FActive = true;
    FTimer = std::thread([this, wnd] { GuardedThreadCall(wnd, [this, wnd] { TimerLoop(wnd); }); });
}

void TSecretPanel::Stop() {
    if (FTimer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(FLock);
            FStopping = true;
        }
        SetEvent(FStopEvent.Get());
        FTimer.join();
    }
    FStopEvent.Reset();
    std::lock_guard<std::mutex> lock(FLock);
    FActive = false;
    FScrollCount = 0;
    FStrip.reset();
    FWnd = nullptr;
}

namespace {
// Waits until the stop event is set or the time has come; true when stopped. Unless told not to show what is
// drawn, the wait is one that also watches this thread's message queue: under Wine, only such a wait puts
// what the program has drawn on the screen while the user-interface thread sleeps in a flash or a blink.
// Windows shows the drawing either way.
bool WaitForStopOrDue(HANDLE stop, std::chrono::steady_clock::time_point due, bool showDrawn) {
    using namespace std::chrono;
    for (;;) {
        const auto left = duration_cast<milliseconds>(due - steady_clock::now()) + milliseconds(1);
        const DWORD ms = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
        const DWORD woke = showDrawn ? MsgWaitForMultipleObjects(1, &stop, FALSE, ms, QS_ALLINPUT)
                                     : WaitForSingleObject(stop, ms);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false; // the time has come (or the wait failed: step anyway)
        // This thread has no windows; whatever reaches its queue is dropped.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        if (steady_clock::now() >= due) return false;
    }
}
} // namespace

// One DC for the thread instead of one per step: under Wine each GetDC and ReleaseDC costs a round trip to
// the X server. It is a common DC, this thread's alone: one owned by the band's class would be the one its
// painting gets as well. The system keeps a DC up to date as its window moves, except, under Wine, where the
// move comes while another thread is inside a call on that DC: the news is lost and the steps go on drawing
// where the window no longer is. So after the band or the display moved, showed or hid, the thread gets its
// DC anew. The thread that got a DC releases it, at the latest on its way out, before Stop lets the window
// go; until then the user-interface thread may use it under the lock (UpdateStepDC).
void TSecretPanel::TimerLoop(HWND wnd) {
    std::optional<ScopedWindowDC> dc;
    // The current DC, known to the user-interface thread under the lock for as long as it is held here.
    struct Shared : NonCopyable {
        TSecretPanel& Band;
        std::optional<ScopedWindowDC>& DC;
        HWND Wnd;
        Shared(TSecretPanel& band, std::optional<ScopedWindowDC>& dc, HWND wnd)
            : Band(band), DC(dc), Wnd(wnd) {
            std::lock_guard<std::mutex> lock(Band.FLock);
            RenewLocked();
        }
        ~Shared() {
            std::lock_guard<std::mutex> lock(Band.FLock);
            Band.FStepDC = nullptr;
        }
        void RenewLocked() {
            DC.reset();
            DC.emplace(Wnd);
            if (!DC->Get()) throw Exception("Error drawing the sponsor line");
            Band.FStepDC = DC->Get();
            Band.FStepDCMoved = false;
        }
    } shared(*this, dc, wnd);
    using Clock = std::chrono::steady_clock;
    Clock::time_point due = Clock::now();
    for (;;) {
        bool held = false;
        {
            std::lock_guard<std::mutex> lock(FLock);
            due = NextStepDue(due, Clock::now(), std::chrono::milliseconds(FInterval));
            held = FStepsHeld;
        }
        if (WaitForStopOrDue(FStopEvent.Get(), due, !held)) return;
        std::lock_guard<std::mutex> lock(FLock);
        if (FStopping) return;
        if (FStepDCMoved) shared.RenewLocked();
        StepLocked(dc->Get());
    }
}

void TSecretPanel::StepLocked(HDC dc) {
    FScrollCount = NextScrollCount(FScrollCount, FSpan, FCycled);
    if (!FStrip || FStepsHeld) return;
    CopyStripLocked(dc);
    // This thread's drawing may wait in its batch; the step goes out now, not at some later call.
    GdiFlush();
}

// Only the text and the pixels it has just left change; the rest of the area keeps its background, and the
// copy goes out in one piece, so nothing flickers.
void TSecretPanel::CopyStripLocked(HDC dc) {
    const SponsorLineCopy copy = SponsorLineStepCopy(FArea, FScrollCount, FTextLength, FDirection);
    if (IsRectEmpty(&copy.Band)) return;
    BitBlt(dc, copy.Band.left, copy.Band.top, copy.Band.right - copy.Band.left,
           copy.Band.bottom - copy.Band.top, FStrip->DC(), copy.From.x, copy.From.y, SRCCOPY);
}

// While the window is held, several changes in a row are recalculated once, for the bounds it ends up with.
void TSecretPanel::Recalculate() {
    if (!FActive) return;
    FRecalculationHeld = WindowHeld();
    if (FRecalculationHeld) return;
    std::lock_guard<std::mutex> lock(FLock);
    RecalculateLocked();
}

// Measured and drawn in memory: under Wine a window's DC would cost a round trip to the X server.
void TSecretPanel::RecalculateLocked() {
    const StripSource source = {FLines, Font().Name(), Font().Height(), Font().Bold(), FDirection};
    if (FMeasuredFor != source) {
        const ScopedMemoryDC dc(nullptr);
        {
            ScopedSelect font(dc.Get(), Font().Handle());
            TEXTMETRICA tm = {};
            GetTextMetricsA(dc.Get(), &tm);
            FLineHeight = tm.tmHeight + tm.tmExternalLeading;
        }
        FTextLength = MeasureTextLocked(dc.Get());
        FMeasuredFor = source;
    }
    RECT client = {};
    GetClientRect(FWnd, &client);
    FArea = SponsorLineTextArea(client, FLineHeight, FDirection);
    FSpan = SponsorLineScrollSpan(FTextLength, FArea, FDirection);
    const StripLook look = {source, Font().Color(), Color(), StripSizeLocked()};
    if (!FStrip || FStripLook != look) {
        DrawStripLocked();
        FStripLook = look;
    }
    // A step redraws only around the text's new place: wherever the text was shown before is painted anew.
    InvalidateRect(FWnd, nullptr, TRUE);
}

std::string TSecretPanel::HorizontalText() const {
    std::string text;
    for (const std::string& line : FLines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

int TSecretPanel::MeasureTextLocked(HDC dc) {
    if (FDirection == sdVertical) return static_cast<int>(FLines.size()) * FLineHeight;
    ScopedSelect font(dc, Font().Handle());
    const std::string text = HorizontalText();
    RECT r = {};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, kTextFormat | DT_CALCRECT);
    return WidthOf(r);
}

// The strip: the text's box across the whole area (along the movement as long as the text, then one pixel of
// background), the text drawn in it as a step would draw it at the area's leading edge.
SIZE TSecretPanel::StripSizeLocked() const {
    if (FDirection == sdHorizontal) return {FTextLength + 1, FArea.bottom - FArea.top};
    return {WidthOf(FArea), FTextLength + 1};
}

void TSecretPanel::DrawStripLocked() {
    FStrip.reset();
    if (IsEmptyArea(FArea)) return;
    const bool horizontal = FDirection == sdHorizontal;
    const auto [width, height] = StripSizeLocked();
    FStrip = std::make_unique<OffscreenBitmap>(width, height);
    HDC dc = FStrip->DC();
    const RECT all = {0, 0, width, height};
    ScopedBrush brush(CreateSolidBrush(Color()));
    FillRect(dc, &all, brush.Get());
    ScopedSelect font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color());
    if (horizontal) {
        const std::string text = HorizontalText();
        RECT r = {0, 0, FTextLength, height};
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, kTextFormat);
        return;
    }
    for (size_t i = 0; i < FLines.size(); ++i) {
        const int top = static_cast<int>(i) * FLineHeight;
        RECT r = {0, top, width, top + FLineHeight};
        DrawTextA(dc, FLines[i].c_str(), static_cast<int>(FLines[i].size()), &r, kTextFormat | DT_CENTER);
    }
}

LRESULT TSecretPanel::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCPAINT:
        UpdateStepDC();
        break;
    case WM_DESTROY:
        Stop(); // the thread draws on this window, so it ends before the window does
        break;
    }
    return TPanel::HandleMessage(msg, wParam, lParam);
}

// Under Wine a DC holds its window's surface from one use to the next. When the display goes hidden onto
// another monitor and shows there, the thread's DC would hold the old surface while the new one is painted,
// both at once. The band's frame is painted as it shows, before its contents and those of the other bands:
// used then, the thread's DC lets go of the old surface.
void TSecretPanel::UpdateStepDC() {
    std::lock_guard<std::mutex> lock(FLock);
    if (!FStepDC) return;
    RECT visible = {};
    GetClipBox(FStepDC, &visible);
}

// The ordinary painting: the background, and the text where the last step put it. Under the lock, which
// BeginPaint is not: it may send the frame's painting, which takes the lock itself.
void TSecretPanel::PaintContents(HDC dc, const RECT& client) {
    std::lock_guard<std::mutex> lock(FLock);
    FStepsHeld = false;
    ScopedBrush brush(CreateSolidBrush(Color()));
    FillRect(dc, &client, brush.Get());
    if (FStrip) CopyStripLocked(dc);
}

void TSecretPanel::FontChanged() {
    TPanel::FontChanged();
    Recalculate();
}

void TSecretPanel::Resized() {
    if (!FActive) return;
    Recalculate(); // the scroll count is kept: the pass goes on over the new width
}

void TSecretPanel::PlaceChanged() {
    {
        std::lock_guard<std::mutex> lock(FLock);
        FStepDCMoved = true;
    }
    TPanel::PlaceChanged();
}

void TSecretPanel::HoldReleased() {
    if (FRecalculationHeld) Recalculate();
}

void TSecretPanel::SetColor(TColor v) {
    TPanel::SetColor(v);
    Recalculate();
}

void TSecretPanel::SetLines(const std::vector<std::string>& v) {
    FLines = v;
    if (!FActive) return;
    std::lock_guard<std::mutex> lock(FLock);
    FScrollCount = 0;
    RecalculateLocked();
}

bool TSecretPanel::Cycled() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FCycled;
}

void TSecretPanel::SetCycled(bool v) {
    std::lock_guard<std::mutex> lock(FLock);
    FCycled = v;
}

TScrollDirection TSecretPanel::ScrollDirection() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FDirection;
}

void TSecretPanel::SetScrollDirection(TScrollDirection v) {
    {
        std::lock_guard<std::mutex> lock(FLock);
        FDirection = v;
    }
    Recalculate();
}

int TSecretPanel::Interval() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FInterval;
}

// At least 1 ms, so that a zero cannot turn the thread into a busy loop.
void TSecretPanel::SetInterval(int milliseconds) {
    std::lock_guard<std::mutex> lock(FLock);
    FInterval = std::max(1, milliseconds);
}

int TSecretPanel::ScrollCount() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FScrollCount;
}

int TSecretPanel::ScrollSpan() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FSpan;
}

int TSecretPanel::LineHeight() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FLineHeight;
}

RECT TSecretPanel::TextArea() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FArea;
}

void TSecretPanel::HoldStepsUntilPainted() {
    std::lock_guard<std::mutex> lock(FLock);
    FStepsHeld = FActive;
}
