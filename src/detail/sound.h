// Spoken element names on the detail and radii screens: playing an
// element's name clip and recording a new one. The sound output and the clip
// files are the platform's (platform/audio_device.h, sound_clips.h).
#pragma once

// Whether there is a sound output; the first call chooses it.
bool soundOn();

// Plays the element's name clip. A missing or unreadable clip plays nothing;
// when `report` is set it is named on standard error ("Error: <reason>
// <path>"), as designed, and the screen is then painted again whole, since
// that line lands on the terminal.
void playNameClip(int atomicNumber, bool report);

// Records a new name clip for the element from the sound input, showing
// "Recording" at (0, 12) and (0, 62) meanwhile. Only a recording of all its
// 8192 bytes, within a deadline, replaces the clip; any other leaves the old
// one as it was.
void recordNameClip(int atomicNumber);
