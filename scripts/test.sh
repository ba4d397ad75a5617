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
# What runs, and about how long when no option narrows it; each line CTest prints is one test's result.
if [ "${1:-}" = --quick ]; then
    shift
    kv_build windows-x64
    what="the 64-bit build's in-process tests"
    [ $# -gt 0 ] || what+=" (about 35 s on 15 cores, a minute on two)"
    kv_ctest "$what" windows-x64 -L unit "$@"
    exit
fi
kv_ensure_wine32
kv_build windows-x64
kv_build windows-x86
what="the tests of both builds"
[ $# -gt 0 ] || what="every test of both builds (about 2 minutes on 15 cores, 3 on two)"
kv_ctest "$what" both "$@"
