// The shell's calls that the program makes, with shell32.dll loaded at the first of them rather than with the
// program: nothing needs it before the tray icon is added, and its load is a large part of a process start.
#pragma once
#include "framework/platform/Win.h"
#include <shellapi.h>

// Shell_NotifyIconA; false also where shell32.dll cannot be loaded.
bool ShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data);
// ShellExecuteA with the default verb; does nothing where shell32.dll cannot be loaded.
void ShellOpenDocument(const char* path);
