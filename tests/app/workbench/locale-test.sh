#!/usr/bin/env bash
# locale-test.sh WORKBENCH WORK_DIR: the workbench in a locale that writes decimal commas keeps
# the lengths of the semi-regular list (their texts read back as the same lengths). Skipped (77)
# where that locale is not installed.
set -euo pipefail
workbench=$1 work=$2
locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || { echo "de_DE.UTF-8 is not installed"; exit 77; }
rm -rf "$work"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/numbers.macro" <<'MACRO'
line L1 0 0 0 1 0 0
point P1 0 0 0
create
pick L1
pick P1
combo FrmCommon/CmbCreationMode 2
set _FrmCartSemiReg/SpnSpacing 2.5
click _FrmCartSemiReg/FrmBtn/BtnAdd
intervals "| 2*0.25 1.5"
expect rows _FrmCartSemiReg/MultiList "0|1|2.5|0|2.5" "1|3|0.25|2.5|3" "3|4|1.5|3|4.5"
MACRO
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=de_DE.UTF-8 \
  "$workbench" --run "$work/numbers.macro" --quit >"$work/out.txt" 2>"$work/err.txt" ||
  { echo "the macro failed in de_DE.UTF-8:"; cat "$work/err.txt"; exit 1; }
echo "workbench numbers in de_DE.UTF-8: ok"
