#!/bin/sh
# The completion scripts the build made, asked for completions as the shells
# ask: bash sources the script and calls its function with COMP_WORDS set;
# zsh loads it from its function path, as compinit does, with compadd and
# compset standing in for the completion system. Every word offered after an
# option is one the program answers; every option of the program's option
# table (as the completion_script tool lists it) and every option --help
# names is offered.
#
#   tests/install/completion_test.sh BUILD_DIR PROGRAM COMPLETION_SCRIPT
set -eu

build_dir=$1
program=$2
completion_script=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-completion-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  status=1
}

# bash: the words offered for a command line, one a line; its last word is
# the one being completed. bash keeps "--color=" as the words "--color" and
# "=" and an opening quote in COMP_WORDS, but hands the function the text
# after them.
cat > "$work/complete.bash" <<'SCRIPT'
source "$1"
shift
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
typed=${COMP_WORDS[COMP_CWORD]}
[[ $typed == = ]] && typed=
typed=${typed#[\"\']}
_quillane quillane "$typed" "${COMP_WORDS[COMP_CWORD - 1]}"
# As inserted, or with READ_BACK set as the shell reads them back, quotes
# and backslashes taken off.
if [[ -n ${READ_BACK-} ]]; then
  for word in "${COMPREPLY[@]}"; do eval "printf '%s\n' $word"; done
else
  printf '%s\n' "${COMPREPLY[@]}"
fi
SCRIPT
offered_by_bash() { bash --norc --noprofile "$work/complete.bash" "$build_dir/completions/quillane" quillane "$@"; }
read_back_by_bash() { READ_BACK=1 offered_by_bash "$@"; }

# zsh: the same through its own script. zsh hands compadd every candidate of
# the context and filters by what is typed itself, so these are the
# candidates before filtering.
mkdir -p "$work/functions"
cp "$build_dir/completions/_quillane" "$work/functions/_quillane"
cat > "$work/complete.zsh" <<'SCRIPT'
fpath=("$1" $fpath)
shift
autoload -Uz _quillane
compadd() {
  while (( $# )); do
    case $1 in
      -M) shift 2 ;;
      -a) print -rl -- "${(@P)2}"; shift 2 ;;
      --) shift; print -rl -- "$@"; return ;;
      -*) shift ;;
      *) print -r -- "$1"; shift ;;
    esac
  done
}
compset() { [[ $1 == -P ]] && PREFIX=${PREFIX#${~2}}; }
words=(quillane "$@")
CURRENT=${#words}
PREFIX=${words[CURRENT]}
_quillane
SCRIPT
# A completion function returns 1 where it offers nothing.
offered_by_zsh() { zsh -f "$work/complete.zsh" "$work/functions" "$@" || true; }

# The long options of the table, one a line, and how many.
"$completion_script" --options > "$work/table_options"
option_count=$(grep -c '' "$work/table_options")
[ "$option_count" -gt 0 ] || fail "completion_script --options lists no option"

# expect SHELL WHAT... -- WORDS: each WHAT ("=word" offered, "!word" not
# offered, "#N" exactly N words offered) for the command line WORDS.
expect() {
  shell=$1
  shift
  checks=""
  while [ "$1" != -- ]; do
    checks="$checks
$1"
    shift
  done
  shift
  offered=$("offered_by_$shell" "$@") || { fail "$shell: the completion failed for: $*"; return; }
  printf '%s\n' "$checks" | sed '/^$/d' > "$work/checks"
  while IFS= read -r check; do
    case $check in
      =*) printf '%s\n' "$offered" | grep -qxF -- "${check#=}" || fail "$shell does not offer \"${check#=}\" for: $*" ;;
      !*) ! printf '%s\n' "$offered" | grep -qxF -- "${check#!}" || fail "$shell offers \"${check#!}\" for: $*" ;;
      \#*) [ "$(printf '%s' "$offered" | grep -c '')" = "${check#\#}" ] ||
        fail "$shell offers $(printf '%s' "$offered" | grep -c '') words, not ${check#\#}, for: $*" ;;
    esac
  done < "$work/checks"
}

# bash matches what is typed, in any case.
expect bash =Fe =Fermium '!F' '#2' -- --element fe
expect bash =Fe =Fermium =F =Fr =Fluorine =Fl =Flerovium '#9' -- --element F
# A word with blanks is inserted quoted, as the shell reads it back; and
# quoted so, or in a quote opened, it is completed further.
expect bash "=Amonton\\'s\\ Law" '#1' -- --glossary amonton
expect bash "=Amonton's Law" '#1' -- --glossary "'Amon"
expect bash '=Molarity\ \(M\)' '!Fe' -- --glossary MOL
expect bash '=Absolute\ Zero' '=Absolute\ Entropy' '#3' -- --glossary absolute
expect bash '=Absolute\ Zero' '=Absolute\ Entropy' '#3' -- --glossary 'Absolute\ '
expect bash '=Absolute\ Zero' '#1' -- --glossary 'Absolute\ z'
expect bash '=Absolute Zero' '#1' -- --glossary "'absolute z"
expect bash =miles =mi '!mi/h' '!meters' -- --convert '5 km' mi
expect bash =miles =mi =mi/h '!meters' -- --convert '5 furlongs' mi
expect bash '=atomic\ mass\ units' '#1' -- --convert '12 u' atomic
expect bash =--color '#1' -- --col
expect bash =--element =--no-mouse =--ksp "#$option_count" -- --
expect bash =always '#1' -- --color = al
expect bash =auto =always =never '#3' -- --color =
expect bash =never '#1' -- --color n
expect bash '#0' -- --formula ''
expect bash '#0' -- --convert ''
expect bash '#0' -- fe
expect bash =Halogens '#1' -- --group halo
expect bash =Quartz '!Fe' -- --mineral QUA
expect bash =C-C =C=O =C#N '!H-C' -- --bond c
expect bash '=Cu\(2+\)' -- --potential Cu
expect bash =AgCl '!Fe' -- --ksp agc
expect bash =nitrate =NO3 -- --ion n
expect bash =N_A -- --constant N_
expect bash =--element '#1' -- --convert '5 km' mi --e
expect bash '#0' -- --convert '5 km' --e
# Further values of an option: more of its last value.
expect bash =Fe =Fermium '#2' -- --element Cu fe
expect bash =Fe '#2' -- --element=Cu Fe
expect bash '=Absolute\ Zero' -- --glossary mole 'absolute z'
expect bash =miles =meters '!kilograms' -- --convert '5 km' feet m
expect bash =--element '#1' -- --element Fe Cu --e
expect bash '#0' -- --list H
expect zsh =Fe =Uranium '#236' -- --element Cu ''
expect zsh =Halogens -- --group metals ''
# After a quantity, the units of its domain only; every unit where its unit
# names none.
expect bash =miles =meters '!kilograms' '!celsius' -- --convert '5 km' ''
expect bash =miles =meters '!kilograms' -- --convert '5 kilometers' m
expect bash =fahrenheit '!feet' -- --convert '-40 C' f
expect bash =faradays '!feet' -- --convert '5 coulombs' f
expect bash =grams '!meters' -- --convert '1 LB' g
expect bash =grams =meters -- --convert '5 furlongs' ''
expect bash =miles '!kilograms' -- --convert "'5 km'" ''
expect zsh =fahrenheit =kelvin '!feet' -- --convert '-40 C' ''
expect zsh =grams =meters -- --convert '5 furlongs' ''
expect zsh =Fe '#236' -- --element=Cu 
# zsh offers the context's candidates.
expect zsh =Fe =Uranium =Oganesson '#236' -- --element ''
expect zsh "=Amonton's Law" '=Molarity (M)' '#192' -- --glossary ''
expect zsh =miles =km =angstroms '!atomic mass units' '!Fe' -- --convert '5 km' ''
expect zsh =auto =always =never '#3' -- --color=
expect zsh =auto '#3' -- --color ''
expect zsh =--element =--mouse "#$option_count" -- --
expect zsh '#0' -- --formula ''
expect zsh =never '#3' -- --color=n
expect zsh =Halogens =Metals -- --group=
expect zsh '#236' -- --element Fe ''

# The element words: 118 symbols and 118 names, every one answered by the
# program's 118-element table.
read_back_by_bash --element '' > "$work/elements"
[ "$(grep -c '' "$work/elements")" = 236 ] || fail "$(grep -c '' "$work/elements") element words, not 236"
while IFS= read -r word; do
  TERM=dumb "$program" --modern --element "$word" > /dev/null 2>&1 || fail "the program does not answer --modern --element $word"
done < "$work/elements"
# Every word of the other lists after its option, answered by the program
# in one run ("--" keeps a word that starts with a dash a value); a run that
# fails is named word by word.
for option in group mineral constant ion bond potential ksp; do
  read_back_by_bash "--$option" '' > "$work/words"
  [ -s "$work/words" ] || { fail "no words offered after --$option"; continue; }
  first=$(head -n 1 "$work/words")
  tail -n +2 "$work/words" | tr '\n' '\0' | xargs -0 sh -c 'TERM=dumb "$0" "$@" > /dev/null 2>&1' \
    "$program" "--$option" "$first" -- || {
    while IFS= read -r word; do
      TERM=dumb "$program" "--$option" "$word" > /dev/null 2>&1 || fail "the program does not answer --$option $word"
    done < "$work/words"
  }
done
# Every glossary term once.
read_back_by_bash --glossary '' > "$work/terms"
[ "$(sort -u "$work/terms" | grep -c '')" = 192 ] || fail "$(sort -u "$work/terms" | grep -c '') glossary terms, not 192"
# Every long option of the table, and every one that --help names, is
# offered by both shells.
offered_by_bash -- > "$work/options"
offered_by_zsh -- > "$work/zsh_options"
while IFS= read -r option; do
  grep -qxF -- "$option" "$work/options" || fail "bash does not offer $option of the option table"
  grep -qxF -- "$option" "$work/zsh_options" || fail "zsh does not offer $option of the option table"
done < "$work/table_options"
for option in $(TERM=dumb "$program" --help | grep -o -- '--[a-z-]*[a-z]' | sort -u); do
  grep -qxF -- "$option" "$work/options" || fail "--help names $option; the completion does not offer it"
done

[ $status = 0 ] && echo "bash and zsh complete the options and the words of their values"
exit $status
