// The report's wording: each check as a plain line, what to do where it is not OK, and the facts behind it.
#include "CheckResults.h"
#include "app/MainLayout.h"
#include "app/Placement.h"
#include "framework/core/TextUtil.h"
#include <algorithm>
#include <iterator>
#include <optional>

namespace {
// Indexed by the values of the enumerations.
constexpr const char* kVerdictWords[] = {"OK", "VARNING", "FEL"};
constexpr const char* kAwarenessFacts[] = {
    "DPI-läge: inget, Windows förstorar fönstren själv", "DPI-läge: en skala för hela systemet",
    "DPI-läge: per skärm, version 1", "DPI-läge: per skärm, version 2", "DPI-läge: kunde inte läsas"};
constexpr const char* kHoldFacts[] = {
    "Registrerad som kortkommando för Kvintra",
    "Upptagen av ett annat program (i Windows oftast Utforskaren); Kvintras tangentbordskrok tar den i "
    "stället",
    "Varken registrerad som kortkommando eller tagen av Kvintras tangentbordskrok"};
static_assert(std::size(kVerdictWords) == vError + 1 && std::size(kAwarenessFacts) == aeUnknown + 1 &&
              std::size(kHoldFacts) == khNone + 1);

// Where the operator can do nothing but tell us.
constexpr const char* kSendReport = "Skicka rapporten till den som hjälper er med Kvintra.";
constexpr const char* kUseArrows =
    "Använd pilarna i kontrollpanelen eller menyn på Kvintras ikon vid klockan för att ändra numret.";
constexpr const char* kNoMonitorAdvice =
    "Starta om datorn och kör kontrollen igen. Skicka rapporten om det inte hjälper.";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "Tahoma", "Tahoma och Arial", "A, B och C".
std::string Listed(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " och " : ", ") + parts[i];
    return text;
}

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
        const bool inX = x >= b.Left && x < b.Left + b.Width;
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
    static const Release kReleases[] = {
        {10, 0, 22000, "Windows 11"}, {10, 0, 0, "Windows 10"}, {6, 3, 0, "Windows 8.1"},
        {6, 2, 0, "Windows 8"},       {6, 1, 0, "Windows 7"},
    };
    for (const Release& r : kReleases)
        if (f.Major == r.Major && f.Minor == r.Minor && f.Build >= r.FirstBuild) return r.Name;
    return "Windows";
}

std::string MonitorFact(const TMonitorFacts& m, size_t index) {
    std::string text = "Skärm " + std::to_string(index + 1) + ": " + RectText(m.Bounds) + ", skala " +
                       std::to_string(m.ScalePercent) + " %";
    return m.Primary ? text + ", huvudskärm" : text;
}

std::string StoredValuesFact(const TStoredValues& v) {
    return "Kvintra läser hallens namn " + Quoted(v.HallName) + ", texten " + Quoted(v.LabelText) +
           ", numret " + v.Number + " och skärm " + std::to_string(v.Monitor);
}

std::string ErrorFact(unsigned long error) {
    return "Windows-fel " + std::to_string(error);
}

// The folder that holds the file: C:\Windows for C:\Windows\kvintra.ini.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('\\'));
}

std::string FileFact(const TSettingsFacts& f) {
    std::string state = f.Folder   ? "en mapp, ingen fil"
                        : f.Exists ? "finns"
                                   : "finns inte än; Kvintra skapar den när något ändras eller vid Avsluta";
    if (f.Exists && !f.Readable) state += ", kunde inte öppnas för läsning";
    if (f.ReadOnly) state += ", skrivskyddad";
    if (f.Open == foOpened) state += ", kan öppnas för skrivning";
    return "Fil: " + f.Path + " (" + state + ")";
}

std::vector<std::string> SettingsFacts(const TSettingsFacts& f) {
    std::vector<std::string> facts = {FileFact(f), StoredValuesFact(f.Values)};
    switch (f.Open) {
    case foHeld:
        facts.push_back("Ett annat program har filen öppen, så den kan inte ersättas: " +
                        ErrorFact(f.OpenError));
        break;
    case foRefused:
        facts.push_back("Filen kunde inte öppnas för skrivning: " + ErrorFact(f.OpenError));
        break;
    case foWouldCopy:
        facts.push_back(
            "Filen öppnades inte för skrivning: Windows skulle då lägga en kopia av den i VirtualStore");
        break;
    case foNotTried:
    case foOpened:
        break;
    }
    if (f.RestoreWrote) facts.push_back("Filens innehåll eller tid ändrades medan den lästes");
    if (!f.ProbeWritten) {
        facts.push_back("Provfilen " + f.ProbeName +
                        " kunde inte skrivas i samma mapp: " + ErrorFact(f.ProbeError));
    } else {
        facts.push_back("Provfilen " + f.ProbeName + " i samma mapp skrevs" +
                        (f.ProbeRemoved ? " och togs bort" : " men kunde inte tas bort"));
        facts.push_back(f.Redirected
                            ? "Windows lade provfilen i VirtualStore; Kvintras inställningar hamnar i " +
                                  f.VirtualStorePath
                            : "Provfilen hamnade i själva Windows-mappen, inte i VirtualStore");
    }
    if (f.VirtualStoreCopy && !f.Redirected) facts.push_back("En äldre kopia finns i " + f.VirtualStorePath);
    return facts;
}

// Why Kvintra's save would fail (it writes the new bytes into a file beside kvintra.ini and then puts that
// file in its place), and what to do about it; nothing where the save can go through.
struct TSaveBlock {
    std::string Reason; // ends the sentence "Kvintra kan inte spara inställningarna, eftersom ..."
    std::string Advice;
};

std::optional<TSaveBlock> SaveBlock(const TSettingsFacts& f) {
    if (f.Folder)
        return TSaveBlock{
            "det ligger en mapp med namnet " + std::string(kSettingsFileName) + " där filen ska vara",
            "Be den som sköter datorn att ta bort mappen " + f.Path + ". Kvintra gör sedan en ny fil där."};
    if (f.ReadOnly)
        return TSaveBlock{
            "filen är skrivskyddad",
            "Högerklicka på filen " + f.Path +
                " i Utforskaren och välj \"Egenskaper\". Ta bort bocken vid \"Skrivskyddad\" och "
                "klicka på \"OK\". Går det inte, be den som sköter datorn om hjälp."};
    if (f.Open == foHeld)
        return TSaveBlock{
            "ett annat program har filen öppen",
            "Starta om datorn och kör kontrollen igen. Kommer felet tillbaka, be den som sköter "
            "datorn ta reda på vilket program som har filen öppen."};
    if (f.Open == foRefused)
        return TSaveBlock{"filen inte får ändras",
                          "Be den som sköter datorn om rätt att ändra filen " + f.Path + "."};
    if (f.ProbeWritten) return std::nullopt;
    if (f.ProbeError == ERROR_DISK_FULL || f.ProbeError == ERROR_HANDLE_DISK_FULL)
        return TSaveBlock{"hårddisken är full", "Ta bort filer som inte behövs, så att det blir plats på "
                                                "hårddisken, eller be den som sköter datorn om hjälp."};
    return TSaveBlock{"det inte går att skapa filer i mappen " + FolderOf(f.Path),
                      "Be den som sköter datorn om rätt att skapa och ändra filer i mappen " +
                          FolderOf(f.Path) + "."};
}

std::string PressFact(const TKeyFacts& f) {
    switch (f.Try) {
    case ktNoForeground:
        return "Inget tryck skickades: kontrollens provfönster blev inte aktivt";
    case ktSendRefused:
    case ktNotSent:
        return "Inget tryck skickades: Windows tog inte emot det";
    case ktSent:
        break;
    }
    std::string text = "Ett tryck nådde inte Kvintra";
    if (f.HandlerMs) {
        text = "Ett tryck nådde Kvintra efter " + std::to_string(*f.HandlerMs) + " ms";
        if (*f.HandlerMs > kKeyDeadlineMs) text += " (gränsen är " + std::to_string(kKeyDeadlineMs) + " ms)";
    }
    text += f.ReachedWindow ? "; det aktiva fönstret fick det också" : "; det aktiva fönstret fick det inte";
    return text + (f.Minimised ? ", och Windows minimerade fönster" : ", och inget fönster minimerades");
}

// The key's plain line, its verdict and what to do, from how it is held and what a press did.
TCheckResult KeyVerdict(const TKeyFacts& f) {
    const std::string key = f.Name + " (" + f.Does + "): ";
    if (f.Hold == khNone)
        return {vError,
                key + "fungerar inte på den här datorn, eftersom ett annat program har tagit tangenten.",
                kUseArrows};
    switch (f.Try) {
    case ktSent:
        break;
    case ktNoForeground:
        return {vWarning, key + "kunde inte provas, eftersom kontrollens provfönster inte blev aktivt.",
                "Kör kontrollen igen och rör inte mus eller tangentbord medan den pågår."};
    case ktSendRefused:
    case ktNotSent:
        return {vWarning,
                key + "kunde inte provas, eftersom Windows inte tog emot ett tryck från kontrollen.",
                "Kör kontrollen igen. " + std::string(kSendReport)};
    }
    if (!f.HandlerMs)
        return {vError,
                key + "fungerar inte på den här datorn, eftersom ett tryck aldrig når fram till Kvintra.",
                kUseArrows};
    if (f.ReachedWindow)
        return {vError,
                key + "når Kvintra, men också det program som används just då, och det gör något eget med "
                      "tangenten.",
                kUseArrows};
    if (f.Minimised)
        return {vError, key + "når Kvintra, men Windows minimerar också fönstren på skärmen.", kUseArrows};
    if (*f.HandlerMs > kKeyDeadlineMs)
        return {vWarning, key + "fungerar, men numret ändras först en stund efter trycket.",
                "Stäng program som inte behövs på datorn. " + std::string(kSendReport)};
    return {vOk, key + "fungerar; ett tryck når Kvintra och inget annat program."};
}

} // namespace

const char* VerdictWord(TVerdict verdict) {
    return kVerdictWords[verdict];
}

std::string RectText(const TRectBounds& r) {
    return std::to_string(r.Width) + " × " + std::to_string(r.Height) + " med övre vänstra hörnet i " +
           std::to_string(r.Left) + ", " + std::to_string(r.Top);
}

TCheckResult WindowsResult(const TWindowsFacts& f) {
    const std::string plain = "Windows: " + WindowsName(f) + (f.Windows64 ? " (64-bitars)" : " (32-bitars)");
    std::string version =
        "Version " + std::to_string(f.Major) + "." + std::to_string(f.Minor) + "." + std::to_string(f.Build);
    if (!f.Wine.empty()) version += " under Wine " + f.Wine;
    return {vOk,
            plain + ". Kvintra kan köras här.",
            "",
            {version + "; kontrollen är ett " + std::to_string(f.ProgramBits) + "-bitarsprogram"}};
}

TCheckResult ElevationResult(TElevation elevation) {
    switch (elevation) {
    case elNo:
        return {vOk,
                "Administratör: kontrollen körs som vanlig användare, som Kvintra gör.",
                "",
                {"Förhöjd behörighet: nej"}};
    case elYes:
        return {
            vWarning,
            "Administratör: kontrollen startades som administratör, men Kvintra startas som vanlig "
            "användare. Tangenterna och inställningsfilen kan därför fungera annorlunda för Kvintra än här.",
            "Stäng kontrollen och starta den igen som vanlig användare: dubbelklicka på filen, och välj "
            "inte \"Kör som administratör\".",
            {"Förhöjd behörighet: ja, för just den här starten; användaren har också en vanlig behörighet"}};
    case elAlways:
        return {vOk,
                "Administratör: Windows startar alla program som administratör för den här användaren, "
                "även Kvintra, så kontrollen provar på samma villkor som Kvintra.",
                "",
                {"Förhöjd behörighet: ja, i alla program (kontroll av användarkonto avstängd, eller det "
                 "inbyggda administratörskontot)"}};
    case elUnknown:
        break;
    }
    return {vOk,
            "Administratör: kontrollen kunde inte se om den körs som administratör.",
            "",
            {"Förhöjd behörighet: kunde inte läsas"}};
}

TCheckResult DpiResult(const TDpiFacts& f, const std::vector<TMonitorFacts>& monitors) {
    const std::vector<std::string> facts = {kAwarenessFacts[f.Awareness]};
    switch (f.Awareness) {
    case aePerMonitorV2:
    case aePerMonitor:
        return {vOk,
                "Skärmskala: Kvintras texter blir skarpa på alla skärmar, vilken skala skärmarna än har.", "",
                facts};
    case aeSystem:
        if (f.PerMonitorOffered && MixedScales(monitors))
            return {
                vWarning,
                "Skärmskala: skärmarna har olika skala, och på en av dem förstorar Windows Kvintras fönster "
                "så att texten blir suddig.",
                "Ställ in samma skala på alla skärmar i Windows skärminställningar.", facts};
        return {vOk,
                f.PerMonitorOffered
                    ? "Skärmskala: alla skärmar har samma skala, så Kvintras texter blir skarpa."
                    : "Skärmskala: den här Windows-versionen har samma skala för alla skärmar, så Kvintras "
                      "texter blir skarpa.",
                "", facts};
    case aeUnaware:
        if (AnyScaled(monitors))
            return {vWarning,
                    "Skärmskala: Windows förstorar Kvintras fönster på skärmar med skala över 100 %, så att "
                    "texten blir suddig.",
                    "Ställ skärmarnas skala på 100 % i Windows skärminställningar.", facts};
        return {vOk, "Skärmskala: alla skärmar har skalan 100 %, så Kvintras texter blir skarpa.", "", facts};
    case aeUnknown:
        break;
    }
    return {vWarning, "Skärmskala: kontrollen kunde inte ta reda på om Kvintras texter blir skarpa.",
            kSendReport, facts};
}

TCheckResult MonitorsResult(const std::vector<TMonitorFacts>& monitors) {
    if (monitors.empty())
        return {vError,
                "Skärmar: Windows hittar ingen skärm, så storskärmen kan inte visas.",
                kNoMonitorAdvice,
                {"Ingen skärm i Windows lista"}};
    std::vector<std::string> facts;
    for (size_t i = 0; i < monitors.size(); ++i)
        facts.push_back(MonitorFact(monitors[i], i));
    if (monitors.size() >= 2)
        return {vOk,
                "Skärmar: " + std::to_string(monitors.size()) +
                    ", så storskärmen och kontrollpanelen får var sin skärm.",
                "", facts};
    return {vWarning,
            "Skärmar: bara 1, så storskärmen täcker hela skärmen och kontrollpanelen ligger framför den.",
            "Koppla in storskärmens tv, välj \"Utöka\" med Windows+P och starta sedan Kvintra.", facts};
}

TCheckResult DisplayResult(const std::vector<TMonitorFacts>& monitors, int storedMonitor) {
    std::vector<MonitorEntry> entries;
    for (const TMonitorFacts& m : monitors)
        entries.emplace_back(m.Bounds);
    const PlacementPlan plan = PlanPlacement(entries, storedMonitor);
    const std::string stored = "Inställningen är skärm " + std::to_string(storedMonitor);
    if (!plan.Possible)
        return {vError, "Storskärmen: det finns ingen skärm att visa den på.", kNoMonitorAdvice, {stored}};
    const int used = MonitorAt(monitors, plan.Display.Left, plan.Display.Top);
    const std::vector<std::string> facts = {stored, "Storskärmens fönster: " + RectText(plan.Display)};
    const std::string panel =
        plan.PanelLeft ? "kontrollpanelen på skärm " +
                             std::to_string(MonitorAt(monitors, *plan.PanelLeft, std::nullopt)) + "."
                       : "kontrollpanelen ligger framför den.";
    if (used != storedMonitor)
        return {vWarning,
                "Storskärmen: inställningen är skärm " + std::to_string(storedMonitor) +
                    ", som inte finns, så storskärmen hamnar på skärm " + std::to_string(used) + " och " +
                    panel,
                "Välj skärm med \"Byt skärm\" i kontrollpanelen.", facts};
    return {vOk, "Storskärmen: hamnar på skärm " + std::to_string(used) + " och " + panel, "", facts};
}

TCheckResult KeyResult(const TKeyFacts& f) {
    TCheckResult result = KeyVerdict(f);
    result.Facts = {kHoldFacts[f.Hold]};
    if (f.Hold != khNone) result.Facts.push_back(PressFact(f));
    return result;
}

TCheckResult SettingsResult(const TSettingsFacts& f) {
    const std::vector<std::string> facts = SettingsFacts(f);
    if (f.RestoreWrote)
        return {vError,
                "Inställningsfil: läsningen ändrade filen, så Kvintra skulle skriva om inställningarna vid "
                "varje start.",
                kSendReport, facts};
    if (const std::optional<TSaveBlock> block = SaveBlock(f)) {
        const std::string can = f.Exists && f.Readable ? "Kvintra kan läsa inställningarna men inte spara dem"
                                                       : "Kvintra kan inte spara inställningarna";
        return {
            vError,
            "Inställningsfil: " + can + ", eftersom " + block->Reason +
                ". Det du skriver eller ändrar i kontrollpanelen går därför förlorat vid \"Avsluta\", och "
                "rutan \"Unable to write to kvintra.ini.\" visas.",
            block->Advice, facts};
    }
    const std::string plain = f.Redirected
                                  ? "Inställningsfil: Kvintra kan läsa och spara sina inställningar, "
                                    "i en mapp som hör till den här Windows-användaren."
                                  : "Inställningsfil: Kvintra kan läsa och spara sina inställningar.";
    if (!f.ProbeRemoved)
        return {vWarning, plain + " Kontrollens provfil blev dock kvar.",
                "Ta bort filen " + f.ProbeName + " i Windows-mappen för hand.", facts};
    return {vOk, plain, "", facts};
}

TCheckResult FontsResult(const std::vector<TFontFacts>& fonts) {
    std::vector<std::string> all, missing, facts;
    for (const TFontFacts& f : fonts) {
        all.push_back(f.Requested);
        if (SameText(f.Given, f.Requested)) {
            facts.push_back(f.Requested + ": finns");
            continue;
        }
        missing.push_back(f.Requested);
        facts.push_back(f.Requested + ": saknas, Windows ger " + Quoted(f.Given) + " i stället (för " +
                        f.UsedFor + ")");
    }
    if (missing.empty())
        return {vOk, "Typsnitt: " + Listed(all) + " finns, så texterna får sina rätta mått.", "", facts};
    return {vWarning,
            "Typsnitt: " + Listed(missing) +
                " saknas på datorn. Kvintra fungerar ändå, men texterna kan se lite annorlunda ut.",
            "Om en text inte får plats i kontrollpanelen eller på storskärmen, skicka rapporten till den som "
            "hjälper er med Kvintra.",
            facts};
}

TCheckResult TrayResult(const TTrayFacts& f) {
    if (!f.Added)
        return {vError,
                "Ikonen vid klockan: kan inte visas, så en dold kontrollpanel går inte att ta fram igen.",
                "Dölj inte kontrollpanelen med krysset i dess hörn medan Kvintra körs.",
                {"En testikon kunde inte läggas till i meddelandefältet"}};
    if (!f.Removed)
        return {vWarning,
                "Ikonen vid klockan: kan visas. Kontrollens testikon blev kvar, men den försvinner när musen "
                "förs över den, så inget behöver göras.",
                "",
                {"En testikon lades till i meddelandefältet men kunde inte tas bort"}};
    return {vOk,
            "Ikonen vid klockan: kan visas, så en dold kontrollpanel går att ta fram igen.",
            "",
            {"En testikon lades till i meddelandefältet och togs bort"}};
}

std::vector<TCheckResult> CheckResults(const TCheckFacts& facts) {
    std::vector<TCheckResult> results = {
        WindowsResult(facts.Windows),         ElevationResult(facts.Windows.Elevated),
        DpiResult(facts.Dpi, facts.Monitors), MonitorsResult(facts.Monitors),
        SettingsResult(facts.Settings),       DisplayResult(facts.Monitors, facts.Settings.Values.Monitor)};
    for (const TKeyFacts& key : facts.Keys)
        results.push_back(KeyResult(key));
    results.push_back(FontsResult(facts.Fonts));
    results.push_back(TrayResult(facts.Tray));
    return results;
}
