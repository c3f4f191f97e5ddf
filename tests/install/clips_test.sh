#!/usr/bin/env bash
# The clip build (tools/make_clips.sh) with espeak-ng and sox stood in for by
# slow stubs: started as `make run` starts it, it outlives the terminal that
# hangs up on it; stopped by a hang-up, Ctrl-C or kill, it leaves neither its
# temporary folder nor a clip half written, nor the stamp of a finished set;
# the next run makes only what is missing; without espeak-ng it says what to
# install.
#
#   tests/install/clips_test.sh SOURCE_DIR
set -eu

source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-clips-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  status=1
}

# The stubs: clip_texts writes three names and two terms; espeak-ng says
# nothing much; sox writes its output, then takes STUB_DELAY seconds, and
# counts itself.
mkdir -p "$work/bin" "$work/tmp"
cat > "$work/bin/clip_texts" <<'STUB'
#!/bin/sh
for name in iron gold lead; do printf '%s' "$name" > "$1/names/$name.txt"; done
for term in Acid Base; do printf '%s.\nIts definition' "$term" > "$1/definitions/$term.txt"; done
STUB
cat > "$work/bin/espeak-ng" <<'STUB'
#!/bin/sh
printf 'spoken'
STUB
cat > "$work/bin/sox" <<'STUB'
#!/bin/sh
for argument in "$@"; do
  case $argument in *.new | *.raw) out=$argument ;; esac
done
cat > "$out"
echo x >> "$STUB_COUNT"
sleep "$STUB_DELAY"
STUB
chmod +x "$work/bin/"*
touch -d '2000-01-01' "$work/bin/clip_texts"
PATH=$work/bin:$PATH
TMPDIR=$work/tmp
STUB_COUNT=$work/count
export PATH TMPDIR STUB_COUNT STUB_DELAY

clips_in() { find "$1" 2>/dev/null -name '*.au' | wc -l; }
leftovers_in() { find "$1" "$TMPDIR" -mindepth 1 \( -name '*.new' -o -name '*.raw' -o -name 'quillane-clips.*' \) 2>/dev/null; }
# Waits up to 30 seconds for FILE.
await() {
  tries=0
  while [ ! -e "$1" ] && [ $tries -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
}

# Started from a terminal that then hangs up (script closes its
# pseudo-terminal when the command it ran ends): the clips are all made.
sounds=$work/hangup
STUB_DELAY=0.3
script -qec "sh '$source_dir/tools/start_detached.sh' '$work/hangup.log' sh '$source_dir/tools/make_clips.sh' \
  '$work/bin/clip_texts' '$sounds'" /dev/null > /dev/null
await "$sounds/made"
[ -e "$sounds/made" ] || fail "the clip build did not outlive the terminal: $(cat "$work/hangup.log")"
[ "$(clips_in "$sounds")" = 5 ] || fail "after a hang-up, $(clips_in "$sounds") clips of 5"
[ -z "$(leftovers_in "$sounds")" ] || fail "after a hang-up, left: $(leftovers_in "$sounds")"

# Stopped midway by a signal to all of it (a hang-up, Ctrl-C) or to the
# script alone (kill): nothing half made stays; the next run finishes.
for stop in HUP-group INT-group TERM-script; do
  signal=${stop%-*}
  sounds=$work/stopped-$stop
  STUB_DELAY=2
  : > "$STUB_COUNT"
  # Job control on: a background job of a script ignores Ctrl-C otherwise.
  set -m
  setsid sh -c 'echo $$ > "$0"; exec sh "$1" "$2" "$3"' "$work/pid" "$source_dir/tools/make_clips.sh" \
    "$work/bin/clip_texts" "$sounds" > "$work/stopped.log" 2>&1 &
  set +m
  await "$work/pid"
  tries=0
  until [ -n "$(find "$sounds" -name '*.new' 2>/dev/null)" ] || [ $tries -ge 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  pid=$(cat "$work/pid")
  rm "$work/pid"
  case $stop in
    *-group) kill -"$signal" -- "-$pid" ;;
    *) kill -"$signal" "$pid" ;;
  esac
  # Until every process of the build has ended.
  tries=0
  while kill -0 -- "-$pid" 2> /dev/null && [ $tries -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ -z "$(leftovers_in "$sounds")" ] || fail "stopped by $stop, left: $(leftovers_in "$sounds")"
  [ ! -e "$sounds/made" ] || fail "stopped by $stop, the stamp of a finished set"
  made=$(clips_in "$sounds")
  STUB_DELAY=0
  : > "$STUB_COUNT"
  sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$sounds" > /dev/null
  [ "$(clips_in "$sounds")" = 5 ] && [ -e "$sounds/made" ] || fail "the run after $stop did not finish"
  [ "$(grep -c '' "$STUB_COUNT")" = $((5 - made)) ] ||
    fail "the run after $stop made $(grep -c '' "$STUB_COUNT") clips; $((5 - made)) were missing"
done

# Without espeak-ng: nothing made, and the log says what to install.
mkdir -p "$work/bare"
for tool in sh mktemp find; do ln -s "$(command -v $tool)" "$work/bare/$tool"; done
said=$(PATH=$work/bare sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$work/none")
case $said in
  *"apt-get install espeak-ng sox"*) ;;
  *) fail "without espeak-ng: \"$said\"" ;;
esac

[ $status = 0 ] && echo "the clip build outlives a hang-up, cleans up when stopped and finishes later"
exit $status
