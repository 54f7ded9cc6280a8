#!/usr/bin/env bash
# completion-test.sh BIN_DIR: the bash completion installed beside the programs completes
# subcommands, options, option values and the panel's widget paths.
set -euo pipefail
bin=$1
# shellcheck source=/dev/null
source "$bin/gridset-completion.bash"

# completes WORD... : what the completion offers for the last word.
completes() {
  COMP_WORDS=("$bin/gridset" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _gridset
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
expect() {
  local wanted=$1
  shift
  local got
  got=$(completes "$@")
  if [ "$got" != "$wanted" ]; then
    echo "gridset $*<TAB>: offered \"$got\", not \"$wanted\""
    failures=$((failures + 1))
  fi
}

expect "print" pr
expect "export-ifc export-step export-tsv" exp
expect "help" he
expect "--unit" --un
expect "cm ft in m mm" --unit ""
expect "keys" --lang k
expect "print" --lang keys pri
expect "--save" run --sa
expect "--paths" widgets --pa
expect "0 1 2 3 4" widgets --mode ""
expect "labels spec" print --names ""
expect "_FrmCartRegPriSub/SpnSpacing" widgets _FrmCartRegPriSub/Spn
expect "_FrmCartSemiReg/FrmBtn/BtnAdd" widgets --mode 2 _FrmCartSemiReg/FrmBtn/BtnA
expect "run" help ru
expect "macros" help ma
expect "--verbose --version" run --ver
expect "--help" print --he
expect "-h" print -h

[ "$failures" -eq 0 ] || exit 1
echo "completion: ok"
