#!/bin/sh
# QUEVARLO in a real window, driven as a person would with xdotool. Run it
# on an X display (the tests start it under xvfb-run):
#   quevarlo_window_test.sh PATH/TO/QUEVARLO
set -u
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cd "$work" || exit 1
. "$here/window_test_lib.sh"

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
check "Save through the save dialog" save_as result
check "result.txt holds x and Nq(x)" grep -q "^   Nq(x) = 4.999579E-02" result.txt
check "result.txt lines end in CR LF" test "$(tr -cd '\r' < result.txt | wc -c)" = 3

# In the tabulation dialog Enter presses the default button, Cancel, and
# Esc reports Cancel too: no save dialog follows either.
for key in Return Escape; do
    click "$win" 294 186     # Tabulation
    tdlg=$(window_named "Tabulation")
    xdotool key "$key"
    sleep 0.5
    check "$key in the tabulation dialog cancels it" gone "Tabulation"
    check "no save dialog after $key" \
        test -z "$(xdotool search --onlyvisible --name '^Assign a file to save the result.$' 2>/dev/null)"
done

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

finish
