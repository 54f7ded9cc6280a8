#!/usr/bin/env bash
# locale-test.sh GRIDSET WORKBENCH|- SOURCE_FOLDER: runs the same macro, export and print with
# both programs under the C locale and under a locale that writes numbers with a decimal comma,
# and compares every text and file they give. WORKBENCH "-" leaves the workbench out.
set -euo pipefail
gridset=$1 workbench=$2 source=$3
comma=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "the locale $comma is missing (scripts/install-deps generates it): the test cannot run"
  exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/gridset-locale.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One run of everything in folder $1 under locale $2.
run() {
  local dir=$1 locale=$2
  mkdir -p "$dir/home" "$dir/config" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cp "$source/numbers.macro" "$source/numbers.tsv" "$dir/"
  (
    cd "$dir"
    export LC_ALL=$locale LANG=$locale HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
    export GRIDSET_DEFAULTS=$dir/defaults.json QT_QPA_PLATFORM=offscreen
    "$gridset" run numbers.macro >run.txt 2>&1 || { echo "gridset run failed under $locale:"; cat run.txt; exit 1; }
    "$gridset" print numbers.json >print.txt 2>&1
    "$gridset" --unit in print numbers.json >print-in.txt 2>&1
    "$gridset" export-tsv numbers.json "Grid Set.1" regular.tsv >export.txt 2>&1
    "$gridset" export-tsv numbers.json "Grid Set.2" semi-regular.tsv >>export.txt 2>&1
    "$gridset" values numbers.tsv >values.txt 2>&1 || true
    if [ "$workbench" != "-" ]; then
      mkdir -p wb
      cp numbers.macro numbers.tsv wb/
      rm -f "$dir/defaults.json"
      "$workbench" --run wb/numbers.macro --quit >wb/run.txt 2>&1 || {
        echo "the workbench's run failed under $locale:"; cat wb/run.txt; exit 1; }
      rm -f wb/numbers.macro wb/numbers.tsv
    fi
    rm -rf home config runtime numbers.macro numbers.tsv
  )
}

run "$work/C" C
run "$work/comma" "$comma"
# A document made anew has an identity of its own at each run.
if ! diff -r -I '^ "identity": ' "$work/C" "$work/comma"; then
  echo "the runs under C and $comma differ"
  exit 1
fi
grep -q "1000.25" "$work/C/numbers.json" || { echo "the document lacks the spacing"; exit 1; }
echo "locale: the same texts and files under C and $comma"
