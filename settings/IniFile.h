// One settings file for the length of one read or write pass: read through the system's profile functions,
// written whole beside the old file, which it then replaces.
#pragma once
#include <string>
#include <vector>

class TFileSystem;

class TIniFile {
  public:
    // A bare name lands in the system's Windows directory, whatever the working directory. Writes go through
    // files where given (not owned), else through Windows' file functions.
    explicit TIniFile(std::string fileName, TFileSystem* files = nullptr);
    // Releasing hands the system's cached copy of the file to the disk.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    // The key's value (at most 2047 characters), or the default when the file, section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Kept for UpdateFile, in the order of the calls.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Writes every value kept since the last update into the file, which is replaced whole or not at all.
    // Raises "Unable to write to <file name>" when it cannot be; the values are then kept for the next try.
    void UpdateFile();

  private:
    struct TValue {
        std::string Section, Key, Value;
    };
    std::string FFileName;
    TFileSystem* FFiles;
    std::vector<TValue> FPending;
};

// Where the profile functions keep a file of this name: a bare name in the Windows directory, any other as
// the full path of it.
std::wstring ProfileFilePath(const std::string& fileName);
