#!/bin/sh
# The Debian package that `make deb` built, unpacked into a temporary root
# (dpkg-deb -x) and run from there: it holds the program, every clip, the
# manual page, the completions, the README and the copyright; the program
# prints the package's version and answers for an element. CI runs it after
# `make deb`.
#
#   tests/install/deb_test.sh DEB_DIR
set -eu

deb=$(ls "$1"/quillane_*.deb)
root=$(mktemp -d "${TMPDIR:-/tmp}/quillane-deb-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

dpkg-deb -x "$deb" "$root"
for file in usr/bin/quillane usr/share/man/man1/quillane.1.gz usr/share/doc/quillane/README.md.gz \
  usr/share/doc/quillane/copyright usr/share/bash-completion/completions/quillane \
  usr/share/zsh/vendor-completions/_quillane; do
  [ -f "$root/$file" ] || fail "the package has no $file"
done
grep -q '^License: GPL-2+$' "$root/usr/share/doc/quillane/copyright" || fail "the copyright names no GPL-2+"
names=$(find "$root/usr/share/quillane/sounds/names" -name '*.au' | wc -l)
terms=$(find "$root/usr/share/quillane/sounds/definitions" -name '*.au' | wc -l)
# A name clip for every element of either table.
[ "$names" = 118 ] && [ "$terms" = 192 ] || fail "$names name clips and $terms glossary clips, not 118 and 192"

version=$(TERM=dumb "$root/usr/bin/quillane" --version < /dev/null) || fail "quillane --version"
[ "$version" = "quillane $(dpkg-deb -f "$deb" Version)" ] || fail "--version printed \"$version\""
iron=$(TERM=dumb "$root/usr/bin/quillane" --element Fe < /dev/null) || fail "quillane --element Fe"
printf '%s\n' "$iron" | grep -q 'Iron' || fail "--element Fe did not name iron: $iron"
# Its bash completion, as bash-completion would load it, completes an element.
offered=$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(quillane --element iro); COMP_CWORD=2
  _quillane quillane iro --element; printf "%s\n" "${COMPREPLY[@]}"' sh "$root/usr/share/bash-completion/completions/quillane")
[ "$offered" = Iron ] || fail "the packaged completion offered \"$offered\" for --element iro"
echo "the package holds every file, and its program answers: $version"
