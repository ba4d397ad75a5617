#!/usr/bin/env bash
# The start-up benchmark: time to the painted display and peak memory, beside a minimal Win32 program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
kv_ensure_packages
kv_build windows-x64 kvintra minimal startup_bench
kv_start_measuring_session
kv_say "Measuring: each program started ten times in turns (about a minute)"
DISPLAY=$KV_DISPLAY "$KV_WINE" build/windows-x64/startup_bench.exe \
    build/windows-x64/kvintra.exe build/windows-x64/minimal.exe
