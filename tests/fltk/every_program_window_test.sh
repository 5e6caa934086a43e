#!/bin/sh
# Every program in a real window, in English and in Japanese, one after
# another on one X display (the tests start it under xvfb-run):
#   every_program_window_test.sh PROGRAM_WINDOWS HEADLESS_CALC PROGRAM...
# PROGRAM_WINDOWS prints what each window should show (its title, client
# size and button places); HEADLESS_CALC gives the message box the headless
# backend shows for a Calculation with empty inputs. For each program and
# language: the window opens under its title, its client area has its size,
# the Calculation shows that message box (closed with Return) and the
# program lives on, About opens and closes with Return, and Exit ends the
# program with status 0. The X server must run with -noreset: it would
# otherwise reset, refusing connections meanwhile, each time one program
# has ended and the next has not yet connected.
set -u
expect=$1
headless=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cd "$work" || exit 1
. "$here/window_test_lib.sh"

# Window names are compared as bytes: xdotool's own matching depends on its
# locale, and the Japanese titles are UTF-8.
visible_named() {  # the id of a visible window named exactly $1, or nothing
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return 0
    done
    return 1
}

wait_named() {  # waits up to 10 s for a visible window named $1 and focuses it
    i=0
    while [ $i -lt 100 ]; do
        w=$(visible_named "$1") && {
            xdotool windowfocus --sync "$w" 2>/dev/null
            echo "$w"
            return 0
        }
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

wait_gone() {  # waits up to 10 s until no visible window is named $1
    i=0
    while [ $i -lt 100 ]; do
        visible_named "$1" > /dev/null || return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Waits up to 10 s for process $1 to end; its exit status in $status.
wait_exit() {
    i=0
    while kill -0 "$1" 2>/dev/null && [ $i -lt 200 ]; do
        sleep 0.05
        i=$((i + 1))
    done
    if kill -0 "$1" 2>/dev/null; then
        status=timeout
        return 1
    fi
    wait "$1"
    status=$?
}

# A click at (x, y) of window $1's client area; what it opens is awaited.
press() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

path_of() {  # the executable of program $prog_name among the arguments
    for p in "$@"; do
        [ "$(basename "$p")" = "$prog_name" ] && echo "$p" && return 0
    done
    return 1
}

tab=$(printf '\t')
"$expect" > expected.txt || { echo "FAILED: $expect"; exit 1; }
check "the programs are listed" test -s expected.txt

# One program in one language; it stops at the first step that leaves the
# program in a state the next steps cannot use.
run_one() {
    LANG=$locale "$prog" > /dev/null 2> stderr.txt &
    pid=$!
    pids="$pids $pid"
    win=$(wait_named "$title")
    check "$what: the window opens titled \"$title\"" test -n "$win" || {
        if kill -0 "$pid" 2>/dev/null; then
            echo "  the program runs"
        else
            wait "$pid"
            echo "  the program has ended with status $?"
        fi
        sed 's/^/  stderr: /' stderr.txt
        echo "  visible windows:"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/    /'
        return 1
    }
    size=$(geometry "$win" | cut -d' ' -f3,4)
    check "$what: client area $cx x $cy (got $size)" test "$size" = "$cx $cy"

    # Calculation with every input empty: the message the headless backend
    # shows, in a real box.
    box=$(printf 'lang %s\nclick %s\n' "$lang" "$calc_id" | "$headless" "$prog_name" |
          sed -n 's/^\[\([^]]*\)\].*/\1/p' | head -n 1)
    press "$win" "$calc_x" "$calc_y"
    if [ -z "$box" ]; then
        sleep 0.5
    else
        b=$(wait_named "$box")
        check "$what: Calculation shows the \"$box\" box" test -n "$b" || return 1
        xdotool key Return
        check "$what: Return closes the box" wait_gone "$box" || return 1
    fi
    check "$what: the program lives on after Calculation" kill -0 "$pid" || return 1
    xdotool windowfocus --sync "$win" 2>/dev/null

    press "$win" "$about_x" "$about_y"
    a=$(wait_named "$about_cap")
    check "$what: About opens \"$about_cap\"" test -n "$a" || return 1
    xdotool key Return
    check "$what: Return closes About" wait_gone "$about_cap" || return 1
    xdotool windowfocus --sync "$win" 2>/dev/null

    press "$win" "$exit_x" "$exit_y"
    wait_exit "$pid"
    check "$what: Exit ends the program with status 0 (got $status)" test "$status" = 0
}

while IFS="$tab" read -r prog_name lang title cx cy calc_id calc_x calc_y about_x about_y about_cap exit_x exit_y; do
    prog=$(path_of "$@") || { check "$prog_name: its executable was built" false; continue; }
    case $lang in
        ja) locale=ja_JP.UTF-8 ;;
        *) locale=C ;;
    esac
    what="$prog_name ($lang)"
    run_one
    # Whatever state it was left in, the program is gone before the next.
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    wait_gone "$title"
done < expected.txt

finish
