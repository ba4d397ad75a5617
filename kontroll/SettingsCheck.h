// The settings file as the program meets it: where it is, what a restore gives, and whether the file and its
// folder take the save.
#pragma once
#include "Facts.h"

// The path that the profile functions use for the bare file name: the Windows folder's kvintra.ini.
std::string StoredSettingsPath();

// The control panel's four fields, made as its layout makes them and filled by the settings store as the
// program fills them at start. The file is only read.
TStoredValues RestoreStoredValues();

// Everything the report's settings line tells: the file's kind and attributes, the restore, watched for any
// write, a file of another name written and removed beside kvintra.ini, and kvintra.ini itself opened for
// writing without a byte written.
TSettingsFacts CheckSettings();
