#!/bin/sh
# The exact test program's run in a real window (on an X display; the test
# starts it under xvfb-run):
#   exact_progress_window_test.sh PATH/TO/fltk_exact_calc
# Half-way through the run the bar is partly red: some red pixels in its
# row, fewer than its full width; the screenshot is written as progress.ppm.
set -u
work=$(mktemp -d)
out=$("$1" "$work") || { echo "the program failed: $out"; exit 1; }
echo "$out"
red=$(echo "$out" | sed -n 's/^bar red pixels: \(-*[0-9]*\) of \([0-9]*\)$/\1/p')
full=$(echo "$out" | sed -n 's/^bar red pixels: \(-*[0-9]*\) of \([0-9]*\)$/\2/p')
[ -s "$work/progress.ppm" ] || { echo "no screenshot"; exit 1; }
[ -n "$red" ] && [ "$red" -gt 0 ] && [ "$red" -lt "$full" ] || { echo "the bar is not partly filled"; exit 1; }
rm -rf "$work"
