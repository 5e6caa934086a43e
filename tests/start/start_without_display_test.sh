#!/bin/sh
# start.sh without DISPLAY: one line saying so, then the commands that run
# the program on a virtual display, the same as the README gives; nothing is
# installed or built, and the exit status is not 0.
# Usage: start_without_display_test.sh SOURCE_DIR
src="$1"
# A copy beside stand-ins of the install and build steps, so that a start.sh
# that went on to them would show it and change nothing.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/tools"
cp "$src/start.sh" "$tmp/start.sh"
for step in install-deps build; do
  printf '#!/bin/sh\necho "ran tools/%s"\nexit 3\n' "$step" >"$tmp/tools/$step"
  chmod +x "$tmp/tools/$step"
done
out=$(env -u DISPLAY sh "$tmp/start.sh" QUEVARLO 2>&1)
status=$?
fail() { echo "FAIL: $1"; echo "--- output:"; echo "$out"; exit 1; }

[ "$status" -ne 0 ] || fail "exit status 0"
first=$(echo "$out" | head -n 1)
case "$first" in
  "No display (DISPLAY is not set)."*) ;;
  *) fail "first line: $first" ;;
esac
# The recipe: every command line (indented) as the README has it.
recipe=$(echo "$out" | sed -n 's/^    //p')
[ "$(echo "$recipe" | wc -l)" -ge 4 ] || fail "no commands after the first line"
echo "$out" | tail -n +2 | grep -qv '^    ' && fail "a line that is no command"
echo "$recipe" | grep -q '^Xvfb ' || fail "no virtual display"
echo "$recipe" | grep -q 'import -window root QUEVARLO.png' || fail "no screenshot"
echo "$recipe" | while IFS= read -r line; do
  grep -qxF "    $line" "$src/README.md" || { echo "FAIL: not in the README: $line"; exit 1; }
done || exit 1
# What the recipe runs is installed by the first command.
grep -q 'imagemagick' "$src/tools/install-deps" || fail "install-deps lacks imagemagick"
grep -q 'xvfb' "$src/tools/install-deps" || fail "install-deps lacks xvfb"
echo "ok"
