// The sound output and the clip files, with QUILLANE_AUDIO_DEVICE pointing
// at a regular file or a FIFO, so that every byte played can be read back.
// Each case runs in a process of its own (ctest), in a directory of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_device.h"
#include "platform/program_root.h"
#include "platform/sound_clips.h"

#include "support/byte_files.h"

namespace {

namespace fs = std::filesystem;

// A private program root with empty clip directories, and a device file;
// the output is chosen afresh for each case. The program finds its clip
// directory once, so the root stays the same for every case of a run and
// only its contents are made anew.
class Sound : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The array must be writable because mkdtemp replaces the six X's in place with a unique name
    // and creates that directory.
    char name[] = "/tmp/sound-unit-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = name;
    // The root is given with a trailing slash because clip paths are joined straight onto it, as
    // "/opt/q/" gives "/opt/q/sounds/names/hydrogen.au" in the path cases below.
    const std::string rootText = root_.string() + "/";
    // snprintf bounds the copy by the size of ProgramRoot and always ends it with a NUL.
    std::snprintf(ProgramRoot, sizeof ProgramRoot, "%s", rootText.c_str());
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  void SetUp() override {
    // Clears the previous case's clip folders, device file and FIFOs, but keeps the root directory
    // itself, whose path the program already holds.
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) fs::remove_all(entry.path());
    makeClipFolders(root_);
    // Only a path here: no device file exists until useDeviceFile writes one, so cases that never
    // call it have no device at this path.
    device_ = root_ / "device";
  }
  void TearDown() override {
    chooseAudioOutAgain();
    unsetenv("QUILLANE_AUDIO_DEVICE");
  }
  // The output is the file `device_`, empty or holding `bytes`.
  void useDeviceFile(const Bytes& bytes = {}) {
    // The file is written before the output is chosen, so the choice finds it already in place.
    writeFile(device_, bytes);
    useDevice(device_.string());
  }
  void useDevice(const std::string& setting) {
    // The value replaces any earlier one, and it must be set before chooseAudioOutAgain reads the
    // environment.
    setenv("QUILLANE_AUDIO_DEVICE", setting.c_str(), 1);
    chooseAudioOutAgain();
  }
  fs::path namePath(const char* name) const { return nameClipFile(root_, name); }
  fs::path definitionPath(const char* file) const { return definitionClipFile(root_, file); }

  // One root is shared by every case of the suite: SetUpTestSuite sets it and each fixture method
  // reads it.
  static inline fs::path root_;
  fs::path device_;
};

// The buffer is filled with 'x' first, so the check below passes only when the result agrees with
// the text: false with an empty string written, or true with a non-empty path.
std::string pathOf(bool (*make)(char (&)[ClipPathCapacity], const char*, const char*), const char* root,
                   const char* text) {
  char path[ClipPathCapacity];
  std::memset(path, 'x', sizeof path);
  const bool fitted = make(path, root, text);
  EXPECT_EQ(fitted, path[0] != '\0') << text;
  return path;
}

TEST(SoundClipPaths, NamesAndTermsBelowTheRoot) {
  struct Case {
    bool definition;
    const char* root;
    const char* text;
    const char* path;
  };
  // Longer than any path that fits: the two cases using it expect an empty result.
  const std::string longRoot(1000, 'r');
  // Name clips lowercase the text and keep blanks. Definition clips drop the trailing blank and
  // turn every blank, the root's included, into "_", so "Absolute Entropy " becomes
  // "Absolute_Entropy.au".
  const Case cases[] = {
      {false, "/opt/q/", "Hydrogen", "/opt/q/sounds/names/hydrogen.au"},
      {false, "", "Iron", "sounds/names/iron.au"},
      {false, "/a b/", "Tin", "/a b/sounds/names/tin.au"},  // a name clip keeps the blank
      {true, "/opt/q/", "Absolute Entropy ", "/opt/q/sounds/definitions/Absolute_Entropy.au"},
      {true, "", "Azimuthal (Angular) quantum number, l ",
       "sounds/definitions/Azimuthal_(Angular)_quantum_number,_l.au"},
      {true, "", "Avoirdupois Weight (av.;avdp.;avoir.) ",
       "sounds/definitions/Avoirdupois_Weight_(av.;avdp.;avoir.).au"},
      {true, "", "Le Chatelier's Principal ", "sounds/definitions/Le_Chatelier's_Principal.au"},
      {true, "/a b/", "pH ", "/a_b/sounds/definitions/pH.au"},  // every blank of the path
      {false, longRoot.c_str(), "Hydrogen", ""},                // does not fit
      {true, longRoot.c_str(), "Absolute Entropy ", ""},
  };
  // Both builders have the signature pathOf takes, and each case's flag picks one.
  for (const Case& c : cases)
    EXPECT_EQ(pathOf(c.definition ? definitionClipPath : nameClipPath, c.root, c.text), c.path) << c.text;
}

TEST_F(Sound, TheOutputIsChosenFromTheEnvironment) {
  // The setting "none" means no output at all.
  useDevice("none");
  EXPECT_FALSE(audioOutOpen());
  useDeviceFile();
  EXPECT_TRUE(audioOutOpen());
  EXPECT_EQ(audioOutKind(), AudioOutputKind::Path);
  // A directory is no device.
  useDevice(root_.string());
  EXPECT_FALSE(audioOutOpen());
}

TEST_F(Sound, AMissingDeviceIsNeverCreated) {
  const fs::path missing = root_ / "audio";
  useDevice(missing.string());
  EXPECT_FALSE(audioOutOpen());
  EXPECT_FALSE(fs::exists(missing));
  // hydrogen.au does not exist in the freshly emptied folder, so playing reports ENOENT; the
  // device path must still not appear afterwards.
  EXPECT_EQ(playNameClipFile(namePath("hydrogen.au").c_str()), ENOENT);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(Sound, AFifoWithoutReaderIsNoOutputAndFailsAtOnce) {
  const fs::path fifo = root_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  useDevice(fifo.string());
  // A blocking open for writing of a FIFO with no reader would wait; the 500 ms bound checks that
  // choosing the output neither waits nor counts the FIFO as an output.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(audioOutOpen());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// The program ignores SIGPIPE (the terminal's set-up); a write to an output
// whose reader has gone fails with EPIPE and ends the sound for good.
TEST_F(Sound, AnOutputWhoseReaderWentAwayIsClosedForGood) {
  // Ignoring SIGPIPE turns a write to a readerless pipe into an EPIPE failure instead of ending
  // the test process. The old disposition is put back at the end.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const fs::path fifo = root_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // O_NONBLOCK keeps this open from waiting for a writer. The reader exists before the output is
  // chosen, so the output can open.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  useDevice(fifo.string());
  // 100 bytes fit in the pipe's buffer, so the first write succeeds without anyone reading.
  const Bytes clip = voice(100);
  EXPECT_TRUE(writeAudioOut(clip.data(), clip.size()));
  // With its only reader closed, the FIFO's next write fails with EPIPE.
  close(reader);
  EXPECT_FALSE(writeAudioOut(clip.data(), clip.size()));
  EXPECT_FALSE(audioOutOpen());
  // A reader there again changes nothing: the output is not opened again.
  reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // Asked to reopen while a reader is present again, the output still stays closed, as the
  // expectations after this require.
  reopenAudioOut();
  EXPECT_FALSE(audioOutOpen());
  EXPECT_FALSE(writeAudioOut(clip.data(), clip.size()));
  close(reader);
  std::signal(SIGPIPE, previous);
}

// Incremented by the callback handed to answerAudioSignalsWith; one signal must give exactly one
// call.
int soundSignalsAnswered = 0;
void countSoundSignalAnswered() { ++soundSignalsAnswered; }
// An empty handler, so SIGUSR1 interrupts the blocked write instead of ending the process, which
// is SIGUSR1's default action.
void onSoundTestSignal(int) {}

// A signal while the output waits (a resize) is answered, and every byte is
// still written.
TEST_F(Sound, ASignalDuringAWriteIsAnsweredAndTheRestFollows) {
  const fs::path fifo = root_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Shrinks the pipe's buffer to 4096 bytes, so the 64 KiB clip fills it and the writer blocks
  // inside write.
  fcntl(reader, F_SETPIPE_SZ, 4096);
  useDevice(fifo.string());
  ASSERT_TRUE(audioOutOpen());
  struct sigaction action = {};
  action.sa_handler = onSoundTestSignal;  // no SA_RESTART, as the program's own
  struct sigaction previous = {};
  // The previous SIGUSR1 action is kept here and restored at the end.
  sigaction(SIGUSR1, &action, &previous);
  soundSignalsAnswered = 0;
  answerAudioSignalsWith(countSoundSignalAnswered);

  // 65536 bytes, sixteen times the 4096-byte pipe buffer.
  const Bytes clip = voice(64 * 1024, 4);
  Bytes heard;
  // Taken on the test thread, which is the one that calls writeAudioOut, so the signal is aimed at
  // the writer and not at the listener.
  const pthread_t writer = pthread_self();
  // On Linux this file starts with the number of the system call the thread is in; gettid gives
  // the writer's thread id.
  const std::string writerCall = "/proc/self/task/" + std::to_string(gettid()) + "/syscall";
  std::thread listener([&] {
    // Once the writer waits on the full FIFO.
    const auto blocked = [&] {
      std::ifstream file(writerCall);
      std::string number;
      return (file >> number) && number == std::to_string(SYS_write);
    };
    // If the writer is never seen blocked within 5 seconds, the signal is sent anyway, so the test
    // fails instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!blocked() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pthread_kill(writer, SIGUSR1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The reader is nonblocking, so an empty pipe returns -1 and the loop sleeps 1 ms. It ends
    // when all 65536 bytes are heard or after 5 seconds.
    while (heard.size() < clip.size() && std::chrono::steady_clock::now() < end) {
      unsigned char buffer[4096];
      const ssize_t n = read(reader, buffer, sizeof buffer);
      if (n > 0)
        heard.insert(heard.end(), buffer, buffer + n);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  // Runs while the listener drains the pipe; after the interruption it must go on and write every
  // remaining byte.
  const bool written = writeAudioOut(clip.data(), clip.size());
  listener.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(soundSignalsAnswered, 1);
  EXPECT_TRUE(heard == clip) << heard.size() << " of " << clip.size() << " bytes";
  // The callback and the handler are removed before leaving, so nothing later sees them.
  answerAudioSignalsWith(nullptr);
  sigaction(SIGUSR1, &previous, nullptr);
  close(reader);
}

// Clips are regular files: a FIFO is never waited on, a directory never
// read.
TEST_F(Sound, AClipThatIsNoRegularFileIsRefusedAtOnce) {
  useDeviceFile();
  ASSERT_EQ(mkfifo(namePath("hydrogen.au").c_str(), 0600), 0);
  fs::create_directory(namePath("helium.au"));
  ASSERT_EQ(mkfifo(definitionPath("pH.au").c_str(), 0600), 0);
  // A FIFO clip gives EINVAL and a directory gives EISDIR. The FIFO has no writer, so any wait on
  // it would hang this case.
  EXPECT_EQ(playNameClipFile(namePath("hydrogen.au").c_str()), EINVAL);
  EXPECT_EQ(playNameClipFile(namePath("helium.au").c_str()), EISDIR);
  // A definition clip whose file is a FIFO counts as found, but as incomplete, with no blocks read
  // and nothing played.
  const DefinitionClipOutcome outcome = playDefinitionClip("pH ");
  EXPECT_TRUE(outcome.found);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.blocksRead, 0);
  EXPECT_TRUE(readFile(device_).empty());
}

TEST_F(Sound, ANameClipPlaysItsFirst8192BytesAndSilenceAfterAShortOne) {
  struct Case {
    std::size_t clipBytes;
  };
  // Exactly 8192 bytes, longer (cut at 8192), short, and empty. A 100-byte clip plays its 100
  // bytes followed by 8092 bytes of 0xff.
  for (const Case c : {Case{8192}, Case{10000}, Case{100}, Case{0}}) {
    useDeviceFile();
    const Bytes clip = voice(c.clipBytes);
    writeFile(namePath("hydrogen.au"), clip);
    ASSERT_EQ(playNameClipFile(namePath("hydrogen.au").c_str()), 0);
    // At most the first 8192 clip bytes, padded with 0xff up to 8192; a 10000-byte clip gains no
    // padding.
    Bytes expected(clip.begin(), clip.begin() + static_cast<long>(std::min<std::size_t>(clip.size(), 8192)));
    expected.resize(8192, 0xff);
    EXPECT_EQ(readFile(device_), expected) << c.clipBytes << " bytes";
  }
}

TEST_F(Sound, PlayedClipsFollowOneAnotherOnTheOutput) {
  useDeviceFile();
  writeFile(namePath("hydrogen.au"), voice(8192, 1));
  writeFile(namePath("helium.au"), voice(8192, 2));
  // The second clip is appended after the first on the device, not written over it, giving 16384
  // bytes in order.
  playNameClipFile(namePath("hydrogen.au").c_str());
  playNameClipFile(namePath("helium.au").c_str());
  Bytes expected = voice(8192, 1);
  const Bytes second = voice(8192, 2);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(readFile(device_), expected);
}

TEST_F(Sound, AMissingNameClipPlaysNothingAndSaysWhy) {
  useDeviceFile();
  EXPECT_EQ(playNameClipFile(namePath("hydrogen.au").c_str()), ENOENT);
  EXPECT_TRUE(readFile(device_).empty());
}

TEST_F(Sound, GlossaryClips) {
  struct Case {
    const char* what;
    Bytes file;
    bool complete;
    int blocks;
    Bytes played;
  };
  // By the expectations below, 2048 bytes are two whole blocks and 2560 are two and a half.
  const Bytes twoBlocks = voice(2048);
  const Bytes twoAndAHalf = voice(2560);
  // Only a complete clip plays its blocks; an incomplete one plays nothing. Files of 0 to 3 bytes
  // are shorter than the 4-byte count and read no blocks.
  const Case cases[] = {
      {"two blocks, all there", definitionClip(2, twoBlocks), true, 2, twoBlocks},
      {"three promised, two and a half present", definitionClip(3, twoAndAHalf), false, 2, {}},
      {"count 0", definitionClip(0, {}), true, 0, {}},
      {"an absurd count", definitionClip(0xffffffffu, voice(1024)), false, 1, {}},
      {"a count past the end by far", definitionClip(1u << 30, {}), false, 0, {}},
      {"0 bytes", {}, false, 0, {}},
      {"1 byte", {3}, false, 0, {}},
      {"2 bytes", {3, 0}, false, 0, {}},
      {"3 bytes", {3, 0, 0}, false, 0, {}},
  };
  for (const Case& c : cases) {
    useDeviceFile();
    writeFile(definitionPath("Absolute_Entropy.au"), c.file);
    const DefinitionClipOutcome outcome = playDefinitionClip("Absolute Entropy ");
    EXPECT_TRUE(outcome.found) << c.what;
    EXPECT_EQ(outcome.complete, c.complete) << c.what;
    EXPECT_EQ(outcome.blocksRead, c.blocks) << c.what;
    EXPECT_EQ(readFile(device_), c.played) << c.what;
    EXPECT_TRUE(audioOutOpen()) << c.what << ": the output is open again";
  }
}

// Counts past what an int holds, in files of terabytes that take no room
// (sparse): the blocks present are told as they are, never as a negative
// number.
TEST_F(Sound, AGlossaryClipOfTerabytesIsCountedWhole) {
  // No output, so the huge clips are only read and counted, never played.
  useDevice("none");
  // 2^31 blocks, one more than the largest int, so a count held in an int would turn negative.
  const std::uint64_t manyBlocks = std::uint64_t{1} << 31;
  const struct {
    const char* what;
    std::uint32_t count;
    bool complete;
  } cases[] = {{"all there", static_cast<std::uint32_t>(manyBlocks), true}, {"a block short", 0xffffffffu, false}};
  for (const auto& c : cases) {
    const fs::path path = definitionPath("pH.au");
    writeFile(path, definitionClip(c.count, {}));
    // The 4-byte count stays at the front, and the file is grown to hold exactly 2^31 whole blocks
    // after it.
    fs::resize_file(path, 4 + manyBlocks * ClipBlockBytes);
    const DefinitionClipOutcome outcome = playDefinitionClip("pH ");
    EXPECT_TRUE(outcome.found) << c.what;
    EXPECT_EQ(outcome.complete, c.complete) << c.what;
    EXPECT_EQ(outcome.blocksRead, static_cast<long long>(manyBlocks)) << c.what;
  }
}

TEST_F(Sound, AMissingGlossaryClipIsPassedOver) {
  useDeviceFile();
  const DefinitionClipOutcome outcome = playDefinitionClip("Absolute Entropy ");
  EXPECT_FALSE(outcome.found);
  EXPECT_TRUE(readFile(device_).empty());
}

TEST_F(Sound, AGlossaryClipIsReadWithoutOutputToo) {
  useDevice("none");
  // Three blocks promised but 1500 bytes present: one whole block is read and counted even with no
  // output.
  writeFile(definitionPath("pH.au"), definitionClip(3, voice(1500)));
  const DefinitionClipOutcome outcome = playDefinitionClip("pH ");
  EXPECT_TRUE(outcome.found);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.blocksRead, 1);
}

TEST_F(Sound, AGlossaryClipThatCannotReopenTheOutputEndsSound) {
  useDeviceFile();
  writeFile(definitionPath("pH.au"), definitionClip(0, {}));
  ASSERT_TRUE(audioOutOpen());
  // The device file goes away while the output is open; the clip still completes, but the output
  // cannot be reopened after it, and the file must not be recreated.
  fs::remove(device_);
  EXPECT_TRUE(playDefinitionClip("pH ").complete);
  EXPECT_FALSE(audioOutOpen());
  EXPECT_FALSE(fs::exists(device_));
}

TEST_F(Sound, RecordingReadsAVoiceAndTheNewClipReplacesTheOld) {
  const Bytes spoken = voice(9000, 5);
  useDeviceFile(spoken);
  writeFile(namePath("iron.au"), voice(8192, 9));
  ASSERT_TRUE(openAudioIn());
  unsigned char clip[NameClipBytes];
  // The device holds 9000 bytes, so the read fills the whole buffer; the new file then matches the
  // first 8192 spoken bytes.
  ASSERT_EQ(readAudioIn(clip, sizeof clip, 3000), sizeof clip);
  closeAudioIn();
  // Closing the input leaves the output open again for playback.
  EXPECT_TRUE(audioOutOpen()) << "open for playback again";
  ASSERT_TRUE(replaceNameClipFile(namePath("iron.au").c_str(), clip));
  EXPECT_EQ(readFile(namePath("iron.au")), Bytes(spoken.begin(), spoken.begin() + 8192));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "sounds" / "names"), fs::directory_iterator()), 1);
}

TEST_F(Sound, AShortRecordingComesBackShort) {
  useDeviceFile(voice(3000));
  ASSERT_TRUE(openAudioIn());
  unsigned char clip[NameClipBytes];
  // The device holds only 3000 bytes, so the read returns those 3000 and no more.
  EXPECT_EQ(readAudioIn(clip, sizeof clip, 3000), 3000u);
  closeAudioIn();
}

TEST_F(Sound, ARecordingFromASilentDeviceEndsAtItsDeadline) {
  const fs::path fifo = root_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A writer that never writes: the device is there, and silent.
  const int writer = open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  useDevice(fifo.string());
  ASSERT_TRUE(audioOutOpen());
  // The O_RDWR open keeps a writer on the FIFO, so reads never see end-of-file and can only stop
  // at the deadline.
  ASSERT_TRUE(openAudioIn());
  unsigned char clip[NameClipBytes];
  const auto start = std::chrono::steady_clock::now();
  // A deadline of 200 yields no bytes; the time taken must fall between 150 ms and 2 seconds.
  EXPECT_EQ(readAudioIn(clip, sizeof clip, 200), 0u);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(150));
  EXPECT_LT(took, std::chrono::milliseconds(2000));
  closeAudioIn();
  close(writer);
}

TEST_F(Sound, AClipThatCannotBeReplacedStaysAsItWas) {
  const Bytes old = voice(8192, 3);
  writeFile(namePath("tin.au"), old);
  // Without write permission on the names folder, an ordinary user cannot create or rename files
  // there.
  fs::permissions(root_ / "sounds" / "names", fs::perms::owner_read | fs::perms::owner_exec);
  const Bytes fresh = voice(8192, 4);
  // Root may write anywhere; then the replacement is allowed and whole.
  const bool replaced = replaceNameClipFile(namePath("tin.au").c_str(), fresh.data());
  // Permissions are restored before the checks, so the next SetUp and TearDownTestSuite can still
  // delete the folder.
  fs::permissions(root_ / "sounds" / "names", fs::perms::owner_all);
  // The clip is wholly the fresh one or wholly the old one, never a mix.
  EXPECT_EQ(readFile(namePath("tin.au")), replaced ? fresh : old);
  // Replacing a clip in a folder that does not exist fails.
  EXPECT_FALSE(replaceNameClipFile((root_ / "missing" / "tin.au").c_str(), fresh.data()));
  // The names folder still holds only tin.au, with nothing left over from either attempt.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "sounds" / "names"), fs::directory_iterator()), 1);
}

}  // namespace
