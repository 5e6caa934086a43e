# Helpers of the window tests (sourced): cases, windows found by title,
# clicks in client coordinates, the save dialog.
pids=""
failures=0
passes=0

cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    cd / && rm -rf "$work"
}
trap cleanup EXIT

check() {  # check NAME COMMAND...: one case; its status is the command's
    name=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "ok: $name"
    else
        failures=$((failures + 1))
        echo "FAILED: $name"
        return 1
    fi
}

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit $?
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

# The visible window titled exactly $1 (any language: xdotool matches names
# in its own locale, so the UTF-8 names are compared), or nothing.
titled() {
    for w in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
    done
}
# The same, waiting up to 10 s; it gets the keyboard focus.
wait_titled() {
    i=0
    while [ $i -lt 50 ]; do
        w=$(titled "$1")
        if [ -n "$w" ]; then
            xdotool windowfocus --sync "$w" 2>/dev/null
            echo "$w"
            return
        fi
        sleep 0.2
        i=$((i + 1))
    done
}
no_window() { test -z "$(titled "$1")"; }
closed() {  # waits up to 5 s until no window is titled $1
    i=0
    while [ $i -lt 25 ]; do
        no_window "$1" && return 0
        sleep 0.2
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

# Save through the real save dialog under the name $1 (".txt" added by the
# dialog) and close the message that follows.
save_as() {
    click "$win" 309 105
    dlg=$(window_named "Assign a file to save the result.")
    [ -n "$dlg" ] || return 1
    xdotool type --delay 30 "$1"
    xdotool key Return
    box=$(window_named "Information")
    [ -n "$box" ] && xdotool key Return
    gone "Information"
    xdotool windowfocus --sync "$win" 2>/dev/null
}
