// The process's DPI awareness, asked for before any window exists.
#pragma once

// Per-monitor awareness (v2) where Windows has it, else per-monitor (Windows 8.1), else system-wide
// (Windows 7). Called first thing at start, before any window is made.
void EnableDpiAwareness();
