# bash completion for quillane: the long options, and after each option
# the words its value takes where the program has a list of them (element
# symbols and names, units, glossary terms, groups, minerals, constants,
# ions, bonds, species, compounds, colour modes). Words are matched in any
# case. The lists and the arms that offer them are made from the program's
# option table and data when it is built.
# @WORDS@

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

# The words of the array named $1 that start with the word being completed;
# "quoted" as $2 where they may hold blanks and quotes. Those are quoted
# here as the shell reads them back ("Absolute\ Zero"), unless the word
# being completed opened a quote of its own; not by -o filenames, which
# would show "mi/h" as "h" and quote nothing the next time.
_quillane_offer() {
  _quillane_matching "$1" "$cur"
  [[ ${2-} == quoted && $opened != [\"\'] ]] || return 0
  local i
  for i in "${!COMPREPLY[@]}"; do
    printf -v "COMPREPLY[i]" %q "${COMPREPLY[i]}"
  done
}

_quillane_offer_nothing() {
  COMPREPLY=()
}

# Called as bash calls it: the command, the word being completed, the word
# before it; COMP_WORDS and COMP_CWORD as bash sets them.
_quillane() {
  local cur=$2 prev=$3 before= opened=
  # The word as the shell will read it: without a quote that opens it, nor
  # the backslashes that quote its blanks ("Absolute\ " is "Absolute ").
  opened=${COMP_WORDS[COMP_CWORD]:0:1}
  cur=${cur#[\"\']}
  cur=${cur//\\/}
  ((COMP_CWORD >= 2)) && before=${COMP_WORDS[COMP_CWORD - 2]}
  # bash breaks "--color=always" at "=": the option is the word before it.
  if [[ $prev == = ]]; then
    prev=$before
    before=
  fi
  # The option's first value after it; its second after that.
  case $prev in
    # @FIRST_VALUES@
    *)
      case $before in
        # @SECOND_VALUES@
        *)
          if [[ $cur == -* ]]; then
            _quillane_matching _quillane_options "$cur"
          else
            COMPREPLY=()
          fi
          ;;
      esac
      ;;
  esac
  return 0
}
complete -F _quillane quillane
