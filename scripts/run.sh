#!/usr/bin/env bash
# Starts Kvintra under Wine: on your $DISPLAY, or without one on a virtual two-monitor desktop with a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
kv_ensure_packages
kv_build windows-x64
exe=$PWD/build/windows-x64/kvintra.exe
if [ -n "${DISPLAY:-}" ]; then
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    exec /usr/lib/wine/wine64 "$exe"
fi
trap kv_stop_all EXIT
kv_start_desktop
kv_start_wine "$PWD/build/windows-x64/wineprefix-run"
DISPLAY=$KV_DISPLAY /usr/lib/wine/wine64 "$exe" </dev/null >/dev/null 2>&1 &
sleep 5
shot=$PWD/build/kvintra-desktop.png
DISPLAY=$KV_DISPLAY import -window root "$shot"
echo "Kvintra is running on a virtual two-monitor desktop ($KV_DISPLAY). Screenshot: $shot"
echo "Press Enter to end it."
read -r _ || sleep 30
