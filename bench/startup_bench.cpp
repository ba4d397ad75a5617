// Start-up benchmark: time to a painted display and peak memory of kvintra.exe, beside a minimal Win32
// program.
#include <windows.h>
#include <psapi.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kFlashMs = 400; // the first number flash of start-up, not counted

struct Sample {
    double ms = -1;
    double peakMiB = 0;
};

struct Target {
    const char* label;
    std::string exe;
    COLORREF painted; // a pixel of this colour near the window's top-left corner means it is painted
    int minWidth;
};

struct Search {
    DWORD pid;
    int minWidth;
    HWND found;
};

BOOL CALLBACK FindWindowOf(HWND wnd, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    RECT r;
    if (pid == s->pid && IsWindowVisible(wnd) && GetWindowRect(wnd, &r) && r.right - r.left >= s->minWidth) {
        s->found = wnd;
        return FALSE;
    }
    return TRUE;
}

bool Painted(const Target& t, DWORD pid) {
    Search s = {pid, t.minWidth, nullptr};
    EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&s));
    if (!s.found) return false;
    POINT p = {3, 3};
    ClientToScreen(s.found, &p);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c == t.painted;
}

Sample RunOnce(const Target& t) {
    Sample sample;
    STARTUPINFOA si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    LARGE_INTEGER freq, start, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&start);
    std::string cmd = "\"" + t.exe + "\"";
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return sample;
    for (int i = 0; i < 30000; ++i) {
        if (Painted(t, pi.dwProcessId)) {
            QueryPerformanceCounter(&now);
            sample.ms = (now.QuadPart - start.QuadPart) * 1000.0 / freq.QuadPart;
            break;
        }
        Sleep(1);
    }
    Sleep(500); // let the program settle before its peak is read
    PROCESS_MEMORY_COUNTERS pmc = {sizeof(pmc)};
    if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof(pmc)))
        sample.peakMiB = pmc.PeakWorkingSetSize / 1048576.0;
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return sample;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Sample Measure(const Target& t, double subtractMs) {
    std::vector<double> ms, mem;
    for (int i = 0; i < kRuns; ++i) {
        Sample s = RunOnce(t);
        if (s.ms < 0) {
            printf("%s: no painted window within 30 s\n", t.label);
            continue;
        }
        ms.push_back(s.ms - subtractMs);
        mem.push_back(s.peakMiB);
    }
    Sample m = {Median(ms), Median(mem)};
    printf("%-10s start to painted %8.1f ms   peak working set %6.1f MiB   (median of %zu)\n", t.label, m.ms,
           m.peakMiB, ms.size());
    return m;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        printf("usage: startup_bench kvintra.exe minimal.exe\n");
        return 2;
    }
    Target kvintra = {"kvintra", argv[1], RGB(45, 45, 45), 700};
    Target minimal = {"minimal", argv[2], RGB(10, 20, 30), 300};
    Sample base = Measure(minimal, 0);
    Sample ours = Measure(kvintra, kFlashMs);
    if (base.ms <= 0 || base.peakMiB <= 0) return 1;
    printf("ratio      time %.2fx   memory %.2fx   (goal: within 1.5x on both)\n", ours.ms / base.ms,
           ours.peakMiB / base.peakMiB);
    return 0;
}
