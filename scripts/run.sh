#!/usr/bin/env bash
# Starts Kvintra under Wine: on your $DISPLAY, or without one on a virtual two-monitor desktop with a screenshot.
# Enter or Ctrl+C ends it as its operator would, so that it saves its settings, then stops Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh
# Without a terminal no Enter can end the run; it says so before the build, which may take minutes.
[ -t 0 ] || echo "No terminal to read from: this run ends by itself 30 seconds after Kvintra has started."
kv_ensure_packages
kv_build windows-x64 kvintra kvprobe
kv_harness run
