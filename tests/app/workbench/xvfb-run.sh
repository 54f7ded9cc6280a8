#!/usr/bin/env bash
# xvfb-run.sh PROGRAM [ARGUMENTS...]: runs PROGRAM on an X server of its own. Xvfb picks a free
# display number itself (-displayfd), listens on no network port, and is stopped when the program
# ends, whatever way it ends; the program runs on Qt's X11 platform, not offscreen.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "xvfb-run.sh: Xvfb is not installed (scripts/install-deps installs it)"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-run-XXXXXX")
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1000x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display=
# The server writes its display number once it accepts clients.
read -r -t 30 display <"$work/display" || true
if ! [[ $display =~ ^[0-9]+$ ]]; then
  echo "xvfb-run.sh: Xvfb did not start"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
