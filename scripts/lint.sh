#!/usr/bin/env bash
# Checks the Python code (tools/, tests/, scripts/) with Debian's flake8, as .flake8 configures it; CI runs it
# beside scripts/format.sh --check. Names what it finds and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
KV_PACKAGES=flake8 kv_ensure_packages
if /usr/bin/python3 -m flake8 tools tests scripts; then
    echo "The Python code is clean (flake8)."
else
    echo "flake8 found the above in the Python code (.flake8 says what it checks)." >&2
    exit 1
fi
