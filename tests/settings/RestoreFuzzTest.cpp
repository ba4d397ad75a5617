// Restores from thousands of generated and damaged settings files: no failure escapes, every field stays
// valid.
#include "app/uMain.h"
#include "framework/controls/SpinValue.h"
#include "framework/core/TextUtil.h"
#include "tests/support/SettingsFile.h"
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

// A fixed seed gives the same files on every run with the same standard library, so a reported
// file number can be reached again. The library's distributions may differ elsewhere.
constexpr unsigned kSeed = 20240611;
constexpr int kFiles = 10000; // of the three kinds in turn

const char* const kKeys[] = {"FormVersion", "edit1_Text", "Edit2_Text", "RxSpinEdit1_Value",
                             "spMonitor_Value"};
const char* const kHeaders[] = {"[Settings]", "[settings]", "[SETTINGS]", "[ Settings ]",
                                "[Settings",  "Settings]",  "[Other]",    "[]",
                                "",           "[Settings]x"};
const char* const kEndings[] = {"\r\n", "\n", "\r", "", "\r\r\n", "\n\r"};

// Values that have bitten number and text readers before.
std::vector<std::string> SpecialValues() {
    // The long runs of 5000 characters exceed the 2047 that Violation allows an edit. Entries with
    // zero bytes state their length, or they would be cut at the first zero.
    return {"",
            "0",
            "-1",
            "2",
            "7.5",
            "7,5",
            "1e400",
            "-1e400",
            "1e99999",
            "1e-99999",
            "nan",
            "NaN",
            "inf",
            "-inf",
            "0x",
            "0x7fffffff",
            "$",
            "$FFFFFFFF",
            "-$1",
            "99999999999999999999999999",
            "-2147483649",
            "2147483648",
            "4294967296",
            "\"",
            "'",
            "\"\"",
            "''",
            "\"'",
            "\"\"\"\"",
            " ",
            "\t",
            "-",
            "+",
            ".",
            "e",
            "1e",
            "1.2.3",
            std::string(5000, '9'),
            std::string(5000, 'x'),
            std::string("a\0b", 3),
            std::string(3, '\0'),
            "\xff\xfe",
            "\xef\xbb\xbf",
            "=",
            "==",
            "[Settings]",
            ";",
            "\xe5\xe4\xf6"};
}

// All kinds of file draw on one generator, so each file depends on every draw before it. Adding,
// dropping or reordering a draw changes all the files that follow.
class FileMaker {
  public:
    explicit FileMaker(unsigned seed) : FRng(seed), FSpecials(SpecialValues()) {}

    std::string RandomBytes() {
        // The length runs from 0 to 4095, so an empty file can come up too.
        std::string s(Below(4096), '\0');
        for (char& c : s)
            c = static_cast<char>(Below(256));
        return s;
    }

    // Lines that look like the settings file, in any order, with odd headers, values and line ends.
    std::string Structured() {
        std::string s;
        // One to three sections, each with up to seven lines. A line end may be the empty string,
        // which runs a header or line into the next one.
        const int sections = 1 + Below(3);
        for (int i = 0; i < sections; ++i) {
            s += Pick(kHeaders) + Pick(kEndings);
            const int lines = Below(8);
            for (int j = 0; j < lines; ++j)
                s += Line() + Pick(kEndings);
        }
        return s;
    }

    // The first-run file, damaged: bytes changed, zeros put in, ranges cut out or doubled, long lines added.
    std::string Mutated() {
        std::string s =
            "[Settings]\r\nFormVersion=0\r\nedit1_Text=Vallbrinke Rackethall\r\nEdit2_Text=Aktuellt "
            "kvintra\r\nRxSpinEdit1_Value=0\r\nspMonitor_Value=2\r\n";
        // One to six edits, each made on the result of the one before, so damage can overlap.
        const int edits = 1 + Below(6);
        for (int i = 0; i < edits; ++i)
            Mutate(s);
        return s;
    }

  private:
    // Gives 0 to n - 1, both included. n must be at least 1, since the distribution may not be
    // given an upper bound below its lower one.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRng); }
    template <size_t N> std::string Pick(const char* const (&list)[N]) {
        return list[Below(static_cast<int>(N))];
    }
    const std::string& Special() {
        return FSpecials[static_cast<size_t>(Below(static_cast<int>(FSpecials.size())))];
    }

    std::string Value() {
        switch (Below(4)) {
        case 0:
            return Special();
        case 1:
            // Reaches past the 32-bit range on both sides, so whole numbers that overflow an int
            // turn up as well.
            return std::to_string(
                std::uniform_int_distribution<long long>(-5000000000LL, 5000000000LL)(FRng));
        case 2:
            return Special() + Special();
        default: {
            // Up to 39 bytes from 1 to 255. Zero bytes are left to the special values.
            std::string s(Below(40), ' ');
            for (char& c : s)
                c = static_cast<char>(1 + Below(255));
            return s;
        }
        }
    }

    std::string Line() {
        // About one line in eight has a special value for its key; the others name a real one, so
        // that most values get as far as a field.
        std::string key = Below(8) == 0 ? Special() : Pick(kKeys);
        if (Below(6) == 0) {
            key.insert(0, 1, ' ');
            key += '\t';
        }
        return key + (Below(10) == 0 ? " = " : "=") + Value();
    }

    void Mutate(std::string& s) {
        // Earlier edits may have cut everything away, and Below needs at least one position to
        // choose from.
        if (s.empty()) s.push_back('x');
        const size_t at = static_cast<size_t>(Below(static_cast<int>(s.size())));
        switch (Below(6)) {
        case 0:
            s[at] = static_cast<char>(Below(256));
            break;
        case 1:
            s.insert(at, std::string(1 + Below(4), '\0'));
            break;
        case 2:
            // A count that reaches past the end is cut short by erase, and by substr below, so
            // neither needs a check here.
            s.erase(at, static_cast<size_t>(Below(40)));
            break;
        case 3:
            s.insert(at, s.substr(at, static_cast<size_t>(Below(60))));
            break;
        case 4:
            // 2000 to 7999 equal letters, which falls on both sides of the 2047 limit.
            s.insert(at, std::string(2000 + Below(6000), static_cast<char>('a' + Below(26))));
            break;
        default:
            s.insert(at, Special());
            break;
        }
    }

    std::mt19937 FRng;
    std::vector<std::string> FSpecials;
};

// An optional minus and then at least one digit. Empty text and a lone "-" fail; leading zeros and
// "-0" pass.
bool IsWholeNumberText(const std::string& s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// What each field's own rules allow it to hold after a restore; empty when all is well.
std::string Violation(TfrmMain* panel) {
    for (TEdit* edit : {panel->edit1, panel->Edit2}) {
        const std::string text = edit->Text();
        if (text.size() > 2047) return edit->Name() + " is longer than 2047";
        if (Trim(text) != text) return edit->Name() + " has blanks at an end";
    }
    const std::string number = panel->RxSpinEdit1->Text();
    // The field may hold thousands of digits, so the message shows the first 40 only.
    if (!IsWholeNumberText(number)) return "RxSpinEdit1 holds " + number.substr(0, 40);
    const std::string monitor = panel->spMonitor->Text();
    const long double value = panel->spMonitor->Value();
    // The text is compared with the one made from the value, so a monitor field that shows
    // something other than its number is caught even when the number is in range.
    if (value < 1 || value > 1000 || monitor != SpinValueText(value)) return "spMonitor holds " + monitor;
    return "";
}

std::string Shown(const std::string& bytes) {
    std::string out;
    for (char c : bytes.substr(0, 200)) {
        // Where char is signed, a byte such as 0xe5 would be negative and print as ffffffe5.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            out += c;
        } else {
            char hex[8];
            snprintf(hex, sizeof(hex), "\\x%02x", u);
            out += hex;
        }
    }
    return out;
}

TEST(RestoreFuzz, NoFileBreaksTheRestoreOrLeavesAFieldWithAValueItsRulesForbid) {
    SettingsFileScope scope;
    // Built, with the store bound, but no display: exactly as the restore finds the control panel.
    auto* panel = new TfrmMain(nullptr);
    LoadedAll(panel);
    FileMaker maker(kSeed);
    int tried = 0, failures = 0;
    // Stops after five failures, so that one fault does not flood the output with thousands of
    // reports.
    for (int i = 0; i < kFiles && failures < 5; ++i) {
        const std::string bytes = i % 3 == 0   ? maker.RandomBytes()
                                  : i % 3 == 1 ? maker.Structured()
                                               : maker.Mutated();
        // Every field returns to a valid value first, so a violation found below comes from this
        // file and not from an earlier one.
        panel->edit1->SetText("Vallbrinke Rackethall");
        panel->Edit2->SetText("Aktuellt kvintra");
        panel->RxSpinEdit1->SetValue(0);
        panel->spMonitor->SetValue(2);
        WriteSettingsFile(bytes);
        // No catch is needed here: GoogleTest reports an exception that leaves the test body as a
        // failure.
        panel->FormStorage1->RestoreSettings();
        ++tried;
        std::string problem = Violation(panel);
        // The restore may only read, so the file has to be the same afterwards, byte for byte.
        if (problem.empty() && ReadSettingsFile() != bytes) problem = "the restore changed the file";
        if (!problem.empty()) {
            ++failures;
            ADD_FAILURE() << problem << " after file #" << tried << ": " << Shown(bytes);
        }
    }
    std::cout << "Restored from " << tried << " generated files (seed " << kSeed << ")" << std::endl;
    RemoveSettingsFile();
    // The panel was made without an owner, so it has to be freed by hand.
    panel->Free();
}

} // namespace
