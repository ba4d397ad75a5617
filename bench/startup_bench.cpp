// Start-up benchmark: time to a painted display and peak memory of kvintra.exe, beside a minimal Win32
// program.
#include "framework/Gdi.h"
#include "framework/Handle.h"
#include "tests/support/WindowsOf.h"
#include <psapi.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr double kFlashMs = 400;   // the first number flash of start-up, not counted
constexpr double kWatchMs = 1500;  // how long a run is watched after its first complete paint
constexpr double kSettleMs = 500;  // then a pause before the peak memory is read
constexpr double kLimitMs = 30000; // a run that shows nothing in this time has failed

// One point of a column of the window's client area, as a fraction of its height, and the colour that means
// "painted" there.
struct Probe {
    double Y;
    COLORREF Painted;
};

struct Target {
    const char* Label;
    std::string Exe;
    std::string Arguments;     // after the program's name, with a leading blank
    int MinWidth;              // the window watched: the program's first visible one at least this wide
    double ProbeX;             // the column of the probes, as a fraction of the width
    std::vector<Probe> Probes; // all must show a painted colour
    double NumberY;            // the middle of the number band, as a fraction of the height, or -1
    double FlashMs;            // the flash of start-up, if the program has one
};

struct Observation {
    double Ms;
    RECT Rect;
    bool Painted;
    bool Flashing;
};

// A strip of the window's client area as it shows on the screen, one pixel wide or high, in one copy.
class ScreenStrip {
  public:
    ScreenStrip(HWND wnd, const RECT& client, bool column, double at) {
        FLength = column ? client.bottom : client.right;
        if (FLength <= 0) return;
        POINT origin = {column ? static_cast<int>(at * (client.right - 1)) : 0,
                        column ? 0 : static_cast<int>(at * (client.bottom - 1))};
        ClientToScreen(wnd, &origin);
        const int w = column ? 1 : FLength, h = column ? FLength : 1;
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
        void* bits = nullptr;
        ScopedWindowDC screen(nullptr);
        ScopedMemoryDC mem(screen.Get());
        ScopedBitmap bitmap(CreateDIBSection(screen.Get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bits) return;
        {
            ScopedSelect select(mem.Get(), bitmap.Get());
            BitBlt(mem.Get(), 0, 0, w, h, screen.Get(), origin.x, origin.y, SRCCOPY);
            GdiFlush();
        }
        const auto* px = static_cast<const DWORD*>(bits);
        for (int i = 0; i < FLength; ++i)
            FPixels.push_back(RGB((px[i] >> 16) & 0xFF, (px[i] >> 8) & 0xFF, px[i] & 0xFF));
    }
    COLORREF At(double fraction) const {
        return FPixels.empty() ? CLR_INVALID : FPixels[static_cast<size_t>(fraction * (FLength - 1))];
    }
    bool Holds(COLORREF c) const { return std::find(FPixels.begin(), FPixels.end(), c) != FPixels.end(); }

  private:
    int FLength = 0;
    std::vector<COLORREF> FPixels;
};

Observation Observe(const Target& t, DWORD pid, double ms) {
    Observation o = {ms, {}, false, false};
    const HWND wnd = FindWindowOf(pid, [&](HWND w) {
        RECT r;
        return IsWindowVisible(w) && GetWindowRect(w, &r) && r.right - r.left >= t.MinWidth;
    });
    if (!wnd) return o;
    GetWindowRect(wnd, &o.Rect);
    RECT client;
    GetClientRect(wnd, &client);
    const ScreenStrip column(wnd, client, true, t.ProbeX);
    o.Painted = true;
    for (const Probe& p : t.Probes) {
        const COLORREF c = column.At(p.Y);
        if (c != p.Painted) o.Painted = false;
    }
    if (t.NumberY < 0) return o;
    // The number band: white while it flashes; at rest black with white digit strokes across its middle.
    const ScreenStrip row(wnd, client, false, t.NumberY);
    o.Flashing = row.At(t.ProbeX) == RGB(255, 255, 255);
    const bool resting = row.At(t.ProbeX) == RGB(0, 0, 0) && row.Holds(RGB(255, 255, 255));
    if (!o.Flashing && !resting) o.Painted = false;
    return o;
}

struct Sample {
    double FirstMs = -1;   // the window first complete
    double SettledMs = -1; // from when on it kept its final place and stayed complete
    double PeakMiB = 0;
};

double Elapsed(const LARGE_INTEGER& start) {
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return (now.QuadPart - start.QuadPart) * 1000.0 / freq.QuadPart;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The flash is left out of a time only if it had already passed when the moment came.
double WithoutFlash(const Target& t, const Observation& o) {
    return o.Flashing ? o.Ms : o.Ms - t.FlashMs;
}

Sample Summarise(const Target& t, const std::vector<Observation>& seen) {
    Sample sample;
    auto first = std::find_if(seen.begin(), seen.end(), [](const Observation& o) { return o.Painted; });
    if (first == seen.end()) return sample;
    sample.FirstMs = WithoutFlash(t, *first);
    const RECT final = seen.back().Rect;
    size_t settled = seen.size();
    while (settled > 0 && seen[settled - 1].Painted && SameRect(seen[settled - 1].Rect, final))
        --settled;
    if (settled < seen.size()) sample.SettledMs = WithoutFlash(t, seen[settled]);
    return sample;
}

Sample RunOnce(const Target& t) {
    STARTUPINFOA si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    std::string cmd = "\"" + t.Exe + "\"" + t.Arguments;
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return {};
    const ScopedHandle process(pi.hProcess), thread(pi.hThread);
    std::vector<Observation> seen;
    double firstPainted = -1;
    for (double ms = 0; ms < kLimitMs; ms = Elapsed(start)) {
        seen.push_back(Observe(t, pi.dwProcessId, ms));
        if (firstPainted < 0 && seen.back().Painted) firstPainted = ms;
        if (firstPainted >= 0 && ms - firstPainted > kWatchMs) break;
        Sleep(2);
    }
    Sample sample = Summarise(t, seen);
    Sleep(static_cast<DWORD>(kSettleMs));
    PROCESS_MEMORY_COUNTERS pmc = {sizeof(pmc)};
    if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof(pmc)))
        sample.PeakMiB = pmc.PeakWorkingSetSize / 1048576.0;
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    return sample;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Series {
    std::vector<double> First, Settled, Mem;
};

// The median of each figure, printed on one line.
Sample Report(const Target& t, const Series& s) {
    Sample m;
    m.FirstMs = Median(s.First);
    m.SettledMs = Median(s.Settled);
    m.PeakMiB = Median(s.Mem);
    printf(
        "%-14s first painted %7.1f ms   settled in place %7.1f ms   peak working set %5.1f MiB   (median of "
        "%zu)\n",
        t.Label, m.FirstMs, m.SettledMs, m.PeakMiB, s.First.size());
    return m;
}

// The programs take turns, run after run, so that a slow spell of the machine falls on all of them alike.
std::vector<Sample> Measure(const std::vector<const Target*>& targets) {
    std::vector<Series> series(targets.size());
    for (const Target* t : targets)
        RunOnce(*t); // once unmeasured, so that every program finds the same warm caches
    for (int i = 0; i < kRuns; ++i)
        for (size_t k = 0; k < targets.size(); ++k) {
            Sample s = RunOnce(*targets[k]);
            if (s.FirstMs < 0) {
                printf("%s: no complete window within %.0f s\n", targets[k]->Label, kLimitMs / 1000);
                continue;
            }
            series[k].First.push_back(s.FirstMs);
            series[k].Settled.push_back(s.SettledMs);
            series[k].Mem.push_back(s.PeakMiB);
        }
    std::vector<Sample> result;
    for (size_t k = 0; k < targets.size(); ++k)
        result.push_back(Report(*targets[k], series[k]));
    return result;
}

// One ratio to the minimal program against its goal, on one line.
void PrintRatio(const char* what, double ours, double theirs) {
    constexpr double kGoal = 1.5;
    const double ratio = ours / theirs;
    printf("  %-18s %6.2fx   goal %.1fx   %s\n", what, ratio, kGoal, ratio <= kGoal ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        printf("usage: startup_bench kvintra.exe minimal.exe\n");
        return 2;
    }
    // The display's bands from the top: hall name, number, label, sponsor line; probed near the left edge,
    // where no text reaches.
    const COLORREF band = RGB(45, 45, 45);
    Target kvintra = {"kvintra", argv[1], "",
                      700,       0.003,   {{0.003, band}, {0.9, band}, {0.997, RGB(55, 55, 55)}},
                      0.5,       kFlashMs};
    // The yardstick: the minimal program with one window as large as the display, painted top to bottom.
    const COLORREF plain = RGB(10, 20, 30);
    Target minimal = {
        "minimal", argv[2], " --full", 700, 0.003, {{0.003, plain}, {0.5, plain}, {0.997, plain}}, -1, 0};
    const std::vector<Sample> m = Measure({&minimal, &kvintra});
    const Sample &base = m[0], &ours = m[1];
    if (base.FirstMs <= 0 || base.PeakMiB <= 0 || ours.FirstMs <= 0) return 1;
    printf("kvintra beside the minimal program (its first paint and its peak working set):\n");
    PrintRatio("first painted", ours.FirstMs, base.FirstMs);
    PrintRatio("settled in place", ours.SettledMs, base.FirstMs);
    PrintRatio("peak working set", ours.PeakMiB, base.PeakMiB);
    return 0;
}
