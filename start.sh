#!/bin/sh
# Installs the dependencies, builds one calculator (QUEVARLO by default) and
# what it links, and starts it: ./start.sh [PROGRAM]. Without a display it
# says so and shows how to run the program on a virtual display instead
# (README, "Without a display").
set -e
cd "$(dirname "$0")"
prog="${1:-QUEVARLO}"
if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<RECIPE
No display (DISPLAY is not set). To run $prog on a virtual display and take a screenshot of it:
    tools/install-deps && tools/build
    Xvfb :99 -screen 0 1024x768x24 & sleep 1
    DISPLAY=:99 ./start.sh $prog & sleep 5
    DISPLAY=:99 import -window root $prog.png
    kill %2 %1
RECIPE
  exit 1
fi
# Only a program of the suite names a target: its own directory.
case "$prog" in
  *[!A-Z]* | "") src="" ;;
  *) src=$(find calculators -mindepth 2 -maxdepth 2 -type d -name "$prog" | head -n 1) ;;
esac
if [ -z "$src" ]; then
  echo "No program named $prog." >&2
  exit 1
fi
tools/install-deps
# The program and what it links, not the whole tree.
tools/build "$prog"
exe="build/$src/$prog"
if [ ! -x "$exe" ]; then
  echo "No program named $prog was built." >&2
  exit 1
fi
exec "$exe"
