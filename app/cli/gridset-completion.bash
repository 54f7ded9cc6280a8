# Bash completion for gridset: subcommands, options, their values, files, and the panel's widget
# paths for gridset widgets. The subcommands and options are read from the program's own help,
# so that a new subcommand completes without a change here. Load it with
#   source build/release/bin/gridset-completion.bash
# (or copy it to ~/.local/share/bash-completion/completions/gridset).

# The words of the rows of one section of a help text ("Subcommands:", "Options:", ...): the
# first word of each row, and the second when it is an option too ("-h, --help").
_gridset_help_words() {
  awk -v section="$1" '
    index($0, section) == 1 { on = 1; next }
    /^[^ ]/ || /^$/ { on = 0 }
    on && /^  [^ ]/ {
      for (i = 1; i <= 2 && i <= NF; ++i) {
        word = $i
        sub(/,$/, "", word)
        if (i == 1 || word ~ /^-/) print word
        if ($i !~ /,$/) break
      }
    }'
}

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
  local program=${words[0]}

  # The values an option takes.
  case $prev in
    --lang) COMPREPLY=($(compgen -W "en keys" -- "$cur")); return ;;
    --unit) COMPREPLY=($(compgen -W "mm cm m in ft" -- "$cur")); return ;;
    --manipulator) COMPREPLY=($(compgen -W "old new" -- "$cur")); return ;;
    --mode) COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur")); return ;;
    --names) COMPREPLY=($(compgen -W "labels spec" -- "$cur")); return ;;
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

  if [[ $cur == -* ]]; then
    local help
    if [ -n "$subcommand" ] && [ "$subcommand" != help ]; then
      help=$("$program" "$subcommand" --help 2>/dev/null)
    else
      help=$("$program" --help 2>/dev/null)
    fi
    local options
    options="$(_gridset_help_words "Options:" <<<"$help") $(_gridset_help_words "Common options" <<<"$help")"
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  case $subcommand in
    "")
      COMPREPLY=($(compgen -W "$("$program" --help 2>/dev/null | _gridset_help_words "Subcommands:")" -- "$cur"))
      ;;
    help)
      # A subcommand, or the macro language's reference.
      COMPREPLY=($(compgen -W "$("$program" --help 2>/dev/null | _gridset_help_words "Subcommands:") macros" -- "$cur"))
      ;;
    run) COMPREPLY=($(compgen -f -X '!*.macro' -- "$cur") $(compgen -d -- "$cur")) ;;
    print) COMPREPLY=($(compgen -f -X '!*.json' -- "$cur") $(compgen -d -- "$cur")) ;;
    values) COMPREPLY=($(compgen -f -X '!*.@(tsv|txt)' -- "$cur") $(compgen -d -- "$cur")) ;;
    widgets)
      # The widget paths, from the panel itself; slashes do not break words.
      COMPREPLY=($(compgen -W "$("$program" widgets --paths 2>/dev/null)" -- "$cur"))
      ;;
    *) COMPREPLY=($(compgen -f -- "$cur")) ;;
  esac
}
complete -o filenames -F _gridset gridset
