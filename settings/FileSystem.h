// The file operations that a settings save makes, one call each, so that a test can put a file system that
// fails part-way in their place.
#pragma once
#include "framework/platform/Win.h"
#include <string>

class TFileSystem {
  public:
    virtual ~TFileSystem() = default;
    // The file's attributes, or INVALID_FILE_ATTRIBUTES where there is none.
    virtual DWORD Attributes(const std::wstring& path) = 0;
    // Opens an existing file for writing, as a write to it would, writes nothing, reads it whole and says
    // where it lies: a write into a protected folder may land in another one. False where either fails.
    virtual bool ReadForWriting(const std::wstring& path, std::string& bytes, std::wstring& lies) = 0;
    // Makes the file anew with the bytes, hands them to the disk, and says where it landed. False where any
    // step fails, a write that took fewer bytes included.
    virtual bool WriteNew(const std::wstring& path, const std::string& bytes, std::wstring& landed) = 0;
    virtual bool Read(const std::wstring& path, std::string& bytes) = 0;
    // Puts the file from in the place of to in one step, also where to exists.
    virtual bool Replace(const std::wstring& from, const std::wstring& to) = 0;
    virtual void Remove(const std::wstring& path) = 0;
};

// Windows' own file functions.
class TWindowsFileSystem : public TFileSystem {
  public:
    DWORD Attributes(const std::wstring& path) override;
    bool ReadForWriting(const std::wstring& path, std::string& bytes, std::wstring& lies) override;
    bool WriteNew(const std::wstring& path, const std::string& bytes, std::wstring& landed) override;
    bool Read(const std::wstring& path, std::string& bytes) override;
    bool Replace(const std::wstring& from, const std::wstring& to) override;
    void Remove(const std::wstring& path) override;
};

// A final path as Windows gives it ("\\?\C:\...", "\\?\UNC\server\..."), in the plain form.
std::wstring PlainPath(const std::wstring& finalPath);
