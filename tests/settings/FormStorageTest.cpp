// The settings store on its own: binding of its entries, version check, failing fields and the write error.
#include "framework/controls/Edit.h"
#include "framework/core/Exception.h"
#include "framework/controls/SpinEdit.h"
#include "settings/FormStorage.h"
#include "tests/support/SettingsFile.h"
#include <gtest/gtest.h>

namespace {

// An owner with two windowless fields, as a form's description would build them.
class FormStorageTest : public testing::Test {
  protected:
    void SetUp() override {
        name = new TEdit(&owner);
        name->SetName("edit1");
        name->SetText("Hall");
        number = new TRxSpinEdit(&owner);
        number->SetName("RxSpinEdit1");
        storage = new TFormStorage(&owner);
        storage->SetName("FormStorage1");
        // A bare name without a directory is placed by the profile functions in the Windows
        // directory, which is where SettingsFilePath looks.
        storage->IniFileName = "kvintra.ini";
        storage->IniSection = "Settings";
    }
    void Bind(std::vector<std::string> props) {
        // The entries must be in place before Loaded, the call after which the tests expect them
        // to be bound.
        storage->StoredProps = std::move(props);
        storage->Loaded();
    }

    // Declared before the owner and so destroyed after it: the file is removed once more when the
    // components have gone.
    SettingsFileScope file;
    TComponent owner{nullptr};
    TEdit* name = nullptr;
    TRxSpinEdit* number = nullptr;
    TFormStorage* storage = nullptr;
};

TEST_F(FormStorageTest, EntriesBindWithoutRegardToCaseAndKeysFollowTheDeclaredNames) {
    // Only the first and last entries yield a key. Three do not split, one names a missing
    // component and one a property that edit1 lacks. "EDIT1 . text" is still saved as edit1_Text.
    Bind({" EDIT1 . text ", "NoDot", ".Text", "edit1.", "Missing.Text", "edit1.NoSuchProperty",
          "rxspinedit1.VALUE"});
    number->SetValue(-3);
    storage->SaveSettings();
    EXPECT_EQ(ReadSettingsFile(),
              "[Settings]\r\nFormVersion=0\r\nedit1_Text=Hall\r\nRxSpinEdit1_Value=-3\r\n");

    // Both fields move away from the saved values, so the checks below can pass only on what the
    // file gave back.
    name->SetText("other");
    number->SetValue(0);
    storage->RestoreSettings();
    EXPECT_EQ(name->Text(), "Hall");
    EXPECT_EQ(number->Text(), "-3");
}

TEST_F(FormStorageTest, APropertyIsLookedUpAtEachUse) {
    // Binding needs the component only: the property may be one that the component does not have.
    Bind({"edit1.Text", "edit1.Value", "RxSpinEdit1.Text"});
    storage->SaveSettings();
    EXPECT_EQ(ReadSettingsFile(), "[Settings]\r\nFormVersion=0\r\nedit1_Text=Hall\r\nRxSpinEdit1_Text=0\r\n");
}

TEST_F(FormStorageTest, AComponentThatGoesIsLeftOut) {
    Bind({"edit1.Text", "RxSpinEdit1.Value"});
    // The entry for edit1 is already bound, so the store must drop it when the field goes or the
    // save would use a freed object.
    name->Free();
    storage->SaveSettings();
    EXPECT_EQ(ReadSettingsFile(), "[Settings]\r\nFormVersion=0\r\nRxSpinEdit1_Value=0\r\n");
    storage->RestoreSettings();
}

TEST_F(FormStorageTest, AFileOfAnOlderVersionIsNotApplied) {
    // A file is applied when its version is at least the store's. "$1" reads as 1 and passes for
    // 1, while an empty version counts as 0 and is refused.
    struct Case {
        int version;
        std::string formVersion;
        bool applied;
    } cases[] = {{0, "0", true},  {0, "-1", false}, {1, "0", false},
                 {1, "$1", true}, {1, "2", true},   {1, "", false}};
    Bind({"edit1.Text"});
    for (const Case& c : cases) {
        storage->Version = c.version;
        // Each round starts from "Hall" again, or a "Stored" from the round before would hide a
        // refusal.
        name->SetText("Hall");
        WriteSettingsFile("[Settings]\r\nFormVersion=" + c.formVersion + "\r\nedit1_Text=Stored\r\n");
        storage->RestoreSettings();
        EXPECT_EQ(name->Text(), c.applied ? "Stored" : "Hall") << c.version << " " << c.formVersion;
    }
}

TEST_F(FormStorageTest, AFieldThatFailsOnItsValueLeavesTheOthersToBeApplied) {
    number->OnChange = [](TObject*) { throw Exception("field refuses"); };
    // The failing field comes first: edit1 gets its text only if the restore goes on after the
    // exception.
    Bind({"RxSpinEdit1.Value", "edit1.Text"});
    WriteSettingsFile("[Settings]\r\nRxSpinEdit1_Value=5\r\nedit1_Text=Stored\r\n");
    EXPECT_NO_THROW(storage->RestoreSettings());
    EXPECT_EQ(number->Text(), "5");
    EXPECT_EQ(name->Text(), "Stored");
}

TEST_F(FormStorageTest, AWriteThatFailsNamesTheFileAsConfiguredAndWritesNothing) {
    Bind({"edit1.Text", "RxSpinEdit1.Value"});
    // A directory under the file's own name makes it impossible to create the file, so the save
    // has to fail.
    ASSERT_TRUE(CreateDirectoryA(SettingsFilePath().c_str(), nullptr));
    try {
        storage->SaveSettings();
        ADD_FAILURE() << "the save went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to write to kvintra.ini");
    }
    EXPECT_EQ(GetFileAttributesA(SettingsFilePath().c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              FILE_ATTRIBUTE_DIRECTORY);
    // Only an empty directory can be removed, so this checks that nothing was put inside and also
    // frees the name for the next save.
    EXPECT_TRUE(RemoveDirectoryA(SettingsFilePath().c_str())) << "something was written inside it";
    // Nothing of the failed save lingers: once the place is free, the next save writes a whole file.
    storage->SaveSettings();
    EXPECT_EQ(ReadSettingsFile(),
              "[Settings]\r\nFormVersion=0\r\nedit1_Text=Hall\r\nRxSpinEdit1_Value=0\r\n");
}

} // namespace
