// The field check's report from given facts: each check's verdict and its two layers, the result line and the
// order of the report, without any window.
#include "kontroll/ReportLines.h"
#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

// A hall's machine where everything works: Windows 10, the 32-bit program, two monitors, Explorer holding
// Windows key + Home.
TCheckFacts Healthy() {
    // The baseline for the tables and tests below: each check finds it OK, so a case has to change
    // only the facts it is about. A value altered here alters the starting point of every case.
    TCheckFacts f;
    // Build matters as well as Major: a case that changes only the build to 22631 expects Windows
    // 11, still with version 10.0. Windows64 describes the system and ProgramBits the program, and
    // the two may differ, as they do here.
    f.Windows = {.Major = 10,
                 .Minor = 0,
                 .Build = 19045,
                 .Wine = "",
                 .Windows64 = true,
                 .ProgramBits = 32,
                 .Elevated = elNo};
    // PerMonitorOffered decides how system-wide scaling is judged. With these two monitors of
    // different scale it is a warning if Windows offers more, and OK if it doesn't, as on Windows
    // 7.
    f.Dpi = {.Awareness = aePerMonitorV2, .PerMonitorOffered = true};
    // Bounds holds left, top, width and height, not right and bottom: the second monitor is
    // reported as 1280 × 1024 with its corner at 1920, 0. The scales differ on purpose, since the
    // cases for system-wide and unaware scaling warn only because one monitor isn't at 100 %.
    f.Monitors = {{.Bounds = {0, 0, 1920, 1080}, .ScalePercent = 100, .Primary = true},
                  {.Bounds = {1920, 0, 1280, 1024}, .ScalePercent = 125, .Primary = false}};
    // Field by field: GCC 12 takes a temporary of this size for uninitialised here.
    TSettingsFacts& s = f.Settings;
    s.Path = "C:\\Windows\\kvintra.ini";
    s.Exists = true;
    s.Readable = true;
    s.Open = foOpened;
    // Monitor counts from 1, so 2 is the second entry of Monitors. The big display is expected one
    // pixel inside that monitor on each side: 1920 + 1 and 0 + 1 for the corner, 1280 - 2 = 1278
    // by 1024 - 2 = 1022 for the size.
    s.Values = {.HallName = "Hall Ett", .LabelText = "Bana 3", .Number = "17", .Monitor = 2};
    s.ProbeName = "kvintra-kontroll-42.tmp";
    // The two probe results weigh differently. A probe that can't be written is an error, with
    // ProbeError choosing the reason given (5 for rights, 112 for a full disk), while one that was
    // written but stayed behind is only a warning.
    s.ProbeWritten = true;
    s.ProbeRemoved = true;
    // Filled in although nothing is redirected here. The cases switch on Redirected or
    // VirtualStoreCopy alone and still get a path to show in the facts.
    s.VirtualStorePath = "C:\\Users\\Disk\\AppData\\Local\\VirtualStore\\Windows\\kvintra.ini";
    // One key taken by the hook and one registered, so the healthy machine covers both ways of
    // holding a key. HandlerMs is optional: a time up to kKeyDeadlineMs is OK, a later one is a
    // warning, and no time at all means that the key press didn't reach the program.
    f.Keys = {
        {.Name = "Windows+Home", .Does = "ökar numret", .Hold = khStandIn, .Try = ktSent, .HandlerMs = 12},
        {.Name = "Windows+End",
         .Does = "minskar numret",
         .Hold = khRegistered,
         .Try = ktSent,
         .HandlerMs = 9}};
    // A face counts as present when Given equals Requested without regard to letter case; another
    // name means that Windows chose a substitute.
    f.Fonts = {{.Requested = "Tahoma", .Given = "Tahoma", .UsedFor = "kontrollpanelens texter"},
               {.Requested = "Arial", .Given = "Arial", .UsedFor = "storskärmens nummer"}};
    f.Tray = {.Added = true, .Removed = true};
    return f;
}

// The opening words of each check in the order of the report. The position in this list is also
// the number that WithVerdicts takes, so 4 is the settings file and 9 the icon. The colon in
// "Windows:" keeps that check apart from the two key lines, which also start with "Windows".
const std::vector<std::string> kSubjects = {
    "Windows:",     "Administratör:", "Skärmskala:", "Skärmar:",  "Inställningsfil:",
    "Storskärmen:", "Windows+Home",   "Windows+End", "Typsnitt:", "Ikonen vid klockan:"};

// The facts that a case changes, from those of the healthy machine.
using Facts = TCheckFacts&;

struct FindingCase {
    const char* Name;
    // Applied to a fresh copy of the healthy facts, so no case sees what another one changed.
    std::function<void(Facts)> Change;
    const char* Subject; // the check looked at, by the words its plain line starts with
    TVerdict Verdict;
    // Each entry must occur somewhere in the line. Order and the words between them are left open,
    // so an entry pins only the wording it quotes.
    std::vector<std::string> Plain; // words of the plain line
    std::vector<std::string> Facts; // words of the facts beneath it
    std::vector<std::string> Advice = {};
    // Another check that the same facts change, with its verdict; every other check stays OK.
    const char* AlsoSubject = nullptr;
    // vOk leaves the expected exit code to Verdict alone in the cases that name no second check.
    TVerdict AlsoVerdict = vOk;
};

// Finds the first result whose plain line starts with subject, or null if there is none. The
// pointer leads into the given vector, so it holds only while that vector lives unchanged; the
// findings test relies on this when it compares addresses to skip the check it has already looked
// at.
const TCheckResult* ResultOf(const std::vector<TCheckResult>& results, const std::string& subject) {
    for (const TCheckResult& r : results)
        if (r.Plain.rfind(subject, 0) == 0) return &r;
    return nullptr;
}

// Ends each fact with a line break, which lets a case pin the end of a fact. The one with "skala
// 125 %\n" shows that nothing follows the scale, so the second monitor isn't called the primary
// one.
std::string Joined(const std::vector<std::string>& facts) {
    std::string text;
    for (const std::string& fact : facts)
        text += fact + "\n";
    return text;
}

// Relies on Healthy listing Windows+Home first; reordering Keys there would make the key cases
// change the wrong key.
TKeyFacts& Home(TCheckFacts& f) {
    return f.Keys[0];
}

// clang-format off
const FindingCase kFindings[] = {
    {"the system as found", [](Facts) {}, "Windows:", vOk,
     {"Windows 10 (64-bitars)", "Kvintra kan köras här"}, {"Version 10.0.19045", "32-bitarsprogram"}},
    {"Windows 11", [](Facts f) { f.Windows.Build = 22631; }, "Windows:", vOk, {"Windows 11"},
     {"Version 10.0.22631"}},
    {"Windows 7",
     [](Facts f) {
         // "32-bitars" in the plain line comes from Windows64 being false, not from ProgramBits,
         // which is 32 on the healthy machine too.
         f.Windows = {.Major = 6, .Minor = 1, .Build = 7601, .Wine = "", .Windows64 = false, .ProgramBits = 32,
                      .Elevated = elNo};
     },
     "Windows:", vOk, {"Windows 7 (32-bitars)"}, {"Version 6.1.7601"}},
    {"under Wine", [](Facts f) { f.Windows.Wine = "8.0"; }, "Windows:", vOk, {"Windows 10 (64-bitars)."},
     {"Version 10.0.19045 under Wine 8.0"}},
    {"64-bit program", [](Facts f) { f.Windows.ProgramBits = 64; }, "Windows:", vOk, {"Windows 10"},
     {"64-bitarsprogram"}},

    {"a standard user", [](Facts) {}, "Administratör:", vOk, {"vanlig användare"},
     {"Förhöjd behörighet: nej"}},
    {"elevated for this start", [](Facts f) { f.Windows.Elevated = elYes; }, "Administratör:", vWarning,
     {"startades som administratör", "fungera annorlunda för Kvintra"}, {"Förhöjd behörighet: ja"},
     {"som vanlig användare", "dubbelklicka på filen", "inte \"Kör som administratör\""}},
    {"every program elevated", [](Facts f) { f.Windows.Elevated = elAlways; }, "Administratör:", vOk,
     {"alla program som administratör", "även Kvintra"}, {"i alla program"}},
    {"elevation unknown", [](Facts f) { f.Windows.Elevated = elUnknown; }, "Administratör:", vOk, {"kunde inte se"},
     {"kunde inte läsas"}},

    {"per-monitor v2", [](Facts) {}, "Skärmskala:", vOk, {"skarpa på alla skärmar"},
     {"DPI-läge: per skärm, version 2"}},
    {"per-monitor v1", [](Facts f) { f.Dpi.Awareness = aePerMonitor; }, "Skärmskala:", vOk, {"skarpa"},
     {"per skärm, version 1"}},
    {"system-wide with mixed scales where Windows offers more",
     [](Facts f) { f.Dpi.Awareness = aeSystem; }, "Skärmskala:", vWarning, {"olika skala", "suddig"},
     {"en skala för hela systemet"}, {"samma skala"}},
    {"system-wide on Windows 7", [](Facts f) { f.Dpi = {.Awareness = aeSystem, .PerMonitorOffered = false}; },
     "Skärmskala:", vOk, {"samma skala för alla skärmar"}, {"en skala för hela systemet"}},
    {"unaware with a scaled monitor", [](Facts f) { f.Dpi.Awareness = aeUnaware; }, "Skärmskala:", vWarning,
     {"suddig"}, {"DPI-läge: inget"}, {"100 %"}},
    {"unaware at 100 %", [](Facts f) { f.Dpi.Awareness = aeUnaware; f.Monitors[1].ScalePercent = 100; },
     "Skärmskala:", vOk, {"skalan 100 %"}, {"DPI-läge: inget"}},
    {"awareness unreadable", [](Facts f) { f.Dpi.Awareness = aeUnknown; }, "Skärmskala:", vWarning,
     {"kunde inte ta reda på"}, {"kunde inte läsas"}, {"Skicka rapporten"}},

    {"both monitors with sizes, scales and the primary", [](Facts) {}, "Skärmar:", vOk,
     {"Skärmar: 2,", "var sin skärm"},
     {"Skärm 1: 1920 × 1080 med övre vänstra hörnet i 0, 0, skala 100 %, huvudskärm",
      "Skärm 2: 1280 × 1024 med övre vänstra hörnet i 1920, 0, skala 125 %\n"}},
    {"a monitor left of the primary", [](Facts f) { f.Monitors[1].Bounds = {-1280, -200, 1280, 1024}; },
     "Skärmar:", vOk, {"Skärmar: 2,"}, {"1280 × 1024 med övre vänstra hörnet i -1280, -200"}},
    {"a single monitor", [](Facts f) { f.Monitors.pop_back(); f.Settings.Values.Monitor = 1; },
     "Skärmar:", vWarning, {"bara 1", "täcker hela skärmen"}, {"Skärm 1: 1920 × 1080"},
     {"\"Utöka\"", "Windows+P"}},
    {"no monitor at all", [](Facts f) { f.Monitors.clear(); }, "Skärmar:", vError, {"ingen skärm"},
     {"Ingen skärm"}, {"Starta om datorn"}, "Storskärmen:", vError},

    {"the stored monitor 2", [](Facts) {}, "Storskärmen:", vOk,
     {"hamnar på skärm 2 och kontrollpanelen på skärm 1"},
     {"Inställningen är skärm 2", "1278 × 1022 med övre vänstra hörnet i 1921, 1"}},
    {"the stored monitor 1", [](Facts f) { f.Settings.Values.Monitor = 1; }, "Storskärmen:", vOk,
     {"hamnar på skärm 1 och kontrollpanelen på skärm 2"}, {"1918 × 1078 med övre vänstra hörnet i 1, 1"}},
    {"a stored monitor that is not there", [](Facts f) { f.Settings.Values.Monitor = 3; }, "Storskärmen:",
     vWarning, {"skärm 3, som inte finns", "hamnar på skärm 2"}, {"Inställningen är skärm 3"},
     {"\"Byt skärm\""}},
    {"one monitor for both", [](Facts f) { f.Monitors.pop_back(); f.Settings.Values.Monitor = 1; },
     "Storskärmen:", vOk, {"hamnar på skärm 1 och kontrollpanelen ligger framför den"},
     {"1918 × 1078 med övre vänstra hörnet i 1, 1"}, {}, "Skärmar:", vWarning},

    {"held by Explorer, taken by the hook, end to end", [](Facts) {}, "Windows+Home", vOk,
     {"Windows+Home (ökar numret): fungerar", "inget annat program"},
     {"Upptagen av ett annat program", "tangentbordskrok", "efter 12 ms", "det aktiva fönstret fick det inte",
      "inget fönster minimerades"}},
    {"registered, end to end", [](Facts) {}, "Windows+End", vOk, {"Windows+End (minskar numret): fungerar"},
     {"Registrerad", "efter 9 ms"}},
    {"exactly at the deadline", [](Facts f) { Home(f).HandlerMs = kKeyDeadlineMs; }, "Windows+Home", vOk,
     {"fungerar"}, {"efter 500 ms"}},
    {"late", [](Facts f) { Home(f).HandlerMs = 700; }, "Windows+Home", vWarning,
     {"fungerar, men numret ändras först en stund efter trycket"}, {"efter 700 ms (gränsen är 500 ms)"},
     {"Stäng program"}},
    {"neither registered nor hooked",
     [](Facts f) { Home(f) = {.Name = "Windows+Home", .Does = "ökar numret", .Hold = khNone, .Try = ktNotSent}; },
     "Windows+Home", vError, {"fungerar inte på den här datorn", "ett annat program har tagit tangenten"},
     {"Varken registrerad"}, {"pilarna"}},
    {"never arrived", [](Facts f) { Home(f).HandlerMs.reset(); }, "Windows+Home", vError,
     {"aldrig når fram till Kvintra"}, {"nådde inte Kvintra"}, {"pilarna"}},
    {"also reached the active window", [](Facts f) { Home(f).ReachedWindow = true; }, "Windows+Home", vError,
     {"också det program som används just då"}, {"det aktiva fönstret fick det också"}, {"pilarna"}},
    {"Windows minimised windows", [](Facts f) { Home(f).Minimised = true; }, "Windows+Home", vError,
     {"minimerar också fönstren"}, {"Windows minimerade fönster"}, {"pilarna"}},
    {"the check's window was not active",
     [](Facts f) { Home(f).Try = ktNoForeground; Home(f).HandlerMs.reset(); }, "Windows+Home", vWarning,
     {"kunde inte provas", "inte blev aktivt"}, {"Inget tryck skickades"}, {"Kör kontrollen igen"}},
    {"Windows refused the sent keys",
     [](Facts f) { Home(f).Try = ktSendRefused; Home(f).HandlerMs.reset(); }, "Windows+Home", vWarning,
     {"kunde inte provas", "Windows inte tog emot"}, {"Inget tryck skickades"}, {"Kör kontrollen igen"}},

    {"the file read, itself and its folder writable", [](Facts) {}, "Inställningsfil:", vOk,
     {"Kvintra kan läsa och spara sina inställningar."},
     {"Fil: C:\\Windows\\kvintra.ini (finns, kan öppnas för skrivning)", "hallens namn \"Hall Ett\"",
      "texten \"Bana 3\"", "numret 17", "skärm 2", "kvintra-kontroll-42.tmp", "skrevs och togs bort",
      "inte i VirtualStore"}},
    {"no file yet", [](Facts f) { f.Settings.Exists = f.Settings.Readable = false; f.Settings.Open = foNotTried; },
     "Inställningsfil:", vOk, {"spara"}, {"finns inte än", "när något ändras eller vid Avsluta"}},
    {"redirected to VirtualStore", [](Facts f) { f.Settings.Redirected = true; }, "Inställningsfil:", vOk,
     {"den här Windows-användaren"}, {"VirtualStore\\Windows\\kvintra.ini"}},
    {"redirected, where an open would copy the file",
     [](Facts f) { f.Settings.Redirected = true; f.Settings.Open = foWouldCopy; }, "Inställningsfil:", vOk,
     {"den här Windows-användaren"}, {"Windows skulle då lägga en kopia av den i VirtualStore"}},
    {"an old copy in VirtualStore", [](Facts f) { f.Settings.VirtualStoreCopy = true; }, "Inställningsfil:",
     vOk, {"spara"}, {"äldre kopia"}},
    {"a read-only file", [](Facts f) { f.Settings.ReadOnly = true; }, "Inställningsfil:", vError,
     {"Kvintra kan läsa inställningarna men inte spara dem, eftersom filen är skrivskyddad.",
      "Det du skriver eller ändrar i kontrollpanelen går därför förlorat vid \"Avsluta\"", "\"Unable to write to kvintra.ini.\""},
     {"(finns, skrivskyddad, kan öppnas för skrivning)"},
     {"Högerklicka på filen C:\\Windows\\kvintra.ini", "\"Egenskaper\"", "bocken vid \"Skrivskyddad\""}},
    {"a file that may not be changed",
     [](Facts f) { f.Settings.Open = foRefused; f.Settings.OpenError = 5; }, "Inställningsfil:", vError,
     {"men inte spara dem, eftersom filen inte får ändras.", "går därför förlorat vid \"Avsluta\""},
     {"kunde inte öppnas för skrivning: Windows-fel 5"},
     {"Be den som sköter datorn om rätt att ändra filen C:\\Windows\\kvintra.ini."}},
    {"held by a program that shares it",
     [](Facts f) { f.Settings.Open = foHeld; f.Settings.OpenError = 32; }, "Inställningsfil:", vError,
     {"Kvintra kan läsa inställningarna men inte spara dem, eftersom ett annat program har filen öppen."},
     {"Ett annat program har filen öppen", "Windows-fel 32"}, {"Starta om datorn", "vilket program"}},
    {"held by a program that shares nothing",
     [](Facts f) { f.Settings.Readable = false; f.Settings.Open = foHeld; f.Settings.OpenError = 32; },
     "Inställningsfil:", vError, {"Kvintra kan inte spara inställningarna, eftersom ett annat program"},
     {"(finns, kunde inte öppnas för läsning)"}, {"Starta om datorn"}},
    {"a folder in its place",
     [](Facts f) {
         // Without Folder these are the facts of "no file yet", which is OK because the file can
         // still be created. Folder alone turns them into an error.
         f.Settings.Exists = f.Settings.Readable = false;
         f.Settings.Folder = true;
         f.Settings.Open = foNotTried;
     },
     "Inställningsfil:", vError,
     {"Kvintra kan inte spara inställningarna, eftersom det ligger en mapp med namnet kvintra.ini där"},
     {"Fil: C:\\Windows\\kvintra.ini (en mapp, ingen fil)"},
     {"ta bort mappen C:\\Windows\\kvintra.ini"}},
    {"the folder takes no write",
     [](Facts f) { f.Settings.ProbeWritten = false; f.Settings.ProbeError = 5; }, "Inställningsfil:", vError,
     {"men inte spara dem, eftersom det inte går att skapa filer i mappen C:\\Windows.",
      "\"Unable to write to kvintra.ini.\""},
     {"kunde inte skrivas i samma mapp: Windows-fel 5"},
     {"rätt att skapa och ändra filer i mappen C:\\Windows."}},
    {"a full disk", [](Facts f) { f.Settings.ProbeWritten = false; f.Settings.ProbeError = 112; },
     "Inställningsfil:", vError, {"eftersom hårddisken är full"}, {"Windows-fel 112"},
     {"plats på hårddisken"}},
    {"the written file stayed", [](Facts f) { f.Settings.ProbeRemoved = false; }, "Inställningsfil:",
     vWarning, {"provfil blev dock kvar"}, {"kunde inte tas bort"},
     {"kvintra-kontroll-42.tmp", "för hand"}},
    {"the restore wrote the file", [](Facts f) { f.Settings.RestoreWrote = true; }, "Inställningsfil:",
     vError, {"ändrade filen"}, {"ändrades medan den lästes"}, {"Skicka rapporten"}},

    {"both faces there, in any letter case", [](Facts f) { f.Fonts[1].Given = "ARIAL"; }, "Typsnitt:", vOk,
     {"Tahoma och Arial finns"}, {"Tahoma: finns", "Arial: finns"}},
    {"a face given instead", [](Facts f) { f.Fonts[0].Given = "MS Sans Serif"; }, "Typsnitt:", vWarning,
     {"Tahoma saknas", "Kvintra fungerar ändå"},
     {"Tahoma: saknas, Windows ger \"MS Sans Serif\" i stället (för kontrollpanelens texter)", "Arial: finns"},
     {"inte får plats", "skicka rapporten"}},
    {"both faces given instead",
     [](Facts f) { f.Fonts[0].Given = "Liberation Sans"; f.Fonts[1].Given = "Liberation Sans"; }, "Typsnitt:",
     vWarning, {"Tahoma och Arial saknas"}, {"Arial: saknas"}},

    {"the test icon came and went", [](Facts) {}, "Ikonen vid klockan:", vOk, {"kan visas"},
     {"lades till i meddelandefältet och togs bort"}},
    {"no icon", [](Facts f) { f.Tray = {.Added = false, .Removed = false}; }, "Ikonen vid klockan:", vError,
     {"kan inte visas", "dold kontrollpanel"}, {"kunde inte läggas till"}, {"krysset"}},
    {"an icon that stayed", [](Facts f) { f.Tray.Removed = false; }, "Ikonen vid klockan:", vWarning,
     {"testikon blev kvar", "inget behöver göras"}, {"kunde inte tas bort"}},
};
// clang-format on

// The words of a text, lower case: its runs of ASCII letters.
std::vector<std::string> WordsOf(const std::string& text) {
    // The last element is the word being built, so the list starts with one empty string. A
    // separator opens a new word only if the current one has letters: "OK\tWindows: a" gives ok,
    // windows, a. Text that ends in a separator leaves an empty string at the end, which equals
    // none of the words searched for.
    std::vector<std::string> words(1);
    for (char c : text) {
        // The cast is needed because isalpha is undefined for negative char values. Bytes from
        // 0x80 up count as separators whatever the locale says, so "måste" falls apart into "m"
        // and "ste". A word added to the English list must not equal such a remnant.
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

// The results with the checks of the given numbers (indices in the report's order) made warnings and errors.
std::vector<TCheckResult> WithVerdicts(std::initializer_list<size_t> warnings,
                                       std::initializer_list<size_t> errors = {}) {
    // Only Verdict and Advice are overwritten; the plain lines and facts stay those of the healthy
    // machine. The indices must be below the number of checks, as they aren't tested here.
    std::vector<TCheckResult> results = CheckResults(Healthy());
    // Errors come second, so an index given in both lists ends up as an error.
    for (auto [indices, verdict] : {std::pair{warnings, vWarning}, std::pair{errors, vError}})
        for (size_t i : indices) {
            results[i].Verdict = verdict;
            // The number makes each advice different, so advice printed under the wrong check is
            // noticed.
            results[i].Advice = "Gör något med nummer " + std::to_string(i) + ".";
        }
    return results;
}

// What the first line says of the verdicts: a warning never counts as something to put right.
std::string ExpectedResult(TVerdict worst) {
    // Knows only the wording for one finding, "1 sak". It therefore fits reports in which a single
    // check differs from OK, and the findings test skips it for cases that change two.
    return worst == vError     ? "1 sak måste åtgärdas:"
           : worst == vWarning ? "Kvintra fungerar. 1 sak är bra att känna till:"
                               : "Allt fungerar.";
}

// The words for whoever helps the hall, which an operator's line does not use.
bool HasSupportWord(const std::string& text) {
    // Lowers ASCII letters only and leaves other bytes alone, so the "ö" in "behörighet" still
    // matches byte for byte.
    std::string lower = text;
    for (char& c : lower)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(c));
    // Searched as parts of words, so "krok" also catches "tangentbordskrok".
    for (const char* word : {"wine", "dpi", "virtualstore", "krok", "behörighet"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Drops the kinds, so a whole report can be compared as a list of strings; the kinds have a test
// of their own.
std::vector<std::string> TextsOf(const std::vector<TReportLine>& lines) {
    std::vector<std::string> texts;
    for (const TReportLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

} // namespace

TEST(CheckResults, AHealthyMachineGivesEveryCheckOkInOrderWithItsFacts) {
    const std::vector<TCheckResult> results = CheckResults(Healthy());
    // An assertion, because the loop reads both lists with the same index.
    ASSERT_EQ(results.size(), kSubjects.size());
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i].Plain);
        EXPECT_EQ(results[i].Plain.rfind(kSubjects[i], 0), 0u);
        EXPECT_EQ(results[i].Verdict, vOk);
        EXPECT_TRUE(results[i].Advice.empty());
        EXPECT_FALSE(results[i].Facts.empty());
    }
    EXPECT_EQ(ReportExitCode(results), kExitNoError);
}

TEST(CheckResults, EachFindingInAPlainLineWithItsFactsBeneath) {
    for (const FindingCase& c : kFindings) {
        SCOPED_TRACE(c.Name);
        TCheckFacts facts = Healthy();
        c.Change(facts);
        const std::vector<TCheckResult> results = CheckResults(facts);
        const TCheckResult* result = ResultOf(results, c.Subject);
        // Stops here if no line starts with the subject, since everything below reads through the
        // pointer.
        ASSERT_NE(result, nullptr);
        // Compares the printed words instead of the enum values, so a failure shows them in
        // readable form.
        EXPECT_EQ(VerdictWord(result->Verdict), std::string(VerdictWord(c.Verdict))) << result->Plain;
        for (const std::string& words : c.Plain)
            EXPECT_NE(result->Plain.find(words), std::string::npos)
                << "missing \"" << words << "\" in: " << result->Plain;
        const std::string factText = Joined(result->Facts);
        for (const std::string& words : c.Facts)
            EXPECT_NE(factText.find(words), std::string::npos)
                << "missing \"" << words << "\" in: " << factText;
        // What to do, where and only where something can be done: a warning whose plain line says that
        // nothing needs doing has none.
        const bool nothingToDo = result->Plain.find("inget behöver göras") != std::string::npos;
        EXPECT_EQ(result->Advice.empty(), c.Verdict == vOk || nothingToDo) << result->Advice;
        for (const std::string& words : c.Advice)
            EXPECT_NE(result->Advice.find(words), std::string::npos)
                << "missing \"" << words << "\" in: " << result->Advice;
        // A changed fact may affect only the checks that the case names. Every other check has to
        // stay OK, which catches a fact that spills over into a verdict it shouldn't touch.
        for (const TCheckResult& other : results) {
            if (&other == result) continue;
            const bool also = c.AlsoSubject && other.Plain.rfind(c.AlsoSubject, 0) == 0;
            EXPECT_EQ(other.Verdict, also ? c.AlsoVerdict : vOk) << other.Plain;
        }
        // Warnings leave the exit code at kExitNoError; one error in either of the two named
        // checks is enough for kExitError.
        EXPECT_EQ(ReportExitCode(results),
                  c.Verdict == vError || c.AlsoVerdict == vError ? kExitError : kExitNoError);
        // With a second check affected, the first line can't be told from Verdict alone. Having no
        // monitor gives two errors, and having one monitor for both leaves the case's own check OK
        // while another warns.
        if (!c.AlsoSubject) {
            EXPECT_EQ(ResultLine(results), ExpectedResult(c.Verdict));
        }
    }
}

TEST(ReportLines, SupportWordsOnlyInTheFacts) {
    for (const FindingCase& c : kFindings) {
        SCOPED_TRACE(c.Name);
        TCheckFacts facts = Healthy();
        c.Change(facts);
        // The result line, headings, checks and advice are all held to the operator's words. Only
        // lines of kind lkFact may use the support words.
        for (const TReportLine& line : ReportLines(CheckResults(facts)))
            EXPECT_TRUE(line.Kind == lkFact || !HasSupportWord(line.Text)) << line.Text;
    }
}

TEST(ReportLines, NoEnglishWordInTheSwedishText) {
    // Compared with whole words, since "at" also occurs inside Swedish words such as "datorn".
    const std::vector<std::string> english = {"at", "build", "registered", "not", "found"};
    for (const FindingCase& c : kFindings) {
        SCOPED_TRACE(c.Name);
        TCheckFacts facts = Healthy();
        c.Change(facts);
        for (const std::string& word : WordsOf(ReportText(ReportLines(CheckResults(facts)))))
            EXPECT_EQ(std::count(english.begin(), english.end(), word), 0) << word;
    }
    // This report isn't built from facts, so the loop over the findings doesn't reach it.
    for (const std::string& word : WordsOf(ReportText(KvintraRunningReport())))
        EXPECT_EQ(std::count(english.begin(), english.end(), word), 0) << word;
}

TEST(ReportLines, TheFirstLineSaysWhetherKvintraCanBeUsedAndTheErrorsAreListedFirst) {
    struct Case {
        // An initializer_list doesn't own its elements. These lists stay valid because their
        // arrays live as long as the table; a Case built elsewhere and kept longer would point at
        // nothing.
        std::initializer_list<size_t> Warnings, Errors; // by their place in the report
        const char* Result;
    };
    // Once there is an error the first line counts errors only: warnings 1 and 8 with error 4 give
    // "1 sak", not three. The rows also cover singular and plural for both kinds.
    const Case cases[] = {{{}, {}, "Allt fungerar."},
                          {{8}, {}, "Kvintra fungerar. 1 sak är bra att känna till:"},
                          {{1, 8}, {}, "Kvintra fungerar. 2 saker är bra att känna till:"},
                          {{1, 8}, {4}, "1 sak måste åtgärdas:"},
                          {{0}, {4, 9}, "2 saker måste åtgärdas:"},
                          {{}, {9}, "1 sak måste åtgärdas:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        const std::vector<TCheckResult> results = WithVerdicts(c.Warnings, c.Errors);
        EXPECT_EQ(ResultLine(results), c.Result);
        // The whole report is built up by hand and compared in one go, so an extra line, a lost
        // one or a changed order fails too.
        std::vector<std::string> expected = {c.Result, ""};
        // Writes the part that the operator acts on: verdict and plain line, then the advice one
        // tab in. It is called for the errors first and the warnings after, whatever their places
        // in the report.
        auto listed = [&](std::initializer_list<size_t> indices, const char* word) {
            for (size_t i : indices) {
                expected.push_back(word + std::string("\t") + results[i].Plain);
                expected.push_back("\tGör så här: " + results[i].Advice);
            }
        };
        listed(c.Errors, "FEL");
        // This heading is expected only between errors and warnings. With warnings alone the first
        // line already says that they are good to know, and the list follows it directly.
        if (c.Errors.size() > 0 && c.Warnings.size() > 0)
            expected.insert(expected.end(), {"", "Bra att känna till:"});
        listed(c.Warnings, "VARNING");
        // The blank line closes the list above. If all is well there is no list, and the blank
        // line after the result is the only one before "Alla kontroller:".
        if (c.Errors.size() + c.Warnings.size() > 0) expected.push_back("");
        expected.push_back("Alla kontroller:");
        // All checks come again in their fixed order, those listed above included, now with facts
        // and without advice.
        for (const TCheckResult& r : results) {
            expected.push_back(VerdictWord(r.Verdict) + std::string("\t") + r.Plain);
            for (const std::string& fact : r.Facts)
                expected.push_back("\t\t" + fact);
        }
        EXPECT_EQ(TextsOf(ReportLines(results)), expected);
        EXPECT_EQ(ReportExitCode(results), c.Errors.size() > 0 ? kExitError : kExitNoError);
    }
}

TEST(ReportLines, EachLineKnowsItsLayer) {
    const std::vector<TReportLine> lines = ReportLines(WithVerdicts({2}));
    // One warning gives the shortest report that has a list: result, blank, the warning with its
    // advice, blank, heading. After that come the first check, which is OK, and its first fact.
    const std::vector<TLineKind> start = {lkResult, lkBlank,   lkCheck, lkAdvice,
                                          lkBlank,  lkHeading, lkCheck, lkFact};
    ASSERT_GE(lines.size(), start.size());
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(lines[i].Kind, start[i]) << lines[i].Text;
    for (const TReportLine& line : lines) {
        // The index of the first character that isn't a tab equals the number of leading tabs. For
        // an empty line it is npos, which is why blank lines are treated apart below.
        const size_t tabs = line.Text.find_first_not_of('\t');
        const size_t expectedTabs = line.Kind == lkFact ? 2 : line.Kind == lkAdvice ? 1 : 0;
        EXPECT_EQ(line.Kind == lkBlank ? 0 : tabs, expectedTabs) << line.Text;
        // A check line is recognised by a tab that isn't at the start, the one between verdict and
        // text. Result and heading lines must therefore contain no tab at all.
        EXPECT_EQ(line.Kind == lkCheck, line.Text.find('\t') != std::string::npos && tabs == 0) << line.Text;
    }
}

TEST(ReportLines, TextIsTheLinesEndedByCrLf) {
    const std::vector<TReportLine> lines = {
        {lkResult, "Allt fungerar."}, {lkBlank, ""}, {lkCheck, "OK\tWindows: a"}, {lkFact, "\t\tb"}};
    // Every line gets its own ending, the last one and the blank one too, so the blank line shows
    // up as two endings in a row. The tabs come from the line texts; ReportText adds none.
    EXPECT_EQ(ReportText(lines), "Allt fungerar.\r\n\r\nOK\tWindows: a\r\n\t\tb\r\n");
}

TEST(ReportLines, AnErrorGivesItsExitCodeAndWarningsDoNot) {
    std::vector<TCheckResult> results = WithVerdicts({1, 3});
    EXPECT_EQ(ReportExitCode(results), kExitNoError);
    // Changes the verdict alone, which is enough for both the exit code and the first line. The
    // two warnings remain but are no longer counted, hence "1 sak".
    results[5].Verdict = vError;
    EXPECT_EQ(ReportExitCode(results), kExitError);
    EXPECT_EQ(ResultLine(results), "1 sak måste åtgärdas:");
}

TEST(ReportLines, KvintraRunningIsOneLineOnHowToEndKvintraWithNoVerdict) {
    const std::vector<TReportLine> lines = KvintraRunningReport();
    // Must hold before lines[0] is read.
    ASSERT_EQ(lines.size(), 1u);
    const std::string& text = lines[0].Text;
    for (const char* words : {"Kvintra körs", "\"Avsluta\" i menyn på Kvintras ikon vid klockan", "igen"})
        EXPECT_NE(text.find(words), std::string::npos) << text;
    // No check has been made when this report is given, so a verdict word in it would claim a
    // result that doesn't exist.
    for (TVerdict verdict : {vOk, vWarning, vError})
        EXPECT_EQ(text.find(VerdictWord(verdict)), std::string::npos) << text;
    EXPECT_EQ(ReportText(lines), text + "\r\n");
}
