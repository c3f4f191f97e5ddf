#!/bin/sh
# Builds the Debian package (debian/) from a copy of the source tree, so that
# neither the tree nor its parent folder gets dpkg-buildpackage's files, then
# checks it with lintian: what `make deb` runs. The package and its source
# end up in OUT_DIR; the build's output is in OUT_DIR/build.log, shown when
# it fails.
#
#   tools/make_deb.sh OUT_DIR
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$1
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$out/quillane-$version
rm -rf "$out"
mkdir -p "$tree"
out=$(cd "$out" && pwd)
# The files git knows of and the new ones it does not ignore: no build
# directory, whatever its name. Outside a git tree, all but build*/.
if git -C "$source_dir" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -co --exclude-standard -z | tar --null --ignore-failed-read -T - -cf - 2> /dev/null) | tar -xf - -C "$tree"
else
  (cd "$source_dir" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$tree"
fi

echo "Building the Debian package quillane $version in $out (log: $out/build.log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc) > "$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  echo "make deb: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
fi
rm -rf "$tree"
# lintian fails on an error; its warnings are shown, and they pass.
lintian --fail-on error --display-info "$out"/quillane_"$version"_*.changes
ls "$out"/*.deb
