// The profile functions behind the settings file: read, write and release.
#include "IniFile.h"
#include "framework/core/Exception.h"
#include "framework/platform/Win.h"
#include <algorithm>

namespace {
constexpr DWORD kValueBufferSize = 2048;
}

TIniFile::~TIniFile() {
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
    if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), FFileName.c_str()))
        throw Exception("Unable to write to " + FFileName);
}
