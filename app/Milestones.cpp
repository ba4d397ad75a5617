// Start-up milestones: nothing at all in the program. Built with KVINTRA_TRACE (the benchmark's own
// executable), each is written with the performance counter to the standard output the benchmark hands over.
#include "Milestones.h"

#ifdef KVINTRA_TRACE
#include "framework/platform/Win.h"
#include <cstdio>
#include <psapi.h>

void Milestone(TStartMilestone m) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    char line[64];
    PROCESS_MEMORY_COUNTERS pmc = {sizeof(pmc)};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    const int n = snprintf(line, sizeof(line), "kvintra-trace %d %lld %d\n", static_cast<int>(m),
                           static_cast<long long>(now.QuadPart), static_cast<int>(pmc.WorkingSetSize / 1024));
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(n), &written, nullptr);
}
#else
void Milestone(TStartMilestone) {}
#endif
