#!/bin/sh
# Writes into DIRECTORY the terminfo entry xterm-direct, as ncurses describes
# it, for a machine that lacks it (it comes with ncurses-term): xterm
# reading every colour number from 8 on as red, green and blue. The colour
# tests run the program on it, with TERMINFO=DIRECTORY.
# Run as: sh direct_colour_terminal.sh DIRECTORY
set -eu
directory=$1
rm -rf "$directory"
mkdir -p "$directory"
tic -x -o "$directory" - <<'ENTRY'
xterm-direct|xterm with direct-colour indexing,
	RGB, colors#0x1000000, pairs#0x10000, CO#8,
	initc@, op=\E[39;49m,
	setab=\E[%?%p1%{8}%<%t4%p1%d%e48\:2\:\:%p1%{65536}%/%d\:%p1%{256}%/%{255}%&%d\:%p1%{255}%&%d%;m,
	setaf=\E[%?%p1%{8}%<%t3%p1%d%e38\:2\:\:%p1%{65536}%/%d\:%p1%{256}%/%{255}%&%d\:%p1%{255}%&%d%;m,
	setb@, setf@, use=xterm-256color,
ENTRY
colours=$(TERMINFO="$directory" tput -T xterm-direct colors)
[ "$colours" = 16777216 ] || {
  echo "xterm-direct in $directory has $colours colours" >&2
  exit 1
}
