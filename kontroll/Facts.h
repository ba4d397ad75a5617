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

// How the existing settings file took an open for writing with the right to replace it, alone, as the save's
// replacement of it needs; nothing is written.
enum TFileOpen {
    foNotTried,  // no file, or a folder in its place
    foOpened,    // it can be written and replaced
    foHeld,      // another program has it open
    foRefused,   // no right to change it, or the system refuses every change
    foWouldCopy, // not tried: Windows would put a copy of it into VirtualStore for the open
};

struct TSettingsFacts {
    std::string Path;      // where the profile functions keep kvintra.ini
    bool Exists = false;   // a file of that name, not a folder
    bool Folder = false;   // a folder has the file's name
    bool Readable = false; // the file opened for reading
    bool ReadOnly = false; // the file has the read-only attribute
    TFileOpen Open = foNotTried;
    unsigned long OpenError = 0; // the system's error where the open failed
    TStoredValues Values;
    // The file's bytes or time changed while it was restored (or it appeared).
    bool RestoreWrote = false;
    // A file of another name beside it, written, flushed and removed again.
    std::string ProbeName;
    bool ProbeWritten = false;
    unsigned long ProbeError = 0; // the system's error where the probe was not written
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
