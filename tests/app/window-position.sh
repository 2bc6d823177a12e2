#!/bin/sh
# Runs the window-position test on the X display that xvfb-run opened,
# with openbox as window manager when the second argument is "openbox".
# Usage: window-position.sh <test program> none|openbox
set -u
program=$1
manager=$2

[ -n "${DISPLAY:-}" ] || { echo "window position: no X display" >&2; exit 1; }
# The window goes to the X display, not to the offscreen platform.
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM

manager_pid=
if [ "$manager" = openbox ]; then
    command -v openbox >/dev/null 2>&1 || { echo "window position: openbox is not installed" >&2; exit 1; }
    openbox --sm-disable >/dev/null 2>&1 &
    manager_pid=$!
    trap 'kill $manager_pid 2>/dev/null; wait $manager_pid 2>/dev/null' EXIT
    # The manager announces itself on the root window: within a minute,
    # even on a machine busy with sanitized tests.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ $tries -lt 600 ] || { echo "window position: openbox did not start" >&2; exit 1; }
        sleep 0.1
    done
fi
"$program"
