// A settings file replaced whole: a step that fails leaves the old file byte for byte and nothing beside it,
// and the new file lands where a plain write would.
#include "settings/FileReplace.h"
#include "tests/support/FailingFiles.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

std::wstring TempFolder() {
    wchar_t dir[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, dir);
    return dir;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::wstring landed;
    ASSERT_TRUE(TWindowsFileSystem().WriteNew(path, bytes, landed));
}

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    return TWindowsFileSystem().Read(path, bytes) ? bytes : "(no file)";
}

// Two folders of the test's own: where the file is, and where a redirected write lands.
class FileReplaceTest : public testing::Test {
  protected:
    void SetUp() override {
        TearDown();
        CreateDirectoryW(folder.c_str(), nullptr);
        CreateDirectoryW(store.c_str(), nullptr);
    }
    void TearDown() override {
        for (const std::wstring& dir : {folder, store}) {
            for (const std::wstring& name : Listing(dir)) {
                SetFileAttributesW((dir + name).c_str(), FILE_ATTRIBUTE_NORMAL);
                if (!DeleteFileW((dir + name).c_str())) RemoveDirectoryW((dir + name).c_str());
            }
            RemoveDirectoryW(dir.c_str());
        }
    }
    static std::vector<std::wstring> Listing(const std::wstring& dir) {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((dir + L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Save(const std::string& bytes) {
        return ReplaceWholeFile(files, path, [&](const std::string& old) {
            present = old;
            return bytes;
        });
    }

    const std::wstring folder = TempFolder() + L"kvintra-replace\\";
    const std::wstring store = TempFolder() + L"kvintra-replace-store\\";
    const std::wstring path = folder + L"kvintra.ini";
    TFailingFiles files;
    std::string present;
};

// Longer than a page, so that a write cut at 4096 bytes ends inside the label.
const std::string kOld = "[Settings]\r\nFormVersion=0\r\nEdit2_Text=" + std::string(5000, 'y') +
                         "\r\nRxSpinEdit1_Value=41\r\nspMonitor_Value=2\r\n";
const std::string kNew = "[Settings]\r\nFormVersion=0\r\nEdit2_Text=" + std::string(5000, 'z') +
                         "\r\nRxSpinEdit1_Value=42\r\nspMonitor_Value=1\r\n";

TEST_F(FileReplaceTest, AStepThatFailsLeavesTheOldFileAsItWasAndNothingBesideIt) {
    struct Case {
        const char* what;
        TFailAt failAt;
    } cases[] = {
        {"the file cannot be opened for writing", TFailAt::OpeningForWriting},
        {"the disk fills up half-way", TFailAt::WritingHalf},
        {"the disk fills up at a page and the write says nothing", TFailAt::WritingPage},
        {"the new file cannot be read back", TFailAt::ReadingBack},
        {"the new file cannot take the old one's place", TFailAt::Replacing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, kOld);
        files.FailAt = c.failAt;
        EXPECT_FALSE(Save(kNew));
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(Listing(folder), std::vector<std::wstring>{L"kvintra.ini"});
    }
}

TEST_F(FileReplaceTest, TheNewBytesTakeTheOldFilesPlaceWhole) {
    EXPECT_TRUE(Save(kOld)) << "no file yet";
    EXPECT_EQ(present, "");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_TRUE(Save(kNew));
    EXPECT_EQ(present, kOld);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(Listing(folder), std::vector<std::wstring>{L"kvintra.ini"});
    EXPECT_EQ(files.Replaced, 2);
}

TEST_F(FileReplaceTest, AFolderOrAReadOnlyFileOfThatNameIsNotWritten) {
    ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_FALSE(Save(kNew));
    EXPECT_TRUE(Listing(path + L"\\").empty());
    ASSERT_TRUE(RemoveDirectoryW(path.c_str()));

    WriteBytes(path, kOld);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(Save(kNew));
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(Listing(folder), std::vector<std::wstring>{L"kvintra.ini"});
    EXPECT_EQ(files.Replaced, 0);
}

// As file virtualisation does for a program that may not write the Windows folder: the file it changes is
// copied to the user's store first, and a new one is made there.
TEST_F(FileReplaceTest, TheFileLandsWhereAPlainWriteWouldLand) {
    files.Folder = folder;
    files.Redirect = store;
    EXPECT_TRUE(Save(kOld)) << "no file yet";
    EXPECT_TRUE(Listing(folder).empty());
    EXPECT_EQ(ReadBytes(store + L"kvintra.ini"), kOld);
    DeleteFileW((store + L"kvintra.ini").c_str());

    WriteBytes(path, kOld);
    EXPECT_TRUE(Save(kNew));
    EXPECT_EQ(present, kOld);
    EXPECT_EQ(ReadBytes(path), kOld) << "the file in the protected folder stays as it was";
    EXPECT_EQ(ReadBytes(store + L"kvintra.ini"), kNew);
    EXPECT_EQ(Listing(store), std::vector<std::wstring>{L"kvintra.ini"});
}

TEST_F(FileReplaceTest, AFileThatIsWrittenInPlaceIsNotReplacedFromAnotherFolder) {
    files.Folder = folder;
    files.Redirect = store;
    files.WritableFiles = true;
    WriteBytes(path, kOld);
    EXPECT_FALSE(Save(kNew));
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(Listing(folder), std::vector<std::wstring>{L"kvintra.ini"});
    EXPECT_TRUE(Listing(store).empty());
}

TEST(FileSystem, FinalPathsInThePlainForm) {
    struct Case {
        std::wstring final, plain;
    } cases[] = {
        {L"\\\\?\\C:\\windows\\kvintra.ini", L"C:\\windows\\kvintra.ini"},
        {L"\\\\?\\UNC\\server\\share\\kvintra.ini", L"\\\\server\\share\\kvintra.ini"},
        {L"C:\\windows\\kvintra.ini", L"C:\\windows\\kvintra.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainPath(c.final), c.plain);
}

} // namespace
