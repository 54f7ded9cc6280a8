#!/usr/bin/env bash
# scripts/check-layers on trees made here: a tree that keeps the layers passes, and each case
# below, one upward include added to that tree, fails and names the file.
#   check-layers-test.sh PATH_OF_CHECK_LAYERS
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A host of two folders (low below high), a plug-in folder, the platform and a program.
make_tree() {
  local tree=$1
  mkdir -p "$tree"/host/low "$tree"/host/high "$tree"/VORGuiGridSet/platform "$tree"/VORGuiGridSet/panel \
    "$tree"/app/cli "$tree"/app/workbench
  printf 'vor_host_layer(low)\nvor_host_layer(high LINKS low)\n' >"$tree/host/CMakeLists.txt"
  echo '#pragma once' >"$tree/VORGuiGridSet/platform/VORBase.h"
  printf '#pragma once\n#include "VORBase.h"\n' >"$tree/host/low/VORLow.h"
  printf '#include "low/VORLow.h"\n#include "VORHigh.h"\n#include <vector>\n' >"$tree/host/high/VORHigh.cpp"
  echo '#pragma once' >"$tree/host/high/VORHigh.h"
  printf '#include "VORBase.h"\n#include "panel/VORPanel.h"\n' >"$tree/VORGuiGridSet/panel/VORPanel.cpp"
  echo '#pragma once' >"$tree/VORGuiGridSet/panel/VORPanel.h"
  printf '#include "high/VORHigh.h"\n#include "panel/VORPanel.h"\n' >"$tree/app/cli/VORCliMain.cpp"
  printf '#include "high/VORHigh.h"\n#include <QWidget>\n' >"$tree/app/workbench/VORWbMain.cpp"
}

failures=0
make_tree "$work/good"
if ! out=$("$check" "$work/good" 2>&1); then
  echo "FAIL: a tree that keeps the layers is refused:"; echo "$out"; failures=$((failures + 1))
elif ! grep -q 'host/high -> host/low: 1' <<<"$out"; then
  echo "FAIL: the list of includes by folder misses host/high -> host/low:"; echo "$out"; failures=$((failures + 1))
fi

# Each case: the file to write (relative to the tree), its content, the words the report must hold.
cases=(
  'host/low/VORLowUp.cpp|#include "high/VORHigh.h"|host/low may not include host/high'
  'host/low/VORLowUp.h|#include "../high/VORHigh.h"|host/low may not include host/high'
  'VORGuiGridSet/panel/VORPanelHost.cpp|#include "low/VORLow.h"|plugin may not include host/low'
  'VORGuiGridSet/platform/VORPlatformUp.h|#include "panel/VORPanel.h"|platform may not include plugin'
  'host/high/VORHighPlugin.cpp|#include "panel/VORPanel.h"|host/high may not include plugin'
  'host/low/VORLowApp.cpp|#include "../../app/cli/VORCliMain.cpp"|host/low may not include app/cli'
  'app/workbench/VORWbPlugin.cpp|#include "panel/VORPanel.h"|app/workbench may not include plugin'
  'host/high/VORHighQt.cpp|#include <QString>|only app/workbench sees Qt'
  'VORGuiGridSet/panel/VORPanelQt.cpp|#  include <QtCore/QString>|only app/workbench sees Qt'
  'host/extra/VORExtra.cpp|#include "low/VORLow.h"|host/extra has no vor_host_layer line'
)
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file content expected <<<"$entry"
  n=$((n + 1))
  tree=$work/case$n
  make_tree "$tree"
  mkdir -p "$(dirname "$tree/$file")"
  echo "$content" >"$tree/$file"
  if out=$("$check" "$tree" 2>&1); then
    echo "FAIL: $file ($content) passes the check"; failures=$((failures + 1))
  elif ! grep -qF "$expected" <<<"$out" || ! grep -qF "$file" <<<"$out"; then
    echo "FAIL: $file ($content): the report does not say '$expected' of it:"; echo "$out"
    failures=$((failures + 1))
  fi
done
echo "check-layers: $((n + 1 - failures)) of $((n + 1)) cases as expected"
[ "$failures" -eq 0 ]
