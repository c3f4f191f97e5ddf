# bash completion for quillane: the long options, and after each option
# the words its value takes where the program has a list of them (element
# symbols and names, units, glossary terms, groups, minerals, constants,
# ions, bonds, species, compounds, colour modes), for its further values
# too; after the quantity of --convert, the units of the quantity's domain.
# Words are matched in any case. The lists and the arms that offer them are
# made from the program's option table and data when it is built.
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

# _quillane_units_of_quantity: the units of the domains whose units the
# quantity of the option ($quantity, "5 km") is written in; every unit where
# it names none. A spelling written whole wins, then in any case, then a
# start.
_quillane_find_units() {
  local text=$quantity unit entry pass domains=
  text=${text#[\"\']}
  text=${text%[\"\']}
  text=${text//\\/}
  [[ $text =~ ^[[:space:]]*[-+]?[0-9.]*([eE][-+]?[0-9]+)?[[:space:]]*(.*[^[:space:]])[[:space:]]*$ ]] &&
    unit=${BASH_REMATCH[2]}
  _quillane_units_of_quantity=()
  if [[ -n $unit ]]; then
    for pass in exact anycase start; do
      for entry in "${_quillane_unit_spellings[@]}"; do
        case $pass in
          exact) [[ ${entry#* } == "$unit" ]] ;;
          anycase) [[ ${entry#* },, == "${unit,,}" ]] ;;
          start) [[ ${entry#* },, == "${unit,,}"* ]] ;;
        esac && [[ " $domains " != *" ${entry%% *} "* ]] && domains+=" ${entry%% *}"
      done
      [[ -n $domains ]] && break
    done
  fi
  if [[ -z $domains ]]; then
    _quillane_units_of_quantity=("${_quillane_units[@]}")
    return
  fi
  local domain
  for domain in $domains; do
    local -n _quillane_domain=_quillane_domain_$domain
    _quillane_units_of_quantity+=("${_quillane_domain[@]}")
    unset -n _quillane_domain
  done
}

# The words of the option's value at $place: $1 the values it takes, then
# each value's array (and "quoted"), '' for free text. Past its values a word
# is another of its last value (--element Fe Cu), or an option.
_quillane_values() {
  local taken=$1
  shift
  if ((place >= taken)) && [[ $cur == -* || $taken == 0 ]]; then
    [[ $cur == -* ]] && _quillane_matching _quillane_options "$cur" || COMPREPLY=()
    return 0
  fi
  local words=${@:(place < taken ? place : taken - 1) + 1:1}
  if [[ -z $words ]]; then
    COMPREPLY=()
    return 0
  fi
  [[ $words == _quillane_units_of_quantity* ]] && _quillane_find_units
  _quillane_offer $words
}

# Called as bash calls it: the command, the word being completed, the word
# before it; COMP_WORDS and COMP_CWORD as bash sets them.
_quillane() {
  local cur=$2 opened= option= quantity= place=0 i word
  local -a _quillane_units_of_quantity=()
  # The word as the shell will read it: without a quote that opens it, nor
  # the backslashes that quote its blanks ("Absolute\ " is "Absolute ").
  opened=${COMP_WORDS[COMP_CWORD]:0:1}
  cur=${cur#[\"\']}
  cur=${cur//\\/}
  # The option whose value it is: the nearest long option before it (bash
  # breaks "--color=always" at "=", a word of its own), the values between,
  # and the first of them, a quantity for --convert.
  for ((i = COMP_CWORD - 1; i >= 1; i--)); do
    word=${COMP_WORDS[i]}
    [[ $word == = || $word == -- ]] && continue
    if [[ $word == --?* ]]; then
      option=${word%%=*}
      [[ $word == *=* ]] && ((place++))
      break
    fi
    quantity=$word
    ((place++))
  done
  case $option in
    # @OPTION_VALUES@
    *)
      if [[ $cur == -* ]]; then
        _quillane_matching _quillane_options "$cur"
      else
        COMPREPLY=()
      fi
      ;;
  esac
  return 0
}
complete -F _quillane quillane
