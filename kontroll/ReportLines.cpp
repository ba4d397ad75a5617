// The report's wording: what was checked, what was found and, where it is not OK, what the operator will see.
#include "ReportLines.h"
#include "app/Placement.h"
#include "framework/TextUtil.h"
#include <algorithm>
#include <iterator>

namespace {
// Indexed by the values of the enumerations.
constexpr const char* kVerdictWords[] = {"OK", "VARNING", "FEL"};
// The texts in these tables stand inside longer lines and get more clauses after them, so they
// have no capital at the start and no full stop at the end.
constexpr const char* kElevationTexts[] = {"körs inte som administratör", "körs som administratör",
                                           "okänt om den körs som administratör"};
constexpr const char* kAwarenessTexts[] = {
    "ingen: Windows förstorar fönstren själv", "hela systemets skala, inte per skärm",
    "per skärm (v1): Kvintra ritar själv i varje skärms skala",
    "per skärm (v2): Kvintra ritar själv i varje skärms skala", "kunde inte läsas"};
constexpr const char* kHoldTexts[] = {"registrerad",
                                      "upptagen av ett annat program (i Windows oftast Utforskaren), tas i "
                                      "stället av Kvintras tangentbordskrok",
                                      "varken registrerad eller tagen av Kvintras tangentbordskrok"};
// A value added to an enumeration without its text stops the build here instead of reading past
// the table. This works only while vError, elUnknown, aeUnknown and khNone are the last values,
// and it checks the number of texts, not their order.
static_assert(std::size(kVerdictWords) == vError + 1 && std::size(kElevationTexts) == elUnknown + 1 &&
              std::size(kAwarenessTexts) == aeUnknown + 1 && std::size(kHoldTexts) == khNone + 1);

// The separator goes in as soon as some text is there, so "a" and "b" with "; " give "a; b". An
// empty list gives an empty text.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The index counts from 0 and the text from 1, as MonitorAt and the stored setting do. A first
// monitor may read "skärm 1: 1920x1080 at 0,0, skala 100 %, primär".
std::string MonitorText(const TMonitorFacts& m, size_t index) {
    std::string text = "skärm " + std::to_string(index + 1) + ": " + RectText(m.Bounds) + ", skala " +
                       std::to_string(m.ScalePercent) + " %";
    return m.Primary ? text + ", primär" : text;
}

// Comparing with the first monitor is enough: if two scales differ, at least one of them differs
// from the first. An empty list gives false, since front() is then never reached.
bool MixedScales(const std::vector<TMonitorFacts>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(), [&](const TMonitorFacts& m) {
        return m.ScalePercent != monitors.front().ScalePercent;
    });
}

bool AnyScaled(const std::vector<TMonitorFacts>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [](const TMonitorFacts& m) { return m.ScalePercent != 100; });
}

// The 1-based number of the first monitor that holds the point, or 0.
int MonitorAt(const std::vector<TMonitorFacts>& monitors, int x, std::optional<int> y) {
    for (size_t i = 0; i < monitors.size(); ++i) {
        const TRectBounds& b = monitors[i].Bounds;
        // The right and bottom edges are outside. A monitor 1920 wide at 0 holds 0 to 1919, and
        // 1920 belongs to a neighbour that begins there, so monitors side by side never both
        // match.
        const bool inX = x >= b.Left && x < b.Left + b.Width;
        // Without y only the columns are compared. When monitors stand above each other, the first
        // in the list then wins.
        const bool inY = !y || (*y >= b.Top && *y < b.Top + b.Height);
        if (inX && inY) return static_cast<int>(i + 1);
    }
    return 0;
}

// The name a support person knows: "Windows 11" for version 10.0 from build 22000 on.
std::string WindowsName(const TWindowsFacts& f) {
    struct Release {
        unsigned Major, Minor, FirstBuild;
        const char* Name;
    };
    // The first row that fits decides, so for the same version the higher build must stand first.
    // Version 10.0 build 22631 stops at "Windows 11"; build 19045 fails that row and takes
    // "Windows 10". With the two swapped, "Windows 11" could never be reached.
    static const Release kReleases[] = {
        {10, 0, 22000, "Windows 11"}, {10, 0, 0, "Windows 10"}, {6, 3, 0, "Windows 8.1"},
        {6, 2, 0, "Windows 8"},       {6, 1, 0, "Windows 7"},
    };
    for (const Release& r : kReleases)
        if (f.Major == r.Major && f.Minor == r.Minor && f.Build >= r.FirstBuild) return r.Name;
    // A version outside the table gets the bare name; WindowsLine still prints its numbers.
    return "Windows";
}

} // namespace

const char* VerdictWord(TVerdict verdict) {
    return kVerdictWords[verdict];
}

// Size first, then the position of the top left corner. The position can be negative for a monitor
// left of or above the primary one: "1280x1024 at -1280,0".
std::string RectText(const TRectBounds& r) {
    return std::to_string(r.Width) + "x" + std::to_string(r.Height) + " at " + std::to_string(r.Left) + "," +
           std::to_string(r.Top);
}

TReportLine WindowsLine(const TWindowsFacts& f) {
    std::string text = "Windows: " + WindowsName(f) + " (version " + std::to_string(f.Major) + "." +
                       std::to_string(f.Minor) + ", bygge " + std::to_string(f.Build) + ")";
    if (!f.Wine.empty()) text += " under Wine " + f.Wine;
    text += f.Windows64 ? ", 64-bitars Windows" : ", 32-bitars Windows";
    text += ", programmet är " + std::to_string(f.ProgramBits) + " bitar, " + kElevationTexts[f.Elevated];
    // Only a certain yes gives a warning; an elevation that could not be read is named in the text
    // but counts as OK. Elevation matters because Windows does not redirect an elevated program to
    // VirtualStore, so it can meet another settings file.
    if (f.Elevated != elYes) return {vOk, text};
    return {vWarning, text +
                          ". Kontrollen ser då en annan inställningsfil och andra tangenter än Kvintra vid "
                          "en vanlig start: starta den med dubbelklick"};
}

// The awareness alone does not decide the verdict. Being system aware or unaware does harm only
// with certain scales, so those cases also look at the monitors.
TReportLine DpiLine(const TDpiFacts& f, const std::vector<TMonitorFacts>& monitors) {
    const std::string text = std::string("DPI: ") + kAwarenessTexts[f.Awareness];
    switch (f.Awareness) {
    case aePerMonitorV2:
    case aePerMonitor:
        return {vOk, text};
    case aeSystem:
        // Scales of 100 and 150 give a warning, 150 and 150 do not, since Windows stretches a
        // system-aware window only where the scale differs from the system's. Where Windows offers
        // no scale per monitor there is nothing to differ.
        if (f.PerMonitorOffered && MixedScales(monitors))
            return {vWarning, text +
                                  ". Skärmarna har olika skala: på en skärm med annan skala än huvudskärmen "
                                  "förstorar Windows storskärmen, och den blir suddig"};
        return {vOk, text + (f.PerMonitorOffered ? "; alla skärmar har samma skala"
                                                 : "; den här Windows har en skala för alla skärmar")};
    case aeUnaware:
        // Windows stretches an unaware window on monitors with another scale than 100 %, even when
        // all of them have the same one. That is why this case asks for any scaling and not for
        // mixed scales.
        if (AnyScaled(monitors))
            return {vWarning, text + ", så texten blir suddig på skärmar med skala över 100 %"};
        return {vOk, text + "; alla skärmar har skala 100 %"};
    // Leaves the switch for the warning at the end, where the text already says that the awareness
    // could not be read.
    case aeUnknown:
        break;
    }
    return {vWarning, text};
}

TReportLine MonitorsLine(const std::vector<TMonitorFacts>& monitors) {
    // No monitor is an error, one is a warning, two or more are OK.
    if (monitors.empty())
        return {vError, "Skärmar: Windows anger ingen skärm; storskärmen kan inte placeras"};
    std::vector<std::string> parts;
    for (size_t i = 0; i < monitors.size(); ++i)
        parts.push_back(MonitorText(monitors[i], i));
    const std::string text = "Skärmar: " + std::to_string(monitors.size()) + "; " + Join(parts, "; ");
    if (monitors.size() >= 2) return {vOk, text};
    return {vWarning,
            text + ". Kvintra vill ha två skärmar: med en enda täcker storskärmen kontrollpanelens skärm"};
}

TReportLine DisplayLine(const std::vector<TMonitorFacts>& monitors, int storedMonitor) {
    std::vector<MonitorEntry> entries;
    for (const TMonitorFacts& m : monitors)
        entries.emplace_back(m.Bounds);
    // The plan comes from the same function the program places its windows with, so the line
    // follows that rule instead of repeating it. It gets only the bounds, in list order, because
    // the stored number counts in that order.
    const PlacementPlan plan = PlanPlacement(entries, storedMonitor);
    const std::string stored = "Storskärmen: inställningen är skärm " + std::to_string(storedMonitor);
    if (!plan.Possible) return {vError, stored + "; ingen skärm att placera den på"};
    // The plan gives a rectangle and no monitor number, so the number is found from the top left
    // corner.
    const int used = MonitorAt(monitors, plan.Display.Left, plan.Display.Top);
    std::string text =
        stored + "; den hamnar på skärm " + std::to_string(used) + ", " + RectText(plan.Display);
    // The plan holds only a left edge for the panel, so its monitor is looked up without y. No
    // left edge means that the panel stays in front of the display.
    if (plan.PanelLeft)
        text += ", och kontrollpanelen på skärm " +
                std::to_string(MonitorAt(monitors, *plan.PanelLeft, std::nullopt));
    else
        text += ", och kontrollpanelen ligger framför den";
    // With two monitors and a stored number of 3, MonitorAt can answer 2 at most. The numbers then
    // differ and the line becomes a warning that names the missing monitor.
    if (used == storedMonitor) return {vOk, text};
    return {vWarning, text + ". Skärm " + std::to_string(storedMonitor) +
                          " finns inte: välj skärm med \"Byt skärm\" i kontrollpanelen"};
}

// The tests run from the worst outcome to the mildest and the first that fits decides, so a line
// tells of one problem only. Each later test relies on the earlier ones: the press must have been
// tried before its result means anything.
TReportLine KeyLine(const TKeyFacts& f) {
    const std::string text = f.Name + ": " + kHoldTexts[f.Hold];
    // Must come before the look at Try: a key that nothing holds is never pressed, so the switch
    // would blame Windows for refusing a press.
    if (f.Hold == khNone)
        return {vError,
                text + ". Tangenten gör ingenting i Kvintra: använd pilarna i kontrollpanelen eller ikonens "
                       "meny"};
    // Only ktSent goes on. The other values mean that the key itself was not tested, which is a
    // warning and not an error.
    switch (f.Try) {
    case ktSent:
        break;
    case ktNoForeground:
        return {vWarning,
                text + "; ett tryck kunde inte provas, eftersom kontrollens fönster inte blev aktivt"};
    case ktSendRefused:
    case ktNotSent:
        return {vWarning, text + "; ett tryck kunde inte provas, eftersom Windows inte tog emot det"};
    }
    // HandlerMs is empty when the handler did not run in time. This return has to stand before the
    // value is read below. ReachedWindow adds where the key went instead.
    if (!f.HandlerMs)
        return {vError, text + ", men ett tryck nådde inte fram" +
                            (f.ReachedWindow ? " utan gick till det aktiva fönstret" : "") +
                            ". Tangenten gör ingenting i Kvintra på den här datorn: använd pilarna i "
                            "kontrollpanelen eller ikonens meny"};
    const std::string reached = "; ett tryck nådde fram efter " + std::to_string(*f.HandlerMs) + " ms";
    // The handler ran, but the key was not kept from the active window. If a window was minimised
    // as well, only this is reported.
    if (f.ReachedWindow)
        return {vError, text + reached +
                            ", men också till det aktiva fönstret: det program som operatören har "
                            "framme får tangenten också och gör sitt eget med den"};
    if (f.Minimised)
        return {vError, text + reached +
                            ", men Windows minimerade fönster: samma tryck vid disken döljer "
                            "operatörens fönster"};
    // True only here, after both tests above, and shared by the slow and the good result.
    const std::string clean = ", inte till det aktiva fönstret, och inget fönster minimerades";
    // A time equal to the limit is still OK. A slower press gives a warning and not an error,
    // because the key does work.
    if (*f.HandlerMs > kKeyDeadlineMs)
        return {vWarning, text + reached + clean + ". Det är långsamt (mer än " +
                              std::to_string(kKeyDeadlineMs) + " ms): numret ändras med fördröjning"};
    return {vOk, text + reached + clean};
}

// The text grows as the checks are passed, so an early return ends with what is known up to that
// point. The path and the values read are part of every result.
TReportLine SettingsLine(const TSettingsFacts& f) {
    std::string text =
        "Inställningsfil: " + f.Path + (f.Exists ? " finns" : " finns inte än (den skapas vid Avsluta)");
    text += "; Kvintra läser hallens namn " + Quoted(f.Values.HallName) + ", texten " +
            Quoted(f.Values.LabelText) + ", numret " + f.Values.Number + " och skärm " +
            std::to_string(f.Values.Monitor);
    // Comes first among the tests, since reading must leave the file as it was. CheckSettings
    // compares bytes and write time before and after the restore.
    if (f.RestoreWrote)
        return {vError,
                text + ", men läsningen ändrade filen: Kvintra skulle skriva om inställningarna vid start"};
    // Without a written file the questions of redirection and removal below have no meaning.
    if (!f.ProbeWritten)
        return {vError, text + ". Mappen går inte att skriva i: Kvintra kan inte spara inställningarna vid "
                               "Avsluta och visar då ett felmeddelande"};
    text += "; en fil bredvid (" + f.ProbeName + ") kunde skrivas";
    // Redirection does not change the verdict: the settings are kept, but in another place and for
    // one user. The text gives the place so that the file can be found.
    if (f.Redirected)
        text += ", men Windows lade den i VirtualStore: Kvintras inställningar hamnar i " +
                f.VirtualStorePath + " och gäller bara för den här Windows-användaren";
    else
        text += " utan omdirigering till VirtualStore";
    // Mentioned only without redirection; otherwise the path already stands in the text above.
    if (f.VirtualStoreCopy && !f.Redirected) text += "; en äldre kopia finns i " + f.VirtualStorePath;
    if (!f.ProbeRemoved) return {vWarning, text + ", men inte tas bort igen: ta bort den för hand"};
    return {vOk, text + ", och tas bort"};
}

TReportLine FontsLine(const std::vector<TFontFacts>& fonts) {
    std::vector<std::string> parts;
    bool missing = false;
    for (const TFontFacts& f : fonts) {
        // The name that Windows gave is compared with the one asked for; a difference means that
        // the face is missing and a substitute is used.
        if (SameText(f.Given, f.Requested)) {
            parts.push_back(f.Requested + " finns");
            continue;
        }
        missing = true;
        parts.push_back(f.Requested + " saknas, Windows ger " + Quoted(f.Given) + " i stället, så " +
                        f.UsedFor + " får andra mått");
    }
    // One missing face makes the whole line a warning, whatever the faces after it give. It is no
    // error, since text is still drawn, only with other measurements.
    return {missing ? vWarning : vOk, "Typsnitt: " + Join(parts, "; ")};
}

TReportLine TrayLine(const TTrayFacts& f) {
    const std::string text = "Meddelandefältet: en testikon ";
    // Tested before Removed, because no removal is tried when the icon was never added.
    if (!f.Added)
        return {vError, text + "kunde inte läggas till. Kvintras ikon vid klockan syns inte, och en dold "
                               "kontrollpanel går då inte att visa igen"};
    if (!f.Removed)
        return {vWarning,
                text + "lades till men kunde inte tas bort; den försvinner när musen förs över den"};
    return {vOk, text + "lades till och togs bort"};
}

// Counts as an error, so a check that stops here also ends with exit code 1.
TReportLine KvintraRunningLine() {
    return {vError,
            "Kvintra körs: kontrollen provar tangenterna och inställningsfilen bara när Kvintra är "
            "avslutat. Avsluta Kvintra (\"Avsluta\" i kontrollpanelen eller i ikonens meny) och dubbelklicka "
            "på kvintra-kontroll.exe igen"};
}

// Takes facts that are already gathered and only words them. The stored monitor number comes from
// the settings facts, so those must be filled in before DisplayLine can judge it. There is one
// line for each key tried, none if the list is empty.
std::vector<TReportLine> ReportLines(const TCheckFacts& facts) {
    std::vector<TReportLine> lines = {WindowsLine(facts.Windows), DpiLine(facts.Dpi, facts.Monitors),
                                      MonitorsLine(facts.Monitors), SettingsLine(facts.Settings),
                                      DisplayLine(facts.Monitors, facts.Settings.Values.Monitor)};
    for (const TKeyFacts& key : facts.Keys)
        lines.push_back(KeyLine(key));
    lines.push_back(FontsLine(facts.Fonts));
    lines.push_back(TrayLine(facts.Tray));
    return lines;
}

std::string ReportText(const std::vector<TReportLine>& lines) {
    std::string text;
    for (const TReportLine& line : lines) {
        // The tab has to be a std::string, because two plain character pointers cannot be added.
        // The first tab of a line thus ends the verdict word.
        text += VerdictWord(line.Verdict) + std::string("\t") + line.Text + "\r\n";
    }
    return text;
}

// Warnings do not count: a report with only OK and VARNING gives 0, and so does an empty one.
int ReportExitCode(const std::vector<TReportLine>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const TReportLine& l) { return l.Verdict == vError; })
               ? 1
               : 0;
}
