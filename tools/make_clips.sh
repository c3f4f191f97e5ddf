#!/bin/sh
# Makes the program's sound clips below SOUNDS_DIR with espeak-ng and sox:
# 118 element names (names/, 8192 bytes each) and 192 glossary terms
# (definitions/, the term then its definition: a block count and blocks of
# 1024 bytes). All raw 8 kHz mu-law, one channel, without a header, as the
# program plays them. Without espeak-ng or sox it says so and makes nothing;
# the program runs without clips. SOUNDS_DIR/made marks a finished set.
# A clip made since CLIP_TEXTS was built is kept when it is whole (its size
# agrees with its kind, and a definition's with its block count), so a run
# that was stopped is finished by the next, and a clip spoilt any other way
# is made again. Stopped by a signal, it leaves neither its temporary folder
# nor a clip half written. One build at a time: a second one started
# meanwhile (a second `make run`, `make sounds`) waits on the lock
# SOUNDS_DIR.lock for the first, then finds its clips made. The temporary
# files of a clip are named by the process that writes them, so nothing
# else writes into them.
#
#   make_clips.sh CLIP_TEXTS SOUNDS_DIR
#
# It runs itself as "make_clips.sh --clips SOUNDS_DIR TEXT..." for each
# share of the texts, one share a processor at a time.
set -eu
# Whether the clip $1 of kind $2 is whole: a name is 8192 bytes; a
# definition is a block count (4 bytes, least significant first) and as
# many blocks of 1024 bytes.
clip_whole() {
  [ -f "$1" ] || return 1
  size=$(wc -c <"$1")
  if [ "$2" = names ]; then
    [ "$size" -eq 8192 ]
    return
  fi
  [ "$size" -ge 4 ] || return 1
  # shellcheck disable=SC2046 # the four bytes' numbers, one word each
  set -- $(od -An -tu1 -N4 "$1")
  [ "$size" -eq $((4 + 1024 * ($1 + ($2 << 8) + ($3 << 16) + ($4 << 24)))) ]
}

# One clip from one text. -t ul: no header; -D: no dither, so the padding
# stays mu-law silence (0xff); rate 8000 before the sample counts, which
# are counted at 8 kHz.
make_clip() {
  text=$1
  # The texts are gone when the run that wrote them has stopped.
  [ -f "$text" ] || exit 0
  base=${text##*/}
  base=${base%.txt}
  kind=${text%/*}
  kind=${kind##*/}
  clip="$sounds/$kind/$base.au"
  part="$clip.$$"
  if [ "$kind" = names ]; then
    # A name is 8192 samples, 1.024 s: spoken a little faster to fit.
    espeak-ng -s 200 -f "$text" --stdout |
      sox -G -V1 -t wav - -t ul -D "$part.new" rate 8000 pad 0 8192s trim 0 8192s
  else
    espeak-ng -f "$text" --stdout | sox -G -V1 -t wav - -t ul -D "$part.raw" rate 8000
    size=$(wc -c <"$part.raw")
    blocks=$(((size + 1023) / 1024))
    {
      printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((blocks & 255)) $((blocks >> 8 & 255)) \
        $((blocks >> 16 & 255)) $((blocks >> 24 & 255)))"
      cat "$part.raw"
      head -c $((blocks * 1024 - size)) /dev/zero | tr '\000' '\377'
    } >"$part.new"
    rm -f "$part.raw"
  fi
  if ! clip_whole "$part.new" "$kind"; then
    echo "Not made: $clip came out $(wc -c <"$part.new") bytes, not as long as a whole clip" >&2
    rm -f "$part.new"
    return
  fi
  mv "$part.new" "$clip"
}

if [ "$1" = --clips ]; then
  sounds=$2
  shift 2
  part=
  # A clip is put in place whole or not at all.
  trap 'rm -f "$part.new" "$part.raw"' EXIT
  trap 'exit 1' HUP INT TERM
  for text in "$@"; do make_clip "$text"; done
  exit 0
fi

clip_texts=$1
sounds=$2
for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    printf '%s\n' "No sound clips: $tool is not installed. As root, this line installs what they need:" \
      "apt-get install -y espeak-ng sox"
    exit 0
  fi
done

mkdir -p "$sounds/names" "$sounds/definitions"
# The lock is held while this descriptor is open, by this shell and what it
# starts, and goes with the last of them, however they end.
exec 9>"$sounds.lock"
if ! flock -n 9; then
  echo "Another clip build is making the clips in $sounds: waiting for it"
  flock 9
fi
# No other build runs now: what is left half written is a stopped one's.
find "$sounds/names" "$sounds/definitions" \( -name '*.new' -o -name '*.raw' \) -exec rm -f {} +
work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-clips.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM
mkdir -p "$work/names" "$work/definitions"
"$clip_texts" "$work"
# What a stopped run made stays, unless the texts have changed since or the
# clip is not whole.
for text in "$work"/names/*.txt "$work"/definitions/*.txt; do
  kind=${text%/*}
  kind=${kind##*/}
  base=${text##*/}
  clip="$sounds/$kind/${base%.txt}.au"
  if [ -f "$clip" ] && [ "$clip" -nt "$clip_texts" ] && clip_whole "$clip" "$kind"; then rm "$text"; fi
done

start=$(date +%s)
to_make=$(find "$work" -name '*.txt' | wc -l)
# The names first: they are few and quick, and the pages speak them.
# xargs runs in the background so that a signal is taken at once, not after
# it ends; each share cleans up after itself.
for kind in names definitions; do
  find "$work/$kind" -name '*.txt' -print0 |
    xargs -0 -r -n 8 -P "$(nproc 2>/dev/null || echo 2)" sh "$0" --clips "$sounds" &
  wait $!
done
# The set is finished when every clip is whole.
spoilt=0
for text in "$work"/names/*.txt "$work"/definitions/*.txt; do
  [ -f "$text" ] || continue
  kind=${text%/*}
  kind=${kind##*/}
  base=${text##*/}
  clip_whole "$sounds/$kind/${base%.txt}.au" "$kind" || spoilt=$((spoilt + 1))
done
if [ "$to_make" -gt 0 ]; then
  echo "Made $(find "$sounds/names" -name '*.au' | wc -l) name clips and" \
    "$(find "$sounds/definitions" -name '*.au' | wc -l) glossary clips in $sounds ($(du -sh "$sounds" | cut -f1)," \
    "$(($(date +%s) - start)) s)"
fi
if [ "$spoilt" -gt 0 ]; then
  echo "$spoilt clips could not be made whole; the next build makes them again" >&2
  rm -f "$sounds/made"
  exit 1
fi
touch "$sounds/made"
