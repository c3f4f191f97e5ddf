#!/bin/sh
# Writes into DIRECTORY a terminfo entry named TERMINAL that is the system's
# TERMINAL with its colour capabilities taken out: the same terminal, but one
# that has no colours to give. The colour tests run the program on it, with
# TERMINFO=DIRECTORY, for what it writes where there is no colour support.
# Run as: sh terminal_without_colour.sh TERMINAL DIRECTORY
set -eu
terminal=$1
directory=$2
rm -rf "$directory"
mkdir -p "$directory"
# One capability a line; the colours' counts, their setting and resetting,
# and the extensions that name colours go.
infocmp -x -1 "$terminal" |
  grep -Ev '^[[:space:]]*(AX|RGB|colors|pairs|op|oc|ccc|initc|initp|setaf|setab|setf|setb|setrgbf|setrgbb|scp)[#=,]' |
  tic -x -o "$directory" -
# The entry must be there and must have no colours left.
colours=$(TERMINFO="$directory" tput -T "$terminal" colors)
if [ "$colours" -gt 0 ]; then
  echo "$terminal in $directory still has $colours colours" >&2
  exit 1
fi
