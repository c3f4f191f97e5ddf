// Sound as a person meets it: names spoken on the detail and radii pages,
// a glossary term's clip, recording a name. The program runs from a private
// root (its argv[0]) that holds the clips, and QUILLANE_AUDIO_DEVICE points
// at a file or a FIFO, so that what it plays can be read back byte by byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "screens.h"

#include "support/byte_files.h"

namespace {

namespace fs = std::filesystem;
using namespace keys;

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A program root of its own with name clips for hydrogen and helium, and a
// device file that starts empty.
struct SoundRoot {
  SoundRoot() {
    char name[] = "/tmp/sound-screen-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = name;
    device = dir / "device";
    makeClipFolders(dir);
    writeFile(nameClip("hydrogen.au"), hydrogen);
    writeFile(nameClip("helium.au"), helium);
    writeFile(device, {});
  }
  ~SoundRoot() { fs::remove_all(dir); }
  fs::path nameClip(const char* file) const { return nameClipFile(dir, file); }
  fs::path definition(const char* file) const { return definitionClipFile(dir, file); }
  // Started from this root, playing into `output`.
  SessionOptions options(const fs::path& output) const {
    SessionOptions o;
    o.argv0 = (dir / "quillane").string();
    o.audioDevice = output.string();
    return o;
  }
  SessionOptions options() const { return options(device); }
  Bytes played() const { return readFile(device); }

  fs::path dir;
  fs::path device;  // in `dir`
  const Bytes hydrogen = voice(8192, 1);
  const Bytes helium = voice(8192, 2);
};

TEST(Sound, TheDetailPageSpeaksTheNameEachTimeItIsShown) {
  SoundRoot root;
  TableSession t(root.options());
  t.press(Enter);
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
  EXPECT_EQ(root.played(), root.hydrogen);
  t.press("k");  // against the wall: the bell, hydrogen again
  EXPECT_EQ(t.bells(), 1);
  t.press("l");  // to helium
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Helium")) << t.screenDump();
  EXPECT_EQ(root.played(), joined({root.hydrogen, root.hydrogen, root.helium}));
  EXPECT_EQ(t.errorOutput(), "");
}

TEST(Sound, TheRadiiPageSpeaksTheNameToo) {
  SoundRoot root;
  TableSession t(root.options());
  t.press("r");
  EXPECT_EQ(t.trimmedText(4), RadiiSession::nameRowFor("Hydrogen")) << t.screenDump();
  t.press("l");
  EXPECT_EQ(root.played(), joined({root.hydrogen, root.helium}));
}

// The detail page of an element without a clip, as the page of a program
// without sound shows it.
std::vector<std::string> silentPage(std::string_view keysFromHydrogen) {
  DetailSession s(keysFromHydrogen);
  std::vector<std::string> rows;
  for (int row = 0; row < ScreenRows; ++row) rows.push_back(s.text(row));
  return rows;
}

TEST(Sound, AMissingNameClipIsReportedOnTheDetailPageOnly) {
  SoundRoot root;
  TableSession t(root.options());
  t.type("j");  // lithium, which has no clip
  t.press(Enter);
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Lithium")) << t.screenDump();
  EXPECT_EQ(t.errorOutput(),
            "Error: No such file or directory " + (root.dir / "sounds" / "names" / "lithium.au").string() + "\n");
  EXPECT_TRUE(root.played().empty());

  TableSession radii(root.options());
  radii.type("j");
  radii.press("r");
  EXPECT_EQ(radii.trimmedText(4), RadiiSession::nameRowFor("Lithium")) << radii.screenDump();
  EXPECT_EQ(radii.errorOutput(), "");
}

TEST(Sound, TheReportOnTheTerminalLeavesNoStrayText) {
  SoundRoot root;
  const std::vector<std::string> expected = silentPage("jj");
  SessionOptions options = root.options();
  options.errorToTerminal = true;
  // Sodium, which has no clip, reached from above and from below: the
  // terminal's cursor stands elsewhere when the report comes.
  for (const char* keysToSodium : {"jj", "jjjjjkkk"}) {
    TableSession t(options);
    t.type(keysToSodium);
    t.press(Enter);
    EXPECT_TRUE(rowsMatch(t, expected));
    EXPECT_TRUE(t.plainScreen());
    // Walking on shows the next page whole as well.
    t.press("k");
    t.press("j");
    EXPECT_TRUE(rowsMatch(t, expected));
  }
}

TEST(Sound, WithoutSoundNothingIsPlayedOrReportedAndRLeaves) {
  SoundRoot root;
  TableSession t(root.options("none"));
  t.type("jj");
  t.press(Enter);
  EXPECT_EQ(t.errorOutput(), "");
  t.press("r");
  EXPECT_TRUE(t.onTable()) << t.screenDump();
}

TEST(Sound, AFifoWithoutReaderIsNoSoundAndHoldsNothingUp) {
  SoundRoot root;
  const fs::path fifo = root.dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  TableSession t(root.options(fifo));
  ASSERT_TRUE(t.press(Enter));
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
  t.press("R");  // no output: R leaves like any other key
  EXPECT_TRUE(t.onTable()) << t.screenDump();
}

TEST(Sound, RecordingReplacesTheClipAndPlaysItAtOnce) {
  SoundRoot root;
  const Bytes spoken = voice(9000, 7);
  writeFile(root.device, spoken);  // what the "microphone" hears
  TableSession t(root.options());
  t.press(Enter);
  for (const char* key : {"r", "R"}) {
    ASSERT_TRUE(t.press(key)) << key;
    EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
    EXPECT_EQ(t.text(0), BlankRow) << "the Recording labels are gone";
  }
  const Bytes recorded(spoken.begin(), spoken.begin() + 8192);
  EXPECT_EQ(readFile(root.nameClip("hydrogen.au")), recorded);
  // The old clip when the page opened, then each new one at once.
  EXPECT_EQ(root.played(), joined({spoken, root.hydrogen, recorded, recorded}));
  EXPECT_EQ(std::distance(fs::directory_iterator(root.dir / "sounds" / "names"), fs::directory_iterator()), 2);
}

TEST(Sound, AShortRecordingKeepsTheOldClip) {
  SoundRoot root;
  TableSession t(root.options());
  t.press(Enter);
  ASSERT_EQ(root.played(), root.hydrogen);
  // The "microphone" hears less than a clip before it ends.
  const Bytes spoken = voice(3000, 7);
  writeFile(root.device, spoken);
  ASSERT_TRUE(t.press("r"));
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
  EXPECT_EQ(t.text(0), BlankRow);
  EXPECT_EQ(readFile(root.nameClip("hydrogen.au")), root.hydrogen);
  EXPECT_EQ(root.played(), joined({spoken, root.hydrogen}));
  EXPECT_EQ(std::distance(fs::directory_iterator(root.dir / "sounds" / "names"), fs::directory_iterator()), 2);
}

// Whether the program is blocked writing (its playback waiting for the
// device).
bool blockedInWrite(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  return (file >> number) && number == std::to_string(SYS_write);
}

// Waits until the program is blocked writing; false after five seconds.
bool waitBlockedInWrite(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!blockedInWrite(pid) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return blockedInWrite(pid);
}

// A FIFO at `path` and its reading end, which reads only when the test does,
// behind a pipe too small for a clip; -1 when it cannot be made.
int slowReader(const fs::path& path) {
  if (mkfifo(path.c_str(), 0600) != 0) return -1;
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (reader >= 0) fcntl(reader, F_SETPIPE_SZ, 4096);
  return reader;
}

// What reaches the reading end of a FIFO, up to `size` bytes or ten seconds.
Bytes readFromFifo(int reader, std::size_t size) {
  Bytes heard;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (heard.size() < size && std::chrono::steady_clock::now() < until) {
    unsigned char buffer[4096];
    const ssize_t n = read(reader, buffer, sizeof buffer);
    if (n > 0)
      heard.insert(heard.end(), buffer, buffer + n);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return heard;
}

TEST(Sound, AKeyPressedDuringPlaybackIsNotLost) {
  SoundRoot root;
  // A reader that takes nothing until told: the playback waits, as on a
  // slow device.
  const fs::path fifo = root.dir / "fifo";
  const int reader = slowReader(fifo);
  ASSERT_GE(reader, 0);
  TableSession t(root.options(fifo));
  t.send(Enter);
  ASSERT_TRUE(waitBlockedInWrite(t.pid()));
  t.send("l");  // typed while hydrogen is spoken
  Bytes heard;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (heard.size() < 2 * 8192 && std::chrono::steady_clock::now() < until) {
    unsigned char buffer[4096];
    const ssize_t n = read(reader, buffer, sizeof buffer);
    if (n > 0) heard.insert(heard.end(), buffer, buffer + n);
    t.waitForText(1, 32, "Helium");  // lets the screen catch up meanwhile
  }
  EXPECT_TRUE(t.waitIdle());
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Helium")) << t.screenDump();
  EXPECT_EQ(heard, joined({root.hydrogen, root.helium}));
  close(reader);
}

TEST(Sound, AProgramWaitingOnTheDeviceStillEndsWhenAsked) {
  SoundRoot root;
  // A reader that never reads: the playback waits for good.
  const fs::path fifo = root.dir / "fifo";
  const int reader = slowReader(fifo);
  ASSERT_GE(reader, 0);
  TableSession t(root.options(fifo));
  t.send(Enter);
  ASSERT_TRUE(waitBlockedInWrite(t.pid()));
  t.terminate();
  EXPECT_EQ(t.waitExit(), 128 + SIGTERM);
  EXPECT_TRUE(t.terminalRestored());
  close(reader);
}

// The reader of a FIFO output goes away, as `head -c1 fifo` does: the next
// clip's write fails, the program goes on without sound (a missing clip is
// then no longer reported, and r leaves like any other key).
TEST(Sound, AnOutputWhoseReaderLeavesFallsSilent) {
  SoundRoot root;
  const fs::path fifo = root.dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // the program holds none
  ASSERT_GE(reader, 0);
  TableSession t(root.options(fifo));
  ASSERT_TRUE(t.press(Enter));  // hydrogen's clip, into the FIFO
  close(reader);
  ASSERT_TRUE(t.press("l"));  // helium's clip finds no reader
  ASSERT_TRUE(t.running()) << "ended by signal " << t.termSignal();
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Helium")) << t.screenDump();
  ASSERT_TRUE(t.press("l"));  // lithium, without a clip
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Lithium")) << t.screenDump();
  EXPECT_EQ(t.errorOutput(), "");
  t.press("r");
  EXPECT_TRUE(t.onTable()) << t.screenDump();
  t.send("q");
  EXPECT_EQ(t.waitExit(), 0);
  EXPECT_TRUE(t.terminalRestored());
}

// Whether the program waits in poll (a recording waiting for the input).
bool waitBlockedInPoll(pid_t pid) {
  const auto inPoll = [pid] {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    std::string number;
    return (file >> number) && (number == std::to_string(SYS_poll) || number == std::to_string(SYS_ppoll));
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!inPoll() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return inPoll();
}

// A recording fed in two halves, the window resized between them: the
// screen is drawn again meanwhile and the whole recording is kept.
TEST(Sound, AResizeWhileRecordingKeepsTheRecording) {
  SoundRoot root;
  const fs::path fifo = root.dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Both ends: what is played is read here, what is "spoken" written here.
  const int line = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(line, 0);
  TableSession t(root.options(fifo));
  ASSERT_TRUE(t.press(Enter));
  Bytes played(2 * 8192);
  ASSERT_EQ(read(line, played.data(), played.size()), 8192) << "hydrogen's clip";

  t.send("r");
  ASSERT_TRUE(t.waitForText(0, 12, "Recording"));
  ASSERT_TRUE(waitBlockedInPoll(t.pid()));
  const Bytes spoken = voice(8192, 7);
  ASSERT_EQ(write(line, spoken.data(), 4096), 4096);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(waitBlockedInPoll(t.pid()));
  t.changeSize(30, 100);
  EXPECT_TRUE(t.waitWrites()) << "the screen is drawn again while recording";
  ASSERT_EQ(write(line, spoken.data() + 4096, 4096), 4096);

  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(readFile(root.nameClip("hydrogen.au")), spoken);
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
  EXPECT_EQ(t.trimmedText(0), "") << "the Recording labels are gone";
  close(line);
}

// ----- the glossary

// A resize while a long clip plays: the screen is drawn again at once and
// every byte of the clip reaches the output.
TEST(Sound, AResizeDuringAGlossaryClipKeepsTheClipWhole) {
  SoundRoot root;
  const Bytes blocks = voice(100 * 1024, 5);
  writeFile(root.definition("Absolute_Entropy.au"), definitionClip(100, blocks));
  const fs::path fifo = root.dir / "fifo";
  const int reader = slowReader(fifo);
  ASSERT_GE(reader, 0);
  TableSession t(root.options(fifo));
  ASSERT_TRUE(t.press("d"));
  t.send(Enter);
  ASSERT_TRUE(waitBlockedInWrite(t.pid()));
  ASSERT_TRUE(t.waitForText(2, 31, "Playing Sound File"));
  t.changeSize(30, 100);
  EXPECT_TRUE(t.waitWrites()) << "the screen is drawn again during the clip";

  const Bytes heard = readFromFifo(reader, blocks.size());
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(heard.size(), blocks.size());
  EXPECT_TRUE(heard == blocks);
  EXPECT_EQ(t.text(4, 0, 19), "Absolute Entropy :=") << t.screenDump();
  EXPECT_EQ(t.trimmedText(2), "") << "\"Playing Sound File\" is gone";
  EXPECT_EQ(t.trimmedText(18), "          Press any other key to return to the Definitions");
  close(reader);
}

// Ctrl-Z while a long clip plays: stopped with the terminal given back; fg
// brings the screen back, and the clip goes on to its end.
TEST(Sound, ASuspendDuringAGlossaryClipKeepsTheClipWhole) {
  SoundRoot root;
  const Bytes blocks = voice(40 * 1024, 6);
  writeFile(root.definition("Absolute_Entropy.au"), definitionClip(40, blocks));
  const fs::path fifo = root.dir / "fifo";
  const int reader = slowReader(fifo);
  ASSERT_GE(reader, 0);
  SessionOptions options = root.options(fifo);
  options.asJob = true;
  TableSession t(options);
  ASSERT_TRUE(t.press("d"));
  t.send(Enter);
  ASSERT_TRUE(waitBlockedInWrite(t.pid()));
  ASSERT_TRUE(t.waitForText(2, 31, "Playing Sound File"));
  t.send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(t.waitStopped());
  EXPECT_TRUE(t.terminalRestored());
  t.foreground();
  EXPECT_TRUE(t.waitWrites());

  const Bytes heard = readFromFifo(reader, blocks.size());
  ASSERT_TRUE(t.waitIdle());
  EXPECT_TRUE(heard == blocks) << heard.size() << " of " << blocks.size() << " bytes";
  EXPECT_EQ(t.text(4, 0, 19), "Absolute Entropy :=") << t.screenDump();
  EXPECT_EQ(t.trimmedText(18), "          Press any other key to return to the Definitions");
  close(reader);
}

// A FIFO where a clip should be is never waited on: it is a clip that cannot
// be read, on the glossary and on the detail page.
TEST(Sound, AFifoAmongTheClipsHoldsNothingUp) {
  SoundRoot root;
  ASSERT_EQ(mkfifo(root.definition("Absolute_Entropy.au").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(root.nameClip("lithium.au").c_str(), 0600), 0);
  {
    TableSession t(root.options());
    ASSERT_TRUE(t.press("d"));
    ASSERT_TRUE(t.press(Enter));
    EXPECT_EQ(t.text(4, 0, 19), "Absolute Entropy :=") << t.screenDump();
    EXPECT_EQ(t.trimmedText(2, 49), "Read failed, n = 0");
  }
  {
    TableSession t(root.options());
    ASSERT_TRUE(t.type("j"));
    ASSERT_TRUE(t.press(Enter));
    EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Lithium")) << t.screenDump();
    EXPECT_EQ(t.errorOutput(), "Error: Invalid argument " + root.nameClip("lithium.au").string() + "\n");
  }
  EXPECT_TRUE(root.played().empty());
}

TEST(Sound, TheGlossaryPlaysATermsClip) {
  struct Case {
    const char* what;
    Bytes file;
    Bytes played;
    std::string report;  // at (2, 49)
  };
  const Bytes blocks = voice(3072, 3);
  const Case cases[] = {
      {"a whole clip", definitionClip(3, blocks), blocks, ""},
      {"three blocks promised, two and a bit there", definitionClip(3, voice(2500, 3)), {}, "Read failed, n = 2"},
      {"two bytes", {1, 0}, {}, "Read failed, n = 0"},
      {"a count of 0", definitionClip(0, {}), {}, ""},
      {"an absurd count", definitionClip(0x7fffffff, voice(1024, 3)), {}, "Read failed, n = 1"},
  };
  for (const Case& c : cases) {
    SoundRoot root;
    writeFile(root.definition("Absolute_Entropy.au"), c.file);
    TableSession t(root.options());
    t.press("d");
    t.press(Enter);  // the first term, "Absolute Entropy"
    EXPECT_EQ(t.text(4, 0, 19), "Absolute Entropy :=") << c.what << "\n" << t.screenDump();
    EXPECT_EQ(t.text(2, 0, 49), BlankRow.substr(0, 49)) << c.what << ": \"Playing Sound File\" is gone";
    EXPECT_EQ(t.trimmedText(2, 49), c.report) << c.what;
    EXPECT_EQ(t.trimmedText(18), "          Press any other key to return to the Definitions") << c.what;
    EXPECT_EQ(root.played(), c.played) << c.what;
  }
}

TEST(Sound, AMissingGlossaryClipShowsNothing) {
  SoundRoot root;
  TableSession t(root.options());
  t.press("d");
  t.press(Enter);
  EXPECT_EQ(t.text(2), BlankRow) << t.screenDump();
  EXPECT_TRUE(root.played().empty());
}

// ----- ALSA, through a configuration of its default output

// Options that leave the choice to ALSA, with `defaultPcm` as its default.
SessionOptions alsaOptions(const SoundRoot& root, const std::string& defaultPcm) {
  const fs::path config = root.dir / "config";
  fs::create_directories(config / "alsa");
  std::ofstream(config / "alsa" / "asoundrc") << "pcm.!default {\n" << defaultPcm << "}\n";
  SessionOptions options = root.options();
  options.audioDevice = "";  // unset: /dev/audio where it is a device, else ALSA
  options.environment = {{"XDG_CONFIG_HOME", config.string()}, {"HOME", root.dir.string()}};
  return options;
}

TEST(Sound, AlsaPlaysTheClipAsItIs) {
  if (fs::is_character_file("/dev/audio")) GTEST_SKIP() << "/dev/audio comes before ALSA here";
  SoundRoot root;
  const fs::path written = root.dir / "alsa.raw";
  // What is played goes to a file, through the null device: no card needed.
  TableSession t(
      alsaOptions(root, "type file\nslave.pcm \"null\"\nfile \"" + written.string() + "\"\nformat \"raw\"\n"));
  t.press(Enter);
  EXPECT_EQ(t.trimmedText(1), DetailSession::titleFor("Hydrogen")) << t.screenDump();
  t.press("l");
  EXPECT_EQ(readFile(written), joined({root.hydrogen, root.helium}));
  EXPECT_EQ(t.errorOutput(), "");
}

TEST(Sound, AnAlsaOutputThatFailsIsNoSoundAndSaysNothing) {
  if (fs::is_character_file("/dev/audio")) GTEST_SKIP() << "/dev/audio comes before ALSA here";
  SoundRoot root;
  const std::vector<std::string> expected = silentPage("jj");
  // An output on a PCM that is not there: libasound would complain on
  // standard error, which is the screen.
  SessionOptions options = alsaOptions(root, "type plug\nslave.pcm \"nosuchpcm\"\n");
  TableSession t(options);
  t.type("jj");
  t.press(Enter);
  EXPECT_TRUE(rowsMatch(t, expected));
  EXPECT_EQ(t.errorOutput(), "");
  t.press("r");  // no output: r leaves
  EXPECT_TRUE(t.onTable()) << t.screenDump();
}

}  // namespace
