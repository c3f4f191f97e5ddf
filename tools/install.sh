#!/bin/sh
# Installs the program, or takes it away again: what `make install` and
# `make uninstall` run.
#
#   tools/install.sh install BUILD_DIR     tools/install.sh uninstall
#
# PREFIX (default /usr/local) is where the program will live; DESTDIR, if
# set, is put before every path, to stage an installation for a package.
# Installed: PREFIX/bin/quillane; PREFIX/share/man/man1/quillane.1; README.md
# and COPYING in PREFIX/share/doc/quillane; the completions the build made
# (BUILD_DIR/completions) where bash-completion and zsh look for them,
# PREFIX/share/bash-completion/completions/quillane and
# PREFIX/share/zsh/vendor-completions/_quillane; the sound clips, where the
# build generated them (BUILD_DIR/sounds), in PREFIX/share/quillane/sounds,
# where the program finds them too; and the list of every file installed,
# PREFIX/share/quillane/installed-files, which is what uninstall removes,
# no more: a clip recorded there later stays. An install over an earlier one
# keeps the earlier list's files in the list, so that uninstall also takes
# what only the earlier one put there (clips of a build that had them).
set -eu

prefix=${PREFIX:-/usr/local}
destdir=${DESTDIR:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
bindir=$prefix/bin
mandir=$prefix/share/man/man1
docdir=$prefix/share/doc/quillane
datadir=$prefix/share/quillane
bashcompletiondir=$prefix/share/bash-completion/completions
zshcompletiondir=$prefix/share/zsh/vendor-completions
manifest=$datadir/installed-files

case ${1:-} in
install)
  build_dir=${2:?tools/install.sh install BUILD_DIR}
  for built in quillane completions/quillane completions/_quillane; do
    if [ ! -f "$build_dir/$built" ]; then
      echo "install: $build_dir/$built is not built" >&2
      exit 1
    fi
  done
  list=$(mktemp)
  trap 'rm -f "$list"' EXIT
  # put MODE FROM TO: one file, its directories made as needed.
  put() {
    install -D -m "$1" "$2" "$destdir$3"
    printf '%s\n' "$3" >> "$list"
  }
  put 755 "$build_dir/quillane" "$bindir/quillane"
  put 644 "$source_dir/docs/quillane.1" "$mandir/quillane.1"
  put 644 "$source_dir/README.md" "$docdir/README.md"
  put 644 "$source_dir/COPYING" "$docdir/COPYING"
  put 644 "$build_dir/completions/quillane" "$bashcompletiondir/quillane"
  put 644 "$build_dir/completions/_quillane" "$zshcompletiondir/_quillane"
  if [ -d "$build_dir/sounds" ]; then
    # The clips alone: not the stamp of a finished set, nor a clip still
    # being written (make run makes them in the background).
    (cd "$build_dir" && find sounds -type f -name '*.au' | LC_ALL=C sort) > "$list.sounds"
    while IFS= read -r clip; do
      put 644 "$build_dir/$clip" "$datadir/$clip"
    done < "$list.sounds"
    rm -f "$list.sounds"
  fi
  if [ -f "$destdir$manifest" ]; then
    grep -vxF "$manifest" "$destdir$manifest" >> "$list" || true
  fi
  # The list itself last, so that uninstall takes it last.
  { LC_ALL=C sort -u "$list"; printf '%s\n' "$manifest"; } > "$list.all"
  install -D -m 644 "$list.all" "$destdir$manifest"
  rm -f "$list.all"
  echo "Installed quillane in $destdir$prefix"
  ;;
uninstall)
  if [ ! -f "$destdir$manifest" ]; then
    echo "uninstall: nothing installed in $destdir$prefix (no $destdir$manifest)" >&2
    exit 1
  fi
  # Every file listed (the list itself last), then the directories of our
  # own that are left empty; bin, man1 and the completion folders are
  # shared and stay.
  dirs=$(mktemp)
  trap 'rm -f "$dirs"' EXIT
  while IFS= read -r file; do
    case $file in
      "$datadir"/* | "$docdir"/*) ;;
      "$bindir/quillane" | "$mandir/quillane.1") ;;
      "$bashcompletiondir/quillane" | "$zshcompletiondir/_quillane") ;;
      *) echo "uninstall: $file is not a file of quillane; left alone" >&2; continue ;;
    esac
    rm -f "$destdir$file"
    dir=$(dirname "$file")
    while [ "$dir" != "$prefix/share" ] && { [ "${dir#"$datadir"}" != "$dir" ] || [ "$dir" = "$docdir" ]; }; do
      printf '%s\n' "$dir" >> "$dirs"
      dir=$(dirname "$dir")
    done
  done < "$destdir$manifest"
  # Deepest first: a directory empties once the ones below it are gone.
  LC_ALL=C sort -ru "$dirs" | while IFS= read -r dir; do
    rmdir "$destdir$dir" 2>/dev/null || true
  done
  echo "Removed quillane from $destdir$prefix"
  ;;
*)
  echo "usage: tools/install.sh install BUILD_DIR | uninstall" >&2
  exit 2
  ;;
esac
