#!/usr/bin/env bash
# program-test.sh WORKBENCH TOUR_MACRO WORK_DIR: the workbench replays the tour offscreen and
# writes a picture of the window and a dump of its plan; a failing macro gives exit status 1 and
# still quits.
set -euo pipefail
workbench=$1 tour=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home/config" "$work/home/runtime"
chmod 700 "$work/home/runtime"
# Nothing is written under the real home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/home/runtime"
export GRIDSET_DEFAULTS="$work/home/defaults.json"
"$workbench" --run "$tour" --screenshot "$work/tour.png" --quit >"$work/out.txt" 2>"$work/err.txt"
# A PNG file starts with its signature.
[ "$(head -c 8 "$work/tour.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG written"; exit 1; }
[ "$(stat -c %s "$work/tour.png")" -gt 20000 ] || { echo "the picture is nearly empty"; exit 1; }
grep -q "Columns" "$work/out.txt" || { echo "the tour's print lines are missing"; cat "$work/out.txt"; exit 1; }

# The plan of the tour, dumped: bubbles of the grid sets seen edge-on, names, the status.
"$workbench" --run "$tour" --view top --dump-view "$work/top.json" --quit >/dev/null 2>"$work/dump-err.txt" ||
  { echo "the dump run failed"; cat "$work/dump-err.txt"; exit 1; }
grep -q '"kind": "bubble"' "$work/top.json" || { echo "no bubble in the plan's dump"; head -c 600 "$work/top.json"; exit 1; }
grep -q '"text": "Col.0"' "$work/top.json" || { echo "the columns are not named in the dump"; exit 1; }
grep -q '"view": "top"' "$work/top.json" || { echo "the dump does not say its view"; exit 1; }
grep -q '"status":' "$work/top.json" || { echo "the dump has no status"; exit 1; }
status=0
"$workbench" --view sideways --quit >/dev/null 2>"$work/view.txt" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown view gave status $status"; exit 1; }

printf 'point P 0 0 0\nexpect count point 2\n' >"$work/bad.macro"
status=0
"$workbench" --run "$work/bad.macro" --quit >/dev/null 2>"$work/bad.txt" || status=$?
[ "$status" -eq 1 ] || { echo "a failed expectation gave status $status"; cat "$work/bad.txt"; exit 1; }
grep -q "bad.macro:2" "$work/bad.txt" || { echo "the failure does not name the macro and line"; cat "$work/bad.txt"; exit 1; }
echo "workbench program: ok"
