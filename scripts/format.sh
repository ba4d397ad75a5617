#!/usr/bin/env bash
# Formats the C++ sources (every *.cpp and *.h outside build/) as .clang-format says, with Debian's clang-format.
# With --check it changes nothing: it names what is not formatted and fails, as CI does before the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
KV_PACKAGES=clang-format kv_ensure_packages
mapfile -t sources < <(find . \( -path ./build -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) \
    -type f -print | sort)
if [ "${1:-}" = --check ]; then
    clang-format --dry-run -Werror "${sources[@]}" || {
        echo "Some C++ sources are not formatted (above); scripts/format.sh formats them." >&2
        exit 1
    }
    echo "The ${#sources[@]} C++ sources are formatted."
else
    clang-format -i "${sources[@]}"
fi
