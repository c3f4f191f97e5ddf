#!/bin/sh
# Makes the program's sound clips below SOUNDS_DIR with espeak-ng and sox:
# 118 element names (names/, 8192 bytes each) and 192 glossary terms
# (definitions/, the term then its definition: a block count and blocks of
# 1024 bytes). All raw 8 kHz mu-law, one channel, without a header, as the
# program plays them. Without espeak-ng or sox it says so and makes nothing;
# the program runs without clips. SOUNDS_DIR/made marks a finished set.
# A clip made since CLIP_TEXTS was built is kept, so a run that was stopped
# is finished by the next. Stopped by a signal, it leaves neither its
# temporary folder nor a clip half written.
#
#   make_clips.sh CLIP_TEXTS SOUNDS_DIR
#
# It runs itself as "make_clips.sh --clips SOUNDS_DIR TEXT..." for each
# share of the texts, one share a processor at a time.
set -eu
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
  if [ "$kind" = names ]; then
    # A name is 8192 samples, 1.024 s: spoken a little faster to fit.
    espeak-ng -s 200 -f "$text" --stdout |
      sox -G -V1 -t wav - -t ul -D "$clip.new" rate 8000 pad 0 8192s trim 0 8192s
  else
    espeak-ng -f "$text" --stdout | sox -G -V1 -t wav - -t ul -D "$clip.raw" rate 8000
    size=$(wc -c <"$clip.raw")
    blocks=$(((size + 1023) / 1024))
    {
      printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((blocks & 255)) $((blocks >> 8 & 255)) \
        $((blocks >> 16 & 255)) $((blocks >> 24 & 255)))"
      cat "$clip.raw"
      head -c $((blocks * 1024 - size)) /dev/zero | tr '\000' '\377'
    } >"$clip.new"
    rm -f "$clip.raw"
  fi
  mv "$clip.new" "$clip"
}

if [ "$1" = --clips ]; then
  sounds=$2
  shift 2
  clip=
  # A clip is put in place whole or not at all.
  trap 'rm -f "$clip.new" "$clip.raw"' EXIT
  trap 'exit 1' HUP INT TERM
  for text in "$@"; do make_clip "$text"; done
  exit 0
fi

clip_texts=$1
sounds=$2
for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "No sound clips: $tool is not installed (as root: apt-get install espeak-ng sox)"
    exit 0
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quillane-clips.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM
mkdir -p "$work/names" "$work/definitions" "$sounds/names" "$sounds/definitions"
"$clip_texts" "$work"
# What a stopped run made stays, unless the texts have changed since.
for text in "$work"/names/*.txt "$work"/definitions/*.txt; do
  kind=${text%/*}
  base=${text##*/}
  clip="$sounds/${kind##*/}/${base%.txt}.au"
  if [ -f "$clip" ] && [ "$clip" -nt "$clip_texts" ]; then rm "$text"; fi
done

start=$(date +%s)
# The names first: they are few and quick, and the pages speak them.
# xargs runs in the background so that a signal is taken at once, not after
# it ends; each share cleans up after itself.
for kind in names definitions; do
  find "$work/$kind" -name '*.txt' -print0 |
    xargs -0 -r -n 8 -P "$(nproc 2>/dev/null || echo 2)" sh "$0" --clips "$sounds" &
  wait $!
done
echo "Made $(find "$sounds/names" -name '*.au' | wc -l) name clips and" \
  "$(find "$sounds/definitions" -name '*.au' | wc -l) glossary clips in $sounds ($(du -sh "$sounds" | cut -f1)," \
  "$(($(date +%s) - start)) s)"
touch "$sounds/made"
