# Bash completion for gridset: subcommands, options, their values, files, and the panel's widget
# paths for gridset widgets. Load it with
#   source build/release/bin/gridset-completion.bash
# (or copy it to ~/.local/share/bash-completion/completions/gridset).

_gridset_subcommands="run print values widgets export-tsv export-step plugins help"
_gridset_common="--lang --unit --defaults --manipulator --no-main-window --plugin-dir --help --version"

_gridset() {
  local cur prev words cword
  if declare -F _init_completion >/dev/null; then
    _init_completion || return
  else
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
  fi

  # The values an option takes.
  case $prev in
    --lang) COMPREPLY=($(compgen -W "en keys" -- "$cur")); return ;;
    --unit) COMPREPLY=($(compgen -W "mm cm m in ft" -- "$cur")); return ;;
    --manipulator) COMPREPLY=($(compgen -W "old new" -- "$cur")); return ;;
    --mode) COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur")); return ;;
    --plugin-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    --defaults|--save) COMPREPLY=($(compgen -f -- "$cur")); return ;;
  esac

  # The subcommand: the first word that is no option nor an option's value.
  local i subcommand=""
  for ((i = 1; i < cword; ++i)); do
    case ${words[i]} in
      --lang|--unit|--manipulator|--defaults|--plugin-dir|--save|--mode) ((++i)) ;;
      -*) ;;
      *) subcommand=${words[i]}; break ;;
    esac
  done

  local options
  case $subcommand in
    run) options="--save --verbose" ;;
    widgets) options="--mode --paths" ;;
    *) options="" ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options $_gridset_common" -- "$cur"))
    return
  fi
  case $subcommand in
    "") COMPREPLY=($(compgen -W "$_gridset_subcommands" -- "$cur")) ;;
    help) COMPREPLY=($(compgen -W "$_gridset_subcommands" -- "$cur")) ;;
    run) COMPREPLY=($(compgen -f -X '!*.macro' -- "$cur") $(compgen -d -- "$cur")) ;;
    print) COMPREPLY=($(compgen -f -X '!*.json' -- "$cur") $(compgen -d -- "$cur")) ;;
    values) COMPREPLY=($(compgen -f -X '!*.@(tsv|txt)' -- "$cur") $(compgen -d -- "$cur")) ;;
    widgets)
      # The widget paths, from the panel itself; slashes do not break words.
      local paths
      paths=$("${words[0]}" widgets --paths 2>/dev/null)
      COMPREPLY=($(compgen -W "$paths" -- "$cur"))
      ;;
    export-tsv|export-step) COMPREPLY=($(compgen -f -- "$cur")) ;;
  esac
}
complete -o filenames -F _gridset gridset
