#!/usr/bin/env bash
# Builds the 32-bit release and packs kvintra.exe, the field check kvintra-kontroll.exe and LASMIG.txt into
# build/release/Kvintra-<version>-win32.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
kv_ensure_packages
kv_build windows-x86
cpack --config build/windows-x86/CPackConfig.cmake -B build/release >/dev/null
rm -rf build/release/_CPack_Packages
ls build/release/Kvintra-*-win32.zip
