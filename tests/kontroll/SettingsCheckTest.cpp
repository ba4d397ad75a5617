// The check's look at the settings file: the values the control panel would restore, whether the save could
// replace the file, and nothing written.
#include "app/uMain.h"
#include "framework/platform/Handle.h"
#include "kontroll/CheckResults.h"
#include "kontroll/SettingsCheck.h"
#include "tests/support/Pump.h"
#include "tests/support/SettingsFile.h"
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// If the call fails, the zeroed struct yields a zero time rather than stack garbage.
FILETIME WriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// A day ago: a write during the check would show as a newer time.
void BackdateSettingsFile() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // FILETIME counts 100-nanosecond steps in two 32-bit halves. Joined into one 64-bit number, a
    // day (24 * 3600 * 10,000,000 = 864,000,000,000 steps) comes off with the borrow between the
    // halves taken care of.
    ULARGE_INTEGER t = {{now.dwLowDateTime, now.dwHighDateTime}};
    t.QuadPart -= 24ull * 3600 * 10000000;
    FILETIME past = {t.LowPart, t.HighPart};
    // OPEN_EXISTING creates nothing, so the settings file has to be written before this is called.
    HANDLE file =
        CreateFileA(SettingsFilePath().c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The null pointers leave the creation and access times as they are.
    SetFileTime(file, nullptr, nullptr, &past);
    CloseHandle(file);
}

// Returns bare names without the folder. An empty list means no match, for which FindFirstFileA
// returns INVALID_HANDLE_VALUE.
std::vector<std::string> FilesOfTheCheckInTheWindowsFolder() {
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((std::string(dir) + "\\kvintra-kontroll*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    // The first match is already in found here, so it is stored before the next one is asked for.
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// What a case does to the settings file, undone when it goes, also after a failed check: the read-only
// attribute cleared (the file could not be removed with it) and another program's handle closed.
struct TFileState : NonCopyable {
    ~TFileState() { SetFileAttributesA(SettingsFilePath().c_str(), FILE_ATTRIBUTE_NORMAL); }
    void Hold(DWORD access, DWORD share) {
        Holder.Reset(
            CreateFileA(SettingsFilePath().c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(Holder.Valid());
    }
    ScopedHandle Holder;
};

} // namespace

// The real panel supplies the expected values: each file goes through RestoreStoredValues and then
// through a full start-up, and the four results must agree.
TEST(KontrollSettings, RestoresExactlyWhatTheControlPanelRestores) {
    SettingsFileScope scope;
    const std::optional<std::string> files[] = {
        std::nullopt,
        "[Settings]\r\nedit1_Text=  Hall Ett  \r\nEdit2_Text=\"'Bana 3'\"\r\nRxSpinEdit1_Value=7.5\r\n"
        "spMonitor_Value=5000\r\n",
        "[settings]\r\nEDIT1_TEXT=Hall Två\r\nRxSpinEdit1_Value=abc\r\nspMonitor_Value=0\r\n",
        "[Settings]\r\nFormVersion=-1\r\nedit1_Text=Hall Ett\r\nRxSpinEdit1_Value=9\r\nspMonitor_Value=1\r\n",
        "[Settings]\r\nEdit2_Text=\r\nRxSpinEdit1_Value=-3\r\nspMonitor_Value=3\r\n",
    };
    for (const std::optional<std::string>& file : files) {
        SCOPED_TRACE(file.value_or("no file"));
        // The panel saves when it is freed, so the round before has left a file. For the same
        // reason the check has to read before the panel is built and ended.
        RemoveSettingsFile();
        if (file) WriteSettingsFile(*file);
        const TStoredValues check = RestoreStoredValues();
        frmMain = new TfrmMain(nullptr);
        frmMain->AfterConstruction();
        EXPECT_EQ(check.HallName, frmMain->edit1->Text());
        EXPECT_EQ(check.LabelText, frmMain->Edit2->Text());
        EXPECT_EQ(check.Number, frmMain->RxSpinEdit1->Text());
        EXPECT_EQ(check.Monitor, static_cast<int>(frmMain->spMonitor->Value()));
        frmMain->Free();
        frmMain = nullptr;
        PumpPending();
    }
}

TEST(KontrollSettings, ReadsTheFileWithoutWritingItAndLeavesNoFileBehind) {
    SettingsFileScope scope;
    // A comment and a key of no field: any rewrite of the file would show in its bytes or its time.
    const std::string bytes = "[Settings]\r\n; kept by hand\r\nedit1_Text=Hall Ett\r\nOther=1\r\n";
    WriteSettingsFile(bytes);
    BackdateSettingsFile();
    const FILETIME before = WriteTime(SettingsFilePath());
    TSettingsFacts facts = CheckSettings();
    EXPECT_EQ(facts.Path, SettingsFilePath());
    EXPECT_TRUE(facts.Exists);
    EXPECT_EQ(facts.Values.HallName, "Hall Ett");
    EXPECT_FALSE(facts.RestoreWrote);
    EXPECT_TRUE(facts.ProbeWritten);
    EXPECT_TRUE(facts.ProbeRemoved);
    EXPECT_FALSE(facts.Redirected);
    EXPECT_EQ(facts.Open, foOpened);
    EXPECT_EQ(ReadSettingsFile(), bytes);
    const FILETIME after = WriteTime(SettingsFilePath());
    EXPECT_EQ(CompareFileTime(&before, &after), 0);
    EXPECT_EQ(FilesOfTheCheckInTheWindowsFolder(), std::vector<std::string>{});

    // Without a file the restore makes none.
    RemoveSettingsFile();
    facts = CheckSettings();
    EXPECT_FALSE(facts.Exists);
    EXPECT_FALSE(facts.RestoreWrote);
    EXPECT_EQ(facts.Open, foNotTried);
    EXPECT_EQ(facts.Values.Monitor, 2);
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_EQ(FilesOfTheCheckInTheWindowsFolder(), std::vector<std::string>{});
}

TEST(KontrollSettings, TriesTheFileItselfAsTheSaveWouldAndChangesNothing) {
    struct Case {
        const char* Name;
        std::function<void(TFileState&)> Prepare;
        bool Folder = false, ReadOnly = false, Readable = true;
        // Root under Wine writes a read-only file all the same: the attribute alone tells.
        std::optional<TFileOpen> Open;
        TVerdict Verdict = vError;
    };
    const Case cases[] = {
        {.Name = "a file that the save can replace",
         .Prepare = [](TFileState&) {},
         .Open = foOpened,
         .Verdict = vOk},
        {.Name = "a read-only file",
         .Prepare =
             [](TFileState&) { SetFileAttributesA(SettingsFilePath().c_str(), FILE_ATTRIBUTE_READONLY); },
         .ReadOnly = true},
        {.Name = "held by a program that shares nothing",
         .Prepare = [](TFileState& state) { state.Hold(GENERIC_READ, 0); },
         .Readable = false,
         .Open = foHeld},
        // The system replaces no file that is open, whatever its holder shares.
        {.Name = "held by a program that shares everything",
         .Prepare =
             [](TFileState& state) {
                 state.Hold(GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
             },
         .Open = foHeld},
        {.Name = "a folder in its place",
         .Prepare =
             [](TFileState&) {
                 RemoveSettingsFile();
                 CreateDirectoryA(SettingsFilePath().c_str(), nullptr);
             },
         .Folder = true,
         .Readable = false,
         .Open = foNotTried},
    };
    const std::string bytes = "[Settings]\r\nedit1_Text=Hall Ett\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SettingsFileScope scope;
        WriteSettingsFile(bytes);
        BackdateSettingsFile();
        const FILETIME before = WriteTime(SettingsFilePath());
        TFileState state;
        c.Prepare(state);
        const TSettingsFacts facts = CheckSettings();
        EXPECT_EQ(facts.Exists, !c.Folder);
        EXPECT_EQ(facts.Folder, c.Folder);
        EXPECT_EQ(facts.ReadOnly, c.ReadOnly);
        EXPECT_EQ(facts.Readable, c.Readable);
        if (c.Open) {
            EXPECT_EQ(facts.Open, *c.Open);
        }
        EXPECT_FALSE(facts.RestoreWrote);
        EXPECT_TRUE(facts.ProbeWritten && facts.ProbeRemoved);
        EXPECT_EQ(SettingsResult(facts).Verdict, c.Verdict) << SettingsResult(facts).Plain;
        EXPECT_EQ(FilesOfTheCheckInTheWindowsFolder(), std::vector<std::string>{});
        state.Holder.Reset();
        if (c.Folder) continue;
        EXPECT_EQ(ReadSettingsFile(), bytes);
        const FILETIME after = WriteTime(SettingsFilePath());
        EXPECT_EQ(CompareFileTime(&before, &after), 0);
    }
}
