// The sound output and input. libasound is loaded with dlopen only when a
// screen first needs sound: linked in, it would be loaded and relocated at
// every start, sound or not.
#include "platform/audio_device.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* DeviceVariable = "QUILLANE_AUDIO_DEVICE";
constexpr const char* OssDevice = "/dev/audio";
constexpr const char* AlsaPcm = "default";
constexpr unsigned AlsaRate = 8000;
constexpr unsigned AlsaLatencyUs = 250000;
constexpr std::size_t ReadBlock = 1024;
constexpr int PathCapacity = 4096;

// The few libasound functions used, resolved once.
struct Alsa {
  bool loaded = false;
  decltype(&snd_pcm_open) open;
  decltype(&snd_pcm_set_params) setParams;
  decltype(&snd_pcm_writei) writei;
  decltype(&snd_pcm_readi) readi;
  decltype(&snd_pcm_drain) drain;
  decltype(&snd_pcm_prepare) prepare;
  decltype(&snd_pcm_recover) recover;
  decltype(&snd_pcm_start) start;
  decltype(&snd_pcm_wait) wait;
  decltype(&snd_pcm_close) close;
  decltype(&snd_lib_error_set_handler) setErrorHandler;
};
// Set by the compiler (constinit), not by a constructor before main.
constinit Alsa alsa{};

struct {
  bool chosen = false;
  AudioOutputKind kind = AudioOutputKind::None;
  char path[PathCapacity] = {};  // for AudioOutputKind::Path
  int fd = -1;                   // the path open for writing or reading
  snd_pcm_t* pcm = nullptr;      // ALSA, playback or capture
} out;

// What answers a signal that interrupted the sound; nothing until set.
AudioSignalAnswer signalAnswer = nullptr;

void answerSignal() {
  if (signalAnswer != nullptr) signalAnswer();
}

// libasound reports its failures on standard error, which is the curses
// screen: it reports nothing here.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

template <typename F>
bool resolve(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

bool loadAlsa() {
  static bool tried = false;
  if (tried) return alsa.loaded;
  tried = true;
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;
  alsa.loaded = resolve(library, "snd_pcm_open", alsa.open) && resolve(library, "snd_pcm_set_params", alsa.setParams) &&
                resolve(library, "snd_pcm_writei", alsa.writei) && resolve(library, "snd_pcm_readi", alsa.readi) &&
                resolve(library, "snd_pcm_drain", alsa.drain) && resolve(library, "snd_pcm_prepare", alsa.prepare) &&
                resolve(library, "snd_pcm_recover", alsa.recover) && resolve(library, "snd_pcm_start", alsa.start) &&
                resolve(library, "snd_pcm_wait", alsa.wait) && resolve(library, "snd_pcm_close", alsa.close) &&
                resolve(library, "snd_lib_error_set_handler", alsa.setErrorHandler);
  if (alsa.loaded) alsa.setErrorHandler(silentAlsaError);
  return alsa.loaded;
}

snd_pcm_t* openAlsa(snd_pcm_stream_t stream, int mode) {
  if (!loadAlsa()) return nullptr;
  snd_pcm_t* pcm = nullptr;
  if (alsa.open(&pcm, AlsaPcm, stream, mode) < 0) return nullptr;
  if (alsa.setParams(pcm, SND_PCM_FORMAT_MU_LAW, SND_PCM_ACCESS_RW_INTERLEAVED, 1, AlsaRate, 1, AlsaLatencyUs) < 0) {
    alsa.close(pcm);
    return nullptr;
  }
  return pcm;
}

// Opened without O_CREAT: a missing device stays missing (as root, "w" would
// make a regular file of it and fill it with every clip). Without a delay
// either: a FIFO that nobody reads fails at once instead of hanging.
int openPath(const char* path, int access) {
  const int fd = open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (access == O_WRONLY ? O_APPEND : 0));
  if (fd < 0) return -1;
  // Playback waits for the device, as designed; reading keeps its own
  // deadline through poll.
  if (access == O_WRONLY) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool isCharacterDevice(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// Opens the chosen output; false, with nothing open, when it fails.
bool openOutput() {
  switch (out.kind) {
    case AudioOutputKind::None: return false;
    case AudioOutputKind::Path: out.fd = openPath(out.path, O_WRONLY); return out.fd >= 0;
    case AudioOutputKind::Alsa: out.pcm = openAlsa(SND_PCM_STREAM_PLAYBACK, 0); return out.pcm != nullptr;
  }
  return false;
}

void closeHandles() {
  if (out.fd >= 0) close(out.fd);
  out.fd = -1;
  if (out.pcm != nullptr) alsa.close(out.pcm);
  out.pcm = nullptr;
}

void choose() {
  out.chosen = true;
  out.kind = AudioOutputKind::None;
  const char* setting = std::getenv(DeviceVariable);
  if (setting != nullptr) {
    if (std::strcmp(setting, "none") == 0 || std::strlen(setting) >= sizeof out.path) return;
    std::strcpy(out.path, setting);
    out.kind = AudioOutputKind::Path;
  } else if (isCharacterDevice(OssDevice)) {
    std::strcpy(out.path, OssDevice);
    out.kind = AudioOutputKind::Path;
    if (openOutput()) return;
    out.kind = AudioOutputKind::Alsa;
  } else {
    out.kind = AudioOutputKind::Alsa;
  }
  if (!openOutput()) out.kind = AudioOutputKind::None;
}

long millisecondsNow() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

bool audioOutOpen() {
  if (!out.chosen) choose();
  return out.fd >= 0 || out.pcm != nullptr;
}

AudioOutputKind audioOutKind() { return audioOutOpen() ? out.kind : AudioOutputKind::None; }

void answerAudioSignalsWith(AudioSignalAnswer answer) { signalAnswer = answer; }

bool writeAudioOut(const unsigned char* bytes, std::size_t count) {
  if (!audioOutOpen()) return false;
  while (count > 0) {
    std::size_t written = 0;
    if (out.fd >= 0) {
      // A blocking write comes back short, or with EINTR, only when a signal
      // came: it is answered, and the rest follows.
      const ssize_t n = write(out.fd, bytes, count);
      if (n < 0 && errno == EPIPE) {
        closeAudioOut();
        return false;
      }
      if (n < 0 && errno != EINTR) return false;
      written = n > 0 ? static_cast<std::size_t>(n) : 0;
    } else if (out.pcm != nullptr) {
      const snd_pcm_sframes_t n = alsa.writei(out.pcm, bytes, count);  // one byte a frame
      // An underrun is recovered from; a signal is answered.
      if (n < 0 && n != -EINTR && alsa.recover(out.pcm, static_cast<int>(n), 1) < 0) return false;
      written = n > 0 ? static_cast<std::size_t>(n) : 0;
    } else {
      return false;
    }
    bytes += written;
    count -= written;
    if (count > 0) answerSignal();
  }
  return true;
}

void finishAudioOut() {
  if (out.pcm == nullptr) return;
  alsa.drain(out.pcm);
  alsa.prepare(out.pcm);
}

void reopenAudioOut() {
  if (!audioOutOpen()) return;
  finishAudioOut();
  closeHandles();
  if (!openOutput()) out.kind = AudioOutputKind::None;
}

void closeAudioOut() {
  closeHandles();
  out.kind = AudioOutputKind::None;
}

void chooseAudioOutAgain() {
  closeAudioOut();
  out.chosen = false;
}

bool openAudioIn() {
  if (!audioOutOpen()) return false;
  finishAudioOut();
  closeHandles();
  if (out.kind == AudioOutputKind::Path) {
    out.fd = openPath(out.path, O_RDONLY);
    return out.fd >= 0;
  }
  out.pcm = openAlsa(SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
  if (out.pcm != nullptr && alsa.start(out.pcm) < 0) closeHandles();
  return out.pcm != nullptr;
}

namespace {

// Answers a signal that interrupted a wait for the input; the time it took
// is added to `deadline`.
void answerSignalDuringInput(long& deadline) {
  const long before = millisecondsNow();
  answerSignal();
  deadline += millisecondsNow() - before;
}

}  // namespace

std::size_t readAudioIn(unsigned char* buffer, std::size_t count, int deadlineMs) {
  long deadline = millisecondsNow() + deadlineMs;
  std::size_t done = 0;
  while (done < count) {
    const long left = deadline - millisecondsNow();
    if (left <= 0) break;
    const std::size_t block = std::min(ReadBlock, count - done);
    if (out.fd >= 0) {
      struct pollfd ready = {out.fd, POLLIN, 0};
      const int polled = poll(&ready, 1, static_cast<int>(left));
      if (polled < 0 && errno == EINTR) {
        answerSignalDuringInput(deadline);
        continue;
      }
      if (polled <= 0) break;  // the deadline, or a failure
      const ssize_t n = read(out.fd, buffer + done, block);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0) break;  // the end of a file, a FIFO without writer, a failure
      done += static_cast<std::size_t>(n);
    } else if (out.pcm != nullptr) {
      const int waited = alsa.wait(out.pcm, static_cast<int>(left));
      if (waited == -EINTR) {
        answerSignalDuringInput(deadline);
        continue;
      }
      if (waited < 0 && alsa.recover(out.pcm, waited, 1) < 0) break;
      const snd_pcm_sframes_t n = alsa.readi(out.pcm, buffer + done, block);
      if (n == -EAGAIN) continue;
      if (n == -EINTR) {
        answerSignalDuringInput(deadline);
        continue;
      }
      if (n < 0) {
        if (alsa.recover(out.pcm, static_cast<int>(n), 1) < 0) break;
        continue;
      }
      done += static_cast<std::size_t>(n);
    } else {
      break;
    }
  }
  return done;
}

void closeAudioIn() {
  closeHandles();
  if (out.kind != AudioOutputKind::None && !openOutput()) out.kind = AudioOutputKind::None;
}
