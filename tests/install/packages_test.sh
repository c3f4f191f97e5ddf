#!/bin/sh
# What make says about missing packages. Not root: every package the goal
# needs that is missing, in one line, once, and nothing built; the spoken
# clips alone do not stop `make run`. Root: one line saying what is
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

# As a user who is not root.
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
# refused GOAL LINE: make GOAL stops, with LINE as all it says.
refused() {
  goal=$1
  line=$2
  if said=$(as_user make -C "$source_dir" --no-print-directory -s "$goal" BUILD_DIR="$work/build" \
    DEB_PACKAGES="make $absent_build" SOUND_PACKAGES="$absent_sound" TEST_PACKAGES="$absent_test" 2>&1); then
    fail "make $goal went on with packages missing: $said"
  fi
  case $said in
    *"$line"*) ;;
    *) fail "make $goal did not say \"$line\": $said" ;;
  esac
  [ "$(printf '%s\n' "$said" | grep -c '')" = 1 ] || fail "make $goal said more than one line: $said"
  ! printf '%s' "$said" | grep -q 'Error [0-9]' || fail "make $goal reads like a failure of make: $said"
  [ ! -e "$work/build" ] || fail "make $goal built something"
}
refused run "apt-get install -y $absent_build $absent_sound"
refused test "apt-get install -y $absent_build $absent_test"
refused build "apt-get install -y $absent_build"
# The clips alone missing: make run goes on, saying so once.
said=$(as_user make -C "$source_dir" --no-print-directory -n run BUILD_DIR="$work/build" SOUND_PACKAGES="$absent_sound" 2>&1) ||
  fail "make run stopped for the clips' packages alone: $said"
[ "$(printf '%s\n' "$said" | grep -c "No spoken clips: apt-get install -y $absent_sound as root makes them")" = 1 ] ||
  fail "make run does not say once what the clips need: $said"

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
  [ "$said" = "Installing $absent_build (to build the program) $absent_sound (to make the spoken clips); log: $work/build/packages.log" ] ||
    fail "installing said: $said"
  grep -q 'Unpacking package 130' "$work/build/packages.log" || fail "the package manager's output is not in the log"
  [ ! -s "$ABSENT" ] || fail "not installed: $(cat "$ABSENT")"
  APT_FAILS=1
  if said=$(install_for build); then fail "a failed install went on"; fi
  case $said in
    *"E: Unable to locate package"*"the whole log is $work/build/packages.log"*) ;;
    *) fail "a failed install did not show the log's end: $said" ;;
  esac
fi

[ $status = 0 ] && echo "missing packages: one line, as root one install, quietly"
exit $status
