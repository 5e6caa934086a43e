#!/bin/sh
# Installs the dependencies, builds, and starts one calculator (QUEVARLO by
# default): ./start.sh [PROGRAM]
set -e
cd "$(dirname "$0")"
prog="${1:-QUEVARLO}"
tools/install-deps
tools/build
exe=$(find build/calculators -type f -name "$prog" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then
  echo "No program named $prog was built." >&2
  exit 1
fi
exec "$exe"
