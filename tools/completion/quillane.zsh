#compdef quillane
# zsh completion for quillane: the long options; element symbols and names
# after --element; the units after --convert QUANTITY; glossary terms after
# --glossary; the colour modes after --color or --color=. Words are matched
# in any case. The lists below are made from the program's data when it is
# built.
# @WORDS@
_quillane_options=(
  --element --formula --convert --json --help --version --list --glossary --group --mineral
  --constant --ion --bond --potential --ksp --modern --classic --color --mouse --no-mouse
)
_quillane_color_modes=(auto always never)

_quillane() {
  local prev=${words[CURRENT-1]} before=${words[CURRENT-2]}
  local -a anycase=(-M 'm:{a-zA-Z}={A-Za-z}')
  if [[ $PREFIX == --color=* ]]; then
    compset -P '--color='
    compadd -a _quillane_color_modes
    return
  fi
  case $prev in
    --element) compadd $anycase -a _quillane_elements ;;
    --glossary) compadd $anycase -a _quillane_terms ;;
    --color) compadd -a _quillane_color_modes ;;
    # Free text: a formula, a quantity, a name to look up.
    --formula | --convert | --group | --mineral | --constant | --ion | --bond | --potential | --ksp) return 1 ;;
    *)
      if [[ $before == --convert ]]; then
        compadd $anycase -a _quillane_units
      elif [[ $PREFIX == -* ]]; then
        compadd -a _quillane_options
      else
        return 1
      fi
      ;;
  esac
}

# Autoloaded from the completion path the file's body runs as _quillane;
# sourced, it defines the function and registers it where compinit has run.
if [[ $funcstack[1] == _quillane ]]; then
  _quillane "$@"
elif (( $+functions[compdef] )); then
  compdef _quillane quillane
fi
