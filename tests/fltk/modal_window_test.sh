#!/bin/sh
# While a modal window is up (QUEVARLO's tabulation dialog, a message box)
# the main window takes no click: its Calculation and About buttons do
# nothing, no second dialog opens, no calculation runs; the modal window
# still answers its own buttons and keys. Run it on an X display (the tests
# start it under xvfb-run):
#   modal_window_test.sh PATH/TO/QUEVARLO
set -u
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cd "$work" || exit 1
. "$here/window_test_lib.sh"

title="Normal Distribution Integral"
LANG=C "$prog" &
pids="$pids $!"
win=$(window_named "$title")
check "the window opens" test -n "$win"
[ -n "$win" ] || exit 1

count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# Clicks on the main window's Calculation and About while a modal window
# is up (the spots lie outside both modal windows).
click_main_buttons() {
    click "$win" 294 159         # Calculation
    click "$win" 309 78          # About
    sleep 0.5
}

# A message box: Calculation with the x edit empty.
click "$win" 294 159             # Calculation
box=$(window_named "Error")
check "the empty-input message opens" test -n "$box"
click_main_buttons
check "no About over the message box" no_window "About"
check "no second message box" test "$(count Error)" = 1
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
check "Return closes the message box" gone "Error"
sleep 0.5
check "no message box follows it" no_window "Error"
check "no About follows it" no_window "About"

# The tabulation dialog, x typed in the main window.
xdotool windowfocus --sync "$win" 2>/dev/null
click "$win" 60 85               # the x edit
xdotool type --delay 50 "1.5"
click "$win" 294 186             # Tabulation
tdlg=$(window_named "Tabulation")
check "the tabulation dialog opens" test -n "$tdlg"
click_main_buttons
check "no About over the tabulation dialog" no_window "About"
check "the tabulation dialog stays" test -n "$(titled Tabulation)"
# Its own Cancel button still answers.
click "$tdlg" 157 158            # Cancel
check "Cancel closes the tabulation dialog" gone "Tabulation"
check "no About follows it" no_window "About"
# No calculation ran: Save has no result to save.
xdotool windowfocus --sync "$win" 2>/dev/null
click "$win" 309 105             # Save
box=$(window_named "Error")
check "Save finds no calculation result" test -n "$box"
check "no save dialog" no_window "Assign a file to save the result."
[ -n "$box" ] && xdotool key Return
gone "Error"

# Its keys still answer too: Esc cancels it.
xdotool windowfocus --sync "$win" 2>/dev/null
click "$win" 294 186             # Tabulation
tdlg=$(window_named "Tabulation")
click_main_buttons
xdotool windowfocus --sync "$tdlg" 2>/dev/null
xdotool key Escape
check "Esc closes the tabulation dialog" gone "Tabulation"
check "no About follows it" no_window "About"

# Once no modal window is up the buttons work again.
xdotool windowfocus --sync "$win" 2>/dev/null
click "$win" 294 159             # Calculation
click "$win" 309 105             # Save
dlg=$(window_named "Assign a file to save the result.")
check "after a Calculation Save opens the save dialog" test -n "$dlg"
[ -n "$dlg" ] && xdotool key Escape
gone "Assign a file to save the result."

finish
