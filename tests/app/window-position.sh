#!/bin/sh
# Runs a test of windows (where they stand, whether they fit) on the X
# display that xvfb-run opened,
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
manager_log=
stop_manager() {
    [ -z "$manager_pid" ] && return
    kill "$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    manager_pid=
}
if [ "$manager" = openbox ]; then
    command -v openbox >/dev/null 2>&1 || { echo "window position: openbox is not installed" >&2; exit 1; }
    manager_log=$(mktemp)
    trap 'stop_manager; rm -f "$manager_log"' EXIT
    # The manager announces itself on the root window. On a machine busy
    # with sanitized tests it now and then never does: one that has not
    # within twenty seconds, or has ended, is started again, three times.
    announced=
    for start in 1 2 3; do
        openbox --sm-disable >"$manager_log" 2>&1 &
        manager_pid=$!
        tries=0
        while [ $tries -lt 200 ] && kill -0 "$manager_pid" 2>/dev/null; do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                announced=yes
                break
            fi
            tries=$((tries + 1))
            sleep 0.1
        done
        [ -n "$announced" ] && break
        echo "window position: openbox did not start (try $start):" >&2
        cat "$manager_log" >&2
        stop_manager
    done
    [ -n "$announced" ] || exit 1
fi
"$program"
