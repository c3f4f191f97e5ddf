// Sound clip files: paths, playing, replacing a recorded clip.
#include "platform/sound_clips.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio_device.h"
#include "platform/data_files.h"
#include "platform/program_root.h"
#include "text/characters.h"

namespace {

// Mu-law's silence: what follows a name clip shorter than 8192 bytes.
constexpr unsigned char Silence = 0xff;
// Glossary clips pass through in pieces of this size, so that a clip of any
// length needs no buffer of its own.
constexpr std::size_t PassBlocks = 16;

bool fits(char (&path)[ClipPathCapacity], int written) {
  if (written >= 0 && written < ClipPathCapacity) return true;
  path[0] = '\0';
  return false;
}

// Reads up to `count` bytes; fewer only at the end of the file or on failure.
std::size_t readFully(int fd, unsigned char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = read(fd, buffer + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool writeFully(int fd, const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// Opens a clip for reading: without waiting (a FIFO there would hold the
// screen until something wrote to it) and only a regular file. Returns the
// descriptor, or -1 with `error` set: the failed open's error number, or
// EINVAL for a clip that is no regular file.
int openClip(const char* path, int& error) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace

DefinitionClipHeader readDefinitionClipHeader(const unsigned char (&head)[4], std::uint64_t fileSize) {
  const std::uint32_t count = static_cast<std::uint32_t>(head[0]) | static_cast<std::uint32_t>(head[1]) << 8 |
                              static_cast<std::uint32_t>(head[2]) << 16 | static_cast<std::uint32_t>(head[3]) << 24;
  // The file says how many blocks it holds: a count beyond that is a short
  // read, whatever the count, and nothing is read or played. A size below
  // the count's own four bytes (a file that grew after it was measured)
  // holds nothing whole, not even a clip of no blocks.
  const bool counted = fileSize >= sizeof head;
  const std::uint64_t present = counted ? (fileSize - sizeof head) / ClipBlockBytes : 0;
  return {count, present, counted && count <= present};
}

const char* clipRoot() {
  static char root[ClipPathCapacity];
  static bool found = false;
  if (!found) {
    char sounds[ClipPathCapacity];
    const char* chosen = ProgramRoot;
    if (findDataFile("sounds/", sounds, sizeof sounds)) {
      // The directory holding "sounds/": the path found, less that ending.
      sounds[std::strlen(sounds) - std::strlen("sounds/")] = '\0';
      chosen = sounds;
    }
    std::snprintf(root, sizeof root, "%s", chosen);
    found = true;
  }
  return root;
}

bool nameClipPath(char (&path)[ClipPathCapacity], const char* root, const char* elementName) {
  const char first = lowerCase(elementName[0]);
  return fits(path, std::snprintf(path, sizeof path, "%ssounds/names/%c%s.au", root, first,
                                  elementName[0] != '\0' ? elementName + 1 : ""));
}

bool definitionClipPath(char (&path)[ClipPathCapacity], const char* root, const char* label) {
  // The label's last character is the blank that ends every term's label.
  const int termLength = std::max(0, static_cast<int>(std::strlen(label)) - 1);
  if (!fits(path, std::snprintf(path, sizeof path, "%ssounds/definitions/%.*s.au", root, termLength, label)))
    return false;
  for (char* c = path; *c != '\0'; ++c)
    if (*c == ' ') *c = '_';
  return true;
}

int playNameClipFile(const char* path) {
  int error = 0;
  const int fd = openClip(path, error);
  if (fd < 0) return error;
  static unsigned char clip[NameClipBytes];
  const std::size_t length = readFully(fd, clip, sizeof clip);
  close(fd);
  std::memset(clip + length, Silence, sizeof clip - length);
  if (writeAudioOut(clip, sizeof clip)) finishAudioOut();
  return 0;
}

bool replaceNameClipFile(const char* path, const unsigned char* bytes) {
  char temporary[ClipPathCapacity];
  if (std::snprintf(temporary, sizeof temporary, "%s.XXXXXX", path) >= ClipPathCapacity) return false;
  const int fd = mkstemp(temporary);
  if (fd < 0) return false;
  // mkstemp makes the file private; a clip is as readable as any file made.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  const bool written = writeFully(fd, bytes, NameClipBytes);
  const bool closed = close(fd) == 0;
  if (written && closed && std::rename(temporary, path) == 0) return true;
  unlink(temporary);
  return false;
}

DefinitionClipOutcome playDefinitionClip(const char* label) {
  char path[ClipPathCapacity];
  if (!definitionClipPath(path, clipRoot(), label)) return {false, false, 0};
  int error = 0;
  const int fd = openClip(path, error);
  // A file that opened but is no regular file is a clip that cannot be read.
  if (fd < 0) return {error == EINVAL || error == EISDIR, false, 0};
  struct stat info;
  unsigned char head[4];
  if (fstat(fd, &info) != 0 || readFully(fd, head, sizeof head) < sizeof head) {
    close(fd);
    return {true, false, 0};
  }
  const DefinitionClipHeader header = readDefinitionClipHeader(head, static_cast<std::uint64_t>(info.st_size));
  if (!header.complete) {
    close(fd);
    return {true, false, static_cast<long long>(header.present)};
  }
  const std::uint32_t count = header.count;
  DefinitionClipOutcome outcome = {true, true, count};
  if (audioOutOpen()) {
    static unsigned char piece[PassBlocks * ClipBlockBytes];
    for (std::uint64_t left = count; left > 0;) {
      const std::size_t blocks = static_cast<std::size_t>(left < PassBlocks ? left : PassBlocks);
      const std::size_t bytes = blocks * ClipBlockBytes;
      // The file shrank since it was measured: the rest is not there.
      if (readFully(fd, piece, bytes) < bytes || !writeAudioOut(piece, bytes)) break;
      left -= blocks;
    }
    reopenAudioOut();
  }
  close(fd);
  return outcome;
}
