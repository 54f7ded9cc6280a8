# Steps of the project's jobs (scripts/run, scripts/test), sourced by them after setting `here`.
# Each step prints one line: its name when it starts, how it ended when it is done. Its output
# goes to a log of its own under build/logs/<job>/ (VOR_LOGS); a failed step also prints the command
# that failed, its log's path and the log's last lines (VOR_LOG_TAIL, 40 by default).
#   step NAME COMMAND...    runs a step; a failure ends the job with the step's status
#   check NAME COMMAND...   runs a step; a failure sets status=1 and the job goes on
#   step_log NAME           the log's path of a step
VOR_LOGS=${VOR_LOGS:-$here/build/logs/$(basename "$0")}
mkdir -p "$VOR_LOGS"
status=${status:-0}

step_log() {
  local name=${1//[^A-Za-z0-9_.-]/-}
  echo "$VOR_LOGS/$name.log"
}

run_step() {
  local name=$1
  shift
  local log
  log=$(step_log "$name")
  local start=$SECONDS result=0
  printf '%s ... ' "$name"
  "$@" >"$log" 2>&1 </dev/null || result=$?
  local took=$((SECONDS - start))
  if [ "$result" -eq 0 ]; then
    echo "ok (${took} s)"
  else
    echo "FAILED (status $result, after ${took} s)"
    echo "  command: $(printf '%q ' "$@")"
    echo "  log: $log"
    tail -n "${VOR_LOG_TAIL:-40}" "$log" | sed 's/^/  | /'
  fi
  return "$result"
}

step() {
  local result=0
  run_step "$@" || result=$?
  [ "$result" -eq 0 ] || exit "$result"
}

check() {
  run_step "$@" || status=1
}
