#!/usr/bin/env bash
# The whole test suite: packages, both builds, a virtual two-monitor desktop with its own Wine server, CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
source scripts/wine32.sh
kv_ensure_packages
kv_ensure_wine32
kv_build windows-x64
kv_build windows-x86
trap kv_stop_all EXIT
kv_start_desktop
kv_start_wine "$PWD/build/windows-x64/wineprefix"
export DISPLAY=$KV_DISPLAY
ctest --test-dir build/windows-x64 --output-on-failure --timeout 180 "$@"
