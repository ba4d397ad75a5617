// The registry place: its defaults, the checks of its writes and the key path they build.
#include "components/ZoReg.h"
#include "framework/window/Application.h"
#include <gtest/gtest.h>

namespace {
// "$T" stands for the application's title, "$U" for the Windows user name.
std::string Expand(std::string text) {
    // Read at each call, because the title and the user name depend on the program and the machine
    // that run the test.
    const std::pair<std::string, std::string> marks[] = {{"$T", TApplication::Title()},
                                                         {"$U", TZoReg::CurrentUserName()}};
    for (const auto& [mark, value] : marks)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), value);
    // Text without marks comes back as it was, so the tables can pass plain names and empty
    // strings through here too.
    return text;
}
} // namespace

// The defaults alone build no path. It stays empty until a property is changed or Loaded runs.
TEST(ZoReg, NewComponentHasItsDefaultsAndNoPath) {
    TZoReg reg(nullptr);
    EXPECT_EQ(reg.Application(), TApplication::Title());
    EXPECT_EQ(reg.Company(), "De Derodeza");
    EXPECT_EQ(reg.Group(), "Software");
    EXPECT_EQ(reg.RootKey(), HKeyCurrentUser);
    EXPECT_FALSE(reg.AutoUser());
    EXPECT_EQ(reg.User(), "");
    EXPECT_EQ(reg.KeyPath(), "");
    EXPECT_FALSE(reg.Opened());
    EXPECT_FALSE(reg.StrEncrypt);
    EXPECT_FALSE(reg.StrDecrypt);
}

// The path has a backslash at both ends. An empty user leaves out its whole part instead of giving
// two backslashes in a row: Software, De Derodeza and Kvintra end in "Kvintra\", and with user kim
// in "Kvintra\kim\".
TEST(ZoReg, PathText) {
    struct Case {
        const char *Group, *Company, *Application, *User, *Path;
    };
    // clang-format off
    const Case cases[] = {
        {.Group = "Software", .Company = "De Derodeza", .Application = "Kvintra", .User = "",
         .Path = "\\Software\\De Derodeza\\Kvintra\\"},
        {.Group = "Data", .Company = "De Derodeza", .Application = "Kvintra", .User = "",
         .Path = "\\Data\\De Derodeza\\Kvintra\\"},
        {.Group = "Software", .Company = "De Derodeza", .Application = "Kvintra", .User = "kim",
         .Path = "\\Software\\De Derodeza\\Kvintra\\kim\\"},
        {.Group = "G", .Company = "C", .Application = "A", .User = "U", .Path = "\\G\\C\\A\\U\\"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(BuildKeyPathText(c.Group, c.Company, c.Application, c.User), c.Path);
}

// Each write that changes something rebuilds the whole path from the current values. Automatic
// user on sets the name to $U, switching it off keeps that name, and only then does writing kim
// replace it. Writing "0" to a new object changes nothing, so its path stays empty.
TEST(ZoReg, WritesBuildThePath) {
    enum class Prop { Application, Company, Group, User, AutoUser };
    struct Write {
        Prop Property;
        std::string Value; // "1" / "0" for AutoUser
    };
    struct Case {
        const char* Name;
        std::vector<Write> Writes;
        // The path and user expected after the last write only, with marks still to be expanded.
        const char* Path;
        const char* User;
    };
    // clang-format off
    const Case cases[] = {
        {.Name = "group", .Writes = {{Prop::Group, "Data"}},
         .Path = "\\Data\\De Derodeza\\$T\\", .User = ""},
        {.Name = "company and application", .Writes = {{Prop::Company, "Acme"}, {Prop::Application, "Tavla"}},
         .Path = "\\Software\\Acme\\Tavla\\", .User = ""},
        {.Name = "user", .Writes = {{Prop::User, "kim"}},
         .Path = "\\Software\\De Derodeza\\$T\\kim\\", .User = "kim"},
        {.Name = "user removed again", .Writes = {{Prop::User, "kim"}, {Prop::User, ""}},
         .Path = "\\Software\\De Derodeza\\$T\\", .User = ""},
        {.Name = "automatic user", .Writes = {{Prop::AutoUser, "1"}},
         .Path = "\\Software\\De Derodeza\\$T\\$U\\", .User = "$U"},
        {.Name = "written user dropped while automatic",
         .Writes = {{Prop::AutoUser, "1"}, {Prop::User, "kim"}},
         .Path = "\\Software\\De Derodeza\\$T\\$U\\", .User = "$U"},
        {.Name = "automatic user switched off keeps the name",
         .Writes = {{Prop::AutoUser, "1"}, {Prop::AutoUser, "0"}},
         .Path = "\\Software\\De Derodeza\\$T\\$U\\", .User = "$U"},
        {.Name = "user written after automatic is off",
         .Writes = {{Prop::AutoUser, "1"}, {Prop::AutoUser, "0"}, {Prop::User, "kim"}},
         .Path = "\\Software\\De Derodeza\\$T\\kim\\", .User = "kim"},
        {.Name = "unchanged automatic user builds nothing", .Writes = {{Prop::AutoUser, "0"}},
         .Path = "", .User = ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, so every sequence starts from the defaults with an empty
        // path.
        TZoReg reg(nullptr);
        for (const Write& w : c.Writes) {
            switch (w.Property) {
            case Prop::Application:
                reg.SetApplication(w.Value);
                break;
            case Prop::Company:
                reg.SetCompany(w.Value);
                break;
            case Prop::Group:
                reg.SetGroup(w.Value);
                break;
            case Prop::User:
                reg.SetUser(w.Value);
                break;
            case Prop::AutoUser:
                // Exactly "1" switches it on; any other text counts as off.
                reg.SetAutoUser(w.Value == "1");
                break;
            }
        }
        EXPECT_EQ(reg.KeyPath(), Expand(c.Path));
        EXPECT_EQ(reg.User(), Expand(c.User));
    }
}

// The three setters share one rule, so pointers to the members run the same checks on each. User
// is not among them, because an empty user is allowed and means no user part.
TEST(ZoReg, EmptyNameIsRefusedAndChangesNothing) {
    struct Case {
        const char* Name;
        void (TZoReg::*Write)(const std::string&);
        const std::string& (TZoReg::*Read)() const;
    };
    const Case cases[] = {{"Application", &TZoReg::SetApplication, &TZoReg::Application},
                          {"Company", &TZoReg::SetCompany, &TZoReg::Company},
                          {"Group", &TZoReg::SetGroup, &TZoReg::Group}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TZoReg reg(nullptr);
        // A copy, not a reference, since the getter returns a reference to the value that the
        // write might change.
        const std::string before = (reg.*c.Read)();
        try {
            (reg.*c.Write)("");
            // Reached only if the setter accepted the empty name.
            ADD_FAILURE() << "no error";
        } catch (const EZoRegError& e) {
            EXPECT_STREQ(e.what(), "This property may not be empty");
        }
        EXPECT_EQ((reg.*c.Read)(), before);
        // The refusal has to come before the path is built, so a new object still has none.
        EXPECT_EQ(reg.KeyPath(), "");
    }
}

// Asking for the registry does not open it: without an open key the call raises an error instead
// of returning.
TEST(ZoReg, RegistryWithoutOpenKeyRaises) {
    TZoReg reg(nullptr);
    try {
        reg.Registry();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Caught through the base class so that Message can be read, so the exact kind of error is
        // checked separately here.
        EXPECT_NE(dynamic_cast<const EZoRegError*>(&e), nullptr);
        EXPECT_EQ(e.Message(), "Registry not opened");
    }
}

// Loaded builds the path from the defaults without any write, but not for a component in a
// designer, where the path stays empty.
TEST(ZoReg, LoadedBuildsThePathOutsideDesignMode) {
    TZoReg running(nullptr);
    running.Loaded();
    EXPECT_EQ(running.KeyPath(), Expand("\\Software\\De Derodeza\\$T\\"));
    TZoReg designed(nullptr);
    // Set before Loaded, which decides by this state whether to build.
    designed.SetDesigning(true);
    designed.Loaded();
    EXPECT_EQ(designed.KeyPath(), "");
}

TEST(ZoReg, CurrentUserNameIsTheLoggedOnUser) {
    char name[256] = {};
    // On entry the size of the buffer; Windows replaces it with the length it wrote.
    DWORD size = sizeof(name);
    ASSERT_TRUE(GetUserNameA(name, &size));
    EXPECT_EQ(TZoReg::CurrentUserName(), name);
    EXPECT_NE(TZoReg::CurrentUserName(), "Unknown");
}

TEST(ZoReg, RootKeysStandForThePredefinedKeys) {
    // Must stand in the order of TRootKey, because the enum's value is used as the index:
    // HKeyClassesRoot is 0 and HKeyDynData, the seventh, is 6. A key added in the middle of the
    // enum needs its place here too.
    const HKEY expected[] = {HKEY_CLASSES_ROOT,     HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE, HKEY_USERS,
                             HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};
    for (int i = HKeyClassesRoot; i <= HKeyDynData; ++i)
        EXPECT_EQ(RootKeyHandle(static_cast<TRootKey>(i)), expected[i]);
}
