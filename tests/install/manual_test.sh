#!/bin/sh
# The manual page renders without a warning on every device man uses, and
# names every option of the program.
#
#   tests/install/manual_test.sh SOURCE_DIR PROGRAM
set -eu

page=$1/docs/quillane.1
program=$2
status=0
for device in utf8 ascii latin1 ps; do
  warnings=$(groff -ww -z -man -T"$device" "$page" 2>&1)
  if [ -n "$warnings" ]; then
    printf 'FAIL: groff -T%s:\n%s\n' "$device" "$warnings" >&2
    status=1
  fi
done
for section in NAME SYNOPSIS DESCRIPTION KEYS OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "FAIL: no section $section" >&2; status=1; }
done
# Every long option that --help names, and every letter.
for option in $(TERM=dumb "$program" --help | grep -o -- '--[a-z]*' | sort -u); do
  escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  grep -q -- "$escaped" "$page" || { echo "FAIL: the manual page does not name $option" >&2; status=1; }
done
for letter in w x y z h; do
  grep -q "^\.B $letter\$" "$page" || { echo "FAIL: the manual page does not name the letter $letter" >&2; status=1; }
done
for variable in TERM QUILLANE_AUDIO_DEVICE QUILLANE_OPTIONS; do
  grep -q "^\.B $variable\$" "$page" || { echo "FAIL: the manual page does not name $variable" >&2; status=1; }
done
# Each heading once: two sections of one name are one section split.
repeated=$(grep '^\.S[HS] ' "$page" | sort | uniq -d)
[ -z "$repeated" ] || { printf 'FAIL: headings that stand twice:\n%s\n' "$repeated" >&2; status=1; }
# The formula's limit, which the command line refuses past.
grep -q '79 characters' "$page" || { echo "FAIL: the manual page does not give the 79 characters of a formula" >&2; status=1; }
# FILES names the installed paths under a prefix, as the package (/usr) and
# make install (/usr/local) both place them, not /usr/local's alone.
files=$(sed -n '/^\.SH FILES/,/^\.SH /p' "$page")
! printf '%s\n' "$files" | grep -q '^\.I /usr/local/' ||
  { echo "FAIL: FILES names a path under /usr/local that the package does not install" >&2; status=1; }
[ $status = 0 ] && echo "the manual page renders cleanly and names every option"
exit $status
