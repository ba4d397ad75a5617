// The settings file's text changed in memory as the profile functions change it on disk, so that the new file
// can be written whole beside the old one before it takes the old one's place.
#pragma once
#include <string>

// The text with key set to value in the first section of that name (names compared without regard to case).
// A key that is there keeps its line and place, and a line whose value is already that one stays as it is;
// a missing key is added after the section's last line that is not blank; a missing section is added at the
// end. Every other line keeps its bytes, its line end included. New lines end in CR LF.
std::string WithIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);
