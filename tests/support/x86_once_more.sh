#!/usr/bin/env bash
# Runs a 32-bit test program under qemu-user: x86_once_more.sh <seconds per try> <loader> <program> [options].
# qemu-user now and then crashes or stalls a 32-bit Wine process whose threads use the window system at the same
# time (a signal, with another sign each time, or no progress at all); such a run is tried once more and said
# so. A failed check ends the program normally and is not tried again. Each try has at most half the entry's
# time, less a margin.
seconds=$1
shift
try() {
    timeout --kill-after=5 "$seconds" "$@"
}
try "$@"
rc=$?
if [ "$rc" -ge 124 ]; then
    echo "The 32-bit program was ended by signal or time (exit $rc: an emulator fault, not a failed check); once more:"
    try "$@"
    rc=$?
fi
exit "$rc"
