#!/usr/bin/env bash
# The clip build (tools/make_clips.sh) with espeak-ng and sox stood in for by
# slow stubs: started as `make run` starts it, it outlives the terminal that
# hangs up on it; stopped by a hang-up, Ctrl-C or kill, it leaves neither its
# temporary folder nor a clip half written, nor the stamp of a finished set;
# the next run makes only what is missing or spoilt; two builds at once make
# the same clips as one; without espeak-ng it says what to install.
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

# The stubs: clip_texts writes three names and two terms; espeak-ng speaks
# the text; sox writes its output in two halves, STUB_DELAY seconds apart
# (a name padded to its 8192 bytes, as "trim 0 8192s" does), and counts
# itself.
mkdir -p "$work/bin" "$work/tmp"
cat > "$work/bin/clip_texts" <<'STUB'
#!/bin/sh
for name in iron gold lead; do printf '%s' "$name" > "$1/names/$name.txt"; done
for term in Acid Base; do printf '%s.\nIts definition' "$term" > "$1/definitions/$term.txt"; done
STUB
cat > "$work/bin/espeak-ng" <<'STUB'
#!/bin/sh
for argument in "$@"; do
  case $argument in *.txt) text=$argument ;; esac
done
printf 'spoken: '
cat "$text"
STUB
cat > "$work/bin/sox" <<'STUB'
#!/bin/sh
length=
for argument in "$@"; do
  case $argument in
    *.new | *.raw) out=$argument ;;
    8192s) length=8192 ;;
  esac
done
spoken=$(cat)
if [ -n "$length" ]; then
  { printf '%s' "$spoken"; head -c "$length" /dev/zero; } | head -c "$length" > "$out.whole"
else
  printf '%s' "$spoken$spoken$spoken" > "$out.whole"
fi
half=$(($(wc -c < "$out.whole") / 2))
head -c "$half" "$out.whole" > "$out"
sleep "$STUB_DELAY"
tail -c +$((half + 1)) "$out.whole" >> "$out"
rm -f "$out.whole"
echo x >> "$STUB_COUNT"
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

# Two builds at once (a second `make run` while the first one's clips are
# made): the same clips, byte for byte, as one build alone, and no clip
# made twice.
STUB_DELAY=0.5
sounds=$work/alone
sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$sounds" > /dev/null
sounds=$work/together
: > "$STUB_COUNT"
sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$sounds" > "$work/first.log" 2>&1 &
first=$!
sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$sounds" > "$work/second.log" 2>&1 || fail "the second build failed"
wait "$first" || fail "the first build failed: $(cat "$work/first.log")"
diff -r "$work/alone" "$work/together" > /dev/null || fail "two builds at once made other clips than one: $(cmp "$work/alone"/*/* "$work/together"/*/* 2>&1 | head -n 3)"
[ "$(grep -c '' "$STUB_COUNT")" = 5 ] || fail "two builds at once made $(grep -c '' "$STUB_COUNT") clips, not 5"
[ -z "$(leftovers_in "$sounds")" ] || fail "two builds at once left: $(leftovers_in "$sounds")"

# A clip spoilt after it was made, newer than the texts (cut short, a block
# count that says more than it holds, a name too short): the next build
# makes it again, and only it.
STUB_DELAY=0
for spoil in definitions/Acid.au names/gold.au; do
  head -c 300 "$sounds/$spoil" > "$work/spoilt"
  cat "$work/spoilt" > "$sounds/$spoil"
done
printf '\011\000\000\000' | dd of="$sounds/definitions/Base.au" bs=1 conv=notrunc 2> /dev/null
: > "$STUB_COUNT"
sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$sounds" > /dev/null || fail "the build after spoilt clips failed"
diff -r "$work/alone" "$sounds" > /dev/null || fail "spoilt clips were not made again"
[ "$(grep -c '' "$STUB_COUNT")" = 3 ] || fail "after 3 spoilt clips, $(grep -c '' "$STUB_COUNT") were made"

# Without espeak-ng: nothing made, and the log says what to install.
mkdir -p "$work/bare"
for tool in sh mktemp find; do ln -s "$(command -v $tool)" "$work/bare/$tool"; done
said=$(PATH=$work/bare sh "$source_dir/tools/make_clips.sh" "$work/bin/clip_texts" "$work/none")
printf '%s\n' "$said" | grep -qx 'apt-get install -y espeak-ng sox' ||
  fail "without espeak-ng, no line of its own to paste: \"$said\""

[ $status = 0 ] && echo "the clip build outlives a hang-up, cleans up when stopped and finishes later"
exit $status
