#!/bin/sh
# What make says about missing packages. Not root: every package the goal
# needs that is missing, in one command on a line of its own, once, and
# nothing built; pasted into a shell, that line hands apt-get exactly those
# names. The spoken clips alone do not stop `make run`. Root: one line saying what is
# installed and why, the package manager's output in a log that a failure
# shows. Packages are named that no archive has, and as root apt-get and
# dpkg-query are stubs, so nothing is installed.
#
#   tests/install/packages_test.sh SOURCE_DIR
set -eu

source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-packages-test.XXXXXX")
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
unset MAKEFLAGS MFLAGS MAKELEVEL
status=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  status=1
}

# As a user who is not root. That user may not be able to enter the
# checkout (root's home is 0700), so the Makefile it reads is a copy in a
# folder anyone may enter; reading the Makefile is all these goals do.
mkdir "$work/source"
cp "$source_dir/Makefile" "$work/source/"
chmod -R a+rX "$work/source"
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}
absent_build=quillane-test-absent-build
absent_sound=quillane-test-absent-sound
absent_test=quillane-test-absent-test
# A stand-in apt-get that writes down the words it was given, one a line.
mkdir -p "$work/paste"
cat > "$work/paste/apt-get" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" > "$PASTED"
STUB
chmod +x "$work/paste/apt-get"
# pasted WHAT SAID PACKAGE...: the one line of SAID that starts with
# "apt-get", pasted into a shell, hands apt-get "install -y" and the
# PACKAGEs, nothing else.
pasted() {
  what=$1
  said=$2
  shift 2
  line=$(printf '%s\n' "$said" | grep '^apt-get') || {
    fail "$what: no line starts with the command: $said"
    return
  }
  [ "$(printf '%s\n' "$line" | grep -c '')" = 1 ] || fail "$what: more than one command: $said"
  rm -f "$work/pasted"
  PASTED=$work/pasted PATH="$work/paste:$PATH" sh -c "$line" || fail "$what: the pasted line failed: $line"
  [ "$(cat "$work/pasted" 2>/dev/null)" = "$(printf '%s\n' install -y "$@")" ] ||
    fail "$what: pasted, apt-get was given: $(tr '\n' ' ' < "$work/pasted" 2>/dev/null)"
}
# refused GOAL PACKAGE...: make GOAL stops, naming the PACKAGEs in a line
# to paste, and says little else.
refused() {
  goal=$1
  shift
  if said=$(as_user make -C "$work/source" --no-print-directory -s "$goal" BUILD_DIR="$work/build" \
    DEB_PACKAGES="make $absent_build" SOUND_PACKAGES="$absent_sound" TEST_PACKAGES="$absent_test" 2>&1); then
    fail "make $goal went on with packages missing: $said"
  fi
  pasted "make $goal" "$said" "$@"
  [ "$(printf '%s\n' "$said" | grep -c '')" -le 3 ] || fail "make $goal said more than three lines: $said"
  ! printf '%s' "$said" | grep -q 'Error [0-9]' || fail "make $goal reads like a failure of make: $said"
  [ ! -e "$work/build" ] || fail "make $goal built something"
}
refused run "$absent_build" "$absent_sound"
refused test "$absent_build" "$absent_test"
refused build "$absent_build"
# The clips alone missing: make run goes on, saying so once.
said=$(as_user make -C "$work/source" --no-print-directory -n run BUILD_DIR="$work/build" SOUND_PACKAGES="$absent_sound" 2>&1) ||
  fail "make run stopped for the clips' packages alone: $said"
[ "$(printf '%s\n' "$said" | grep -c "No spoken clips")" = 1 ] || fail "make run does not say once what the clips need: $said"
said=$(as_user make -C "$work/source" --no-print-directory -s sounds-advice GOALS=run BUILD_DIR="$work/build" \
  SOUND_PACKAGES="$absent_sound" 2>&1)
pasted "make run without the clips' packages" "$said" "$absent_sound"

# As root, with apt-get and dpkg-query stood in for: apt-get talks a lot and
# installs by taking the name out of the list of what is absent, or fails.
if [ "$(id -u)" = 0 ]; then
  mkdir -p "$work/bin"
  cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for p in "$@"; do last=$p; done
grep -qx "$last" "$ABSENT" && exit 1
printf 'install ok installed'
STUB
  cat > "$work/bin/apt-get" <<'STUB'
#!/bin/sh
for i in $(seq 130); do echo "Unpacking package $i"; done
echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
[ -z "$APT_FAILS" ] || { echo "E: Unable to locate package"; exit 100; }
for p in "$@"; do sed -i "/^$p\$/d" "$ABSENT"; done
STUB
  chmod +x "$work/bin/"*
  ABSENT=$work/absent
  export ABSENT APT_FAILS
  # install GOAL: what make says installing what GOAL needs.
  install_for() {
    printf '%s\n%s\n' "$absent_build" "$absent_sound" > "$ABSENT"
    PATH=$work/bin:$PATH make -C "$source_dir" --no-print-directory -s deps-needed GOALS="$1" BUILD_DIR="$work/build" \
      DEB_PACKAGES="make $absent_build" SOUND_PACKAGES="$absent_sound" 2>&1
  }
  APT_FAILS=
  said=$(install_for run) || fail "installing failed: $said"
  [ "$said" = "Installing $absent_build (to build the program) $absent_sound (to make the spoken clips), which takes up to a minute; log: $work/build/packages.log" ] ||
    fail "installing said: $said"
  grep -q 'Unpacking package 130' "$work/build/packages.log" || fail "the package manager's output is not in the log"
  [ ! -s "$ABSENT" ] || fail "not installed: $(cat "$ABSENT")"
  # What a group that lacks nothing adds to the line: nothing, not a blank.
  printf '%s\n' "$absent_sound" > "$ABSENT"
  said=$(PATH=$work/bin:$PATH make -C "$source_dir" --no-print-directory -s deps-needed GOALS=run BUILD_DIR="$work/build" \
    DEB_PACKAGES=make SOUND_PACKAGES="$absent_sound" 2>&1) || fail "installing failed: $said"
  [ "$said" = "Installing $absent_sound (to make the spoken clips), which takes up to a minute; log: $work/build/packages.log" ] ||
    fail "installing the clips' packages alone said: $said"
  APT_FAILS=1
  if said=$(install_for build); then fail "a failed install went on"; fi
  case $said in
    *"E: Unable to locate package"*"the whole log is $work/build/packages.log"*) ;;
    *) fail "a failed install did not show the log's end: $said" ;;
  esac
fi

[ $status = 0 ] && echo "missing packages: one line, as root one install, quietly"
exit $status
