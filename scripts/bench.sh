#!/usr/bin/env bash
# The start-up benchmark: time to the painted display, peak memory, idle CPU and key to flash, beside a minimal
# Win32 program.
# With "x86" it measures the 32-bit build's programs (under qemu-user here: only the ratios mean anything); with
# "tvs" it measures on four sizes of TV as well, several desks at once; "compare [--tv WxH] [--starts N] A.exe
# B.exe ..." runs trace builds in turns; "mappings [--tv WxH]" sets kvintra's memory beside the like-for-like
# yardstick's by mapping (docs/benchmark.md).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
kv_ensure_packages
kv_build windows-x64 kvintra minimal kvintra_trace startup_bench kvprobe
for arg in "$@"; do
    if [ "$arg" = x86 ]; then
        kv_build windows-x86 kvintra minimal kvintra_trace
        break
    fi
done
kv_harness bench "$@"
