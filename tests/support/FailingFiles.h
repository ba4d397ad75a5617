// A file system that fails part-way, and one that redirects writes as Windows' file virtualisation does, for
// the tests of the settings save; otherwise Windows' own file functions.
#pragma once
#include "settings/FileSystem.h"
#include <string>

// The step of a save at which the file system fails, and how.
enum class TFailAt {
    Nothing,
    OpeningForWriting, // the file is held by another program, or the user may not change it
    WritingHalf,       // the disk fills up half-way and the write says so
    WritingPage,       // the disk fills up at 4096 bytes and the write says nothing
    ReadingBack,
    Replacing,
};

class TFailingFiles : public TWindowsFileSystem {
  public:
    TFailAt FailAt = TFailAt::Nothing;
    // Where a write into Folder lands instead, with the files it changes copied there first; empty: in place.
    std::wstring Folder, Redirect;
    // Existing files of Folder are written in place; only new ones land in Redirect.
    bool WritableFiles = false;
    // New files written (or tried) and replacements made (or tried).
    int Written = 0, Replaced = 0;

    bool ReadForWriting(const std::wstring& path, std::string& bytes, std::wstring& lies) override {
        if (FailAt == TFailAt::OpeningForWriting) return false;
        const std::wstring landing = WritableFiles ? path : Landing(path);
        if (landing != path) CopyFileW(path.c_str(), landing.c_str(), TRUE);
        return TWindowsFileSystem::ReadForWriting(landing, bytes, lies);
    }
    bool WriteNew(const std::wstring& path, const std::string& bytes, std::wstring& landed) override {
        ++Written;
        if (FailAt == TFailAt::WritingHalf || FailAt == TFailAt::WritingPage) {
            const std::string cut = bytes.substr(0, FailAt == TFailAt::WritingPage ? 4096 : bytes.size() / 2);
            return TWindowsFileSystem::WriteNew(Landing(path), cut, landed) && FailAt == TFailAt::WritingPage;
        }
        return TWindowsFileSystem::WriteNew(Landing(path), bytes, landed);
    }
    bool Read(const std::wstring& path, std::string& bytes) override {
        return FailAt != TFailAt::ReadingBack && TWindowsFileSystem::Read(path, bytes);
    }
    bool Replace(const std::wstring& from, const std::wstring& to) override {
        ++Replaced;
        return FailAt != TFailAt::Replacing && TWindowsFileSystem::Replace(from, to);
    }
    void Remove(const std::wstring& path) override { TWindowsFileSystem::Remove(Landing(path)); }

  private:
    std::wstring Landing(const std::wstring& path) const {
        if (Folder.empty() || path.compare(0, Folder.size(), Folder) != 0) return path;
        return Redirect + path.substr(Folder.size());
    }
};
