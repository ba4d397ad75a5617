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
kv_start_measuring_session
kv_say "Running the tests (about 10 minutes for all; each line says one test's result)"
ctest --test-dir build/windows-x64 --output-on-failure --timeout 180 "$@"
