#!/bin/sh
# The first screen on a real X display (run by CTest under xvfb-run, with its
# own settings folder from cmake/run-test.sh): start the program, open the
# graph editor with Ctrl+E, type y=x^2 on the quick-entry page, click OK and
# check that the curve, in the pen colour of the first default function
# style, is drawn in the graph area of a screenshot; then close the document
# (File > Close, not saving the curve) and open a document of two pages (File
# > Open), whose film strip must show two cells.
# Usage: first-screen.sh <rygraph program> <screenshot.png> <two-page document>
set -u
program=$1
screenshot=$2
document=$3
# The pen of default function style 0.
curve_colour="rgb(0,0,255)"

fail() {
    echo "first screen: $*" >&2
    exit 1
}

# Gives the window the keyboard focus; a busy machine may map it a moment
# after it is found.
focus() {
    tries=0
    until xdotool windowfocus --sync "$1" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || return 1
        sleep 0.2
    done
}

# Presses the key until a window whose title matches shows (a busy machine
# may lose a key press) and prints its id; nothing when none showed.
press_until_shown() {
    local key="$1" title="$2" shown= attempt
    for attempt in 1 2 3; do
        xdotool key --clearmodifiers "$key"
        shown=$(timeout 15 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
        [ -z "$shown" ] || break
    done
    echo "$shown"
}

# The window goes to the X display, not to the offscreen platform.
unset QT_QPA_PLATFORM
[ -n "${XDG_CONFIG_HOME:-}" ] || fail "no settings folder of its own"
[ -n "${DISPLAY:-}" ] || fail "no X display"

# No first-start interview and no update check on this screen.
mkdir -p "$XDG_CONFIG_HOME/Malvor" || fail "cannot make the settings folder"
printf '[BaseDoc]\ninterviewed=true\n\n[Updates]\nCheckForUpdates=false\n' \
    >"$XDG_CONFIG_HOME/Malvor/Ry Graph 6.ini"

"$program" >"$screenshot.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ry Graph 6$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
# No window manager runs: give the window the keyboard focus ourselves.
focus "$window" || fail "cannot focus the main window"
sleep 1

# Ctrl+E again if a busy machine lost the first one.
dialog=$(press_until_shown ctrl+e '^Graph Properties$')
[ -n "$dialog" ] || fail "Ctrl+E opened no graph editor"
focus "$dialog" || fail "cannot focus the graph editor"
sleep 1
# The quick-entry page opens with its text box focused.
xdotool type --delay 50 'y=x^2'
sleep 0.5

# The text box takes Return and Tab as text, so OK is clicked. It is the
# left one of OK and Cancel at the dialog's bottom right.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
ok_x=$((X + WIDTH - 138))
ok_y=$((Y + HEIGHT - 24))
xdotool mousemove --sync "$ok_x" "$ok_y" click 1
tries=0
while xdotool search --onlyvisible --name '^Graph Properties$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || fail "OK at $ok_x,$ok_y did not close the graph editor"
    sleep 0.2
done
# The graph area: the main window without its toolbars (top) and the
# controller bar (right). The page draws after the editor closed; a busy
# machine may take a while.
eval "$(xdotool getwindowgeometry --shell "$window")"
area_x=$X
area_y=$((Y + 70))
area_width=$((WIDTH - 80))
area_height=$((HEIGHT - 70))
curve_pixels=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    sleep 1
    import -window root "$screenshot" || fail "no screenshot"
    curve_pixels=$(convert "$screenshot" -crop "${area_width}x${area_height}+${area_x}+${area_y}" +repage \
        -fuzz 12% -fill black +opaque "$curve_colour" -fill white -opaque "$curve_colour" \
        -format '%[fx:round(mean*w*h)]' info:)
    [ "$curve_pixels" -le 150 ] || break
done
echo "first screen: window ${WIDTH}x${HEIGHT}, $curve_pixels pixels of the curve colour in the graph area"
[ "$curve_pixels" -gt 150 ] || fail "the curve y=x^2 is not drawn in the graph area"

# Waits until no visible window has the name (a regular expression).
gone() {
    tries=0
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || return 1
        sleep 0.2
    done
}

# File > Close: the curve was typed, so the save question comes; No.
focus "$window" || fail "cannot focus the main window again"
question=$(press_until_shown ctrl+w '^Ry Graph$')
[ -n "$question" ] || fail "File > Close asked no save question"
focus "$question" || fail "cannot focus the save question"
xdotool key --clearmodifiers alt+n
gone '^Ry Graph$' || fail "No did not answer the save question"

# File > Open of the two-page document: its name typed into the file dialog.
focus "$window" || fail "cannot focus the main window after Close"
dialog=$(press_until_shown ctrl+o '^Open File$')
[ -n "$dialog" ] || fail "File > Open showed no file dialog"
focus "$dialog" || fail "cannot focus the file dialog"
sleep 1
xdotool type --delay 20 "$document"
xdotool key --clearmodifiers Return
gone '^Open File$' || fail "the file dialog did not take $document"
timeout 30 xdotool search --sync --onlyvisible --name "^Ry Graph 6 - $document\$" >/dev/null \
    || fail "the window does not show $document in its title"

# The film strip: the bottom bar, 82 pixels high, whose cells alternate
# between a pale green and a pale blue background.
eval "$(xdotool getwindowgeometry --shell "$window")"
cells=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    sleep 1
    import -window root "$screenshot" || fail "no screenshot"
    cells=0
    for background in "rgb(240,255,240)" "rgb(220,220,255)"; do
        pixels=$(convert "$screenshot" -crop "${WIDTH}x82+${X}+$((Y + HEIGHT - 82))" +repage \
            -fuzz 2% -fill black +opaque "$background" -fill white -opaque "$background" \
            -format '%[fx:round(mean*w*h)]' info:)
        [ "$pixels" -le 300 ] || cells=$((cells + 1))
    done
    [ "$cells" -lt 2 ] || break
done
echo "first screen: $cells film strip cells after opening $document"
[ "$cells" -eq 2 ] || fail "the film strip does not show the two pages of $document"
exit 0
