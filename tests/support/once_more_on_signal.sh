#!/usr/bin/env bash
# Runs a 32-bit test program under qemu-user. qemu-user crashes now and then in a 32-bit Wine process whose
# threads call the window system at the same time (a signal, with another sign each time); such a crash is tried
# once more and said so. A failed check ends the program normally and is not tried again.
"$@"
rc=$?
if [ "$rc" -ge 128 ]; then
    echo "The 32-bit program ended by signal $((rc - 128)) (an emulator crash, not a failed check); once more:"
    "$@"
    rc=$?
fi
exit "$rc"
