#!/usr/bin/env bash
# The host's folders link one way in their symbols too: no folder's objects use a symbol that a
# folder above it defines.
#   check-symbols.sh FOLDER=OBJECT:OBJECT... ...   (the folders bottom to top)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folders=()
for argument in "$@"; do
  folder=${argument%%=*}
  IFS=: read -r -a objects <<<"${argument#*=}"
  folders+=("$folder")
  nm --defined-only --extern-only "${objects[@]}" | awk 'NF == 3 {print $3}' | sort -u >"$work/$folder.defined"
  nm --undefined-only "${objects[@]}" | awk 'NF >= 2 {print $NF}' | sort -u >"$work/$folder.used"
done
status=0
for ((low = 0; low < ${#folders[@]}; ++low)); do
  for ((high = low + 1; high < ${#folders[@]}; ++high)); do
    up=$(comm -12 "$work/${folders[$low]}.used" "$work/${folders[$high]}.defined")
    if [ -n "$up" ]; then
      echo "${folders[$low]} uses what ${folders[$high]}, above it, defines:"
      c++filt <<<"$up" | sed 's/^/  /'
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "the host's folders use only what the folders below them define (${folders[*]})"
exit $status
