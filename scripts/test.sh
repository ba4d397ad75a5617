#!/usr/bin/env bash
# The whole test suite: packages, both builds, a virtual two-monitor desktop with its own Wine server, CTest.
# With --quick: the 64-bit build and its in-process tests only, the loop while working.
# Other options go to CTest (-R 'Pattern' runs the tests whose names match).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
source scripts/wine32.sh
kv_ensure_packages
if [ "${1:-}" = --quick ]; then
    kv_build windows-x64
    kv_harness suite "$@"
fi
kv_ensure_wine32
kv_build windows-x64
kv_build windows-x86
kv_harness suite "$@"
