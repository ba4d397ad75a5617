#!/usr/bin/env bash
# Starts Kvintra under Wine: on your $DISPLAY, or without one on a virtual two-monitor desktop with a screenshot.
# Enter or Ctrl+C ends it as its operator would, so that it saves its settings, then stops Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
kv_ensure_packages
kv_build windows-x64 kvintra kvprobe
kv_put_back_settings # left set aside by a test run that did not end
exe=$PWD/build/windows-x64/kvintra.exe
pid=""
ended=""

finish() {
    [ -n "$ended" ] && return
    ended=1
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kv_say "Ending Kvintra with its \"Avsluta\" and waiting until it has saved its settings (a few seconds)"
        kv_end_program "$pid" || echo "Kvintra did not end within 20 s; stopping Wine anyway."
    fi
    kv_stop_all
    local ini=$WINEPREFIX/drive_c/windows/kvintra.ini
    if [ -f "$ini" ]; then
        echo "Settings file (kept for the next run): $ini"
    else
        echo "No settings file was written (it would be $ini)."
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
    kv_say "Starting a virtual two-monitor desktop (a second)"
    kv_start_desktop
fi
kv_start_wine
kv_say "Starting Kvintra (a few seconds)"
# A session of its own: Ctrl+C in the terminal must not reach Wine, which would end the program on the spot.
DISPLAY=${KV_DISPLAY:-$DISPLAY} setsid "$KV_WINE" "$exe" </dev/null >/dev/null 2>&1 &
pid=$!
if ! kv_wait_until 60 kv_program_showing; then
    echo "Kvintra did not show its control panel and display within 60 s." >&2
    exit 1
fi
if [ -n "${KV_DISPLAY:-}" ]; then
    shot=$PWD/build/kvintra-desktop.png
    DISPLAY=$KV_DISPLAY import -window root "$shot"
    echo "Kvintra is running on a virtual two-monitor desktop ($KV_DISPLAY). Screenshot: $shot"
else
    echo "Kvintra is running on your display: the control panel and the display on monitor 2 (or 1)."
fi
echo "Press Enter (or Ctrl+C) to end it; it then saves its settings. Closing it with \"Avsluta\" works too."
# From here Ctrl+C only ends the waiting; the exit handler then ends the program. (Leaving from within the
# signal handler while "read -t" waits can crash bash.)
stop=""
trap 'stop=1' INT TERM
running() {
    [ -z "$stop" ] && kill -0 "$pid" 2>/dev/null
}
# Without a terminal to read from, it runs for 30 seconds.
if [ -t 0 ]; then
    while running; do
        rc=0
        read -r -t 1 _ || rc=$?
        [ "$rc" -le 128 ] && break # a line or the end of input; above 128 the second passed
    done
else
    kv_wait_until 30 eval '! running' || true
fi
[ -z "$stop" ] || exit 130
