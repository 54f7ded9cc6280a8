#!/usr/bin/env bash
# program-test.sh WORKBENCH TOUR_MACRO WORK_DIR: the workbench replays the tour offscreen and
# writes a picture of the window and a dump of its plan; a failing macro gives exit status 1 and
# still quits; help, version and exit statuses.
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
# A command left running: the status bar says what it asks for, never the state's name.
printf 'line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\nexpect state State01\n' >"$work/asking.macro"
"$workbench" --run "$work/asking.macro" --dump-view "$work/asking.json" --quit >/dev/null 2>"$work/asking-err.txt" ||
  { echo "the run left asking failed"; cat "$work/asking-err.txt"; exit 1; }
grep -q '"statusState": "Select a point for the origin"' "$work/asking.json" ||
  { echo "the status does not ask for the origin"; grep '"status' "$work/asking.json"; exit 1; }
! grep -q 'State0' "$work/asking.json" || { echo "the status shows a state name"; grep '"status' "$work/asking.json"; exit 1; }
# In the panel, "press OK" only while OK is on; while it is off the status says what is missing.
prompt() {  # prompt NAME MACRO-LINES...: the statusState of the dump after the lines
  local name=$1; shift
  printf 'line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\n' >"$work/$name.macro"
  printf '%s\n' "$@" >>"$work/$name.macro"
  "$workbench" --run "$work/$name.macro" --dump-view "$work/$name.json" --quit >/dev/null 2>"$work/$name-err.txt" ||
    { echo "the $name run failed"; cat "$work/$name-err.txt"; exit 1; }
  grep '"statusState"' "$work/$name.json"
}
prompt ok-on "expect sensitive OK on" | grep -q 'press OK' || { echo "OK on: no 'press OK'"; prompt ok-on; exit 1; }
for check in "no-file|mode 4|Choose a value file with Browse" \
             "no-faces|set _FrmCartRegPriSub/SpnSpacing 0|The values give no face" \
             "no-step|check _FrmCartRegSecSub/ChkEnable on|set _FrmCartRegSecSub/SpnStep 1|step of the secondary subsets"; do
  IFS='|' read -r -a parts <<<"$check"
  name=${parts[0]} want=${parts[-1]}
  lines=("${parts[@]:1:${#parts[@]}-2}" "expect sensitive OK off")
  shown=$(prompt "$name" "${lines[@]}")
  grep -q "$want" <<<"$shown" || { echo "$name: the status does not say '$want': $shown"; exit 1; }
  ! grep -q 'press OK' <<<"$shown" || { echo "$name: 'press OK' while OK is off: $shown"; exit 1; }
done
# A dimension chain switched on by the macro line is drawn for a grid set no command works on.
printf 'line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\nok\ndimensions on\n' >"$work/chain.macro"
"$workbench" --run "$work/chain.macro" --view top --dump-view "$work/chain.json" --quit >/dev/null 2>"$work/chain-err.txt" ||
  { echo "the run with a dimension chain failed"; cat "$work/chain-err.txt"; exit 1; }
grep -q '"kind": "dimension"' "$work/chain.json" || { echo "no dimension in the dump"; head -c 600 "$work/chain.json"; exit 1; }
status=0
"$workbench" --view sideways --quit >/dev/null 2>"$work/view.txt" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown view gave status $status"; exit 1; }

printf 'point P 0 0 0\nexpect count point 2\n' >"$work/bad.macro"
status=0
"$workbench" --run "$work/bad.macro" --quit >/dev/null 2>"$work/bad.txt" || status=$?
[ "$status" -eq 1 ] || { echo "a failed expectation gave status $status"; cat "$work/bad.txt"; exit 1; }
grep -q "bad.macro:2" "$work/bad.txt" || { echo "the failure does not name the macro and line"; cat "$work/bad.txt"; exit 1; }
# Help and version work without a display; a document that cannot be read is a failure (1), a
# bad option a usage error (2), and both messages name the program.
QT_QPA_PLATFORM=none "$workbench" --help | grep -q "^usage: gridset-workbench" || { echo "no help"; exit 1; }
QT_QPA_PLATFORM=none "$workbench" --version | grep -q "^gridset-workbench " || { echo "no version"; exit 1; }
status=0
"$workbench" "$work/missing.json" --quit >/dev/null 2>"$work/missing.txt" || status=$?
[ "$status" -eq 1 ] || { echo "a missing document gave status $status"; exit 1; }
grep -q "^gridset-workbench: .*missing.json" "$work/missing.txt" || { echo "the message names no file"; cat "$work/missing.txt"; exit 1; }
status=0
"$workbench" --bogus >/dev/null 2>"$work/bogus.txt" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown option gave status $status"; exit 1; }
status=0
GRIDSET_UNIT=yd "$workbench" --quit >/dev/null 2>"$work/variable.txt" || status=$?
[ "$status" -eq 2 ] || { echo "a bad GRIDSET_UNIT gave status $status"; exit 1; }
grep -q '^gridset-workbench: GRIDSET_UNIT="yd"' "$work/variable.txt" || { echo "the variable is not named"; cat "$work/variable.txt"; exit 1; }
# The host's own messages name the program too.
"$workbench" --plugin-dir "$work/no-plugins" --quit >/dev/null 2>"$work/plugins.txt" || true
grep -q "^gridset-workbench: cannot read the plug-in directory" "$work/plugins.txt" ||
  { echo "the host's message does not name the workbench"; cat "$work/plugins.txt"; exit 1; }
# --help needs no display and succeeds.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$workbench" --help >"$work/help.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "--help gave status $status"; cat "$work/help.txt"; exit 1; }
grep -q "^usage: gridset-workbench" "$work/help.txt" || { echo "--help printed no usage"; cat "$work/help.txt"; exit 1; }

# Without a display and with no platform chosen, a run that quits falls back to offscreen and says so once.
printf 'point P 5 0 0\nexpect count point 1\n' >"$work/good.macro"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$workbench" --run "$work/good.macro" --quit \
  >/dev/null 2>"$work/fallback.txt" || status=$?
[ "$status" -eq 0 ] || { echo "the run without a display gave status $status"; cat "$work/fallback.txt"; exit 1; }
[ "$(grep -c "offscreen" "$work/fallback.txt")" -eq 1 ] || { echo "the fallback is not said once"; cat "$work/fallback.txt"; exit 1; }
# Offscreen and without a runtime folder, a start and a quit write nothing on standard error: Qt's
# notices that tell the user nothing are kept back.
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$workbench" --quit >/dev/null 2>"$work/quiet.txt"
[ ! -s "$work/quiet.txt" ] || { echo "--quit offscreen wrote on standard error:"; cat "$work/quiet.txt"; exit 1; }
echo "workbench program: ok"
