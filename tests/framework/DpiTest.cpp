// The DPI awareness declared at start on every Windows from 7 on, and scales asked of the system.
#include "framework/window/Dpi.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Which declarations this Windows has, and which of them it refuses: one letter per call, newest first.
struct AwarenessCase {
    const char* Windows;
    const char* Present; // '2' the context call, 'p' shcore's call, 's' the system-aware call
    const char* Refused;
    TDpiAwareness Expected;
    std::vector<std::string> Calls; // the calls made, in order
};

// clang-format off
const AwarenessCase kAwarenessCases[] = {
    {.Windows = "Windows 10 1703 and later", .Present = "2ps", .Refused = "",
     .Expected = TDpiAwareness::PerMonitorV2, .Calls = {"v2"}},
    // The context function exists from 1607, but only 1703 knows the second per-monitor version.
    {.Windows = "Windows 10 1607", .Present = "2ps", .Refused = "2",
     .Expected = TDpiAwareness::PerMonitor, .Calls = {"v2", "per-monitor"}},
    {.Windows = "Windows 8.1", .Present = "ps", .Refused = "",
     .Expected = TDpiAwareness::PerMonitor, .Calls = {"per-monitor"}},
    {.Windows = "Windows 7", .Present = "s", .Refused = "",
     .Expected = TDpiAwareness::System, .Calls = {"system"}},
    // Declared already (a manifest, an earlier call): each refuses, the oldest too.
    {.Windows = "awareness set before", .Present = "2ps", .Refused = "2ps",
     .Expected = TDpiAwareness::Unaware, .Calls = {"v2", "per-monitor", "system"}},
    {.Windows = "none of them", .Present = "", .Refused = "",
     .Expected = TDpiAwareness::Unaware, .Calls = {}},
};
// clang-format on

TEST(DpiAwareness, TheNewestCallThisWindowsHasAndAcceptsIsMade) {
    for (const AwarenessCase& c : kAwarenessCases) {
        SCOPED_TRACE(c.Windows);
        const std::string present = c.Present, refused = c.Refused;
        std::vector<std::string> calls;
        auto call = [&](char letter, const char* name) -> std::function<bool()> {
            if (present.find(letter) == std::string::npos) return nullptr;
            return [&calls, &refused, letter, name] {
                calls.push_back(name);
                return refused.find(letter) == std::string::npos;
            };
        };
        TDpiAwarenessApi api;
        api.PerMonitorV2 = call('2', "v2");
        api.PerMonitor = call('p', "per-monitor");
        api.System = call('s', "system");
        EXPECT_EQ(EnableDpiAwareness(api), c.Expected);
        EXPECT_EQ(calls, c.Calls);
    }
}

TEST(DpiAwareness, ChoiceIsTheNewestCandidate) {
    struct Case {
        TDpiAwarenessCandidates Candidates;
        TDpiAwareness Expected;
    };
    const Case cases[] = {
        {.Candidates = {.PerMonitorV2 = true, .PerMonitor = true, .System = true},
         .Expected = TDpiAwareness::PerMonitorV2},
        {.Candidates = {.PerMonitorV2 = true}, .Expected = TDpiAwareness::PerMonitorV2},
        {.Candidates = {.PerMonitor = true, .System = true}, .Expected = TDpiAwareness::PerMonitor},
        {.Candidates = {.System = true}, .Expected = TDpiAwareness::System},
        {.Candidates = {}, .Expected = TDpiAwareness::Unaware},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDpiAwareness(c.Candidates), c.Expected);
}

// This program's functions are found by name in this Windows: Wine has all three.
TEST(DpiAwareness, FindsTheFunctionsOfThisWindows) {
    const TDpiAwarenessApi api = TDpiAwarenessApi::Found();
    EXPECT_TRUE(api.PerMonitorV2);
    EXPECT_TRUE(api.PerMonitor);
    EXPECT_TRUE(api.System);
}

TEST(DpiScale, DesignPixelsScaleWithHalvesAwayFromZero) {
    struct Case {
        int Pixels, Dpi, Expected;
    };
    const Case cases[] = {{11, 96, 11},    {-11, 120, -14}, {-11, 144, -17}, {-11, 192, -22},
                          {165, 144, 248}, {159, 120, 199}, {1, 144, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaleForDpi(c.Pixels, c.Dpi), c.Expected) << c.Pixels << " at " << c.Dpi;
}

TEST(DpiScale, IconSizesFollowTheScale) {
    EXPECT_EQ(SystemMetricForDpi(SM_CXICON, SystemDpi()), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(SystemMetricForDpi(SM_CXSMICON, 2 * SystemDpi()), 2 * GetSystemMetrics(SM_CXSMICON));
}

TEST(DpiScale, WindowsAndMonitorsReportTheSystemScaleHere) {
    // Wine gives every monitor the one scale of the prefix.
    const TDpiSource source = TDpiSource::Found();
    EXPECT_EQ(source.OfPrimaryMonitor(), SystemDpi());
    EXPECT_EQ(source.OfWindow(GetDesktopWindow()), SystemDpi());
    const TDpiSource injected = TDpiSource::PerMonitor([](HMONITOR) { return 168; });
    EXPECT_EQ(injected.OfWindow(GetDesktopWindow()), 168);
}

} // namespace
