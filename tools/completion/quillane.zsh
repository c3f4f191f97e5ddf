#compdef quillane
# zsh completion for quillane: the long options, and after each option (or
# its "=") the words its value takes where the program has a list of them
# (element symbols and names, units, glossary terms, groups, minerals,
# constants, ions, bonds, species, compounds, colour modes), for its further
# values too; after the quantity of --convert, the units of its domain. Words are
# matched in any case. The lists and the arms that offer them are made from
# the program's option table and data when it is built.
# @WORDS@

_quillane_offer() {
  compadd $anycase -a $1
}

# _quillane_units_of_quantity: the units of the domains whose units the
# quantity of the option ($quantity, "5 km") is written in; every unit where
# it names none. A spelling written whole wins, then in any case, then a
# start.
_quillane_find_units() {
  local text=${(Q)quantity} unit entry pass domains= domain
  if [[ $text =~ '^[[:space:]]*[-+]?[0-9.]*([eE][-+]?[0-9]+)?[[:space:]]*(.*[^[:space:]])[[:space:]]*$' ]]; then
    unit=$match[2]
  fi
  _quillane_units_of_quantity=()
  if [[ -n $unit ]]; then
    for pass in exact anycase start; do
      for entry in "${_quillane_unit_spellings[@]}"; do
        case $pass in
          exact) [[ ${entry#* } == "$unit" ]] ;;
          anycase) [[ ${(L)${entry#* }} == ${(L)unit} ]] ;;
          start) [[ ${(L)${entry#* }} == ${(L)unit}* ]] ;;
        esac && [[ " $domains " != *" ${entry%% *} "* ]] && domains+=" ${entry%% *}"
      done
      [[ -n $domains ]] && break
    done
  fi
  if [[ -z $domains ]]; then
    _quillane_units_of_quantity=("${_quillane_units[@]}")
    return
  fi
  for domain in ${=domains}; do
    _quillane_units_of_quantity+=("${(@P)${:-_quillane_domain_$domain}}")
  done
}

# The words of the option's value at $place: $1 the values it takes, then
# each value's array (the "quoted" after it is bash's), '' for free text.
# Past its values a word is another of its last value, or an option.
_quillane_values() {
  local taken=$1
  shift
  if (( place >= taken )) && [[ $PREFIX == -* || $taken == 0 ]]; then
    [[ $PREFIX == -* ]] && compadd -a _quillane_options && return 0
    return 1
  fi
  local words=${@[(place < taken ? place : taken - 1) + 1]}
  [[ -n $words ]] || return 1
  words=${words%% *}
  [[ $words == _quillane_units_of_quantity ]] && _quillane_find_units
  _quillane_offer $words
}

_quillane() {
  local option= quantity= place=0 i word
  local -a anycase=(-M 'm:{a-zA-Z}={A-Za-z}') _quillane_units_of_quantity match mbegin mend
  # "--color=al": the option is what comes before the "=".
  if [[ $PREFIX == --*=* ]]; then
    option=${PREFIX%%=*}
    compset -P "$option="
  else
    # The option whose value it is: the nearest long option before it, the
    # values between, and the first of them, a quantity for --convert.
    for (( i = CURRENT - 1; i >= 2; i-- )); do
      word=${words[i]}
      [[ $word == -- ]] && continue
      if [[ $word == --?* ]]; then
        option=${word%%=*}
        [[ $word == *=* ]] && (( place++ ))
        break
      fi
      quantity=$word
      (( place++ ))
    done
  fi
  case $option in
    # @OPTION_VALUES@
    *)
      if [[ $PREFIX == -* ]]; then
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
