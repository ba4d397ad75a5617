// The self-animating band that scrolls one line of text from right to left on a thread of its own.
#pragma once
#include "framework/gdi/Gdi.h"
#include "framework/platform/Handle.h"
#include "framework/controls/Panel.h"
#include "framework/controls/SponsorLineSteps.h"
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

    // Until the band is next painted, the steps go on counting but draw nothing, and the thread's waits put
    // nothing on the screen: for a window that gets a new picture, sent there whole once it is painted.
    void HoldStepsUntilPainted();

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
    void HoldReleased() override;
    void PlaceChanged() override;

  private:
    void Start();
    void Stop();
    void Recalculate();
    void RecalculateLocked();
    // What the line's measures and the strip are made from: when only the band's width changes (a monitor of
    // another width and the same height), they stand as they are.
    struct StripSource {
        std::vector<std::string> Lines;
        std::string FontName;
        int FontHeight;
        bool Bold;
        TScrollDirection Direction;
        bool operator==(const StripSource&) const = default;
    };
    struct StripLook {
        StripSource Source;
        TColor Ink, Back;
        SIZE Size;
        bool operator==(const StripLook& o) const {
            return Source == o.Source && Ink == o.Ink && Back == o.Back && Size.cx == o.Size.cx &&
                   Size.cy == o.Size.cy;
        }
    };
    SIZE StripSizeLocked() const;
    void DrawStripLocked();
    void CopyStripLocked(HDC dc);
    int MeasureTextLocked(HDC dc);
    std::string HorizontalText() const;
    void TimerLoop(HWND wnd);
    void StepLocked(HDC dc);
    void UpdateStepDC();

    // Used on the user-interface thread only.
    std::vector<std::string> FLines;
    bool FActive = false;
    bool FRecalculationHeld = false; // a change came while the window was held

    // Everything below is shared with the timer thread; the lock also keeps its drawing and the
    // user-interface thread's painting of the band apart.
    mutable std::mutex FLock;
    bool FStopping = false;
    bool FCycled = true;
    TScrollDirection FDirection = sdHorizontal;
    int FInterval = 30;
    int FScrollCount = 0;
    int FLineHeight = 0;
    int FSpan = 0;
    RECT FArea = {};
    HWND FWnd = nullptr;       // borrowed: the band's own window, which outlives the thread
    HDC FStepDC = nullptr;     // borrowed: the timer thread's DC of that window, while the thread runs
    bool FStepDCMoved = false; // the window moved since the thread got its DC
    bool FStepsHeld = false;   // until the band's next paint
    int FTextLength = 0;
    std::optional<StripSource> FMeasuredFor; // what FLineHeight and FTextLength were measured for
    std::optional<StripLook> FStripLook;     // what FStrip was drawn for
    // The text drawn once on the band's background, made on the user-interface thread; each step copies its
    // part of it (SponsorLineStepCopy), so the timer thread never reads the font, colours or lines.
    std::unique_ptr<OffscreenBitmap> FStrip;
    ScopedHandle FStopEvent; // set to end the timer thread's wait at once
    std::thread FTimer;
};
