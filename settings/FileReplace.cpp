// The steps of a file replaced whole, and where the new file must land.
#include "FileReplace.h"

namespace {
std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

std::wstring NameOf(const std::wstring& path) {
    return path.substr(FolderOf(path).size());
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(FolderOf(a).c_str(), -1, FolderOf(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The file in place, with its bytes and where a write to it lands; false where a write to it would fail.
bool OpenPresent(TFileSystem& files, const std::wstring& path, bool& exists, std::string& bytes,
                 std::wstring& target) {
    const DWORD attributes = files.Attributes(path);
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    target = path;
    if (!exists) return true;
    // The profile functions refuse both as well.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    return files.ReadForWriting(path, bytes, target);
}
} // namespace

std::wstring ReplacementPath(const std::wstring& path) {
    return path + L".tmp";
}

bool ReplaceWholeFile(TFileSystem& files, const std::wstring& path,
                      const std::function<std::string(const std::string&)>& edit) {
    bool exists = false;
    std::string present;
    std::wstring target;
    if (!OpenPresent(files, path, exists, present, target)) return false;
    const std::string bytes = edit(present);
    const std::wstring replacement = ReplacementPath(target);
    std::wstring landed;
    if (!files.WriteNew(replacement, bytes, landed)) {
        files.Remove(replacement);
        return false;
    }
    // A new file goes where a new file beside it lands; an existing one is replaced only from its own folder,
    // as one step.
    if (!exists) target = FolderOf(landed) + NameOf(path);
    std::string back;
    const bool whole = files.Read(landed, back) && back == bytes && SameFolder(landed, target);
    if (!whole || !files.Replace(landed, target)) {
        files.Remove(landed);
        return false;
    }
    return true;
}
