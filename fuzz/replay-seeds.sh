#!/bin/sh
# Runs each fuzz target's plain driver once over its seeds; fails when one
# fails. Usage: replay-seeds.sh <driver>...
status=0
for driver in "$@"; do
    printf '%s: ' "$(basename "$driver")"
    "$driver" || { echo "$(basename "$driver") failed"; status=1; }
done
exit $status
