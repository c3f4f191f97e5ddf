# bash completion for quillane: the long options; element symbols and names
# after --element; the units after --convert QUANTITY; glossary terms after
# --glossary; the colour modes after --color. Words are matched in any case.
# The lists below are made from the program's data when it is built.
# @WORDS@
_quillane_options=(
  --element --formula --convert --json --help --version --list --glossary --group --mineral
  --constant --ion --bond --potential --ksp --modern --classic --color --mouse --no-mouse
)
_quillane_color_modes=(auto always never)

# COMPREPLY: the words of the array named $1 that start with $2, in any case.
_quillane_matching() {
  local -n _quillane_list=$1
  local typed=${2,,} word
  COMPREPLY=()
  for word in "${_quillane_list[@]}"; do
    [[ ${word,,} == "$typed"* ]] && COMPREPLY+=("$word")
  done
  return 0
}

# Called as bash calls it: the command, the word being completed, the word
# before it; COMP_WORDS and COMP_CWORD as bash sets them.
_quillane() {
  local cur=$2 prev=$3 before=
  ((COMP_CWORD >= 2)) && before=${COMP_WORDS[COMP_CWORD - 2]}
  # bash breaks "--color=always" at "=": the option is the word before it.
  if [[ $prev == = ]]; then
    prev=$before
    before=
  fi
  # Units and terms may hold blanks and quotes: bash quotes what it inserts.
  case $prev in
    --element) _quillane_matching _quillane_elements "$cur" ;;
    --glossary)
      compopt -o filenames 2>/dev/null
      _quillane_matching _quillane_terms "$cur"
      ;;
    --color) _quillane_matching _quillane_color_modes "$cur" ;;
    # Free text: a formula, a quantity, a name to look up.
    --formula | --convert | --group | --mineral | --constant | --ion | --bond | --potential | --ksp) COMPREPLY=() ;;
    *)
      if [[ $before == --convert ]]; then
        compopt -o filenames 2>/dev/null
        _quillane_matching _quillane_units "$cur"
      elif [[ $cur == -* ]]; then
        _quillane_matching _quillane_options "$cur"
      else
        COMPREPLY=()
      fi
      ;;
  esac
  return 0
}
complete -F _quillane quillane
