// The settings file changed in memory: the same lines as the system's profile functions leave, and every line
// that is not ours kept as it stands.
#include "settings/IniText.h"
#include "framework/platform/Win.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

namespace {

struct TWrite {
    const char* section;
    const char* key;
    const char* value;
};

// What a save writes, in its order.
const TWrite kSave[] = {
    {"Settings", "FormVersion", "0"},     {"Settings", "edit1_Text", "Padel Syd"},
    {"Settings", "Edit2_Text", "Bana 3"}, {"Settings", "RxSpinEdit1_Value", "12"},
    {"Settings", "spMonitor_Value", "1"},
};

std::string Edited(std::string text) {
    for (const TWrite& w : kSave)
        text = WithIniValue(text, w.section, w.key, w.value);
    return text;
}

// The same writes through the profile functions, on a file of its own in the temporary folder.
std::string ByProfileFunctions(const std::string& text, int n) {
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "kvintra-initext-" + std::to_string(n) + ".ini";
    DeleteFileA(path.c_str());
    if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
    for (const TWrite& w : kSave)
        EXPECT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value, path.c_str()));
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    file.close();
    DeleteFileA(path.c_str());
    return bytes.str();
}

struct Case {
    const char* what;
    std::string file;
};

// Files as Kvintra writes them and as a hand keeps them tidy: the profile functions' result is the reference.
const Case kTidyFiles[] = {
    {"no file", ""},
    {"the file of a first run",
     "[Settings]\r\nFormVersion=0\r\nedit1_Text=Vallbrinke Rackethall\r\nEdit2_Text=Aktuellt kvintra\r\n"
     "RxSpinEdit1_Value=0\r\nspMonitor_Value=2\r\n"},
    {"some values already as saved",
     "[Settings]\r\nFormVersion=0\r\nedit1_Text=Padel Syd\r\nspMonitor_Value=2\r\n"},
    {"another section only", "[Other]\r\nedit1_Text=not ours\r\n"},
    {"other sections, unknown keys and comments around ours",
     "; skrivet för hand\r\n[Other]\r\nedit1_Text=not ours\r\n[Settings]\r\nspMonitor_Value=3\r\nExtra=keep "
     "me\r\n"
     "; a note\r\nEDIT1_TEXT=Hall\r\n[Tail]\r\nx=1\r\n"},
    {"names in other letter case", "[sETTINGS]\r\nFORMVERSION=-1\r\nedit2_text=x\r\nRXSPINEDIT1_VALUE=7\r\n"},
    {"lines before the first section", "top=1\r\n; comment\r\n[Settings]\r\nedit1_Text=Hall\r\n"},
    {"the section twice",
     "[Settings]\r\nedit1_Text=first\r\n[Other]\r\na=b\r\n[Settings]\r\nEdit2_Text=second\r\n"},
    {"a key twice", "[Settings]\r\nedit1_Text=first\r\nedit1_Text=second\r\n"},
    {"a key without a value", "[Settings]\r\nedit1_Text\r\nEdit2_Text=\r\n"},
    {"a value with quotes and an equals sign", "[Settings]\r\nEdit2_Text=\"a=b\"\r\nOther=x=y\r\n"},
};

TEST(IniText, LeavesTheSameLinesAsTheProfileFunctions) {
    int n = 0;
    for (const Case& c : kTidyFiles)
        EXPECT_EQ(Edited(c.file), ByProfileFunctions(c.file, n++)) << c.what;
}

TEST(IniText, KeepsEveryLineThatIsNotOursAsItStands) {
    struct Kept {
        const char* what;
        std::string file, edited;
    } cases[] = {
        {"blank lines between sections and blanks around names",
         "[Other]\r\n  a = b  \r\n\r\n[Settings]\r\n  Extra = keep  \r\n\r\n\r\n[Tail]\r\n",
         "[Other]\r\n  a = b  \r\n\r\n[Settings]\r\n  Extra = keep  \r\nFormVersion=0\r\nedit1_Text=Padel "
         "Syd\r\n"
         "Edit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\nspMonitor_Value=1\r\n\r\n\r\n[Tail]\r\n"},
        {"lines that end in a line feed only, the last without an end",
         "[Other]\na=b\n[Settings]\nedit1_Text=Hall\nspMonitor_Value=1",
         "[Other]\na=b\n[Settings]\nedit1_Text=Padel Syd\nspMonitor_Value=1\r\nFormVersion=0\r\n"
         "Edit2_Text=Bana 3\r\nRxSpinEdit1_Value=12\r\n"},
        {"our keys with blanks around them, a value already as saved, no line end at the file's end",
         "[Settings]\r\n  edit1_Text = Hall \r\n\tEdit2_Text\t=\tBana 3\r\n[Other]\r\na=b",
         "[Settings]\r\nedit1_Text=Padel Syd\r\n\tEdit2_Text\t=\tBana 3\r\nFormVersion=0\r\n"
         "RxSpinEdit1_Value=12\r\nspMonitor_Value=1\r\n[Other]\r\na=b"},
    };
    for (const Kept& c : cases)
        EXPECT_EQ(Edited(c.file), c.edited) << c.what;
}

TEST(IniText, AFileWithoutTheSectionGetsItAtItsEnd) {
    EXPECT_EQ(WithIniValue("[Other]\r\na=b", "Settings", "k", "v"),
              "[Other]\r\na=b\r\n[Settings]\r\nk=v\r\n");
    EXPECT_EQ(WithIniValue("", "Settings", "k", ""), "[Settings]\r\nk=\r\n");
}

} // namespace
