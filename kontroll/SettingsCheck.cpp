// Restores the control panel's stored fields through the program's own settings store, and tries the folder
// and the file itself.
#include "SettingsCheck.h"
#include "app/MainLayout.h"
#include "app/SettingsStore.h"
#include "framework/controls/Edit.h"
#include "framework/platform/Handle.h"
#include "framework/controls/SpinEdit.h"
#include <shlobj.h>

namespace {
// What tells a write apart: the bytes and the time of the last write, or that there is no file.
struct TFileStamp {
    bool Exists = false;
    std::string Bytes;
    FILETIME Written = {};

    bool operator==(const TFileStamp& other) const {
        return Exists == other.Exists && Bytes == other.Bytes &&
               CompareFileTime(&Written, &other.Written) == 0;
    }
};

// Through the file functions, not the streams: those would make the program three times as large.
TFileStamp StampOf(const std::string& path) {
    TFileStamp stamp;
    ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!file || !GetFileInformationByHandle(file.Get(), &info)) return stamp;
    stamp.Exists = true;
    stamp.Written = info.ftLastWriteTime;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), chunk, sizeof(chunk), &read, nullptr) && read > 0)
        stamp.Bytes.append(chunk, read);
    return stamp;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WindowsDirectory() {
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return dir;
}

// Where Windows puts what a program without elevation writes into the Windows folder, for this user; empty
// when the user has no local application data folder.
std::string VirtualStoreFolder() {
    char local[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, local))) return "";
    const std::string windows = WindowsDirectory();
    // "C:\Windows" becomes "...\VirtualStore\Windows".
    return std::string(local) + "\\VirtualStore" + windows.substr(windows.find('\\'));
}

// A file of another name beside kvintra.ini, as the save writes its new bytes beside it first: written,
// flushed, looked for in VirtualStore, removed.
void TryWriteBeside(TSettingsFacts& facts) {
    facts.ProbeName = "kvintra-kontroll-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    const std::string path = WindowsDirectory() + "\\" + facts.ProbeName;
    {
        ScopedHandle file(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        const char text[] = "kvintra-kontroll\r\n";
        DWORD written = 0;
        facts.ProbeWritten = file && WriteFile(file.Get(), text, sizeof(text) - 1, &written, nullptr) &&
                             written == sizeof(text) - 1 && FlushFileBuffers(file.Get());
        if (!facts.ProbeWritten) facts.ProbeError = GetLastError();
        if (!file) return;
    }
    const std::string store = VirtualStoreFolder();
    facts.Redirected = !store.empty() && FileExists(store + "\\" + facts.ProbeName);
    facts.ProbeRemoved = DeleteFileA(path.c_str()) && !FileExists(path);
}

// The file itself, opened as the save's replacement of it needs: for writing and deleting, and alone, since a
// file that another program has open is not replaced, whatever that program shares (Wine refuses it; Windows
// allows it only to a rename with POSIX semantics). Nothing is written, so its bytes and its time of last
// write stay.
void TryOpenForWrite(TSettingsFacts& facts) {
    if (!facts.Exists) return;
    // A program without elevation would get a copy of the file in its VirtualStore for the open, and the
    // check would leave it there: the probe that went there already tells whether the save can write.
    if (facts.Redirected && !facts.VirtualStoreCopy) {
        facts.Open = foWouldCopy;
        return;
    }
    const HANDLE opened = CreateFileA(facts.Path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    ScopedHandle file(opened);
    if (file) {
        facts.Open = foOpened;
        return;
    }
    facts.OpenError = error;
    facts.Open = error == ERROR_SHARING_VIOLATION ? foHeld : foRefused;
}
} // namespace

std::string StoredSettingsPath() {
    return WindowsDirectory() + "\\" + kSettingsFileName;
}

TStoredValues RestoreStoredValues() {
    // The owner goes at the end of this function and takes the fields and the store with it. The fields are
    // never shown: they have no parent.
    TComponent owner(nullptr);
    auto* hallName = MakeControl<TEdit>(&owner, nullptr, kEdit1);
    auto* labelText = MakeControl<TEdit>(&owner, nullptr, kEdit2);
    auto* number = MakeControl<TRxSpinEdit>(&owner, nullptr, kNumber);
    auto* monitor = MakeControl<TRxSpinEdit>(&owner, nullptr, kMonitor);
    TFormStorage* storage = MakeSettingsStore(&owner);
    LoadedAll(&owner);
    storage->RestoreSettings();
    return {hallName->Text(), labelText->Text(), number->Text(), static_cast<int>(monitor->Value())};
}

TSettingsFacts CheckSettings() {
    TSettingsFacts facts;
    facts.Path = StoredSettingsPath();
    const DWORD attributes = GetFileAttributesA(facts.Path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        facts.Folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        facts.Exists = !facts.Folder;
        facts.ReadOnly = facts.Exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    }
    const TFileStamp before = StampOf(facts.Path);
    facts.Readable = before.Exists;
    facts.Values = RestoreStoredValues();
    facts.RestoreWrote = !(StampOf(facts.Path) == before);
    const std::string store = VirtualStoreFolder();
    if (!store.empty()) facts.VirtualStorePath = store + "\\" + kSettingsFileName;
    facts.VirtualStoreCopy = !store.empty() && FileExists(facts.VirtualStorePath);
    TryWriteBeside(facts);
    TryOpenForWrite(facts);
    return facts;
}
