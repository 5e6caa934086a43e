#!/bin/sh
# Installs the dependencies, builds, and starts one calculator (QUEVARLO by
# default): ./start.sh [PROGRAM]. Without a display it says so and shows how
# to run the program on a virtual display instead (README, "Without a display").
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
tools/install-deps
tools/build
exe=$(find build/calculators -type f -name "$prog" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then
  echo "No program named $prog was built." >&2
  exit 1
fi
exec "$exe"
