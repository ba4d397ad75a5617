// One guard for every place where Windows calls into the program: no exception may unwind through a Windows
// frame, so whatever a handler throws ends in the report that the application installs, and the program goes
// on.
#pragma once
#include "framework/core/Exception.h"
#include "framework/platform/Win.h"
#include <exception>
#include <memory>
#include <utility>

// Shows a failure to the operator; the application installs its error box as the report, on its own thread.
using TFailureReport = void (*)(const std::exception& e);
void InstallFailureReport(TFailureReport report);
// Hands the failure to the installed report.
void ReportFailure(const std::exception& e) noexcept;

// Runs body; a failure of any kind is reported and fallback is returned instead.
template <class R, class F> R GuardedCall(R fallback, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        ReportFailure(e);
    } catch (...) {
        ReportFailure(Exception("Unknown error"));
    }
    return fallback;
}

template <class F> void GuardedCall(F&& body) noexcept {
    GuardedCall(0, [&] {
        std::forward<F>(body)();
        return 0;
    });
}

// Posted to one of the program's windows with a failure from another thread: the error box belongs to the
// user-interface thread. lParam owns a heap-held std::exception_ptr.
constexpr UINT kFailureMessage = WM_APP + 2;

// Takes the failure that a kFailureMessage carries and throws it, on the window's own thread.
[[noreturn]] inline void RethrowPostedFailure(LPARAM lParam) {
    std::unique_ptr<std::exception_ptr> failure(reinterpret_cast<std::exception_ptr*>(lParam));
    std::rethrow_exception(*failure);
}

// Hands the failure being handled to the window's thread, which shows it. reportTo: a window of a class of
// ours.
void PostFailure(HWND reportTo) noexcept;

// The guard for code on another thread (a thread's entry point, a hook procedure): a failure of any kind goes
// to the window's thread, which shows it in the error box; nothing is shown on this thread, and fallback is
// returned instead.
template <class R, class F> R GuardedThreadCall(HWND reportTo, R fallback, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        PostFailure(reportTo);
    }
    return fallback;
}

template <class F> void GuardedThreadCall(HWND reportTo, F&& body) noexcept {
    GuardedThreadCall(reportTo, 0, [&] {
        std::forward<F>(body)();
        return 0;
    });
}

// The guard for a callback inside a Windows call that the program makes (an enumeration): a failure is kept
// and thrown again by the caller once that call has returned. False when the body failed.
template <class F> bool CarriedCall(std::exception_ptr& failure, F&& body) noexcept {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        failure = std::current_exception();
        return false;
    }
}
