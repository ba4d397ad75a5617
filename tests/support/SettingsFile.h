// The settings file where the profile functions keep it, for tests that prepare it and read it back byte for
// byte.
#pragma once
#include "framework/platform/Win.h"
#include <fstream>
#include <sstream>
#include <string>

// The Windows directory's kvintra.ini: where a bare name given to the profile functions lands.
inline std::string SettingsFilePath() {
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\kvintra.ini";
}

// Tests share one Wine prefix: no file (nor a directory standing in for it) may outlive a test.
inline void RemoveSettingsFile() {
    const std::string path = SettingsFilePath();
    DeleteFileA(path.c_str());
    RemoveDirectoryA(path.c_str());
}

inline bool SettingsFileExists() {
    return GetFileAttributesA(SettingsFilePath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline void WriteSettingsFile(const std::string& bytes) {
    std::ofstream file(SettingsFilePath(), std::ios::binary | std::ios::trunc);
    file << bytes;
}

inline std::string ReadSettingsFile() {
    std::ifstream file(SettingsFilePath(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Removes the file before and after the scope, also when a check fails half-way.
class SettingsFileScope {
  public:
    SettingsFileScope() { RemoveSettingsFile(); }
    ~SettingsFileScope() { RemoveSettingsFile(); }
    SettingsFileScope(const SettingsFileScope&) = delete;
    SettingsFileScope& operator=(const SettingsFileScope&) = delete;
};
