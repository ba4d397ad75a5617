// Reads the system as the program will meet it, through functions that Windows 7 may lack looked up at run
// time.
#include "Probes.h"
#include "app/ControlLayout.h"
#include "app/OneProgram.h"
#include "display/BigshowLayout.h"
#include "framework/gdi/Gdi.h"
#include "framework/window/Dpi.h"
#include "framework/platform/Handle.h"
#include "framework/platform/ProcAddress.h"
#include "resources/resource.h"
#include <shellapi.h>

namespace {
// The values of DPI_AWARENESS and PROCESS_DPI_AWARENESS.
constexpr TAwarenessInEffect kAwarenessByValue[] = {aeUnaware, aeSystem, aePerMonitor};
constexpr UINT kTrialIconId = 0x4B4B;

// The range test comes before the index, because the value can be -1: DPI_AWARENESS_INVALID has
// that value. So 2 gives aePerMonitor, while -1 and 3 give aeUnknown.
TAwarenessInEffect AwarenessByValue(int value) {
    return value >= 0 && value < 3 ? kAwarenessByValue[value] : aeUnknown;
}

// GetModuleHandleA adds no reference to the module, so the handle must not be freed.
HMODULE User32() {
    return GetModuleHandleA("user32.dll");
}

// Windows 10 1607 and later: the thread's context, told apart from the per-monitor one by its version.
std::optional<TAwarenessInEffect> AwarenessFromContext() {
    using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using SameContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
    using AwarenessOf = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
    auto get = RunTimeFunction<GetContext>(User32(), "GetThreadDpiAwarenessContext");
    auto same = RunTimeFunction<SameContext>(User32(), "AreDpiAwarenessContextsEqual");
    auto awareness = RunTimeFunction<AwarenessOf>(User32(), "GetAwarenessFromDpiAwarenessContext");
    if (!get || !same || !awareness) return std::nullopt;
    const DPI_AWARENESS_CONTEXT context = get();
    if (same(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return aePerMonitorV2;
    return AwarenessByValue(awareness(context));
}

// Windows 8.1 and later.
std::optional<TAwarenessInEffect> AwarenessOfProcess() {
    using GetAwareness = HRESULT(WINAPI*)(HANDLE, int*);
    auto get = RunTimeFunction<GetAwareness>(SystemModule("shcore.dll"), "GetProcessDpiAwareness");
    int value = -1;
    // A null process handle means the calling process. Failure gives nullopt and not aeUnknown, so
    // that ProbeDpi still tries its last way.
    if (!get || FAILED(get(nullptr, &value))) return std::nullopt;
    return AwarenessByValue(value);
}

// As the program lays its windows out for the monitor.
int ScalePercent(const TDpiSource& dpi, HMONITOR monitor) {
    return MulDiv(dpi.OfMonitor(monitor), 100, kDesignDpi);
}

TElevation Elevation() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return elUnknown;
    ScopedHandle owned(token);
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    if (!GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size)) return elUnknown;
    if (!elevation.TokenIsElevated) return elNo;
    // A full token with a limited one beside it was chosen for this start; a default one that is elevated
    // is what every program of this user gets.
    TOKEN_ELEVATION_TYPE type = TokenElevationTypeFull;
    GetTokenInformation(token, TokenElevationType, &type, sizeof(type), &size);
    return type == TokenElevationTypeDefault ? elAlways : elYes;
}

// Asks for a font by name, selects it and reads back the name of the face that GDI really chose.
// CreateFontIndirectA does not fail for a face that is not installed, it settles on a substitute,
// so only the name read back shows whether the face exists.
std::string GivenFace(const char* face) {
    LOGFONTA lf = {};
    lf.lfHeight = -11;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    // The order of these three objects matters: they are destroyed backwards, so the selection
    // ends before the DC goes and the font goes last. GDI must not delete a font that is still
    // selected into a DC.
    ScopedFont font(CreateFontIndirectA(&lf));
    ScopedWindowDC screen(nullptr);
    ScopedSelect selected(screen.Get(), font.Get());
    char given[LF_FACESIZE] = {};
    GetTextFaceA(screen.Get(), LF_FACESIZE, given);
    return given;
}

bool NotifyTrialIcon(HWND wnd, DWORD message) {
    NOTIFYICONDATAA nid = {sizeof(nid)};
    nid.hWnd = wnd;
    nid.uID = kTrialIconId;
    if (message == NIM_ADD) {
        nid.uFlags = NIF_ICON | NIF_TIP;
        // A shared icon of the program's own file, or the stock one: neither needs destroying.
        nid.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_KVINTRA));
        if (!nid.hIcon) nid.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32516)); // IDI_INFORMATION
        lstrcpynA(nid.szTip, "Kvintra kontroll", sizeof(nid.szTip));
    }
    return Shell_NotifyIconA(message, &nid) != FALSE;
}
} // namespace

TWindowsFacts ProbeWindows() {
    TWindowsFacts facts;
    // The true version: GetVersionEx answers 6.2 to a program that does not declare newer Windows versions.
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW version = {sizeof(version)};
    // RtlGetVersion returns 0 for success. Otherwise the version fields keep their initial values.
    if (auto get = RunTimeFunction<GetVersion>(GetModuleHandleA("ntdll.dll"), "RtlGetVersion");
        get && get(&version) == 0) {
        facts.Major = version.dwMajorVersion;
        facts.Minor = version.dwMinorVersion;
        facts.Build = version.dwBuildNumber;
    }
    using WineVersion = const char*(CDECL*)();
    // Only Wine's ntdll exports this function, so finding it is the test for Wine.
    if (auto wine = RunTimeFunction<WineVersion>(GetModuleHandleA("ntdll.dll"), "wine_get_version"))
        facts.Wine = wine();
    facts.ProgramBits = static_cast<int>(sizeof(void*) * 8);
    BOOL wow64 = FALSE;
    // A 64-bit program runs only on 64-bit Windows, so the question about WOW64 is put only for a
    // 32-bit one.
    facts.Windows64 = facts.ProgramBits == 64 || (IsWow64Process(GetCurrentProcess(), &wow64) && wow64);
    facts.Elevated = Elevation();
    return facts;
}

TDpiFacts ProbeDpi() {
    TDpiFacts facts;
    facts.PerMonitorOffered = MonitorDpiOffered();
    if (auto awareness = AwarenessFromContext())
        facts.Awareness = *awareness;
    else if (auto ofProcess = AwarenessOfProcess())
        facts.Awareness = *ofProcess;
    else
        facts.Awareness = IsProcessDPIAware() ? aeSystem : aeUnaware;
    return facts;
}

std::vector<TMonitorFacts> ProbeMonitors() {
    std::vector<TMonitorFacts> monitors;
    const TScreen screen;
    const TDpiSource dpi = TDpiSource::Found();
    for (const TMonitor& monitor : screen.Monitors()) {
        MONITORINFO mi = {sizeof(mi)};
        GetMonitorInfoA(monitor.Handle(), &mi);
        monitors.push_back({monitor.Bounds(), ScalePercent(dpi, monitor.Handle()),
                            (mi.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return monitors;
}

std::vector<TFontFacts> ProbeFonts() {
    struct Face {
        const char* Name;
        const char* UsedFor;
    };
    static const Face kFaces[] = {{kMainFontName, "kontrollpanelen och storskärmens texter"},
                                  {kNumberBand.FontName, "storskärmens nummer"}};
    std::vector<TFontFacts> fonts;
    for (const Face& face : kFaces)
        fonts.push_back({face.Name, GivenFace(face.Name), face.UsedFor});
    return fonts;
}

TTrayFacts ProbeTray(HWND wnd) {
    TTrayFacts facts;
    facts.Added = NotifyTrialIcon(wnd, NIM_ADD);
    if (facts.Added) facts.Removed = NotifyTrialIcon(wnd, NIM_DELETE);
    return facts;
}

// When no copy holds the mark, the open fails with another error than access denied and the answer
// is false. The error code must be read before any other Windows call can replace it.
bool KvintraRunning() {
    // Opened, never waited on: looking must not take the place of the running copy.
    ScopedHandle mark(OpenMutexA(SYNCHRONIZE, FALSE, TOneProgram::kMutexName));
    // A mark made by a copy with other rights exists all the same.
    return mark.Valid() || GetLastError() == ERROR_ACCESS_DENIED;
}
