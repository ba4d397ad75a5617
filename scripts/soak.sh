#!/usr/bin/env bash
# The soak benchmark: kvintra.exe for some minutes (default 10) under the operator's mixed load on the virtual
# desktop; prints the number shown against the number expected and the process's resources, and their growth.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
kv_ensure_packages
kv_build windows-x64 kvintra kvprobe
kv_harness soak "$@"
