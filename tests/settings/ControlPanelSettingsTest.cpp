// The settings file with the real control panel: restore at start-up, save at the end, the write error.
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "framework/window/Application.h"
#include "settings/IniValue.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

// The two texts the panel shows before a file changes them. The expected files further down spell
// them out again, so a change here has to be made there too.
const std::string kBuiltName = "Vallbrinke Rackethall";
const std::string kBuiltLabel = "Aktuellt kvintra";

// Each line passed in has to end in \r\n, because the same helper builds the expected contents
// that are compared byte for byte.
std::string SettingsSection(const std::string& lines) {
    return "[Settings]\r\n" + lines;
}

// The four fields as the operator sees them: the two texts, the number's text and the monitor's text.
struct Fields {
    std::string name, label, number, monitor;
};

// Takes the shown text, not the value, so rounding and number format are tested as well: a stored
// 7.5 has to appear as "8".
Fields FieldsOf(TfrmMain* panel) {
    return {panel->edit1->Text(), panel->Edit2->Text(), panel->RxSpinEdit1->Text(), panel->spMonitor->Text()};
}

// Compares member by member so that a failure names the field that differs.
void ExpectFields(const Fields& actual, const Fields& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.label, expected.label);
    EXPECT_EQ(actual.number, expected.number);
    EXPECT_EQ(actual.monitor, expected.monitor);
}

// What the panel shows when nothing is restored, whether the file is absent, refused for its
// version or holds no usable value.
const Fields kBuilt = {.name = kBuiltName, .label = kBuiltLabel, .number = "0", .monitor = "2"};

// Starts the control panel as the program does: built, then its creation handler (restore first).
TfrmMain* StartPanel() {
    // The restore runs in AfterConstruction, not in the constructor. A test that must hook in
    // between, like the one with NoticeLog, repeats these two steps itself.
    frmMain = new TfrmMain(nullptr);
    frmMain->AfterConstruction();
    return frmMain;
}

// Ends it as the program does: the destruction handler saves.
void EndPanel() {
    // Clearing the pointer makes a second call harmless. Tests end the panel themselves to look at
    // the saved file, and TearDown then calls this again.
    if (frmMain) frmMain->Free();
    frmMain = nullptr;
}

class ControlPanelSettingsTest : public testing::Test {
  protected:
    void TearDown() override { EndPanel(); }
    SettingsFileScope file;
};

// No value in file means that no file is written at all, which is not the same as an empty file.
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct RestoreCase {
    const char* name;
    std::optional<std::string> file;
    Fields fields;
};

// One text beyond the limit of 2047 characters and one exactly on it: the first comes back cut to
// its first 2047, the second whole.
const std::string kLongName(3000, 'x');
const std::string kFullLabel(2047, 'y');

const RestoreCase kRestoreCases[] = {
    {"NoFile", std::nullopt, kBuilt},
    {"VersionMinusOne",
     SettingsSection("FormVersion=-1\r\nedit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\n"
                     "spMonitor_Value=1\r\n"),
     kBuilt},
    {"VersionZero",
     SettingsSection("FormVersion=0\r\nedit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\n"
                     "spMonitor_Value=1\r\n"),
     {.name = "Padel Syd", .label = "Bana 3", .number = "12", .monitor = "1"}},
    {"NoVersion",
     SettingsSection(
         "edit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\nspMonitor_Value=1\r\n"),
     {.name = "Padel Syd", .label = "Bana 3", .number = "12", .monitor = "1"}},
    {"UnreadableVersion",
     SettingsSection("FormVersion=minus ett\r\nedit1_Text=Padel Syd\r\n"),
     {.name = "Padel Syd", .label = kBuiltLabel, .number = "0", .monitor = "2"}},
    {"OtherLetterCase",
     "[sETTINGS]\r\nFORMVERSION=0\r\nEDIT1_TEXT=Padel Syd\r\nedit2_text=Bana 3\r\nrxspinedit1_value=12\r\n"
     "SpMonitor_VALUE=1\r\n",
     {.name = "Padel Syd", .label = "Bana 3", .number = "12", .monitor = "1"}},
    {"AnotherSection", "[Other]\r\nedit1_Text=Padel Syd\r\nRxSpinEdit1_Value=12\r\n", kBuilt},
    {"QuotedAsSaved",
     SettingsSection("edit1_Text=\"\"Padel Syd\"\"\r\nEdit2_Text=\"'Bana 3'\"\r\n"),
     {.name = "\"Padel Syd\"", .label = "'Bana 3'", .number = "0", .monitor = "2"}},
    {"QuotedByHand",
     SettingsSection("edit1_Text=\"Padel Syd\"\r\nEdit2_Text='Bana 3'\r\n"),
     {.name = "Padel Syd", .label = "Bana 3", .number = "0", .monitor = "2"}},
    {"BlanksAround",
     SettingsSection("edit1_Text=  \tPadel Syd \t \r\nRxSpinEdit1_Value=  12 \r\n"),
     {.name = "Padel Syd", .label = kBuiltLabel, .number = "12", .monitor = "2"}},
    {"EmptyLabel",
     SettingsSection("Edit2_Text=\r\n"),
     {.name = kBuiltName, .label = "", .number = "0", .monitor = "2"}},
    {"FractionsRoundHalfToEven",
     SettingsSection("RxSpinEdit1_Value=7.5\r\nspMonitor_Value=3.5\r\n"),
     {.name = kBuiltName, .label = kBuiltLabel, .number = "8", .monitor = "4"}},
    {"Exponent",
     SettingsSection("RxSpinEdit1_Value=1.2e1\r\nspMonitor_Value=-7\r\n"),
     {.name = kBuiltName, .label = kBuiltLabel, .number = "12", .monitor = "1"}},
    {"Comma", SettingsSection("RxSpinEdit1_Value=7,5\r\nspMonitor_Value=3,5\r\n"), kBuilt},
    {"Letters", SettingsSection("RxSpinEdit1_Value=tolv\r\nspMonitor_Value=x3\r\n"), kBuilt},
    {"EmptyNumbers", SettingsSection("RxSpinEdit1_Value=\r\nspMonitor_Value=\r\n"), kBuilt},
    {"OneDamagedValue",
     SettingsSection("edit1_Text=Padel Syd\r\nRxSpinEdit1_Value=1 2\r\nspMonitor_Value=1\r\n"),
     {.name = "Padel Syd", .label = kBuiltLabel, .number = "0", .monitor = "1"}},
    {"MonitorZero",
     SettingsSection("RxSpinEdit1_Value=-3\r\nspMonitor_Value=0\r\n"),
     {.name = kBuiltName, .label = kBuiltLabel, .number = "-3", .monitor = "1"}},
    {"Monitor5000",
     SettingsSection("RxSpinEdit1_Value=2147483647\r\nspMonitor_Value=5000\r\n"),
     {.name = kBuiltName, .label = kBuiltLabel, .number = "2147483647", .monitor = "1000"}},
    // Start-up lowers the monitor's upper bound to the number of monitors only after the restore.
    {"MonitorThreeOfTwo",
     SettingsSection("spMonitor_Value=3\r\n"),
     {.name = kBuiltName, .label = kBuiltLabel, .number = "0", .monitor = "3"}},
    {"LongerThan2047",
     SettingsSection("edit1_Text=" + kLongName + "\r\nEdit2_Text=" + kFullLabel + "\r\n"),
     {.name = kLongName.substr(0, 2047), .label = kFullLabel, .number = "0", .monitor = "2"}},
};

// Test names and failure messages name the case, not its bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

// One start-up per file: each case runs in a process of its own.
class ControlPanelRestoreTest : public testing::TestWithParam<RestoreCase> {
  protected:
    void TearDown() override { EndPanel(); }
    SettingsFileScope file;
};

TEST_P(ControlPanelRestoreTest, StartUpAppliesWhatTheFileHoldsAndWritesNothing) {
    const RestoreCase& c = GetParam();
    if (c.file) WriteSettingsFile(*c.file);
    // Has to exist before start-up, so that an error box raised during the restore is counted.
    ErrorBoxWatcher errors;
    TfrmMain* panel = StartPanel();
    ExpectFields(FieldsOf(panel), c.fields);
    // Start-up copied the restored texts onto the display once it existed.
    ASSERT_NE(frmBigshow, nullptr);
    EXPECT_EQ(frmBigshow->pnTop->Caption(), c.fields.name);
    EXPECT_EQ(frmBigshow->pnBottom->Caption(), c.fields.label);
    EXPECT_EQ(errors.Count(), 0);
    // Asked separately because no file and an empty file are both expected to read as "", so the
    // comparison of contents alone would miss an empty file being created.
    EXPECT_EQ(SettingsFileExists(), c.file.has_value());
    EXPECT_EQ(ReadSettingsFile(), c.file.value_or(""));
}

// Names each test after its case instead of its index, so a failing file can be found in the
// table.
INSTANTIATE_TEST_SUITE_P(Files, ControlPanelRestoreTest, testing::ValuesIn(kRestoreCases),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// Records every change notice of the four fields, and whether the display existed at that moment.
struct NoticeLog {
    // Names in the order the notices came, and only those raised while frmBigshow was still null.
    // Later notices pass through unrecorded.
    std::vector<std::string> beforeDisplay;
    // The wrapped handlers keep a pointer to this log, so the panel has to be ended before the log
    // goes out of scope.
    void Watch(TfrmMain* panel) {
        Wrap(panel->edit1->OnChange, "edit1");
        Wrap(panel->Edit2->OnChange, "Edit2");
        Wrap(panel->RxSpinEdit1->OnChange, "RxSpinEdit1");
        Wrap(panel->spMonitor->OnChange, "spMonitor");
    }
    void Wrap(TNotifyEvent& event, const std::string& name) {
        // The capture copies the present handler before the assignment replaces it, so the panel's
        // own reaction still runs after the notice is recorded.
        event = [this, name, handler = event](TObject* sender) {
            if (!frmBigshow) beforeDisplay.push_back(name);
            handler(sender);
        };
    }
};

TEST_F(ControlPanelSettingsTest, OnlyDifferingValuesRaiseChangeNoticesAndTheDisplayDoesNotExistYet) {
    // In the last case 0.2 rounds to 0, which the number field already holds, so it raises
    // nothing. The name differs in letter case alone and still counts as a change.
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> notices;
    } cases[] = {
        {"equal values",
         SettingsSection(
             "edit1_Text=Vallbrinke Rackethall\r\nEdit2_Text=Aktuellt kvintra\r\nRxSpinEdit1_Value=0\r\n"
             "spMonitor_Value=2\r\n"),
         {}},
        {"differing values",
         SettingsSection(
             "edit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\nspMonitor_Value=1\r\n"),
         {"edit1", "Edit2", "RxSpinEdit1", "spMonitor"}},
        {"texts differ in letter case only",
         SettingsSection("edit1_Text=vallbrinke rackethall\r\nRxSpinEdit1_Value=0.2\r\n"),
         {"edit1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettingsFile(c.file);
        ErrorBoxWatcher errors;
        frmMain = new TfrmMain(nullptr);
        NoticeLog log;
        // Has to come before AfterConstruction, as the restore in there raises the notices to be
        // recorded.
        log.Watch(frmMain);
        frmMain->AfterConstruction();
        EXPECT_EQ(log.beforeDisplay, c.notices);
        EXPECT_EQ(errors.Count(), 0);
        // The display took the restored values from start-up itself.
        EXPECT_EQ(frmBigshow->pnTop->Caption(), frmMain->edit1->Text());
        EXPECT_EQ(frmBigshow->pnSiffra->Caption(), frmMain->RxSpinEdit1->Text());
        // The display goes with the panel, so frmBigshow is null again for the next round.
        // Otherwise that round's log would stay empty.
        EndPanel();
    }
}

TEST_F(ControlPanelSettingsTest, AFirstRunWritesTheFullFileOnlyAtTheEnd) {
    StartPanel();
    PumpPending();
    // Neither start-up nor the messages it leaves pending may create the file.
    EXPECT_FALSE(SettingsFileExists());
    EndPanel();
    EXPECT_EQ(ReadSettingsFile(), "[Settings]\r\n"
                                  "FormVersion=0\r\n"
                                  "edit1_Text=Vallbrinke Rackethall\r\n"
                                  "Edit2_Text=Aktuellt kvintra\r\n"
                                  "RxSpinEdit1_Value=0\r\n"
                                  "spMonitor_Value=2\r\n");
}

// The file's values are ignored at start-up but do not survive the end: Padel Syd gives way to the
// built name. The two keys already present keep their places, and the missing Edit2_Text and
// spMonitor_Value are added after them.
TEST_F(ControlPanelSettingsTest, ANewerFileIsLeftAloneAndTheSaveWritesVersionZeroWithTheRunsValues) {
    WriteSettingsFile(SettingsSection("FormVersion=-1\r\nedit1_Text=Padel Syd\r\nRxSpinEdit1_Value=12\r\n"));
    StartPanel();
    ExpectFields(FieldsOf(frmMain), kBuilt);
    frmMain->RxSpinEdit1->SetValue(5);
    EndPanel();
    EXPECT_EQ(ReadSettingsFile(), SettingsSection("FormVersion=0\r\nedit1_Text=Vallbrinke Rackethall\r\n"
                                                  "RxSpinEdit1_Value=5\r\nEdit2_Text=Aktuellt kvintra\r\n"
                                                  "spMonitor_Value=2\r\n"));
}

// The save finds its keys without regard to letter case and keeps their spelling, as EDIT1_TEXT
// shows. The three missing keys go in at the end of [Settings], before [Tail], and the key of the
// same name in [Other] is untouched.
TEST_F(ControlPanelSettingsTest, KeysAndSectionsAddedByHandSurviveAndTheFiveKeysKeepTheirPlaces) {
    WriteSettingsFile("; skrivet för hand\r\n"
                      "[Other]\r\n"
                      "edit1_Text=not ours\r\n"
                      "[Settings]\r\n"
                      "spMonitor_Value=1\r\n"
                      "Extra=keep me\r\n"
                      "; a note\r\n"
                      "EDIT1_TEXT=Padel Syd\r\n"
                      "[Tail]\r\n"
                      "x=1\r\n");
    StartPanel();
    frmMain->Edit2->SetText("Bana 3");
    EndPanel();
    EXPECT_EQ(ReadSettingsFile(), "; skrivet för hand\r\n"
                                  "[Other]\r\n"
                                  "edit1_Text=not ours\r\n"
                                  "[Settings]\r\n"
                                  "spMonitor_Value=1\r\n"
                                  "Extra=keep me\r\n"
                                  "; a note\r\n"
                                  "EDIT1_TEXT=Padel Syd\r\n"
                                  "FormVersion=0\r\n"
                                  "Edit2_Text=Bana 3\r\n"
                                  "RxSpinEdit1_Value=0\r\n"
                                  "[Tail]\r\n"
                                  "x=1\r\n");
}

TEST_F(ControlPanelSettingsTest, WhatTheOperatorLeavesIsSavedAndComesBack) {
    // fileLines is what the save must write after FormVersion=0, and back is what the next
    // start-up must show. Outer blanks are already gone in the file. A text in matching quotes of
    // its own gets one more pair, because reading removes one: 'Bana 3' is stored as "'Bana 3'".
    // Unmatched quotes need none. A label of blanks comes back empty, not as the built label.
    struct Case {
        const char* what;
        std::string name, label;
        long double number, monitor;
        std::string fileLines;
        Fields back;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "blanks around the texts",
         .name = "  Padel Syd \t", .label = " Bana 3 ", .number = 12, .monitor = 1,
         .fileLines = "edit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\n"
                      "RxSpinEdit1_Value=12\r\nspMonitor_Value=1\r\n",
         .back = {.name = "Padel Syd", .label = "Bana 3", .number = "12", .monitor = "1"}},
        {.what = "texts in their own quotes",
         .name = "\"Padel Syd\"", .label = "'Bana 3'", .number = -3, .monitor = 2,
         .fileLines = "edit1_Text=\"\"Padel Syd\"\"\r\nEdit2_Text=\"'Bana 3'\"\r\n"
                      "RxSpinEdit1_Value=-3\r\nspMonitor_Value=2\r\n",
         .back = {.name = "\"Padel Syd\"", .label = "'Bana 3'", .number = "-3", .monitor = "2"}},
        {.what = "unmatched quotes and an empty label",
         .name = "\"Padel Syd'", .label = "", .number = 0, .monitor = 2,
         .fileLines = "edit1_Text=\"Padel Syd'\r\nEdit2_Text=\r\n"
                      "RxSpinEdit1_Value=0\r\nspMonitor_Value=2\r\n",
         .back = {.name = "\"Padel Syd'", .label = "", .number = "0", .monitor = "2"}},
        {.what = "a label of blanks",
         .name = "Padel Syd", .label = "   ", .number = 7, .monitor = 1,
         .fileLines = "edit1_Text=Padel Syd\r\nEdit2_Text=\r\n"
                      "RxSpinEdit1_Value=7\r\nspMonitor_Value=1\r\n",
         .back = {.name = "Padel Syd", .label = "", .number = "7", .monitor = "1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes each round a first run, so the file gets its five keys in the standard order
        // instead of the places of an earlier file.
        RemoveSettingsFile();
        StartPanel();
        frmMain->edit1->SetText(c.name);
        frmMain->Edit2->SetText(c.label);
        frmMain->RxSpinEdit1->SetValue(c.number);
        frmMain->spMonitor->SetValue(c.monitor);
        EndPanel();
        EXPECT_EQ(ReadSettingsFile(), SettingsSection("FormVersion=0\r\n" + c.fileLines));
        // A second start in the same process reads back what the first one saved.
        StartPanel();
        ExpectFields(FieldsOf(frmMain), c.back);
        EndPanel();
    }
}

TEST_F(ControlPanelSettingsTest, AnUnwritableFileIsReportedAndTheProgramGoesOnEnding) {
    // Running as root ignores file modes; a directory in the file's place refuses every write.
    ASSERT_TRUE(CreateDirectoryA(SettingsFilePath().c_str(), nullptr));
    ErrorBoxWatcher errors;
    StartPanel();
    frmMain->edit1->SetText("Padel Syd");
    // The directory in the file's place counts as no file for the restore, so start-up raises no
    // error.
    EXPECT_EQ(errors.Count(), 0);
    EndPanel();
    // One box for the whole save, not one for each of the five values.
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.LastText(), "Unable to write to kvintra.ini.");
    EXPECT_EQ(errors.LastTitle(), TApplication::Title());
    // The display went with the control panel.
    EXPECT_EQ(frmBigshow, nullptr);
    // RemoveDirectoryA refuses a directory that is not empty, so its success shows that the save
    // left nothing inside.
    EXPECT_TRUE(RemoveDirectoryA(SettingsFilePath().c_str())) << "something was written inside it";
    EXPECT_FALSE(SettingsFileExists());
}

// Handles messages for a while, whatever happens meanwhile.
void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

TEST_F(ControlPanelSettingsTest, ChangesAreSavedAMomentAfterTheyPauseWithOneWriteForABurst) {
    StartPanel();
    TFailingFiles files;
    frmMain->FormStorage1->Files = &files;
    PumpFor(1200);
    EXPECT_FALSE(SettingsFileExists()) << "nothing changed, nothing is written";
    frmMain->edit1->SetText("Padel Syd");
    frmMain->Edit2->SetText("Bana 3");
    frmMain->spMonitor->SetValue(1);
    // Three raises and a lower, queued as fast presses are: each waits for the one before and its flash.
    for (WPARAM id : {0, 0, 0, 1})
        PostMessageA(frmMain->Handle(), WM_HOTKEY, id, 0);
    EXPECT_TRUE(PumpUntil([&] { return files.Replaced > 0; }, 10000));
    EXPECT_EQ(frmMain->RxSpinEdit1->Text(), "2");
    EXPECT_EQ(ReadSettingsFile(),
              SettingsSection("FormVersion=0\r\nedit1_Text=Padel Syd\r\nEdit2_Text=Bana 3\r\n"
                              "RxSpinEdit1_Value=2\r\nspMonitor_Value=1\r\n"));
    PumpFor(1500);
    EXPECT_EQ(files.Replaced, 1);
    // A change undone before the pause is no change.
    frmMain->edit1->SetText("Padel Sy");
    frmMain->edit1->SetText("Padel Syd");
    PumpFor(1500);
    EXPECT_EQ(files.Written, 1);
}

TEST_F(ControlPanelSettingsTest, AFailedSaveShowsNothingIsTriedAtTheNextChangeAndAvslutaReportsIt) {
    const std::string good =
        SettingsSection("FormVersion=0\r\nEdit2_Text=" + std::string(5000, 'y') + "\r\n");
    WriteSettingsFile(good);
    ErrorBoxWatcher errors;
    StartPanel();
    TFailingFiles files;
    frmMain->FormStorage1->Files = &files;
    // The disk is full: the write is cut at a page and says nothing.
    files.FailAt = TFailAt::WritingPage;
    frmMain->Edit2->SetText(std::string(5000, 'z'));
    EXPECT_TRUE(PumpUntil([&] { return files.Written == 1; }));
    PumpFor(1500);
    EXPECT_EQ(files.Written, 1) << "tried again without a change";
    frmMain->edit1->SetText("Padel Syd");
    EXPECT_TRUE(PumpUntil([&] { return files.Written == 2; }));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(ReadSettingsFile(), good);

    // Room again: the next change saves both.
    files.FailAt = TFailAt::Nothing;
    frmMain->RxSpinEdit1->SetValue(7);
    EXPECT_TRUE(PumpUntil([&] { return files.Replaced == 1; }, 5000));
    const std::string saved =
        SettingsSection("FormVersion=0\r\nEdit2_Text=" + std::string(5000, 'z') +
                        "\r\nedit1_Text=Padel Syd\r\nRxSpinEdit1_Value=7\r\nspMonitor_Value=2\r\n");
    EXPECT_EQ(ReadSettingsFile(), saved);

    files.FailAt = TFailAt::Replacing;
    frmMain->RxSpinEdit1->SetValue(8);
    EndPanel();
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.LastText(), "Unable to write to kvintra.ini.");
    EXPECT_EQ(ReadSettingsFile(), saved);
}

// Sets the user's decimal separator for the length of a test and puts the old one back.
class DecimalSeparatorScope {
  public:
    explicit DecimalSeparatorScope(const char* separator) {
        FSaved = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FOld, sizeof(FOld)) != 0;
        // Changed only if the old separator could be read, since otherwise there would be nothing
        // to put back.
        if (FSaved) FSet = SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != 0;
    }
    ~DecimalSeparatorScope() {
        // FSet is true only after a successful change, so a setting that was never touched is not
        // written.
        if (FSet) SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FOld);
    }
    // A copy would put the old separator back a second time, possibly while the test still needs
    // the new one.
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

  private:
    char FOld[8] = {};
    bool FSaved = false;
    bool FSet = false;
};

TEST_F(ControlPanelSettingsTest, AFullStopInTheFileStillReadsWhereTheSystemWritesAComma) {
    DecimalSeparatorScope comma(",");
    // The change can be refused, so the separator actually in force decides whether the test can
    // say anything.
    if (SystemDecimalSeparator() != ",") GTEST_SKIP() << "the user's decimal separator cannot be set here";
    // Both notations in one file: the full stop has to work under any system separator, the comma
    // only because it is the system's own here. The Comma case in kRestoreCases expects the
    // opposite and so presumes another separator.
    WriteSettingsFile(SettingsSection("RxSpinEdit1_Value=6.5\r\nspMonitor_Value=3,5\r\n"));
    StartPanel();
    // 6.5 becomes the even 6; the system's own "3,5" is a number too and becomes 4.
    EXPECT_EQ(frmMain->RxSpinEdit1->Text(), "6");
    EXPECT_EQ(frmMain->spMonitor->Text(), "4");
    frmMain->RxSpinEdit1->SetValue(-12);
    EndPanel();
    // The numbers are saved as whole numbers, so no separator gets into the file: the 3,5 that was
    // read is written back as 4. The two keys present stay first, and the three missing ones
    // follow in their usual order.
    EXPECT_EQ(ReadSettingsFile(),
              SettingsSection("RxSpinEdit1_Value=-12\r\nspMonitor_Value=4\r\nFormVersion=0\r\n"
                              "edit1_Text=Vallbrinke Rackethall\r\nEdit2_Text=Aktuellt kvintra\r\n"));
}

} // namespace
