// A file written anew without ever damaging the one it replaces: the new bytes go into a file beside it,
// are read back whole, and only then take the old file's place, in one step.
#pragma once
#include "FileSystem.h"
#include <functional>
#include <string>

// The file beside path that a replacement is written into first.
std::wstring ReplacementPath(const std::wstring& path);

// Replaces the file at path (or makes it) with what edit makes of its present bytes (none where there is no
// file). Lands where a plain write to path would: an existing file where opening it for writing puts it, a
// new one where a new file beside it lands. False where the file cannot be written, is a folder or is
// read-only, or any step fails; the old file then keeps every byte, and no file of the attempt is left.
bool ReplaceWholeFile(TFileSystem& files, const std::wstring& path,
                      const std::function<std::string(const std::string&)>& edit);
