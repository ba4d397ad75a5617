// Where the guards' failures go: the report the application installs, and the hand-over to a window's thread.
#include "framework/platform/Guard.h"
#include <atomic>

namespace {
// Installed once at start, before any window or thread of the program exists.
std::atomic<TFailureReport>& InstalledReport() {
    static std::atomic<TFailureReport> report{nullptr};
    return report;
}
} // namespace

void InstallFailureReport(TFailureReport report) {
    InstalledReport() = report;
}

void ReportFailure(const std::exception& e) noexcept {
    TFailureReport report = InstalledReport();
    if (!report) {
        OutputDebugStringA(e.what()); // no application yet to show it
        return;
    }
    try {
        report(e);
    } catch (...) {
        // A report that fails has nowhere left to go.
    }
}

void PostFailure(HWND reportTo) noexcept {
    auto failure = std::make_unique<std::exception_ptr>(std::current_exception());
    if (PostMessageA(reportTo, kFailureMessage, 0, reinterpret_cast<LPARAM>(failure.get())))
        failure.release(); // the message owns it now
}
