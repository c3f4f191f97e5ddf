// The sound clips below ProgramRoot and what is done with them: playing a
// name clip or a glossary clip on the sound output, keeping a recorded name
// clip. Nothing here draws; the screens say what happened.
//
// A name clip, "sounds/names/" + the element's name with a lower-case first
// letter + ".au", is 8192 raw bytes. A glossary clip, "sounds/definitions/" +
// the term + ".au" with every blank of the whole path made "_", is a block
// count (4 bytes, least significant first) and that many blocks of 1024
// bytes. Both are 8 kHz mu-law, one channel, without a header.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int ClipPathCapacity = 1024;  // paths up to 1023 characters
inline constexpr std::size_t NameClipBytes = 8192;
inline constexpr std::size_t ClipBlockBytes = 1024;

// Where the clips' "sounds/" stands: beside the program, as in the build
// directory, or in the installed share directory; ProgramRoot when neither
// has one. Looked up once.
const char* clipRoot();

// The clip paths below `root`; false, with `path` empty, when the path does
// not fit. `label` is a glossary menu label: the term and the blank after it.
bool nameClipPath(char (&path)[ClipPathCapacity], const char* root, const char* elementName);
bool definitionClipPath(char (&path)[ClipPathCapacity], const char* root, const char* label);

// Plays the first 8192 bytes of the name clip at `path` on the output (a
// shorter clip is followed by silence) and waits until they are played.
// Returns 0, or the error number of the failed open, when nothing is played.
// Clips are opened without waiting and must be regular files: anything else
// there (a FIFO, a directory) is EINVAL or EISDIR.
int playNameClipFile(const char* path);

// Puts `bytes` (8192 of them) in place of the clip at `path` through a new
// file in the same directory, so that the old clip stays whole until the
// new one is. False when that fails; the old clip is then untouched.
bool replaceNameClipFile(const char* path, const unsigned char* bytes);

// What a glossary clip's count and the size of its file say: the blocks it
// promises, the whole blocks after the count, and whether every block
// promised is there.
struct DefinitionClipHeader {
  std::uint32_t count;
  std::uint64_t present;
  bool complete;
};
DefinitionClipHeader readDefinitionClipHeader(const unsigned char (&head)[4], std::uint64_t fileSize);

// What became of a glossary clip.
struct DefinitionClipOutcome {
  bool found;            // the file opened (a FIFO or a directory is found, and incomplete)
  bool complete;         // it held every block its count promised (then played)
  long long blocksRead;  // whole blocks present, up to the count; for the report (a count reaches 2^32 - 1)
};
// Reads the term's clip below clipRoot() and, when it holds every block
// its count promises and the output is open, plays it and reopens the
// output. A count larger than the file is a failed read of the blocks
// present: nothing is allocated for it.
DefinitionClipOutcome playDefinitionClip(const char* label);
