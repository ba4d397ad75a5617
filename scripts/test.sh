#!/usr/bin/env bash
# The whole test suite: packages, both builds, then CTest with the test preset "both", every test of both builds
# on the desktops that CTest's fixtures start and stop. With --quick: the 64-bit build and its in-process tests
# only (ctest --preset windows-x64 -L unit), the loop while working. Other options go to CTest (-R 'Pattern' runs
# the tests whose names match).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
source scripts/wine32.sh
kv_ensure_packages
if [ "${1:-}" = --quick ]; then
    shift
    kv_build windows-x64
    kv_ctest windows-x64 -L unit "$@"
    exit
fi
kv_ensure_wine32
kv_build windows-x64
kv_build windows-x86
kv_ctest both "$@"
