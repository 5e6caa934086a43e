#!/bin/sh
# TORMIVEX in a real window: an Esc during a long Calculation by integrals
# (zeros of N, v = -99.3, n = 100: five integrals of up to 400,000 panels an
# evaluation, about two seconds of work) stops the search at once; the window
# answers again and has no result to save. Run it on an X display (the test
# starts it under xvfb-run):
#   esc_window_test.sh PATH/TO/TORMIVEX PATH/TO/tests/fltk
set -u
prog=$1
lib=$2
work=$(mktemp -d)
cd "$work" || exit 1
. "$lib/window_test_lib.sh"

LANG=C "$prog" &
main_pid=$!
pids="$pids $main_pid"
win=$(window_named "Zeros of Bessel Function")
check "the window opens" test -n "$win"
[ -n "$win" ] || exit 1

# An Esc that closes a message box before a Calculation does not stop it.
click "$win" 278 157          # Calculation with v empty: the message
err=$(window_named "Error")
check "the empty-v message" test -n "$err"
xdotool key Escape
gone "Error"
click "$win" 60 53            # v = 0, by recursion: the first zero of J_0
xdotool type --delay 50 "0"
click "$win" 278 157
sleep 0.5
click "$win" 293 105          # Save: a result is there to save
dlg=$(window_named "Assign a file to save the result.")
check "the Calculation after the Esc ran" test -n "$dlg"
[ -n "$dlg" ] && xdotool key Escape
gone "Assign a file to save the result."

click "$win" 60 53            # v = -99.3
xdotool key End BackSpace
xdotool type --delay 50 -- "-99.3"
click "$win" 190 53           # the n list: open ...
click "$win" 190 53           # ... and close: the list has the focus
xdotool key End               # n = 100
click "$win" 23 133           # N
click "$win" 23 157           # integrals
click "$win" 278 157          # Calculation
click "$win" 293 105          # Save while the search runs: dropped
check "still searching" test -z "$(xdotool search --onlyvisible --name '^(Error|Assign a file to save the result.)$' 2>/dev/null)"
# Esc held for 0.2 s, as a press lasts; then Save, which is answered only
# once the search has stopped (clicks during a search are dropped).
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
click "$win" 293 105
err=$(window_named "Error")
check "the search stopped within 0.2 s: Save answers" test -n "$err"
[ -n "$err" ] && xdotool key Return
gone "Error"
check "the window stays open" kill -0 "$main_pid"
finish
