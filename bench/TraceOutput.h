// The start-up milestones that kvintra's trace build writes to its standard output: a temporary file handed
// over as that output, read back after the run.
#pragma once
#include "app/Milestones.h"
#include "framework/platform/Handle.h"
#include <cstdio>
#include <string>
#include <vector>

class TraceOutput : NonCopyable {
  public:
    TraceOutput() {
        char folder[MAX_PATH] = {}, path[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        GetTempFileNameA(folder, "kvt", 0, path);
        SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
        FFile.Reset(CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherited, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    }
    // For the program's start: its standard output, the others none.
    void HandTo(STARTUPINFOA& si) const {
        si.dwFlags |= STARTF_USESTDHANDLES;
        si.hStdOutput = FFile.Get();
    }
    // Each milestone's first moment in ms after the given start of the counter; -1 for one that never came.
    std::vector<double> MillisecondsAfter(const LARGE_INTEGER& start) const {
        std::vector<double> ms(smMilestoneCount, -1);
        LARGE_INTEGER freq;
        QueryPerformanceFrequency(&freq);
        std::string text = ReadAll();
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            int m = -1;
            long long ticks = 0;
            if (sscanf(text.substr(at, end - at).c_str(), "kvintra-trace %d %lld", &m, &ticks) == 2 &&
                m >= 0 && m < smMilestoneCount && ms[static_cast<size_t>(m)] < 0)
                ms[static_cast<size_t>(m)] = (ticks - start.QuadPart) * 1000.0 / freq.QuadPart;
        }
        return ms;
    }

  private:
    std::string ReadAll() const {
        std::string text;
        SetFilePointer(FFile.Get(), 0, nullptr, FILE_BEGIN);
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(FFile.Get(), buffer, sizeof(buffer), &got, nullptr) && got > 0)
            text.append(buffer, got);
        return text;
    }
    ScopedHandle FFile;
};
