// One settings file, reached through the system's profile functions for the length of one read or write pass.
#pragma once
#include <string>

class TIniFile {
  public:
    // A bare name lands in the system's Windows directory, whatever the working directory.
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    // Releasing hands the system's cached copy of the file to the disk.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    // The key's value (at most 2047 characters), or the default when the file, section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Raises "Unable to write to <file name>" when the system refuses the write.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

  private:
    std::string FFileName;
};
