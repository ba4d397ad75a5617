// The self-animating band that scrolls one line of text from right to left on a thread of its own.
#pragma once
#include "Gdi.h"
#include "Panel.h"
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum TScrollDirection { sdHorizontal, sdVertical };

// Pixels between the band's edge and its text on every side.
constexpr int kTickerInset = 3;

// Where the text may be drawn: the client inset on every side; across the movement (horizontal scrolling) it
// is shrunk at both ends by half the excess over one line, rounded down, so that the line sits in the middle.
RECT TickerTextArea(const RECT& client, int lineHeight, TScrollDirection direction);
bool IsEmptyArea(const RECT& area);
// The area's size along the movement.
int TickerExtent(const RECT& area, TScrollDirection direction);
// Pixels from entering at one edge to having left at the other: the text's length plus the area's extent.
int TickerScrollSpan(int textLength, const RECT& area, TScrollDirection direction);
// The scroll count after one step: one more until the span is reached, then 0 again when cycled.
int NextScrollCount(int count, int span, bool cycled);
// The text's leading edge relative to the area's leading edge for a scroll count.
int TickerTextOffset(const RECT& area, int count, TScrollDirection direction);

// When the next step is due: one interval after the last was due, so that late wake-ups do not slow the line
// down; after a stall longer than that it goes on one interval from now and never hurries to catch up.
std::chrono::steady_clock::time_point NextStepDue(std::chrono::steady_clock::time_point lastDue,
                                                  std::chrono::steady_clock::time_point now,
                                                  std::chrono::milliseconds interval);

class TSecretPanel : public TPanel {
  public:
    explicit TSecretPanel(TComponent* AOwner);
    ~TSecretPanel() override;

    bool Active() const { return FActive; }
    void SetActive(bool v);
    bool Cycled() const;
    void SetCycled(bool v);
    TScrollDirection ScrollDirection() const;
    void SetScrollDirection(TScrollDirection v);
    const std::vector<std::string>& Lines() const { return FLines; }
    void SetLines(const std::vector<std::string>& v);
    int Interval() const;
    void SetInterval(int milliseconds);
    void SetColor(TColor v) override;

    // The working state, as the next step will use it.
    int ScrollCount() const;
    int ScrollSpan() const;
    int LineHeight() const;
    RECT TextArea() const;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PaintContents(HDC dc, const RECT& client) override;
    void FontChanged() override;
    void Resized() override;

  private:
    void Start();
    void Stop();
    void Recalculate();
    void RecalculateLocked();
    void PrepareFrameLocked(HDC reference, const RECT& client);
    void ComposeFrameLocked();
    int MeasureTextLocked(HDC dc);
    std::string HorizontalText() const;
    void TimerLoop();
    void StepLocked();

    // Used on the user-interface thread only.
    std::vector<std::string> FLines;
    bool FActive = false;

    // Everything below is shared with the timer thread; the lock also keeps its drawing and the
    // user-interface thread's painting of the band apart.
    mutable std::mutex FLock;
    std::condition_variable FWake;
    bool FStopping = false;
    bool FCycled = true;
    TScrollDirection FDirection = sdHorizontal;
    int FInterval = 30;
    int FScrollCount = 0;
    int FLineHeight = 0;
    int FSpan = 0;
    RECT FArea = {};
    HWND FWnd = nullptr; // borrowed: the band's own window, which outlives the thread
    int FTextLength = 0;
    // What a step draws with (see PrepareFrameLocked), and the band's off-screen frame.
    ScopedFont FFrameFont;
    TColor FFrameBack = 0;
    TColor FFrameFore = 0;
    std::string FFrameText;
    std::vector<std::string> FFrameLines;
    SIZE FFrameSize = {};
    std::unique_ptr<OffscreenBitmap> FFrame;
    std::thread FTimer;
};
