#!/bin/sh
# `make install` into a temporary DESTDIR: exactly the files it should put
# there, the installed program answering --version, and `make uninstall`
# taking every one of them away again. Then the sound clips: installed only
# from a build directory that has them, a clip added after the installation
# left alone by the uninstall, and an install over one with clips from a
# build without them leaving nothing behind once uninstalled.
#
#   tests/install/install_test.sh SOURCE_DIR BUILD_DIR
set -eu

source_dir=$1
build_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Run from make test: the outer make's jobserver is not ours to use.
unset MAKEFLAGS MFLAGS MAKELEVEL

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

# The files under a directory, one a line, sorted.
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
dirs_in() { (cd "$1" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort); }

stage=$work/stage
make -C "$source_dir" --no-print-directory install DESTDIR="$stage" PREFIX=/usr BUILD_DIR="$build_dir" \
  > "$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "make install"; }

expected="usr/bin/quillane
usr/share/bash-completion/completions/quillane
usr/share/doc/quillane/COPYING
usr/share/doc/quillane/README.md
usr/share/man/man1/quillane.1
usr/share/quillane/installed-files
usr/share/zsh/vendor-completions/_quillane"
actual=$(files_in "$stage")
# The clips that `make run` made in the build directory, if any, are
# installed too: each a clip of the build's, and nothing else of its sounds.
clips=$(printf '%s\n' "$actual" | grep '^usr/share/quillane/sounds/' || true)
[ "$(printf '%s\n' "$actual" | grep -v '^usr/share/quillane/sounds/')" = "$expected" ] || fail "installed files:
$actual"
for clip in $clips; do
  case $clip in
    *.au) cmp -s "$build_dir/${clip#usr/share/quillane/}" "$stage/$clip" || fail "$clip is not the build's clip" ;;
    *) fail "$clip is no clip" ;;
  esac
done
expected=$(printf '%s\n%s\n' "$expected" "$clips" | sed '/^$/d' | LC_ALL=C sort)
cmp -s "$build_dir/quillane" "$stage/usr/bin/quillane" || fail "the installed program is not the one built"
cmp -s "$source_dir/docs/quillane.1" "$stage/usr/share/man/man1/quillane.1" || fail "manual page"
cmp -s "$source_dir/README.md" "$stage/usr/share/doc/quillane/README.md" || fail "README.md"
cmp -s "$source_dir/COPYING" "$stage/usr/share/doc/quillane/COPYING" || fail "COPYING"
cmp -s "$build_dir/completions/quillane" "$stage/usr/share/bash-completion/completions/quillane" ||
  fail "the bash completion"
cmp -s "$build_dir/completions/_quillane" "$stage/usr/share/zsh/vendor-completions/_quillane" ||
  fail "the zsh completion"
[ -x "$stage/usr/bin/quillane" ] || fail "the program is not executable"
listed=$(LC_ALL=C sort "$stage/usr/share/quillane/installed-files")
[ "$listed" = "$(printf '%s\n' "$expected" | sed 's|^|/|')" ] || fail "the list of installed files:
$listed"

# The installed program runs, without a terminal, and knows its version: the
# one the manual page names.
version=$(TERM=dumb "$stage/usr/bin/quillane" --version < /dev/null) || fail "quillane --version"
manual_version=$(sed -n 's/^\.TH QUILLANE 1 [^"]*"Quillane \([^"]*\)".*/\1/p' "$source_dir/docs/quillane.1")
[ "$version" = "quillane $manual_version" ] || fail "--version printed \"$version\"; the manual page is of $manual_version"
# The Debian package's version is the program's too.
package_version=$(sed -n '1s/^quillane (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ "$version" = "quillane $package_version" ] || fail "--version printed \"$version\"; debian/changelog is of $package_version"

make -C "$source_dir" --no-print-directory uninstall DESTDIR="$stage" PREFIX=/usr > "$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log" >&2; fail "make uninstall"; }
[ -z "$(files_in "$stage")" ] || fail "left after uninstall: $(files_in "$stage")"
# Its own directories go; the shared ones stay.
[ ! -d "$stage/usr/share/quillane" ] || fail "share/quillane stays"
[ ! -d "$stage/usr/share/doc/quillane" ] || fail "share/doc/quillane stays"
[ -d "$stage/usr/bin" ] || fail "bin was removed"
[ -d "$stage/usr/share/bash-completion/completions" ] || fail "bash-completion's folder was removed"
# Uninstalling again finds nothing to remove and says so.
if make -C "$source_dir" --no-print-directory uninstall DESTDIR="$stage" PREFIX=/usr > /dev/null 2>&1; then
  fail "a second uninstall succeeded"
fi

# A build directory with sound clips, installed with the default prefix.
build=$work/build
mkdir -p "$build/sounds/names" "$build/sounds/definitions"
cp "$build_dir/quillane" "$build/quillane"
cp -r "$build_dir/completions" "$build/completions"
printf 'iron' > "$build/sounds/names/iron.au"
printf 'acid' > "$build/sounds/definitions/acid_base.au"
touch "$build/sounds/made" "$build/sounds/names/gold.au.new"
stage=$work/stage-sounds
DESTDIR="$stage" sh "$source_dir/tools/install.sh" install "$build" > /dev/null
expected="usr/local/bin/quillane
usr/local/share/bash-completion/completions/quillane
usr/local/share/doc/quillane/COPYING
usr/local/share/doc/quillane/README.md
usr/local/share/man/man1/quillane.1
usr/local/share/quillane/installed-files
usr/local/share/quillane/sounds/definitions/acid_base.au
usr/local/share/quillane/sounds/names/iron.au
usr/local/share/zsh/vendor-completions/_quillane"
actual=$(files_in "$stage")
[ "$actual" = "$expected" ] || fail "installed files with sounds:
$actual"
cmp -s "$build/sounds/names/iron.au" "$stage/usr/local/share/quillane/sounds/names/iron.au" || fail "a clip"

# A clip recorded after the installation is no file of it.
printf 'gold' > "$stage/usr/local/share/quillane/sounds/names/gold.au"
DESTDIR="$stage" sh "$source_dir/tools/install.sh" uninstall > /dev/null
actual=$(files_in "$stage")
[ "$actual" = "usr/local/share/quillane/sounds/names/gold.au" ] || fail "after uninstall, with a clip added:
$actual"
[ ! -d "$stage/usr/local/share/quillane/sounds/definitions" ] || fail "an emptied directory stays"

# Installed from a build with clips, over an installation of an earlier
# version that also put the stamp of a finished set there, then again from a
# build without clips: the uninstall takes the clips and the stamp as well.
stage=$work/stage-reinstall
mkdir -p "$stage/usr/local/share/quillane/sounds"
touch "$stage/usr/local/share/quillane/sounds/made"
printf '%s\n' /usr/local/share/quillane/sounds/made /usr/local/share/quillane/installed-files \
  > "$stage/usr/local/share/quillane/installed-files"
DESTDIR="$stage" sh "$source_dir/tools/install.sh" install "$build" > /dev/null
silent=$work/build-silent
mkdir -p "$silent"
cp "$build_dir/quillane" "$silent/quillane"
cp -r "$build_dir/completions" "$silent/completions"
DESTDIR="$stage" sh "$source_dir/tools/install.sh" install "$silent" > /dev/null
[ "$(tail -n 1 "$stage/usr/local/share/quillane/installed-files")" = /usr/local/share/quillane/installed-files ] ||
  fail "the list does not name itself last"
DESTDIR="$stage" sh "$source_dir/tools/install.sh" uninstall > /dev/null
[ -z "$(files_in "$stage")" ] || fail "left after a reinstall without clips and an uninstall: $(files_in "$stage")"
[ ! -d "$stage/usr/local/share/quillane" ] || fail "share/quillane stays after a reinstall and an uninstall"

echo "install, run and uninstall: as expected"
