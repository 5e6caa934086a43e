#!/bin/sh
# Dialogs and message boxes in real windows, driven with xdotool (the tests
# start it under xvfb-run):
#   dialog_keys_window_test.sh PATH/TO/QUEVARLO PATH/TO/KOSTRAVI PATH/TO/RAFTOMIN
# - Enter presses the push button that has the focus, the default button
#   only while no push button has it: Tab to No and Enter in the overwrite
#   question leaves the old file as it was, in both languages; Enter on OK of
#   the tabulation dialog runs the tabulation; Tab to No and Enter in the
#   too-many-digits question opens no save dialog.
# - The tabulation and About dialogs open where their templates place them
#   from the main window's client origin.
# - WM_NAME and WM_ICON_NAME read as the Japanese title (COMPOUND_TEXT).
# - A window that gives no control the focus at start (RAFTOMIN) keeps it
#   off its list: Down changes no n.
set -u
quevarlo=$1
kostravi=$2
raftomin=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cd "$work" || exit 1
. "$here/window_test_lib.sh"

save_dialog_title="Assign a file to save the result."

# Whether window $1 stands at ($2, $3) dialog units (a quarter of 6 and an
# eighth of 13 pixels) from the main window's client origin.
at_dialog_units() {
    set -- "$1" "$2" "$3" $(geometry "$1")
    test "$4 $5" = "$((main_x + ($2 * 6 + 2) / 4)) $((main_y + ($3 * 13 + 4) / 8))"
}

start() {  # start LANG PROGRAM TITLE: the program's window id in $win
    LANG=$1 "$2" &
    pids="$pids $!"
    last_pid=$!
    win=$(wait_titled "$3")
    [ -n "$win" ]
}

stop() {
    kill "$last_pid" 2>/dev/null
    wait "$last_pid" 2>/dev/null
}

# --- Overwrite question: Tab to No, Enter ---------------------------------
# QUEVARLO's Save asks before it replaces a file; the answer No keeps the
# old file byte for byte.
for lang in C ja_JP.UTF-8; do
    if [ "$lang" = C ]; then
        title="Normal Distribution Integral" dlg_title=$save_dialog_title warning="Warning"
    else
        title="正規分布積分" dlg_title="結果を保存するファイル名の選択" warning="警告"
    fi
    printf 'old contents\r\n' > old.txt
    cp old.txt old.orig
    start "$lang" "$quevarlo" "$title" || { check "$lang: the window opens" false; continue; }
    click "$win" 60 85
    xdotool type --delay 50 "1"
    click "$win" 294 159           # Calculation
    click "$win" 309 105           # Save
    dlg=$(wait_titled "$dlg_title")
    check "$lang: the save dialog" test -n "$dlg"
    xdotool type --delay 30 "old.txt"
    xdotool key Return
    q=$(wait_titled "$warning")
    check "$lang: the overwrite question" test -n "$q"
    xdotool key Tab
    sleep 0.2
    xdotool key Return
    sleep 0.5
    check "$lang: Enter on No closes the question" closed "$warning"
    check "$lang: old.txt is intact" cmp -s old.txt old.orig
    stop
done

# --- The tabulation dialog: focus on OK, Enter ----------------------------
start C "$quevarlo" "Normal Distribution Integral" || { check "the window opens" false; finish; }
set -- $(geometry "$win")
main_x=$1 main_y=$2
click "$win" 294 186               # Tabulation
tdlg=$(window_named "Tabulation")
check "the tabulation dialog opens" test -n "$tdlg"
check "the tabulation dialog at (30, 30) dialog units" at_dialog_units "$tdlg" 30 30
# The focus starts in the minimum edit: Tab past the maximum and the list.
xdotool key Tab Tab Tab
sleep 0.2
xdotool key Return
sdlg=$(window_named "$save_dialog_title")
check "Enter on OK runs the tabulation (its save dialog opens)" test -n "$sdlg"
[ -n "$sdlg" ] && xdotool key Escape
gone "$save_dialog_title"
check "Tabulation dialog closed" no_window "Tabulation"

# --- The About dialog's position ------------------------------------------
xdotool windowfocus --sync "$win" 2>/dev/null
click "$win" 309 78                # About
adlg=$(window_named "About")
check "the About dialog opens" test -n "$adlg"
check "the About dialog at (92, 49) dialog units" at_dialog_units "$adlg" 92 49
[ -n "$adlg" ] && xdotool key Return
gone "About"
stop

# --- The Japanese title for window managers that read WM_NAME -------------
LANG=ja_JP.UTF-8 "$quevarlo" &
pids="$pids $!"
last_pid=$!
jwin=$(wait_titled "正規分布積分")
check "the Japanese window opens" test -n "$jwin"
if [ -n "$jwin" ]; then
    props=$(LC_ALL=C.UTF-8 xprop -id "$jwin" WM_NAME WM_ICON_NAME)
    check "WM_NAME is COMPOUND_TEXT of the title" \
        test "$(echo "$props" | grep '^WM_NAME')" = 'WM_NAME(COMPOUND_TEXT) = "正規分布積分"'
    check "WM_ICON_NAME is COMPOUND_TEXT of the title" \
        test "$(echo "$props" | grep '^WM_ICON_NAME')" = 'WM_ICON_NAME(COMPOUND_TEXT) = "正規分布積分"'
fi
stop

# --- The too-many-digits question: Tab to No, Enter ------------------------
start C "$kostravi" "Binomial Coefficient" || { check "KOSTRAVI's window opens" false; finish; }
click "$win" 65 80                 # m
xdotool type --delay 50 "400"
click "$win" 170 80                # the list of n opens and takes the focus
xdotool key Escape                 # closed again
xdotool key End                    # n = 200: 400C200 has 120 digits
sleep 0.2
click "$win" 393 95                # Calculation
q=$(window_named "Question")
check "the too-many-digits question" test -n "$q"
xdotool key Tab
sleep 0.2
xdotool key Return
sleep 1
check "Enter on No closes the question" gone "Question"
check "no save dialog after No" no_window "$save_dialog_title"
stop

# --- No control has the focus at start -------------------------------------
start C "$raftomin" "Bernoulli's Number" || { check "RAFTOMIN's window opens" false; finish; }
xdotool key Down                   # would step the list of n from 0 to 1
sleep 0.2
click "$win" 299 78                # Calculation
click "$win" 408 52                # Save
dlg=$(window_named "$save_dialog_title")
xdotool type --delay 30 "bern"
xdotool key Return
box=$(window_named "Information")
[ -n "$box" ] && xdotool key Return
check "Down at start left n at 0" grep -q "Br(0) = a / b" bern.txt
stop

finish
