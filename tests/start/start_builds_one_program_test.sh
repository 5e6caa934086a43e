#!/bin/sh
# start.sh PROGRAM builds that program's target alone (and what it links)
# and starts it; a name that is no program of the suite builds nothing;
# test.sh still builds everything.
# Usage: start_builds_one_program_test.sh SOURCE_DIR
src="$1"
# A copy beside stand-ins of the install and build steps: the build step
# notes its arguments and makes a program that says it was started.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/tools"
cp "$src/start.sh" "$src/test.sh" "$tmp/"
(cd "$src" && find calculators -mindepth 2 -maxdepth 2 -type d) | (cd "$tmp" && xargs mkdir -p)
printf '#!/bin/sh\nexit 0\n' >"$tmp/tools/install-deps"
cat >"$tmp/tools/build" <<'STANDIN'
#!/bin/sh
cd "$(dirname "$0")/.."
echo "build [$*]" >>built.log
for t in "$@"; do
  d=$(find calculators -mindepth 2 -maxdepth 2 -type d -name "$t")
  mkdir -p "build/$d"
  printf '#!/bin/sh\necho "started %s"\n' "$t" >"build/$d/$t"
  chmod +x "build/$d/$t"
done
[ $# -gt 0 ] || exit 3
STANDIN
chmod +x "$tmp/tools/install-deps" "$tmp/tools/build"

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
run() {  # run EXPECTED_BUILD_LOG EXPECTED_OUTPUT_LINE COMMAND...: one case
  want_log=$1 want_out=$2
  shift 2
  rm -f "$tmp/built.log"
  out=$(cd "$tmp" && DISPLAY=:0 "$@" 2>&1)
  log=$(cat "$tmp/built.log" 2>/dev/null)
  [ "$log" = "$want_log" ] || fail "$*: built '$log', expected '$want_log'"
  echo "$out" | grep -qxF "$want_out" || fail "$*: no line '$want_out' in: $out"
}

run "build [SELVONTA]" "started SELVONTA" sh ./start.sh SELVONTA
run "build [QUEVARLO]" "started QUEVARLO" sh ./start.sh
run "" "No program named NOSUCH." sh ./start.sh NOSUCH
run "" "No program named ../x." sh ./start.sh ../x
run "" "No program named shared." sh ./start.sh shared
run "build []" "" sh ./test.sh

[ "$failures" -eq 0 ] && echo "ok"
[ "$failures" -eq 0 ]
