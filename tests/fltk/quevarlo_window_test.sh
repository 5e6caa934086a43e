#!/bin/sh
# QUEVARLO in a real window, driven as a person would with xdotool. Run it
# on an X display (the tests start it under xvfb-run):
#   quevarlo_window_test.sh PATH/TO/QUEVARLO
set -u
prog=$1
work=$(mktemp -d)
cd "$work" || exit 1
pids=""
failures=0
passes=0

cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

check() {  # check NAME COMMAND...: one case
    name=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "ok: $name"
    else
        failures=$((failures + 1))
        echo "FAILED: $name"
    fi
}

# The id of the visible window titled exactly $1, waiting up to 10 s; it
# gets the keyboard focus (there is no window manager to give it).
window_named() {
    w=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null
    echo "$w"
}
# Waits until no visible window is titled $1.
gone() {
    i=0
    while [ $i -lt 50 ]; do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
# Clicks at (x, y) of window $1's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
geometry() {  # x y width height of window $1
    xdotool getwindowgeometry "$1" | awk '/Position/ { split($2, p, ","); x = p[1]; y = p[2] }
                                        /Geometry/ { split($2, g, "x"); print x, y, g[1], g[2] }'
}
screen() { xdotool getdisplaygeometry; }

title="Normal Distribution Integral"
LANG=C "$prog" &
main_pid=$!
pids="$pids $main_pid"
win=$(window_named "$title")
check "the window opens" test -n "$win"
[ -n "$win" ] || exit 1
xdotool windowfocus --sync "$win" 2>/dev/null

# Centred as the original places it: the 365 x (19 + 210) window frame
# centred on the screen, the client area inside a 3-pixel frame under a
# 19-pixel caption.
set -- $(screen)
sw=$1 sh=$2
set -- $(geometry "$win")
check "client area 359 x 204" test "$3 $4" = "359 204"
check "centred" test "$1 $2" = "$(( (sw - 365) / 2 + 3 )) $(( (sh - 229) / 2 + 22 ))"

# Calculation and Save through the real save dialog.
click "$win" 60 85           # the x edit
xdotool type --delay 50 "1.96"
click "$win" 294 159         # Calculation
click "$win" 309 105         # Save
dlg=$(window_named "Assign a file to save the result.")
check "the save dialog opens" test -n "$dlg"
xdotool type --delay 50 "result"
xdotool key Return
box=$(window_named "Information")
check "the saved message" test -n "$box"
xdotool key Return
gone "Information"
check "result.txt holds x and Nq(x)" grep -q "^   Nq(x) = 4.999579E-02" result.txt
check "result.txt lines end in CR LF" test "$(tr -cd '\r' < result.txt | wc -c)" = 3

# A tabulation stopped with Esc: the file keeps its heading and the one
# row computed while Esc was down; the program keeps running.
printf 'old\r\n' > tab.xls
click "$win" 294 186         # Tabulation
tdlg=$(window_named "Tabulation")
check "the tabulation dialog opens" test -n "$tdlg"
click "$tdlg" 52 158          # OK
dlg=$(window_named "Assign a file to save the result.")
xdotool type --delay 50 "tab.xls"
xdotool key Return
q=$(window_named "Warning")
check "the overwrite question" test -n "$q"
xdotool keydown Escape
xdotool key Return             # Yes, with Esc held down
intr=$(window_named "Interruption")
xdotool keyup Escape
check "the interruption message" test -n "$intr"
[ -n "$intr" ] && xdotool key Return
gone "Interruption"
check "tab.xls: heading, empty line, columns, one row" test "$(wc -l < tab.xls)" = 4
check "Esc did not close the program" kill -0 "$main_pid"
check "the window is still there" test -n "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)"

# One instance: a second start shows no window and ends.
LANG=C timeout 10 "$prog"
check "a second instance ends at once" test $? -eq 0
check "only one window" test "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | wc -l)" = 1

# Exit ends the program.
click "$win" 309 132         # Exit
i=0
while kill -0 "$main_pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
check "Exit ends the program" test $i -lt 50

# Japanese captions.
LANG=ja_JP.UTF-8 "$prog" &
jpid=$!
pids="$pids $jpid"
# (xdotool matches titles in its own locale: compare the UTF-8 names.)
japanese_title() {
    i=0
    while [ $i -lt 50 ]; do
        xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | grep -qx "正規分布積分" && return 0
        sleep 0.2
        i=$((i + 1))
    done
    return 1
}
check "LANG=ja_JP.UTF-8 gives the Japanese title" japanese_title
kill "$jpid" 2>/dev/null

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
