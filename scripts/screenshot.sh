#!/usr/bin/env bash
# Brings the read-me's picture docs/screenshot.png up to date: builds the program and the probe, runs the spine
# test, which makes the picture on a virtual two-monitor desktop of its own, and copies it over.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
kv_ensure_packages
kv_build windows-x64 kvintra kvprobe
kv_say "Running the spine test, which makes the picture (about 15 s)"
/usr/bin/python3 -m pytest tests/blackbox/spine_test.py
cp build/windows-x64/blackbox/spine/test_typing_reaches_the_display_with_its_bands_digits_and_flash/readme-screenshot.png \
    docs/screenshot.png
echo "docs/screenshot.png is the picture of this run; git diff shows whether it changed."
