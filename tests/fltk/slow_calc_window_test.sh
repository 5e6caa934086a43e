#!/bin/sh
# The test calculator with a slow kernel in a real window (run on an X
# display; the tests start it under xvfb-run):
#   slow_calc_window_test.sh PATH/TO/fltk_slow_calc PATH/TO/fltk_send_close
set -u
prog=$1
send_close=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cd "$work" || exit 1
. "$here/window_test_lib.sh"

title="Test Calculator"
"$prog" > out.txt &
main_pid=$!
pids="$pids $main_pid"
win=$(window_named "$title")
check "the window opens" test -n "$win"
[ -n "$win" ] || exit 1

# Esc does not close the main window; Tab does not move the focus.
xdotool key Escape
sleep 0.5
check "Esc leaves the window open" kill -0 "$main_pid"
click "$win" 160 85           # y and z must hold values
xdotool type --delay 50 "0.5"
click "$win" 230 85
xdotool type --delay 50 "0.5"
click "$win" 60 85            # the x edit
xdotool type --delay 50 "2"
xdotool key Tab
xdotool type --delay 50 "0"   # still into x: "20"

# A click that arrives while the kernel runs is dropped.
click "$win" 294 159          # Calculation: 1.5 s
sleep 0.3
click "$win" 309 105          # Save, while the loop is blocked
sleep 3
check "the click during the calculation was dropped" \
    test -z "$(xdotool search --onlyvisible --name '^Assign a file to save the result.$' 2>/dev/null)"
save_as r1
check "x = 20 after Tab, times n = 3" grep -q "T(x) = 6E+01" r1.txt

# The integer list of 10,001 items: opened with a click, an item picked
# with a click (the list opens at the selection, "3").
click "$win" 160 130
sleep 0.5
click "$win" 150 177          # the third row below the closed face: "5"
click "$win" 294 159
sleep 3
save_as r2
check "n = 5 picked from the dropped list" grep -q "T(x) = 1E+02" r2.txt
# End selects the last item, 10001.
click "$win" 160 130          # open ...
click "$win" 160 130          # ... and close: the list has the focus
xdotool key End
click "$win" 294 159
sleep 3
save_as r3
check "End selects n = 10001" grep -q "T(x) = 2.0002E+05" r3.txt

# A close request during a tabulation is ignored, also after it.
click "$win" 294 186          # Tabulation
tdlg=$(window_named "Tabulation")
click "$tdlg" 52 158          # OK
dlg=$(window_named "Assign a file to save the result.")
xdotool type --delay 30 "tab.xls"
xdotool key Return
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 0.5
"$send_close" "$win"          # the Close box, while the first row runs
# Esc down until the second row has begun (each row takes 1.5 s), up
# before the run ends: held longer, its repeats would answer the message.
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
intr=$(window_named "Interruption")
check "the tabulation was interrupted" test -n "$intr"
[ -n "$intr" ] && xdotool key Return
gone "Interruption"
sleep 1
check "the close request during the tabulation was ignored" kill -0 "$main_pid"

# Close from the window manager ends the program.
"$send_close" "$win"
i=0
while kill -0 "$main_pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
check "Close ends the program" test $i -lt 50
check "the In Process box was on the screen while the kernel ran" \
    awk '/in-process red pixels/ { exit !($4 > 1000) }' out.txt

finish
