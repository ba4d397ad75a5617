// What the field check found, as plain values: the probes fill them in, the report's lines are made from
// them.
#pragma once
#include "framework/window/Screen.h"
#include <optional>
#include <string>
#include <vector>

enum TVerdict { vOk, vWarning, vError };

// How the check runs: as a standard user; elevated for this start only (the user has a standard token
// beside it, so Kvintra started by a double-click is not elevated); elevated as every program of this user is
// (User Account Control off, or the built-in Administrator), Kvintra included; or not known.
enum TElevation { elNo, elYes, elAlways, elUnknown };

struct TWindowsFacts {
    unsigned Major = 0, Minor = 0, Build = 0;
    std::string Wine; // Wine's version where the check runs under Wine, else empty
    bool Windows64 = false;
    int ProgramBits = 32;
    TElevation Elevated = elUnknown;
};

struct TMonitorFacts {
    TRectBounds Bounds; // physical pixels of the virtual screen
    int ScalePercent = 100;
    bool Primary = false;
};

enum TAwarenessInEffect { aeUnaware, aeSystem, aePerMonitor, aePerMonitorV2, aeUnknown };

struct TDpiFacts {
    TAwarenessInEffect Awareness = aeUnknown;
    // Whether this Windows offers awareness per monitor at all (Windows 8.1 and later).
    bool PerMonitorOffered = false;
};

// The control panel's four stored fields as the program restores them.
struct TStoredValues {
    std::string HallName;
    std::string LabelText;
    std::string Number;
    int Monitor = 0;
};

struct TSettingsFacts {
    std::string Path; // where the profile functions keep kvintra.ini
    bool Exists = false;
    TStoredValues Values;
    // The file's bytes or time changed while it was restored (or it appeared).
    bool RestoreWrote = false;
    // A file of another name beside it, written and removed again.
    std::string ProbeName;
    bool ProbeWritten = false;
    bool ProbeRemoved = false;
    // Where Windows keeps this user's redirected copy of the file, and whether the written probe went there.
    std::string VirtualStorePath;
    bool Redirected = false;
    bool VirtualStoreCopy = false;
};

enum TKeyHold { khRegistered, khStandIn, khNone };
enum TKeyTry { ktSent, ktNotSent, ktNoForeground, ktSendRefused };

struct TKeyFacts {
    std::string Name; // as the read-me names it: "Windows+Home"
    std::string Does; // what the key does in Kvintra: "ökar numret"
    TKeyHold Hold = khNone;
    TKeyTry Try = ktNotSent;
    // From the press to the check's handler; none when it never came.
    std::optional<int> HandlerMs;
    // The key's press also reached the check's active window.
    bool ReachedWindow = false;
    // A window of the check was minimised: Windows' own action for the key ran.
    bool Minimised = false;
};

struct TFontFacts {
    std::string Requested;
    std::string Given; // the face Windows gives for the requested one
    std::string UsedFor;
};

struct TTrayFacts {
    bool Added = false;
    bool Removed = false;
};

struct TCheckFacts {
    TWindowsFacts Windows;
    TDpiFacts Dpi;
    std::vector<TMonitorFacts> Monitors;
    TSettingsFacts Settings;
    std::vector<TKeyFacts> Keys;
    std::vector<TFontFacts> Fonts;
    TTrayFacts Tray;
};

// The time within which a key press must reach the program.
constexpr int kKeyDeadlineMs = 500;
