// The profile functions behind the settings file's reads, and its whole-file writes.
#include "IniFile.h"
#include "FileReplace.h"
#include "IniText.h"
#include "framework/core/Exception.h"
#include "framework/platform/Win.h"
#include <algorithm>

namespace {
// Reads settings through the profile functions but saves by editing the file's whole text and
// replacing it. WriteString only queues; UpdateFile applies the queue in one pass, so a caller
// that never reaches it changes nothing in the file. Both ways must mean the same file, which is
// why ProfileFilePath repeats the profile functions' rule for bare names.
constexpr DWORD kValueBufferSize = 2048;

std::wstring Widened(const std::string& ansi) {
    // The first call only measures. The size is passed explicitly, so the length counts no
    // terminating null.
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), length);
    return wide;
}

std::wstring WindowsDirectory() {
    wchar_t dir[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(dir, MAX_PATH);
    // For a buffer too small the call returns the size needed, so the length is capped to stay
    // inside the array.
    return std::wstring(dir, std::min<UINT>(length, MAX_PATH));
}
} // namespace

std::wstring ProfileFilePath(const std::string& fileName) {
    const std::wstring name = Widened(fileName);
    // "a.ini" goes to the Windows directory, but ".\a.ini" has a separator and is resolved against
    // the working directory.
    if (name.find_first_of(L"\\/:") == std::wstring::npos) return WindowsDirectory() + L"\\" + name;
    wchar_t full[MAX_PATH * 2] = {};
    const DWORD length = GetFullPathNameW(name.c_str(), MAX_PATH * 2, full, nullptr);
    return length == 0 || length >= MAX_PATH * 2 ? name : std::wstring(full, length);
}

TIniFile::TIniFile(std::string fileName, TFileSystem* files)
    : FFileName(std::move(fileName)), FFiles(files) {}

TIniFile::~TIniFile() {
    // With all three strings null the call writes no value; it only flushes the cached file.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, FFileName.c_str());
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    char buffer[kValueBufferSize];
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buffer,
                                                  kValueBufferSize, FFileName.c_str());
    return std::string(buffer, std::min<DWORD>(length, kValueBufferSize - 1));
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    FPending.push_back({section, key, value});
}

void TIniFile::UpdateFile() {
    if (FPending.empty()) return;
    const auto edit = [this](const std::string& text) {
        std::string changed = text;
        // Each value is set in the text that the one before it left, so the order of the
        // WriteString calls holds.
        for (const TValue& v : FPending)
            changed = WithIniValue(changed, v.Section, v.Key, v.Value);
        return changed;
    };
    TWindowsFileSystem windows;
    if (!ReplaceWholeFile(FFiles ? *FFiles : windows, ProfileFilePath(FFileName), edit))
        throw Exception("Unable to write to " + FFileName);
    // Skipped by the throw above, which keeps the values queued for another try.
    FPending.clear();
}
