// Spoken element names: the clip of the element shown, played or recorded.
#include "detail/sound.h"

#include <curses.h>

#include <cstdio>
#include <cstring>

#include "elements/element_record.h"
#include "platform/audio_device.h"
#include "platform/program_root.h"
#include "platform/sound_clips.h"
#include "ui/terminal.h"

namespace {

// 8192 bytes take 1.024 seconds at 8 kHz; a device that has delivered
// nothing well after that is not going to.
constexpr int RecordingDeadlineMs = 3000;

}  // namespace

bool soundOn() { return audioOutOpen(); }

void playNameClip(int atomicNumber, bool report) {
  char path[ClipPathCapacity];
  if (!nameClipPath(path, clipRoot(), ElementTable[atomicNumber].name)) return;
  const int error = playNameClipFile(path);
  if (error == 0 || !report) return;
  std::fprintf(stderr, "Error: %s %s\n", std::strerror(error), path);
  std::fflush(stderr);
  repaintScreen();
}

void recordNameClip(int atomicNumber) {
  char path[ClipPathCapacity];
  if (!nameClipPath(path, clipRoot(), ElementTable[atomicNumber].name)) return;
  if (openAudioIn()) {
    drawText(0, 12, "Recording");
    drawText(0, 62, "Recording");
    wrefresh(stdscr);
    static unsigned char clip[NameClipBytes];
    const std::size_t length = readAudioIn(clip, sizeof clip, RecordingDeadlineMs);
    drawBlanks(0, 12, 9);
    drawBlanks(0, 62, 9);
    wrefresh(stdscr);
    if (length == sizeof clip) replaceNameClipFile(path, clip);
  }
  closeAudioIn();
}
