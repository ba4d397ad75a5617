#!/usr/bin/env bash
# The start-up benchmark: time to the painted display and peak memory, beside a minimal Win32 program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
kv_ensure_packages
kv_build windows-x64
trap kv_stop_all EXIT
kv_start_desktop
kv_start_wine "$PWD/build/windows-x64/wineprefix-bench"
DISPLAY=$KV_DISPLAY /usr/lib/wine/wine64 build/windows-x64/startup_bench.exe \
    build/windows-x64/kvintra.exe build/windows-x64/minimal.exe
