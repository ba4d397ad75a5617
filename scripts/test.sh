#!/usr/bin/env bash
# The whole test suite: packages, both builds, a virtual two-monitor desktop with its own Wine server, CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
source scripts/wine32.sh
kv_ensure_packages
kv_ensure_wine32
kv_build windows-x64
kv_build windows-x86
kv_harness suite "$@"
