// The field check's report from given facts: each line's verdict and wording, without any window.
#include "kontroll/ReportLines.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// A hall's machine where everything works: Windows 10, the 32-bit program, two monitors, Explorer holding
// Windows key + Home.
TCheckFacts Healthy() {
    TCheckFacts f;
    // Windows 11 also reports version 10.0, so the build number decides the name: 19045 is called
    // Windows 10 and 22631 Windows 11.
    f.Windows = {.Major = 10,
                 .Minor = 0,
                 .Build = 19045,
                 .Wine = "",
                 .Windows64 = true,
                 .ProgramBits = 32,
                 .Elevated = elNo};
    f.Dpi = {.Awareness = aePerMonitorV2, .PerMonitorOffered = true};
    // The scales differ on purpose. That is fine with per-monitor awareness, but it makes the DPI
    // line warn as soon as a case sets a system-wide or unaware program.
    f.Monitors = {{.Bounds = {0, 0, 1920, 1080}, .ScalePercent = 100, .Primary = true},
                  {.Bounds = {1920, 0, 1280, 1024}, .ScalePercent = 125, .Primary = false}};
    // Field by field: GCC 12 takes a temporary of this size for uninitialised here.
    TSettingsFacts& s = f.Settings;
    s.Path = "C:\\Windows\\kvintra.ini";
    s.Exists = true;
    // Monitor counts from 1, so 2 is the second entry above. The big screen's window lies one
    // pixel inside it on each side: 1280x1024 at 1920,0 becomes 1278x1022 at 1921,1.
    s.Values = {.HallName = "Hall Ett", .LabelText = "Bana 3", .Number = "17", .Monitor = 2};
    s.ProbeName = "kvintra-kontroll-42.tmp";
    // Being written and being removed are separate facts with separate verdicts: a probe that
    // could not be written is an error, one that stayed behind is a warning.
    s.ProbeWritten = true;
    s.ProbeRemoved = true;
    // Present on the healthy machine too, where nothing was redirected. The cases for redirection
    // and for an old copy only set a flag, and the report takes the path from here.
    s.VirtualStorePath = "C:\\Users\\Disk\\AppData\\Local\\VirtualStore\\Windows\\kvintra.ini";
    // The two keys are held in different ways, one through the hook and one registered, so the
    // healthy report covers both wordings. The order matters: Home takes the first entry. A case
    // resets HandlerMs to say that the key never arrived.
    f.Keys = {{.Name = "Windows+Home", .Hold = khStandIn, .Try = ktSent, .HandlerMs = 12},
              {.Name = "Windows+End", .Hold = khRegistered, .Try = ktSent, .HandlerMs = 9}};
    // A font is found when the given name equals the requested one regardless of letter case:
    // "ARIAL" for "Arial" is still OK, "MS Sans Serif" for "Tahoma" is a warning.
    f.Fonts = {{.Requested = "Tahoma", .Given = "Tahoma", .UsedFor = "kontrollpanelens texter"},
               {.Requested = "Arial", .Given = "Arial", .UsedFor = "storskärmens nummer"}};
    f.Tray = {.Added = true, .Removed = true};
    return f;
}

// Listed in the order the report must have, since the healthy test compares by position. Each
// entry is the start of a line with its colon, and LineOf finds lines by the same words.
const std::vector<std::string> kSubjects = {
    "Windows:",      "DPI:",         "Skärmar:",  "Inställningsfil:", "Storskärmen:",
    "Windows+Home:", "Windows+End:", "Typsnitt:", "Meddelandefältet:"};

// The facts that a case changes, from those of the healthy machine.
using Facts = TCheckFacts&;

struct LineCase {
    const char* Name;
    // Gets a fresh healthy machine and alters it in place. Whatever it leaves alone must keep the
    // other lines OK.
    std::function<void(Facts)> Change;
    const char* Subject; // the line looked at, by the words it starts with
    TVerdict Verdict;
    // Fragments that must all occur in the line, in any order. The words between them are not
    // checked.
    std::vector<std::string> Says;
    // Another line that the same facts change, with its verdict; every other line stays OK.
    const char* AlsoSubject = nullptr;
    TVerdict AlsoVerdict = vOk;
};

// Returns a pointer into the given vector, so the caller must keep that vector alive and unchanged
// while using it. With no match the result is null; with several, the first line wins.
const TReportLine* LineOf(const std::vector<TReportLine>& lines, const std::string& subject) {
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test.
    for (const TReportLine& line : lines)
        if (line.Text.rfind(subject, 0) == 0) return &line;
    return nullptr;
}

// Relies on Healthy listing Windows+Home first. With the entries swapped, the cases would alter
// the other key and look at the wrong line.
TKeyFacts& Home(TCheckFacts& f) {
    return f.Keys[0];
}

} // namespace

TEST(ReportLines, AHealthyMachineGivesOneOkLinePerCheckInOrder) {
    const std::vector<TReportLine> lines = ReportLines(Healthy());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(lines.size(), kSubjects.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Text.rfind(kSubjects[i], 0), 0u) << lines[i].Text;
        EXPECT_EQ(lines[i].Verdict, vOk) << lines[i].Text;
    }
    EXPECT_EQ(ReportExitCode(lines), 0);
}

// Each case changes the healthy machine, looks at one line and requires the others to stay OK. A
// change that would disturb a second line is either evened out or declared: with the second
// monitor removed, the stored number 2 would point at nothing, so the case also stores 1. For the
// keys, 500 ms is still in time, 700 ms is a warning and no arrival is an error.
TEST(ReportLines, EachFindingOnItsOwnLine) {
    // clang-format off
    const LineCase cases[] = {
        {"the system as found", [](Facts) {}, "Windows:", vOk,
         {"Windows 10 (version 10.0, bygge 19045)", "64-bitars Windows", "programmet är 32 bitar",
          "inte som administratör"}},
        {"Windows 11", [](Facts f) { f.Windows.Build = 22631; }, "Windows:", vOk,
         {"Windows 11 (version 10.0, bygge 22631)"}},
        {"Windows 7",
         [](Facts f) {
             // The whole group is replaced, so every field is given again. An elevation that
             // cannot be determined is mentioned in the text but does not lower the verdict.
             f.Windows = {.Major = 6, .Minor = 1, .Build = 7601, .Wine = "", .Windows64 = false,
                          .ProgramBits = 32, .Elevated = elUnknown};
         },
         "Windows:", vOk,
         {"Windows 7 (version 6.1, bygge 7601)", "32-bitars Windows", "okänt om den körs som administratör"}},
        {"under Wine", [](Facts f) { f.Windows.Wine = "8.0"; }, "Windows:", vOk, {"under Wine 8.0"}},
        {"elevated", [](Facts f) { f.Windows.Elevated = elYes; }, "Windows:", vWarning,
         {"körs som administratör", "dubbelklick"}},
        {"64-bit program", [](Facts f) { f.Windows.ProgramBits = 64; }, "Windows:", vOk,
         {"programmet är 64 bitar"}},

        {"per-monitor v2", [](Facts) {}, "DPI:", vOk, {"per skärm (v2)"}},
        {"system-wide with mixed scales where Windows offers more",
         [](Facts f) { f.Dpi.Awareness = aeSystem; }, "DPI:", vWarning, {"hela systemets skala", "suddig"}},
        {"system-wide on Windows 7",
         [](Facts f) { f.Dpi = {.Awareness = aeSystem, .PerMonitorOffered = false}; }, "DPI:", vOk,
         {"en skala för alla skärmar"}},
        {"unaware with a scaled monitor", [](Facts f) { f.Dpi.Awareness = aeUnaware; }, "DPI:", vWarning,
         {"suddig"}},
        {"unaware at 100 %", [](Facts f) { f.Dpi.Awareness = aeUnaware; f.Monitors[1].ScalePercent = 100; },
         "DPI:", vOk, {"skala 100 %"}},
        {"awareness unreadable", [](Facts f) { f.Dpi.Awareness = aeUnknown; }, "DPI:", vWarning,
         {"kunde inte läsas"}},

        {"both monitors with sizes, scales and the primary", [](Facts) {}, "Skärmar:", vOk,
         {"Skärmar: 2;", "skärm 1: 1920x1080 at 0,0, skala 100 %, primär",
          "skärm 2: 1280x1024 at 1920,0, skala 125 %"}},
        {"a monitor left of the primary", [](Facts f) { f.Monitors[1].Bounds = {-1280, -200, 1280, 1024}; },
         "Skärmar:", vOk, {"1280x1024 at -1280,-200"}},
        {"a single monitor", [](Facts f) { f.Monitors.pop_back(); f.Settings.Values.Monitor = 1; },
         "Skärmar:", vWarning, {"Skärmar: 1;", "två skärmar"}},
        {"no monitor at all", [](Facts f) { f.Monitors.clear(); }, "Skärmar:", vError, {"ingen skärm"},
         "Storskärmen:", vError},

        {"the stored monitor 2", [](Facts) {}, "Storskärmen:", vOk,
         {"inställningen är skärm 2", "skärm 2, 1278x1022 at 1921,1", "kontrollpanelen på skärm 1"}},
        {"the stored monitor 1", [](Facts f) { f.Settings.Values.Monitor = 1; }, "Storskärmen:", vOk,
         {"skärm 1, 1918x1078 at 1,1", "kontrollpanelen på skärm 2"}},
        {"a stored monitor that is not there", [](Facts f) { f.Settings.Values.Monitor = 3; },
         "Storskärmen:", vWarning,
         {"inställningen är skärm 3", "hamnar på skärm 2", "Skärm 3 finns inte", "Byt skärm"}},
        {"one monitor for both", [](Facts f) { f.Monitors.pop_back(); f.Settings.Values.Monitor = 1; },
         "Storskärmen:", vOk, {"skärm 1, 1918x1078 at 1,1", "kontrollpanelen ligger framför den"},
         "Skärmar:", vWarning},

        {"held by Explorer, taken by the hook, end to end", [](Facts) {}, "Windows+Home:", vOk,
         {"upptagen", "tangentbordskrok", "efter 12 ms", "inte till det aktiva fönstret",
          "inget fönster minimerades"}},
        {"registered, end to end", [](Facts) {}, "Windows+End:", vOk, {"registrerad", "efter 9 ms"}},
        {"exactly at the deadline", [](Facts f) { Home(f).HandlerMs = kKeyDeadlineMs; }, "Windows+Home:",
         vOk, {"efter 500 ms"}},
        {"late", [](Facts f) { Home(f).HandlerMs = 700; }, "Windows+Home:", vWarning,
         {"efter 700 ms", "långsamt"}},
        {"neither registered nor hooked",
         [](Facts f) { Home(f) = {.Name = "Windows+Home", .Hold = khNone, .Try = ktNotSent}; },
         "Windows+Home:", vError, {"varken registrerad", "pilarna"}},
        {"never arrived", [](Facts f) { Home(f).HandlerMs.reset(); }, "Windows+Home:", vError,
         {"nådde inte fram. Tangenten gör ingenting"}},
        {"went to the active window instead",
         [](Facts f) { Home(f).HandlerMs.reset(); Home(f).ReachedWindow = true; }, "Windows+Home:", vError,
         {"nådde inte fram utan gick till det aktiva fönstret"}},
        {"also reached the active window", [](Facts f) { Home(f).ReachedWindow = true; }, "Windows+Home:",
         vError, {"efter 12 ms, men också till det aktiva fönstret"}},
        {"Windows minimised windows", [](Facts f) { Home(f).Minimised = true; }, "Windows+Home:", vError,
         {"minimerade fönster"}},
        {"the check's window was not active",
         [](Facts f) { Home(f).Try = ktNoForeground; Home(f).HandlerMs.reset(); }, "Windows+Home:",
         vWarning, {"kunde inte provas", "inte blev aktivt"}},
        {"Windows refused the sent keys",
         [](Facts f) { Home(f).Try = ktSendRefused; Home(f).HandlerMs.reset(); }, "Windows+Home:",
         vWarning, {"kunde inte provas", "Windows inte tog emot"}},

        {"the file read, its folder writable", [](Facts) {}, "Inställningsfil:", vOk,
         {"C:\\Windows\\kvintra.ini finns", "hallens namn \"Hall Ett\"", "texten \"Bana 3\"", "numret 17",
          "skärm 2", "kvintra-kontroll-42.tmp", "utan omdirigering till VirtualStore", "tas bort"}},
        {"no file yet", [](Facts f) { f.Settings.Exists = false; }, "Inställningsfil:", vOk,
         {"finns inte än", "Avsluta"}},
        {"redirected to VirtualStore", [](Facts f) { f.Settings.Redirected = true; }, "Inställningsfil:",
         vOk, {"VirtualStore\\Windows\\kvintra.ini", "den här Windows-användaren"}},
        {"an old copy in VirtualStore", [](Facts f) { f.Settings.VirtualStoreCopy = true; },
         "Inställningsfil:", vOk, {"äldre kopia"}},
        {"the folder takes no write", [](Facts f) { f.Settings.ProbeWritten = false; }, "Inställningsfil:",
         vError, {"går inte att skriva", "Avsluta"}},
        {"the written file stayed", [](Facts f) { f.Settings.ProbeRemoved = false; }, "Inställningsfil:",
         vWarning, {"kvintra-kontroll-42.tmp", "ta bort den för hand"}},
        {"the restore wrote the file", [](Facts f) { f.Settings.RestoreWrote = true; }, "Inställningsfil:",
         vError, {"ändrade filen"}},

        {"both faces there, in any letter case", [](Facts f) { f.Fonts[1].Given = "ARIAL"; }, "Typsnitt:",
         vOk, {"Tahoma finns", "Arial finns"}},
        {"a face given instead", [](Facts f) { f.Fonts[0].Given = "MS Sans Serif"; }, "Typsnitt:",
         vWarning,
         {"Tahoma saknas", "\"MS Sans Serif\" i stället", "kontrollpanelens texter", "Arial finns"}},

        {"the test icon came and went", [](Facts) {}, "Meddelandefältet:", vOk,
         {"lades till och togs bort"}},
        {"no icon", [](Facts f) { f.Tray = {.Added = false, .Removed = false}; }, "Meddelandefältet:", vError,
         {"kunde inte läggas till", "dold kontrollpanel"}},
        {"an icon that stayed", [](Facts f) { f.Tray.Removed = false; }, "Meddelandefältet:", vWarning,
         {"kunde inte tas bort"}},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew in each round, so that no case sees the changes of an earlier one.
        TCheckFacts facts = Healthy();
        c.Change(facts);
        const std::vector<TReportLine> lines = ReportLines(facts);
        const TReportLine* line = LineOf(lines, c.Subject);
        // The line is dereferenced below, so a missing one ends the test here and the remaining
        // cases do not run.
        ASSERT_NE(line, nullptr);
        // Comparing the words makes a failure show them instead of enum numbers. One side is a
        // std::string so that the contents are compared and not two pointers.
        EXPECT_EQ(VerdictWord(line->Verdict), std::string(VerdictWord(c.Verdict))) << line->Text;
        for (const std::string& words : c.Says)
            EXPECT_NE(line->Text.find(words), std::string::npos)
                << "missing \"" << words << "\" in: " << line->Text;
        for (const TReportLine& other : lines) {
            // line points into this same vector, so comparing addresses tells the examined line
            // apart even from one with equal text.
            if (&other == line) continue;
            // The null test comes first because most cases name no second line, and rfind must not
            // be given a null pointer.
            const bool also = c.AlsoSubject && other.Text.rfind(c.AlsoSubject, 0) == 0;
            EXPECT_EQ(other.Verdict, also ? c.AlsoVerdict : vOk) << other.Text;
        }
        // A warning leaves the exit code at 0; only an error makes it 1. Looking at Verdict alone
        // is enough here, because the case with an error in AlsoVerdict has one in Verdict as
        // well.
        EXPECT_EQ(ReportExitCode(lines), c.Verdict == vError ? 1 : 0);
    }
}

TEST(ReportLines, KvintraRunningIsOneErrorThatTellsWhatToDo) {
    // Takes no facts: this line stands in place of a report, so the exit code below is worked out
    // from it alone.
    const TReportLine line = KvintraRunningLine();
    EXPECT_EQ(line.Verdict, vError);
    for (const char* words : {"Kvintra körs", "Avsluta", "kvintra-kontroll.exe"})
        EXPECT_NE(line.Text.find(words), std::string::npos) << line.Text;
    EXPECT_EQ(ReportExitCode({line}), 1);
}

TEST(ReportLines, TextHasTheVerdictThenATabAndCrLfLineEnds) {
    const std::string text = ReportText({{vOk, "Windows: a"}, {vWarning, "DPI: b"}, {vError, "Skärmar: c"}});
    // Lines keep the order they were given in, and the last one ends with CR LF too, so the text
    // can be appended to as it is.
    EXPECT_EQ(text, "OK\tWindows: a\r\nVARNING\tDPI: b\r\nFEL\tSkärmar: c\r\n");
    // The texts play no part in the exit code, only the verdicts do: OK and a warning together
    // still give 0.
    EXPECT_EQ(ReportExitCode({{vOk, "a"}, {vWarning, "b"}}), 0);
}
