#!/usr/bin/env bash
# The start-up benchmark: time to the painted display and peak memory, beside a minimal Win32 program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
kv_ensure_packages
kv_build windows-x64 kvintra minimal startup_bench
kv_harness bench
