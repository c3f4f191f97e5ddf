#compdef quillane
# zsh completion for quillane: the long options, and after each option (or
# its "=") the words its value takes where the program has a list of them
# (element symbols and names, units, glossary terms, groups, minerals,
# constants, ions, bonds, species, compounds, colour modes). Words are
# matched in any case. The lists and the arms that offer them are made from
# the program's option table and data when it is built.
# @WORDS@

_quillane_offer() {
  compadd $anycase -a $1
}

_quillane_offer_nothing() {
  return 1
}

_quillane() {
  local prev=${words[CURRENT-1]} before=${words[CURRENT-2]}
  local -a anycase=(-M 'm:{a-zA-Z}={A-Za-z}')
  # "--color=al": the option is what comes before the "=".
  if [[ $PREFIX == --*=* ]]; then
    prev=${PREFIX%%=*}
    before=
    compset -P "$prev="
  fi
  # The option's first value after it; its second after that.
  case $prev in
    # @FIRST_VALUES@
    *)
      case $before in
        # @SECOND_VALUES@
        *)
          if [[ $PREFIX == -* ]]; then
            compadd -a _quillane_options
          else
            return 1
          fi
          ;;
      esac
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
