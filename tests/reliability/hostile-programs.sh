#!/usr/bin/env bash
# hostile-programs.sh GRIDSET WORKBENCH|- FAULT_LIBRARY SOURCE_DIR
# The real programs against hostile files and conditions, one table of cases: special files
# (named pipes, devices, folders, links that lead nowhere or round in a loop), read and write
# errors (the fault library preloaded), size limits (ulimit -f, files beyond the stated sizes),
# deep JSON, output that cannot be written, huge counts and lengths, names that are not UTF-8.
# For each: the program ends (no crash, no hang), with the exit status the README states, says
# why on stderr, and leaves the files it was given as they were, with no temporary file behind.
# Writes go only to files of the case's own folder; a device to write on is made there (mknod,
# when the tests run as root), never one of the system's.
set -u
gridset=$1
workbench=$2
faults=$3
source_dir=$4
root=$(mktemp -d "${TMPDIR:-/tmp}/hostile.XXXXXXXX") || exit 125
trap 'rm -rf "$root"' EXIT

failures=0
number=0
can_mknod=0
if mknod "$root/probe" c 1 3 2>/dev/null; then can_mknod=1; fi
rm -f "$root/probe"

# A saved document and a macro to play, made once.
(cd "$root" && "$gridset" run "$source_dir/examples/tour.macro" --save "$root/doc.json" >/dev/null) || {
  echo "cannot make the document the cases use"
  exit 1
}
doc=$root/doc.json
tour=$source_dir/examples/tour.macro
grid_macro='line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\n'
deep() {  # deep FILE PREFIX: a JSON text whose member nests 100,000 arrays deep
  python3 -c "import sys; sys.stdout.write(sys.argv[1] + '[' * 100000 + ']' * 100000 + '}')" "$2" >"$1"
}
export doc tour grid_macro faults gridset workbench
export -f deep

# What the current folder holds: each entry with its kind on stdout, each file's checksum on
# stderr. A file beyond 64 MiB (a sparse one, made to be refused for its size) is told by its size
# and its times of change instead: any write changes them, and reading its gigabytes would take
# seconds.
contents() {
  { find . -mindepth 1 -printf '%p %y %l\n'; find . -type f -size +67108864c -printf '%p %s %T@ %C@\n'; } | sort
  find . -type f ! -size +67108864c -exec md5sum {} + 2>/dev/null | sort >&2
}

# check NAME STATUS SAID SETUP COMMAND [AFTER]
#   STATUS the exit status wanted; SAID what stderr must hold (an extended regular expression,
#   empty: anything); SETUP and
#   COMMAND run in the case's folder; AFTER, a condition that must hold afterwards. Every file the
#   setup made is compared after the command with its copy: only out.txt, err.txt and the files
#   AFTER names may differ.
check() {
  local name=$1 want=$2 said=$3 setup=$4 command=$5 after=${6:-true}
  number=$((number + 1))
  local folder=$root/case$number
  mkdir -p "$folder/home" "$folder/config" "$folder/work"
  (
    cd "$folder/work" || exit 125
    export HOME=$folder/home XDG_CONFIG_HOME=$folder/config TMPDIR=$folder
    eval "$setup" || { echo "setup failed"; exit 125; }
    # What the setup made, to compare afterwards (special files by their kind).
    contents >"$folder/before.list" 2>"$folder/before.sums"
    timeout 60 bash -o pipefail -c "$command" >"$folder/out.txt" 2>"$folder/err.txt"
    status=$?
    problem=""
    if [ "$status" -ne "$want" ]; then problem="exit status $status, wanted $want"; fi
    if [ -z "$problem" ] && [ -n "$said" ] && ! grep -qE -- "$said" "$folder/err.txt"; then
      problem="stderr does not say \"$said\""
    fi
    if [ -z "$problem" ] && ! eval "$after"; then problem="afterwards: $after"; fi
    if [ -z "$problem" ] && [ "$after" = true ]; then
      contents >"$folder/after.list" 2>"$folder/after.sums"
      if ! cmp -s "$folder/before.list" "$folder/after.list" || ! cmp -s "$folder/before.sums" "$folder/after.sums"; then
        problem="the folder changed: $(diff "$folder/before.list" "$folder/after.list" | tr '\n' ' ')"
      fi
    fi
    if [ -n "$problem" ]; then
      echo "FAIL $name: $problem; stderr: $(head -c 400 "$folder/err.txt")"
      exit 1
    fi
    echo "ok   $name"
  ) || failures=$((failures + 1))
}

preload="LD_PRELOAD=$faults ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Documents that are not regular files, too large or too deep are refused, never read whole.
check "print: a named pipe" 1 "named pipe" 'mkfifo d.json' '$gridset print d.json'
check "print: /dev/zero" 1 "device" '' '$gridset print /dev/zero'
check "print: a folder" 1 "folder" 'mkdir d.json' '$gridset print d.json'
check "print: a link that leads nowhere" 1 "No such file" 'ln -s nowhere d.json' '$gridset print d.json'
check "print: a loop of links" 1 "Too many levels" 'ln -s a b; ln -s b a' '$gridset print a'
check "print: a link to a device" 1 "device" 'ln -s /dev/zero d.json' '$gridset print d.json'
check "print: 2 GiB (sparse)" 1 "larger than the 1 GiB" 'truncate -s 2G d.json' '$gridset print d.json'
check "print: version nested 100,000 deep" 1 "nested deeper" \
  "deep d.json '{\"format\":\"gridset\",\"version\":'" '$gridset print d.json'
check "open: nested 100,000 deep" 2 "nested deeper" \
  "deep d.json '{\"a\":'; printf 'open d.json\n' >m.macro" '$gridset run m.macro'
check "locate: a named pipe" 1 "named pipe" 'mkfifo d.json' '$gridset locate d.json Col.1'
check "export-tsv: a named pipe as document" 1 "named pipe" 'mkfifo d.json' '$gridset export-tsv d.json G o.tsv'

# Read errors are told as such, with the system's reason, and change nothing.
for at in 0 500 last; do
  check "print: read error at byte $at" 1 "Input/output error" 'cp "$doc" d.json' \
    "$preload VOR_FAULT_READ=d.json:\$( [ $at = last ] && echo \$((\$(stat -c%s d.json) - 1)) || echo $at) \$gridset print d.json"
done
check "run: macro read error, --save not done" 2 "not saved" 'cp "$tour" m.macro; echo keep >o.json' \
  "$preload VOR_FAULT_READ=m.macro:500 \$gridset run m.macro --save o.json"
check "run: read error in an opened document" 2 "Input/output error" \
  'cp "$doc" d.json; printf "open d.json\nprint Columns\n" >m.macro' "$preload VOR_FAULT_READ=d.json:700 \$gridset run m.macro"
check "values: read error" 1 "Input/output error" 'for i in $(seq 200); do printf "%d\tA\n" $i; done >v.tsv' \
  "$preload VOR_FAULT_READ=v.tsv:300 \$gridset values v.tsv"
check "export-tsv: read error in the document" 1 "Input/output error" 'cp "$doc" d.json; echo keep >o.tsv' \
  "$preload VOR_FAULT_READ=d.json:1000 \$gridset export-tsv d.json Columns o.tsv"
check "OK: defaults store read error leaves the store as it was" 0 "Input/output error" \
  'mkdir -p ../config/gridset; printf "{\"format\":\"gridset-defaults\",\"version\":1,\"mine\":1,\"gridSet\":{\"spacing\":7,\"facesBeforeOrigin\":1,\"facesAfterOrigin\":2}}" >../config/gridset/defaults.json; cp ../config/gridset/defaults.json kept; printf "${grid_macro}ok\n" >m.macro' \
  "$preload VOR_FAULT_READ=defaults.json:20 \$gridset run m.macro" 'cmp -s kept ../config/gridset/defaults.json'

# Write errors: nothing half-written, the previous file kept, no temporary file left.
check "--save: write error" 1 "Input/output error" 'echo keep >o.json' "$preload VOR_FAULT_WRITE=o.json:100 \$gridset run \"\$tour\" --save o.json >/dev/null"
check "--save: flush error" 1 "Input/output error" 'echo keep >o.json' "$preload VOR_FAULT_FSYNC=o.json \$gridset run \"\$tour\" --save o.json >/dev/null"
check "--save: rename error" 1 "Input/output error" 'echo keep >o.json' "$preload VOR_FAULT_RENAME=o.json \$gridset run \"\$tour\" --save o.json >/dev/null"
check "export-step: write error" 1 "Input/output error" 'echo keep >o.stp' "$preload VOR_FAULT_WRITE=o.stp:100 \$gridset export-step \"\$doc\" Columns o.stp"
check "export-tsv: write error" 1 "Input/output error" 'echo keep >o.tsv' "$preload VOR_FAULT_WRITE=o.tsv:10 \$gridset export-tsv \"\$doc\" Columns o.tsv"
check "export-ifc: write error" 1 "Input/output error" 'echo keep >o.ifc' "$preload VOR_FAULT_WRITE=o.ifc:100 \$gridset export-ifc \"\$doc\" o.ifc --grids Columns,Bays"

# Saves and exports refuse what is not a regular file or a new name, and leave it as it was.
for target in "named pipe:mkfifo t" "folder|Is a directory:mkdir t" "leads to no file:ln -s nowhere t" \
  "loop of symbolic links:ln -s u t; ln -s t u" "named pipe:mkfifo f; ln -s f t" "does not exist:true"; do
  said=${target%%:*}
  setup=${target#*:}
  name=t
  [ "$said" = "does not exist" ] && name=no/t
  check "--save to $setup" 1 "$said" "$setup; printf 'point P 0 0 0\n' >m.macro" "\$gridset run m.macro --save $name"
  check "save line to $setup" 2 "$said" "$setup; printf 'point P 0 0 0\nsave $name\n' >m.macro" "\$gridset run m.macro"
  check "export-tsv to $setup" 1 "$said" "$setup" "\$gridset export-tsv \"\$doc\" Columns $name"
  check "export-step to $setup" 1 "$said" "$setup" "\$gridset export-step \"\$doc\" Columns $name"
  check "export-ifc to $setup" 1 "$said" "$setup" "\$gridset export-ifc \"\$doc\" $name --grids Columns,Bays"
done
if [ "$can_mknod" = 1 ]; then
  check "--save to a device" 1 "device" "mknod t c 1 3; printf 'point P 0 0 0\n' >m.macro" '$gridset run m.macro --save t'
  check "--save through a link to a device" 1 "device" "mknod d c 1 3; ln -s d t; printf 'point P 0 0 0\n' >m.macro" \
    '$gridset run m.macro --save t'
  check "export-step to a device" 1 "device" 'mknod t c 1 7' '$gridset export-step "$doc" Columns t'
fi
check "--save through a link to a regular file" 0 "" "echo old >f; ln -s f t; printf 'point P 0 0 0\n' >m.macro" \
  '$gridset run m.macro --save t' '[ -L t ] && grep -q "\"kind\": \"point\"" f'

# A file-size limit: the write fails with "File too large", nothing is left behind.
limited() { (ulimit -f 0; exec "$@") 2>&1 >/dev/null | cat >&2; }
export -f limited
check "--save under ulimit -f" 1 "File too large" "echo keep >o.json; printf 'point P 0 0 0\n' >m.macro" 'limited $gridset run m.macro --save o.json'
check "export-step under ulimit -f" 1 "File too large" 'echo keep >o.stp' 'limited $gridset export-step "$doc" Columns o.stp'
check "export-tsv under ulimit -f" 1 "File too large" 'echo keep >o.tsv' 'limited $gridset export-tsv "$doc" Columns o.tsv'
check "export-ifc under ulimit -f" 1 "File too large" 'echo keep >o.ifc' 'limited $gridset export-ifc "$doc" o.ifc --grids Columns,Bays'

# Output that cannot be written is a failure.
for command in 'print "$doc"' 'values v.tsv' 'plugins' '--help' '--version' 'help print' 'where "$doc" 1 2 3' \
  'locate "$doc" Col.1' 'spacing 3*6m' 'widgets' 'run m.macro'; do
  check "$command > /dev/full" 1 "cannot write the output" \
    'printf "1\tA\n" >v.tsv; printf "open %s\nprint Columns\n" "$doc" >m.macro' "\$gridset $command >/dev/full"
done

# Macros that are not regular files or too large are not run.
check "run: a named pipe" 2 "named pipe" 'mkfifo m.macro' '$gridset run m.macro'
check "run: /dev/zero" 2 "device" '' '$gridset run /dev/zero'
check "run: 300 MiB (sparse)" 2 "256 MiB" 'truncate -s 300M m.macro' '$gridset run m.macro'

# The defaults store: special, deep or huge stores give the built-in defaults and are told.
check "defaults: nested 100,000 deep" 0 "nested deeper" \
  "mkdir -p ../config/gridset; deep ../config/gridset/defaults.json '{\"format\":\"gridset-defaults\",\"version\":1,\"x\":'; printf '${grid_macro}ok\n' >m.macro" \
  '$gridset run m.macro' '[ $(stat -c%s ../config/gridset/defaults.json) -lt 1000 ]'
check "defaults: a named pipe" 0 "not a regular file" \
  "mkdir -p ../config/gridset; mkfifo ../config/gridset/defaults.json; printf '${grid_macro}ok\n' >m.macro" \
  '$gridset run m.macro' '[ -e ../config/gridset/defaults.json ]'
check "defaults: 5 MB" 0 "too large" \
  "mkdir -p ../config/gridset; truncate -s 5M ../config/gridset/defaults.json; printf '${grid_macro}ok\n' >m.macro" \
  '$gridset run m.macro'  '[ $(stat -c%s ../config/gridset/defaults.json) -lt 1000 ]'

# A bound of the undo history that is no number is refused as every bad setting is.
check "GRIDSET_UNDO_MEMORY_MB=512MB" 2 "GRIDSET_UNDO_MEMORY_MB=\"512MB\" is not a whole number" \
  "printf 'point P 0 0 0\n' >m.macro" 'GRIDSET_UNDO_MEMORY_MB=512MB $gridset run m.macro'

# Huge counts and lengths typed in a macro: taken within the bounds, or OK stays off.
check "a count of 2147483647 stops at 5,000,000" 0 "" \
  "printf '${grid_macro}mode 1\nset _FrmCartRegNbFaces/SpnNbFacesAftOrg 2147483647\nexpect value _FrmCartRegNbFaces/SpnNbFacesAftOrg 5000000\nset _FrmCartRegNbFaces/SpnNbFacesBfrOrg 1e308\nexpect value _FrmCartRegNbFaces/SpnNbFacesBfrOrg 5000000\ncancel\n' >m.macro" \
  '$gridset run m.macro' 'true'
check "a spacing of 1e308 keeps OK off" 1 "insensitive" \
  "printf '${grid_macro}mode 1\nset _FrmCartRegPriSub/SpnSpacing 1e308\nok\n' >m.macro" '$gridset run m.macro'
check "a semi-regular chain beyond any position: OK warns, the command goes on" 0 "" \
  "printf '${grid_macro}mode 2\nset _FrmCartSemiReg/EdtEnd 2\nset _FrmCartSemiReg/SpnSpacing 1e308\nclick _FrmCartSemiReg/FrmBtn/BtnAdd\nok\nexpect message warning FacesNotWrittenMessage\nexpect state State02\ncancel\nexpect count gridset 0\n' >m.macro" \
  '$gridset --lang keys run m.macro'
check "a line of vector 1e308,1e308,1e308" 0 "" \
  "printf 'line L 0 0 0 1e308 1e308 1e308\npoint P 0 0 0\ncreate\npick L\npick P\nok\nexpect subsets Grid:11\n' >m.macro" '$gridset run m.macro'

# Names that are not UTF-8 and empty names from value files: kept, saveable.
check "a Latin-1 name in a value file is saved as UTF-8" 0 "" \
  "printf '1000\tA\xe9\n2000\t\n' >v.tsv; printf '${grid_macro}mode 4\nclick _FrmCartIrreg/PshFileBrowse\nchoose v.tsv\nok\nexpect subsets A\xc3\xa9:1 Grid:1\nsave o.json\n' >m.macro" \
  '$gridset run m.macro' 'grep -q "$(printf "A\xc3\xa9")" o.json && "$gridset" print o.json >/dev/null'

# File names that are not UTF-8 name the file they are.
check "print, --save and export-tsv: names that are not UTF-8" 0 "" \
  'cp "$doc" "$(printf "d\xe9.json")"; printf "point P 0 0 0\n" >m.macro' \
  '$gridset print "$(printf "d\xe9.json")" >/dev/null && $gridset run m.macro --save "$(printf "o\xe9.json")" && $gridset export-tsv "$(printf "d\xe9.json")" Columns "$(printf "t\xe9.tsv")"' \
  '[ -s "$(printf "o\xe9.json")" ] && [ -s "$(printf "t\xe9.tsv")" ]'

check "macro lines: file names that are not UTF-8" 0 "" \
  'cp "$doc" "$(printf "d\xe9.json")"; printf "open d\xe9.json\nsave o\xe9.json\nfile v\xe9.tsv\n1000\\tA\nend\n${grid_macro}mode 4\nclick _FrmCartIrreg/PshFileBrowse\nchoose v\xe9.tsv\nok\nexpect subsets A:1\n" >m.macro' \
  '$gridset run m.macro' '[ -s "$(printf "o\xe9.json")" ] && [ -s "$(printf "v\xe9.tsv")" ]'

# The workbench: documents and macros refused as above, its pictures written as every file is.
if [ "$workbench" != "-" ]; then
  export QT_QPA_PLATFORM=offscreen
  check "workbench: a named pipe as document" 1 "named pipe" 'mkfifo d.json' '$workbench --quit d.json'
  check "workbench: nested 100,000 deep" 1 "nested deeper" \
    "deep d.json '{\"format\":\"gridset\",\"version\":'" '$workbench --quit d.json'
  check "workbench: read error in the document" 1 "Input/output error" 'cp "$doc" d.json' \
    "$preload VOR_FAULT_READ=d.json:500 \$workbench --quit d.json"
  check "workbench: a named pipe as macro" 1 "named pipe" 'mkfifo m.macro' '$workbench --run m.macro --quit'
  check "workbench: --screenshot to a named pipe" 1 "named pipe" "mkfifo s.png; printf 'point P 0 0 0\n' >m.macro" \
    '$workbench --run m.macro --screenshot s.png --quit'
  check "workbench: --dump-view to a named pipe" 1 "named pipe" "mkfifo v.json; printf 'point P 0 0 0\n' >m.macro" \
    '$workbench --run m.macro --dump-view v.json --quit'
  check "workbench: --screenshot under ulimit -f" 1 "File too large" "echo keep >s.png; printf 'point P 0 0 0\n' >m.macro" \
    'limited $workbench --run m.macro --screenshot s.png --quit'
  check "workbench: --dump-view write error" 1 "Input/output error" "echo keep >v.json; printf 'point P 0 0 0\n' >m.macro" \
    "$preload VOR_FAULT_WRITE=v.json:10 \$workbench --run m.macro --dump-view v.json --quit"
  if [ "$can_mknod" = 1 ]; then
    check "workbench: --screenshot to a device" 1 "device" "mknod s.png c 1 7; printf 'point P 0 0 0\n' >m.macro" \
      '$workbench --run m.macro --screenshot s.png --quit'
  fi
  check "workbench: a document and a picture with names that are not UTF-8" 0 "" \
    'cp "$doc" "$(printf "d\xe9.json")"; printf "point P 0 0 0\n" >"$(printf "m\xe9.macro")"' \
    '$workbench --run "$(printf "m\xe9.macro")" --screenshot "$(printf "s\xe9.png")" --quit "$(printf "d\xe9.json")"' \
    '[ -s "$(printf "s\xe9.png")" ]'
  check "workbench: --screenshot to a new name" 0 "" "printf 'point P 0 0 0\n' >m.macro" \
    '$workbench --run m.macro --screenshot s.png --quit' '[ "$(head -c 4 s.png | tail -c 3)" = PNG ]'
fi

echo "$number cases, $failures failed"
[ "$failures" -eq 0 ]
