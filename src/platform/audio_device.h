// The program's one sound output, `audioOut`: raw 8 kHz mu-law bytes, one
// channel. It is chosen once, when a screen first needs sound (never at
// start-up, which stays fast), in this order:
//   1. the path in QUILLANE_AUDIO_DEVICE, if set; "none" turns sound off. A
//      regular file there collects every byte played, a FIFO passes them on;
//      tests read them there;
//   2. "/dev/audio" if it is a character device (an OSS emulation), raw;
//   3. ALSA's "default" PCM as mu-law, 8000 Hz, mono, where libasound loads
//      and a card (or a configured plugin) answers;
//   4. none.
// A path is never created: a device that does not exist is no output.
//
// Recording reads from the same place: the path, "/dev/audio", or ALSA's
// "default" capture PCM.
#pragma once

#include <cstddef>

enum class AudioOutputKind { None, Path, Alsa };

// Whether the output is open, choosing it on the first call.
bool audioOutOpen();
AudioOutputKind audioOutKind();

// Called when a signal interrupts a write to the output or a wait for the
// input. It answers the signal (a resize redraws; a signal that ends the
// program ends it there) and returns; the clip or the recording goes on.
using AudioSignalAnswer = void (*)();
void answerAudioSignalsWith(AudioSignalAnswer answer);

// Writes every byte, waiting while the output takes them; a signal meanwhile
// is answered and the writing goes on. False when the output fails; one
// whose reader went away (EPIPE) is closed for good: no sound from then on.
bool writeAudioOut(const unsigned char* bytes, std::size_t count);
// Waits until what was written has been played.
void finishAudioOut();
// Lets what was written play out, closes the output and opens the same
// output again; none from then on if that fails.
void reopenAudioOut();
// Closes the output for good (the exit hook).
void closeAudioOut();
// Forgets the choice, closing the output: the next need chooses again, as
// at start. For the tests, which change the environment between cases.
void chooseAudioOutAgain();

// Recording: closes the output and opens the same place for reading. False
// when that fails (nothing can be recorded); closeAudioIn is still due.
bool openAudioIn();
// Reads up to `count` bytes, in reads of at most 1024 bytes, until they
// have all come, the input ends or fails, or `deadlineMs` milliseconds have
// passed; the time spent answering a signal (a suspended program) does not
// count. Returns the number of bytes read.
std::size_t readAudioIn(unsigned char* buffer, std::size_t count, int deadlineMs);
// Closes the input and opens the output again; none if that fails.
void closeAudioIn();
