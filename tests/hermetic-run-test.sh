#!/usr/bin/env bash
# hermetic-run-test.sh HERMETIC_RUN: each run gets a folder of its own, removed after it; the
# variables given reach the program, values with '=' and ':' whole; the program's exit status is
# the run's.
set -euo pipefail
run=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "hermetic-run: $*"; exit 1; }

"$run" A=1 B=2:x=y C=3 bash -c 'echo "$HOME|$XDG_CONFIG_HOME|$XDG_RUNTIME_DIR|$TMPDIR|$A|$B|$C"' >"$work/first"
"$run" bash -c 'echo "$HOME"' >"$work/second"
IFS='|' read -r home config runtime tmp a b c <"$work/first"
[ "$a|$b|$c" = "1|2:x=y|3" ] || fail "the variables arrived as '$a|$b|$c'"
folder=$(dirname "$home")
[ "$(dirname "$config")" = "$folder" ] && [ "$(dirname "$runtime")" = "$folder" ] && [ "$(dirname "$tmp")" = "$folder" ] ||
  fail "HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR are not in one folder: $home $config $runtime $tmp"
[ "$home" != "$(cat "$work/second")" ] || fail "two runs shared $home"
[ ! -e "$folder" ] || fail "$folder is left after the run"

status=0
"$run" bash -c 'exit 7' || status=$?
[ "$status" -eq 7 ] || fail "a program's exit status 7 came back as $status"
echo "hermetic-run: ok"
