#!/usr/bin/env bash
# Runs a 64-bit test program under Wine: wine_once_more.sh <loader> <program> [options].
# Every test program prints before its first test. Now and then Wine ends a program at its start, before
# that, with a failing exit code and no word (seen once in a whole suite; not again in 1,900 starts alone);
# such a run is tried once more and said so. A program that printed anything is never run again: its result
# stands.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1
rc=$?
if [ "$rc" -ne 0 ] && [ ! -s "$output" ]; then
    echo "Wine ended the program before it printed anything (exit $rc: a failed start, not a failed check); once more:"
    "$@" >"$output" 2>&1
    rc=$?
fi
cat "$output"
exit "$rc"
