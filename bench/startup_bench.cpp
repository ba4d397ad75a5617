// Start-up benchmark: time to a painted display and peak memory of kvintra.exe beside a minimal Win32
// program, and where kvintra's start-up time goes, from its trace build; or trace builds in turns, to see
// what a change of the start-up saves.
#include "ScreenStrip.h"
#include "TraceOutput.h"
#include "display/BigshowColours.h"
#include "tools/winprobe/WindowsOf.h"
#include <psapi.h>
#include <tlhelp32.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Starts of each program: with fewer, a median moves from run to run by more than a goal's margin.
constexpr int kRuns = 20;
constexpr double kFlashMs = 400;   // the first number flash of start-up, not counted in the goals' times
constexpr double kWatchMs = 1500;  // how long a run is watched after its first complete paint
constexpr double kSettleMs = 500;  // then a pause before the peak memory is read
constexpr double kLimitMs = 60000; // a run that shows nothing in this time has failed (qemu is slow)
// And after each run a pause: the desktop, Wine's tray among it, clears up after an ended program, which
// would otherwise slow the next start.
constexpr DWORD kQuietMs = 1500;
// The idle CPU: three spells of ten seconds each, once the program has settled.
constexpr int kCpuSpells = 3;
constexpr DWORD kCpuSpellMs = 10000;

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
    COLORREF NumberRest;       // the band's colour at rest, beside the number's white strokes
    double FlashMs;            // the flash of start-up, if the program has one
    bool Traced;               // writes its start-up milestones to its standard output
};

struct Observation {
    double Ms;
    RECT Rect;
    bool Visible;
    bool Painted;
    bool Flashing;
};

Observation Observe(const Target& t, DWORD pid, double ms) {
    Observation o = {ms, {}, false, false, false};
    const HWND wnd = FindWindowOf(pid, [&](HWND w) {
        RECT r;
        return IsWindowVisible(w) && GetWindowRect(w, &r) && r.right - r.left >= t.MinWidth;
    });
    if (!wnd) return o;
    o.Visible = true;
    GetWindowRect(wnd, &o.Rect);
    RECT client;
    GetClientRect(wnd, &client);
    const ScreenStrip column(wnd, client, true, t.ProbeX);
    o.Painted = true;
    for (const Probe& p : t.Probes)
        if (column.At(p.Y) != p.Painted) o.Painted = false;
    if (t.NumberY < 0) return o;
    // The number band: white while it flashes; at rest in its colour with white digit strokes across its
    // middle.
    const ScreenStrip row(wnd, client, false, t.NumberY);
    o.Flashing = t.FlashMs > 0 && row.At(t.ProbeX) == kFlashingNumberBack;
    const bool resting = row.At(t.ProbeX) == t.NumberRest && row.Holds(kRestingNumberInk);
    if (!o.Flashing && !resting) o.Painted = false;
    return o;
}

// One run's figures; times in ms from the process's start, -1 where the moment never came.
struct Sample {
    double FirstMs = -1;   // the window first complete, the flash left out once passed
    double SettledMs = -1; // from when on it kept its final place and stayed complete, likewise
    double PeakMiB = 0;
    // As seen, the flash included: the window visible, first complete, at its final place, complete there.
    double VisibleMs = -1, FirstSeenMs = -1, PlacedMs = -1, SettledSeenMs = -1;
    std::vector<double> Milestones; // the trace build's, by TStartMilestone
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

template <class Pred> double FirstMsWhere(const std::vector<Observation>& seen, Pred pred) {
    auto it = std::find_if(seen.begin(), seen.end(), pred);
    return it == seen.end() ? -1 : it->Ms;
}

Sample Summarise(const Target& t, const std::vector<Observation>& seen) {
    Sample sample;
    auto first = std::find_if(seen.begin(), seen.end(), [](const Observation& o) { return o.Painted; });
    if (first == seen.end()) return sample;
    sample.FirstMs = WithoutFlash(t, *first);
    sample.FirstSeenMs = first->Ms;
    sample.VisibleMs = FirstMsWhere(seen, [](const Observation& o) { return o.Visible; });
    const RECT final = seen.back().Rect;
    sample.PlacedMs = FirstMsWhere(seen, [&](const Observation& o) { return SameRect(o.Rect, final); });
    size_t settled = seen.size();
    while (settled > 0 && seen[settled - 1].Painted && SameRect(seen[settled - 1].Rect, final))
        --settled;
    if (settled < seen.size()) {
        sample.SettledMs = WithoutFlash(t, seen[settled]);
        sample.SettledSeenMs = seen[settled].Ms;
    }
    return sample;
}

// One start of a program, watched from outside and ended at the end of its scope.
class Run : NonCopyable {
  public:
    explicit Run(const Target& t) : FTarget(t) {
        STARTUPINFOA si = {sizeof(si)};
        if (t.Traced) FTrace.HandTo(si);
        PROCESS_INFORMATION pi = {};
        QueryPerformanceCounter(&FStart);
        std::string cmd = "\"" + t.Exe + "\"" + t.Arguments;
        if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, t.Traced, 0, nullptr, nullptr, &si, &pi))
            return;
        FProcess.Reset(pi.hProcess);
        ScopedHandle thread(pi.hThread);
        FPid = pi.dwProcessId;
    }
    ~Run() {
        if (!FProcess) return;
        TerminateProcess(FProcess.Get(), 0);
        WaitForSingleObject(FProcess.Get(), 5000);
        Sleep(kQuietMs);
    }

    // The window as seen until it has been complete for a while, or until the limit.
    std::vector<Observation> Watch() const {
        std::vector<Observation> seen;
        if (!FProcess) return seen;
        double firstPainted = -1;
        for (double ms = 0; ms < kLimitMs; ms = Elapsed(FStart)) {
            seen.push_back(Observe(FTarget, FPid, ms));
            if (firstPainted < 0 && seen.back().Painted) firstPainted = ms;
            if (firstPainted >= 0 && ms - firstPainted > kWatchMs) break;
            Sleep(2);
        }
        return seen;
    }
    double PeakMiB() const {
        PROCESS_MEMORY_COUNTERS pmc = {sizeof(pmc)};
        return GetProcessMemoryInfo(FProcess.Get(), &pmc, sizeof(pmc)) ? pmc.PeakWorkingSetSize / 1048576.0
                                                                       : 0;
    }
    // The share of one core that the process used over the next `ms`, in per cent.
    double CpuPercentOver(DWORD ms) const {
        const double cpuBefore = CpuMs();
        LARGE_INTEGER from;
        QueryPerformanceCounter(&from);
        Sleep(ms);
        return 100 * (CpuMs() - cpuBefore) / Elapsed(from);
    }
    std::vector<double> Milestones() const { return FTrace.MillisecondsAfter(FStart); }

  private:
    // The CPU time of the process's threads. Wine answers GetProcessTimes for another process with the
    // caller's own times; each thread's times it reads from the system.
    double CpuMs() const {
        double ms = 0;
        const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
        THREADENTRY32 entry = {sizeof(entry)};
        for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
             more = Thread32Next(snapshot.Get(), &entry)) {
            if (entry.th32OwnerProcessID != FPid) continue;
            const ScopedHandle thread(
                OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID));
            FILETIME created, ended, kernel, user;
            if (thread && GetThreadTimes(thread.Get(), &created, &ended, &kernel, &user))
                ms += Milliseconds(kernel) + Milliseconds(user);
        }
        return ms;
    }
    static double Milliseconds(const FILETIME& f) {
        return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 10000;
    }

    const Target& FTarget;
    TraceOutput FTrace;
    LARGE_INTEGER FStart = {};
    ScopedHandle FProcess;
    DWORD FPid = 0;
};

Sample RunOnce(const Target& t) {
    const Run run(t);
    Sample sample = Summarise(t, run.Watch());
    Sleep(static_cast<DWORD>(kSettleMs));
    sample.PeakMiB = run.PeakMiB();
    if (t.Traced) sample.Milestones = run.Milestones();
    return sample;
}

// The sponsor line's cost: the program's CPU time over three spells once it has settled in place.
struct IdleCpu {
    std::vector<double> Percents;
    int DisplayWidth = 0;
};

IdleCpu MeasureIdleCpu(const Target& t) {
    IdleCpu idle;
    const Run run(t);
    const std::vector<Observation> seen = run.Watch();
    if (seen.empty() || !seen.back().Painted) return idle;
    idle.DisplayWidth = seen.back().Rect.right - seen.back().Rect.left;
    Sleep(static_cast<DWORD>(kSettleMs));
    for (int i = 0; i < kCpuSpells; ++i)
        idle.Percents.push_back(run.CpuPercentOver(kCpuSpellMs));
    return idle;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The median of one figure over the runs.
template <class Field> double MedianOf(const std::vector<Sample>& runs, Field field) {
    std::vector<double> v;
    for (const Sample& s : runs)
        v.push_back(field(s));
    return Median(v);
}

// The median of each figure, printed on one line.
Sample Report(const Target& t, const std::vector<Sample>& runs) {
    Sample m;
    m.FirstMs = MedianOf(runs, [](const Sample& s) { return s.FirstMs; });
    m.SettledMs = MedianOf(runs, [](const Sample& s) { return s.SettledMs; });
    m.PeakMiB = MedianOf(runs, [](const Sample& s) { return s.PeakMiB; });
    printf("%-28s first painted %7.1f ms   settled in place %7.1f ms   peak working set %5.1f MiB   (median "
           "of %zu)\n",
           t.Label, m.FirstMs, m.SettledMs, m.PeakMiB, runs.size());
    return m;
}

// The programs take turns, run after run, so that a slow spell of the machine falls on all of them alike.
std::vector<std::vector<Sample>> Measure(const std::vector<const Target*>& targets, int rounds = kRuns) {
    std::vector<std::vector<Sample>> runs(targets.size());
    for (const Target* t : targets)
        RunOnce(*t); // once unmeasured, so that every program finds the same warm caches
    for (int i = 0; i < rounds; ++i)
        for (size_t k = 0; k < targets.size(); ++k) {
            Sample s = RunOnce(*targets[k]);
            if (s.FirstSeenMs < 0) {
                printf("%s: no complete window within %.0f s\n", targets[k]->Label, kLimitMs / 1000);
                continue;
            }
            runs[k].push_back(s);
        }
    return runs;
}

constexpr const char* kMilestoneLabels[smMilestoneCount] = {
    "control panel created", "settings restored",   "display created and scaled",    "display shown",
    "first flash done",      "panel's first paint", "display placed on its monitor",
};
constexpr const char* kPaintedThere = "display painted there (on the screen)";

// Each milestone's median moment over the runs, and last the display painted in place as seen on the screen.
std::vector<double> MedianMoments(const std::vector<Sample>& runs) {
    std::vector<double> at;
    for (int m = 0; m < smMilestoneCount; ++m)
        at.push_back(MedianOf(runs, [m](const Sample& s) { return s.Milestones[m]; }));
    at.push_back(MedianOf(runs, [](const Sample& s) { return s.SettledSeenMs; }));
    return at;
}

const char* MomentLabel(size_t i) {
    return i < smMilestoneCount ? kMilestoneLabels[i] : kPaintedThere;
}

// Each milestone's median over the runs, the step to it from the one before and that step's share of the time
// to the display painted in place; the last moment is seen on the screen, the others come from the trace.
void PrintBreakdown(const std::vector<Sample>& runs) {
    if (runs.empty()) return;
    const std::vector<double> at = MedianMoments(runs);
    const double total = at.back();
    printf("Where kvintra's start-up goes (its trace build, median of %zu; ms from process start):\n",
           runs.size());
    printf("  %-40s %8s %8s %8s\n", "milestone", "at", "step", "share");
    double last = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        printf("  %-40s %8.1f %8.1f %6.1f %%\n", MomentLabel(i), at[i], at[i] - last,
               100 * (at[i] - last) / total);
        last = at[i];
    }
    printf("  Seen on the screen: display visible %.1f, first complete %.1f, at its final place %.1f ms\n",
           MedianOf(runs, [](const Sample& s) { return s.VisibleMs; }),
           MedianOf(runs, [](const Sample& s) { return s.FirstSeenMs; }),
           MedianOf(runs, [](const Sample& s) { return s.PlacedMs; }));
}

// The builds' steps side by side, and what each one after the first saves on each beside the first.
void PrintStepsCompared(const std::vector<const Target*>& builds,
                        const std::vector<std::vector<Sample>>& runs) {
    std::vector<std::vector<double>> at;
    for (const std::vector<Sample>& r : runs) {
        if (r.empty()) return;
        at.push_back(MedianMoments(r));
    }
    printf("Step by step (medians, ms; a step ends at its milestone; saved: beside %s):\n  %-38s",
           builds[0]->Label, "step to");
    for (const Target* t : builds)
        printf(" %9.9s", t->Label);
    for (size_t k = 1; k < builds.size(); ++k)
        printf(" %9s", "saved");
    printf("\n");
    for (size_t i = 0; i <= at[0].size(); ++i) {
        const bool whole = i == at[0].size();
        printf("  %-38s", whole ? "the whole start-up, flash included" : MomentLabel(i));
        std::vector<double> step;
        for (const std::vector<double>& m : at)
            step.push_back(whole ? m.back() : m[i] - (i ? m[i - 1] : 0));
        for (double v : step)
            printf(" %9.1f", v);
        for (size_t k = 1; k < step.size(); ++k)
            printf(" %9.1f", step[0] - step[k]);
        printf("\n");
    }
}

// A figure for the harness, which composes the goals and the tables: one line each, after the printed ones.
void PrintFigure(const char* name, double value) {
    printf("figure %s %.3f\n", name, value);
}

void PrintIdleCpu(const char* who, const IdleCpu& idle) {
    if (idle.Percents.empty()) {
        printf("%s: no complete window to measure\n", who);
        return;
    }
    printf("%s on a %d-pixel display, CPU time over %d spells of %lu s:", who, idle.DisplayWidth, kCpuSpells,
           kCpuSpellMs / 1000);
    for (double p : idle.Percents)
        printf(" %.2f %%", p);
    printf(" of a core\n");
}

// The display's bands from the top: hall name, number, label, sponsor line; probed near the left edge, where
// no text reaches.
Target KvintraTarget(const char* label, const char* exe, bool traced) {
    return {label,    exe,
            "",       700,
            0.003,    {{0.003, kBandGrey}, {0.9, kBandGrey}, {0.997, kSponsorGrey}},
            0.5,      kRestingNumberBack,
            kFlashMs, traced};
}

// Trace builds in turns: where each one's start-up goes, and what each after the first saves, step by step.
// Each is named by its file name.
int Compare(const std::vector<std::string>& exes, int rounds) {
    std::vector<std::string> names;
    for (const std::string& exe : exes) {
        const size_t slash = exe.find_last_of("\\/"), dot = exe.rfind('.');
        names.push_back(exe.substr(slash + 1, dot == std::string::npos || dot < slash + 1 ? std::string::npos
                                                                                          : dot - slash - 1));
    }
    std::vector<Target> targets;
    for (size_t k = 0; k < exes.size(); ++k)
        targets.push_back(KvintraTarget(names[k].c_str(), exes[k].c_str(), true));
    std::vector<const Target*> builds;
    for (const Target& t : targets)
        builds.push_back(&t);
    const std::vector<std::vector<Sample>> runs = Measure(builds, rounds);
    for (size_t k = 0; k < builds.size(); ++k)
        Report(*builds[k], runs[k]);
    for (size_t k = 0; k < builds.size(); ++k) {
        printf("\n%s: ", builds[k]->Label);
        PrintBreakdown(runs[k]);
    }
    printf("\n");
    PrintStepsCompared(builds, runs);
    for (const std::vector<Sample>& r : runs)
        if (r.empty()) return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && strcmp(argv[1], "--compare") == 0)
        return Compare(std::vector<std::string>(argv + 3, argv + argc), std::max(1, atoi(argv[2])));
    if (argc < 4) {
        printf("usage: startup_bench kvintra.exe minimal.exe kvintra_trace.exe [--no-idle]\n"
               "       startup_bench --compare starts_of_each trace.exe trace.exe [trace.exe ...]\n");
        return 2;
    }
    // The harness reads the idle CPU itself where it can read the kernel's exact times.
    const bool idleHere = !(argc > 4 && strcmp(argv[4], "--no-idle") == 0);
    const Target kvintra = KvintraTarget("kvintra", argv[1], false);
    const Target traced = KvintraTarget("kvintra trace", argv[3], true);
    // The yardstick: the minimal program with one window as large as the display, painted top to bottom.
    const COLORREF plain = RGB(10, 20, 30);
    const Target minimal = {
        "minimal", argv[2], " --full", 700,  0.003, {{0.003, plain}, {0.5, plain}, {0.997, plain}},
        -1,        plain,   0,         false};
    // Like for like in memory: the window draws what the display must draw at its monitor's size, the number
    // in the number band's font and a line at the sponsor line's height and font, moved through one DC.
    Target drawing = minimal;
    drawing.Label = "minimal like for like";
    drawing.Arguments = " --full --ticker --one-dc --number";
    drawing.NumberY = 0.5;
    // The same program taking only the steps of kvintra's start-up that must stay: what its order costs here,
    // its window painted plain where it lands, and like for like, with the number the display must draw
    // there.
    Target ordered = minimal;
    ordered.Label = "minimal order";
    ordered.Arguments = " --full --order";
    ordered.FlashMs = kFlashMs;
    Target orderedLike = ordered;
    orderedLike.Label = "minimal order like for like";
    orderedLike.Arguments = " --full --order --number";
    orderedLike.NumberY = 0.5;
    const std::vector<std::vector<Sample>> runs =
        Measure({&minimal, &drawing, &kvintra, &traced, &ordered, &orderedLike});
    const Sample base = Report(minimal, runs[0]);
    const double drawnMiB = MedianOf(runs[1], [](const Sample& s) { return s.PeakMiB; });
    printf("%-28s %-56s peak working set %5.1f MiB   (median of %zu)\n", drawing.Label, "", drawnMiB,
           runs[1].size());
    const Sample ours = Report(kvintra, runs[2]);
    const Sample trace = Report(traced, runs[3]);
    // The order's first window over the primary monitor is where kvintra's display first shows, and the
    // peak of its like-for-like form holds both of the display's sizes, the primary's and then the TV's.
    double orderMs[2] = {}, orderMiB[2] = {};
    for (size_t k = 0; k < 2; ++k) {
        const std::vector<Sample>& order = runs[4 + k];
        orderMs[k] = MedianOf(order, [](const Sample& s) { return s.SettledMs; });
        orderMiB[k] = MedianOf(order, [](const Sample& s) { return s.PeakMiB; });
        printf("%-28s %-26s settled in place %7.1f ms   peak working set %5.1f MiB   (median of %zu)\n",
               k ? orderedLike.Label : ordered.Label, "", orderMs[k], orderMiB[k], order.size());
    }
    const double orderFirstMs = MedianOf(runs[4], [](const Sample& s) { return s.FirstSeenMs; });
    printf("%-28s first painted %7.1f ms over the primary monitor\n", ordered.Label, orderFirstMs);
    if (base.FirstMs <= 0 || base.PeakMiB <= 0 || ours.FirstMs <= 0) return 1;
    printf("\n");
    PrintBreakdown(runs[3]);
    IdleCpu idle, floor;
    if (idleHere) {
        printf("\n");
        idle = MeasureIdleCpu(kvintra);
        PrintIdleCpu("kvintra idle with the sponsor line", idle);
        // The same steps in the smallest program that takes them: what a moving line costs under this system,
        // through a DC got at each step, and through one kept for the thread's life (the floor).
        Target ticker = minimal;
        ticker.Arguments = " --full --ticker";
        PrintIdleCpu("minimal with a line moved as the sponsor line", MeasureIdleCpu(ticker));
        ticker.Arguments = " --full --ticker --one-dc";
        floor = MeasureIdleCpu(ticker);
        PrintIdleCpu("minimal with the line and one DC kept (the floor)", floor);
    }
    printf("\n");
    PrintFigure("first.minimal", base.FirstMs);
    PrintFigure("first.kvintra", ours.FirstMs);
    PrintFigure("first.trace", trace.FirstMs);
    PrintFigure("settled.kvintra", ours.SettledMs);
    PrintFigure("settled.trace", trace.SettledMs);
    PrintFigure("settled.order", orderMs[0]);
    PrintFigure("settled.order_like", orderMs[1]);
    PrintFigure("first.order", orderFirstMs);
    PrintFigure("peak.order_like", orderMiB[1]);
    PrintFigure("peak.minimal", base.PeakMiB);
    PrintFigure("peak.like", drawnMiB);
    PrintFigure("peak.kvintra", ours.PeakMiB);
    if (!idle.Percents.empty() && !floor.Percents.empty()) {
        PrintFigure("idle.kvintra", Median(idle.Percents));
        PrintFigure("idle.floor", Median(floor.Percents));
    }
    return 0;
}
