// One guard for every place where Windows calls into the program: no exception may unwind through a Windows
// frame, so whatever a handler throws ends in the error box here and the program goes on.
#pragma once
#include "Application.h"
#include "Exception.h"
#include <utility>

// Runs body; a failure of any kind goes to the error box and fallback is returned instead.
template <class R, class F> R GuardedCall(R fallback, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        TApplication::ShowException(e);
    } catch (...) {
        TApplication::ShowException(Exception("Unknown error"));
    }
    return fallback;
}

template <class F> void GuardedCall(F&& body) noexcept {
    GuardedCall(0, [&] {
        std::forward<F>(body)();
        return 0;
    });
}
