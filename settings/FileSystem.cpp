// The settings save's file operations through Windows' file functions.
#include "FileSystem.h"
#include "framework/platform/Handle.h"

namespace {
// Carries out the settings save's file steps with Win32 calls and reports a failed call through
// the return value. ReadForWriting and WriteNew also ask the open handle where the file lies, so
// that ReplaceWholeFile can compare real folders before it moves anything. WriteNew shares its
// file with nobody, so its handle must be closed before the same file is read back and moved.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool ReadAll(HANDLE file, std::string& bytes) {
    bytes.clear();
    char chunk[4096];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file, chunk, sizeof(chunk), &read, nullptr)) return false;
        if (read == 0) return true;
        // A read of 0 bytes marks the end: 5000 bytes arrive as 4096, 904 and then 0.
        bytes.append(chunk, read);
    }
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 16));
        // Zero bytes taken counts as failure, since the loop would otherwise never end.
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

// Where the open file really lies; under file virtualisation that is the user's VirtualStore for a file the
// program could not write in its own place.
std::wstring WhereItLies(HANDLE file, const std::wstring& asOpened) {
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetFinalPathNameByHandleW(file, path, MAX_PATH * 2, FILE_NAME_NORMALIZED);
    // When the buffer is too small the result is the size needed, not a length, so the path as
    // opened stands in.
    if (length == 0 || length >= MAX_PATH * 2) return asOpened;
    return PlainPath(path);
}
} // namespace

std::wstring PlainPath(const std::wstring& finalPath) {
    const std::wstring unc = L"\\\\?\\UNC\\", local = L"\\\\?\\";
    // Tested first because the shorter prefix matches these paths too: \\?\UNC\server\x must
    // become \\server\x, not UNC\server\x.
    if (finalPath.compare(0, unc.size(), unc) == 0) return L"\\\\" + finalPath.substr(unc.size());
    if (finalPath.compare(0, local.size(), local) == 0) return finalPath.substr(local.size());
    return finalPath;
}

DWORD TWindowsFileSystem::Attributes(const std::wstring& path) {
    return GetFileAttributesW(path.c_str());
}

bool TWindowsFileSystem::ReadForWriting(const std::wstring& path, std::string& bytes, std::wstring& lies) {
    // Write access is asked for although nothing is written: it makes the open fail, or be
    // redirected, as a real write would.
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file || !ReadAll(file.Get(), bytes)) return false;
    lies = WhereItLies(file.Get(), path);
    return true;
}

bool TWindowsFileSystem::WriteNew(const std::wstring& path, const std::string& bytes, std::wstring& landed) {
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file || !WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get())) return false;
    landed = WhereItLies(file.Get(), path);
    return true;
}

bool TWindowsFileSystem::Read(const std::wstring& path, std::string& bytes) {
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && ReadAll(file.Get(), bytes);
}

bool TWindowsFileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy
    // and a delete.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void TWindowsFileSystem::Remove(const std::wstring& path) {
    DeleteFileW(path.c_str());
}
