// Random keys over every screen of the real program in a pseudo-terminal,
// meant for the sanitizer build (make soak). The run is cut in segments; each
// starts the program anew and opens one screen by its key, in turn, and then
// sends random keys: printable, control bytes, UTF-8, whole and cut escape
// sequences, mouse reports (every other start with --mouse), bursts of keys
// in one write, now and then the screen's own key again and a resize.
//
// It fails on a hang, a crash or a non-zero exit, a sanitizer report, or a
// terminal left without ICANON and ECHO. A hang is a key after which the
// program is not back to reading its input within its budget: a second of
// work and its own wait for a sequence's next byte (twice), stretched by the
// machine's load per processor; past that, a program that has spent more
// than two seconds of CPU time on the key, or that neither runs nor waits
// for the processor, hangs, and one that waits for the processor gets up to
// two minutes. So a loaded machine makes it slower, not failed. q on the table ends the program by
// design: it is started again and counted. Ctrl-C, Ctrl-\ and Ctrl-Z are
// left out of the random keys, as they end or stop it by design too.
//
// Signals come apart, between keys: Ctrl-C and Ctrl-\ (the program must end
// with 128 + the signal), Ctrl-Z then fg (now and then bg first, when nothing
// may be drawn, or a resize while stopped), Ctrl-Z then kill %1 (SIGTERM and
// SIGCONT: it must end with 128 + 15), and the reader of a FIFO sound output
// going away (SIGPIPE: the program goes on, silent). Each program runs as a
// shell's job, from a root of its own with clips (some missing, short or a
// FIFO), its sound output none, a file or a FIFO. After each exit and each
// stop the terminal's modes must be as they were before the program; after
// a resize back to 80x24 and after fg the screen must be as it was; on the
// table, every symbol stands in its cell and one cell is selected (none
// while a group is lit).
//
//   key_soak [--keys N] [--seed S]     the seed is printed; give it to replay
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/screen_registry.h"
#include "elements/element_record.h"
#include "glossary/definition_list.h"
#include "glossary/glossary_menu.h"
#include "harness.h"
#include "keys.h"
#include "platform/sound_clips.h"
#include "support/screen_cells.h"
#include "ui/terminal.h"

namespace {

// The screens and the keys that open them from the table; "" stays there.
struct Screen {
  std::string name;
  std::vector<std::string> open;
};

// The table, then every screen of the registry by each of its keys: a
// screen reached through another by that one's key first. The toggles are
// among the random keys anyway, and q ends the program by design.
std::vector<Screen> soakScreens() {
  std::vector<Screen> screens = {{"table", {}}};
  for (const ScreenEntry& entry : registeredScreens()) {
    // The moves are the random keys' own; the ":" line is soaked by its key.
    if (entry.kind == ScreenKind::Toggle || entry.kind == ScreenKind::Quit || entry.kind == ScreenKind::Move) continue;
    const std::string name = entry.name ? entry.name : std::string("the line of ") + entry.keys;
    std::vector<std::string> through;
    for (const char* k = entry.through; *k != '\0'; ++k) through.emplace_back(1, *k);
    for (const char* k = entry.keys; *k != '\0'; ++k) {
      std::vector<std::string> open = through;
      open.emplace_back(1, *k);
      screens.push_back({name + " by " + (*k == ' ' ? "space" : open.back()), open});
    }
    const char* named = entry.namedKey == KeyKind::Enter  ? keys::Enter
                        : entry.namedKey == KeyKind::Help ? keys::HelpKey
                        : entry.namedKey == KeyKind::Do   ? keys::DoKey
                                                          : nullptr;
    if (named) screens.push_back({name + " by its named key", {named}});
    // A screen without a key is reached by its name alone.
    if (entry.name && entry.keys[0] == '\0' && !named)
      screens.push_back({name + " by its name", {":", entry.name, keys::Enter}});
  }
  return screens;
}

const char* const WholeSequences[] = {
    keys::Up,      keys::Down,  keys::Right,   keys::Left,    "\x1bOA",        "\x1bOB",  "\x1bOC",  "\x1bOD",
    keys::HelpKey, keys::DoKey, keys::Insert,  keys::BackTab, keys::CtrlRight, keys::F2,  keys::F10, keys::F12,
    "\x1b[[A",     "\x1b[2l~",  "\x1b[2\x1b~", "\x1b[3~",     "\x1b[5~",       "\x1b[6~", "\x1bxC",  "\x1b[200~",
};

struct Failure {
  std::string what;
};

// ----- sound and signals

// Where two screens differ, for a failure message; "" when they do not.
std::string soakScreenDifference(const std::vector<ScreenCell>& before, const std::vector<ScreenCell>& now) {
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
    if (!sameLook(before[i], now[i]))
      return "row " + std::to_string(i / ScreenColumns) + ", column " + std::to_string(i % ScreenColumns) + ": was \"" +
             before[i].text + "\", is \"" + now[i].text + "\"";
  return "";
}

// A program root of the soak's own with a clip for every element name and
// every glossary term, some of them not what a clip should be (missing,
// short, promising more blocks than they hold, a FIFO); and the sound output
// of each program started: none, a regular file, or a FIFO whose reader the
// soak holds, empties after every key, keeps a voice in for recordings, and
// now and then closes under the program.
class SoakSound {
 public:
  SoakSound() {
    char name[] = "/tmp/key-soak-XXXXXX";
    if (mkdtemp(name) == nullptr) throw Failure{"cannot make a folder for the clips"};
    dir_ = name;
    namespace fs = std::filesystem;
    fs::create_directories(dir_ / "sounds" / "names");
    fs::create_directories(dir_ / "sounds" / "definitions");
    const std::string root = dir_.string() + "/";
    char path[ClipPathCapacity];
    for (int z = 1; z <= ElementCount; ++z) {
      if (!nameClipPath(path, root.c_str(), ElementTable[static_cast<std::size_t>(z)].name) || z % 10 == 3)
        continue;  // missing
      if (z % 10 == 7)
        mkfifo(path, 0600);
      else
        writeAll(path, voice(z % 10 == 5 ? 1000 : NameClipBytes, static_cast<unsigned>(z)));
    }
    const auto menu = std::make_unique<GlossaryMenu>();
    buildGlossaryMenu(DefinitionList, *menu);
    for (int i = 0; i < menu->itemCount; ++i) {
      if (menu->items[i].kind != GlossaryItemKind::Term) continue;
      if (!definitionClipPath(path, root.c_str(), menu->items[i].label) || i % 13 == 4) continue;
      if (i % 17 == 5) {
        mkfifo(path, 0600);
        continue;
      }
      const std::uint32_t blocks = 1 + static_cast<std::uint32_t>(i % 3);
      const std::uint32_t promised = i % 11 == 6 ? blocks + 1 : blocks;
      std::string clip = {static_cast<char>(promised), 0, 0, 0};
      clip += voice(blocks * ClipBlockBytes, static_cast<unsigned>(i));
      writeAll(path, clip);
    }
  }
  ~SoakSound() {
    closeReader();
    std::filesystem::remove_all(dir_);
  }
  SoakSound(const SoakSound&) = delete;
  SoakSound& operator=(const SoakSound&) = delete;

  // A job of a shell, started from the clips' root, its output chosen anew.
  SessionOptions optionsForNextProgram(int draw) {
    closeReader();
    ++programs_;
    SessionOptions options;
    options.asJob = true;
    options.argv0 = (dir_ / "quillane").string();
    const std::filesystem::path file = dir_ / "device";
    const std::filesystem::path fifo = dir_ / "fifo";
    fifoOutput_ = false;
    if (draw < 10) {
      options.audioDevice = "none";
      return options;
    }
    ++soundOn_;
    if (draw < 55) {
      writeAll(file.c_str(), "");
      options.audioDevice = file.string();
      return options;
    }
    ++onFifo_;
    fifoOutput_ = true;
    std::filesystem::remove(fifo);
    if (mkfifo(fifo.c_str(), 0600) != 0) throw Failure{"cannot make the FIFO output"};
    // Reading and writing: the soak is the listener and the microphone.
    fifo_ = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fifo_ < 0) throw Failure{"cannot open the FIFO output"};
    fcntl(fifo_, F_SETPIPE_SZ, 1 << 20);  // room for the clips of a burst of keys
    speak();
    options.audioDevice = fifo.string();
    return options;
  }

  // After every key: what was played is taken, and a voice waits in the
  // FIFO for a recording; a file output is kept small.
  void tend() {
    if (fifo_ >= 0) {
      char buffer[65536];
      while (read(fifo_, buffer, sizeof buffer) > 0) {
      }
      speak();
    } else if (!fifoOutput_) {
      struct stat info;
      const std::filesystem::path file = dir_ / "device";
      if (stat(file.c_str(), &info) == 0 && info.st_size > (1 << 22)) truncate(file.c_str(), 0);
    }
  }

  // The FIFO's reader goes away under the running program: its next write
  // meets EPIPE (and SIGPIPE). False when the output is no FIFO held open.
  bool closeUnderProgram() {
    if (fifo_ < 0) return false;
    closeReader();
    ++closedUnder_;
    return true;
  }

  std::string figures() const {
    return "sound on in " + std::to_string(soundOn_) + " of " + std::to_string(programs_) + " programs (" +
           std::to_string(onFifo_) + " on a FIFO), " + std::to_string(closedUnder_) +
           " FIFO outputs closed under the program (SIGPIPE)";
  }

 private:
  static std::string voice(std::size_t count, unsigned seed) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 31 + seed * 7) % 251);
    return bytes;
  }
  static void writeAll(const char* path, const std::string& bytes) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) throw Failure{std::string("cannot write ") + path};
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  void speak() {
    const std::string spoken = voice(NameClipBytes, 99);
    if (write(fifo_, spoken.data(), spoken.size()) < 0) {
      // full: a recording finds enough there anyway
    }
  }
  void closeReader() {
    if (fifo_ >= 0) close(fifo_);
    fifo_ = -1;
  }

  std::filesystem::path dir_;
  int fifo_ = -1;
  bool fifoOutput_ = false;
  long programs_ = 0;
  long soundOn_ = 0;
  long onFifo_ = 0;
  long closedUnder_ = 0;
};

class Soak {
 public:
  Soak(unsigned long long seed, long keyCount) : random_(seed), seed_(seed), keyCount_(keyCount) {}

  int run() {
    const auto start = std::chrono::steady_clock::now();
    const long segmentKeys = 500;
    const std::vector<Screen> screens = soakScreens();
    std::size_t screen = 0;
    try {
      sound_ = std::make_unique<SoakSound>();
      while (sent_ < keyCount_) {
        const Screen& focus = screens[screen++ % screens.size()];
        startProgram();
        for (const std::string& key : focus.open) step(key);
        for (long n = 0; n < segmentKeys && sent_ < keyCount_; ++n) {
          if (chance(1000) < 40 && !focus.open.empty())
            step(focus.open.back());
          else
            randomStep();
        }
        endProgram();
      }
    } catch (const Failure& failure) {
      std::printf("key_soak: FAILED after %ld keys: %s\nreplay: key_soak --seed %llu --keys %ld\nlast keys:", sent_,
                  failure.what.c_str(), seed_, keyCount_);
      for (const std::string& key : recent_) std::printf(" %s", printable(key).c_str());
      std::printf("\n");
      if (session_) std::printf("%s%s\n", session_->screenDump().c_str(), session_->errorOutput().c_str());
      return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "key_soak: %ld keys, %ld programs started, %ld ended by q, %ld resizes, %.0f s, seed %llu: no finding\n", sent_,
        starts_, quits_, resizes_, seconds, seed_);
    std::printf("key_soak: %s\n", signalFigures().c_str());
    return 0;
  }

 private:
  int chance(int range) { return static_cast<int>(random_() % static_cast<unsigned>(range)); }

  static std::string printable(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
      char hex[8];
      if (c > 32 && c < 127) {
        out += static_cast<char>(c);
      } else {
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      }
    }
    return out;
  }

  void startProgram() {
    // Starting under the sanitizers takes longer than a key.
    ScreenSession::setTimeScale(initialScale_);
    // Every other start with the mouse on, so that its reports are keys.
    SessionOptions options = sound_->optionsForNextProgram(chance(100));
    if (starts_ % 2 == 1) options.args.push_back("--mouse");
    session_ = std::make_unique<ScreenSession>(options);
    wasOnTable_ = false;
    ++starts_;
    if (!session_->waitIdle()) throw Failure{"the program did not start"};
    // The first drawing of the table is part of starting.
    if (!session_->press(keys::Space)) throw Failure{"the welcome screen did not leave"};
    ScreenSession::setTimeScale(keyScale());
  }

  // The program ended: it must have ended well and given the terminal back.
  void checkEnded(int expectedStatus) {
    // Ending, as starting, takes longer than a key: the leak check runs then.
    ScreenSession::setTimeScale(initialScale_);
    const int status = session_->waitExit();
    ScreenSession::setTimeScale(keyScale());
    if (status < 0 && session_->running()) throw Failure{"the program did not end"};
    const std::string errors = session_->errorOutput();
    if (errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos)
      throw Failure{"sanitizer report"};
    if (session_->termSignal() != 0) throw Failure{"ended by signal " + std::to_string(session_->termSignal())};
    if (status != expectedStatus) throw Failure{"exit status " + std::to_string(status)};
    if (!session_->terminalRestored()) throw Failure{"terminal left without ICANON and ECHO"};
    if (!session_->terminalModesAsAtStart()) throw Failure{"terminal modes not as before the program"};
  }

  void endProgram() {
    if (!session_->running()) return checkEnded(0);
    session_->terminate();
    checkEnded(128 + 15);
  }

  // The load of the machine per processor, at least 1: what the program's
  // share of a processor is divided by.
  static double loadFactor() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
      if (std::fscanf(file, "%lf", &load) != 1) load = 0;
      std::fclose(file);
    }
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    return std::max(1.0, load / processors);
  }

  // The wait for a key's answer, as a scale of the harness's 5 s: a second
  // of work and the program's own wait for a sequence's next byte, which a
  // key (a cut sequence, the rest of an overlong one) meets at most twice;
  // stretched by the load.
  static double keyScale() {
    const double seconds = (1.0 + 2 * SequenceByteWaitMs / 1000.0) * loadFactor();
    return seconds / 5.0;
  }

  // What /proc says of the program: its CPU time so far, in clock ticks, and
  // whether it runs or waits for the processor (or the disk).
  struct ProgramState {
    long long ticks = 0;
    bool runnable = false;
  };
  ProgramState programState() const {
    ProgramState state;
    std::ifstream file("/proc/" + std::to_string(session_->pid()) + "/stat");
    std::string stat;
    if (!std::getline(file, stat)) return state;
    // After the name in parentheses: state, then utime and stime, the 12th
    // and 13th fields after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
      if (i == 1) state.runnable = field == "R" || field == "D";
      if (i >= 12) state.ticks += std::atoll(field.c_str());
    }
    return state;
  }

  // Waits for the program to be back reading its input after `key`, within
  // the budget that the head of this file describes.
  void awaitAnswer(const std::string& key) {
    constexpr double CpuBudgetSeconds = 2;
    constexpr double WaitingCapSeconds = 120;
    const auto sent = std::chrono::steady_clock::now();
    const ProgramState before = programState();
    ProgramState last = before;
    ScreenSession::setTimeScale(keyScale());
    while (!session_->waitIdle()) {
      const ProgramState now = programState();
      const double cpu = static_cast<double>(now.ticks - before.ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
      const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
      char figures[160];
      std::snprintf(figures, sizeof figures, " (%.1f s waited, %.2f s of CPU time, load %.1f per processor)", waited,
                    cpu, loadFactor());
      const std::string after = " after \"" + printable(key) + "\"" + figures;
      if (cpu > CpuBudgetSeconds) throw Failure{"hang: busy and not back to reading input" + after};
      if (!now.runnable && now.ticks == last.ticks)
        throw Failure{"hang: not back to reading input, and neither running nor waiting to" + after};
      if (waited > WaitingCapSeconds) throw Failure{"hang: not back to reading input" + after};
      last = now;
      ScreenSession::setTimeScale(keyScale());
    }
  }

  void step(const std::string& key) {
    recent_.push_back(key);
    if (recent_.size() > 20) recent_.erase(recent_.begin());
    ++sent_;
    session_->send(key);
    awaitAnswer(key);
    const std::string errors = session_->errorOutput();
    if (errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos)
      throw Failure{"sanitizer report"};
    if (!session_->running()) {
      checkEnded(0);
      ++quits_;
      startProgram();
    }
    afterKey();
  }

  std::string randomKey() {
    const int kind = chance(1000);
    if (kind < 450) {
      // Printable; q, which ends the program on the table, less often.
      char c = static_cast<char>(' ' + chance(95));
      if ((c | 0x20) == 'q' && chance(4) != 0) c = 'j';
      return std::string(1, c);
    }
    if (kind < 600) {
      static const char* const Moves[] = {"h", "j", "k", "l",  "H",      "J",        "K",        "L",        "9",
                                          "n", "p", " ", "\r", keys::Up, keys::Down, keys::Left, keys::Right};
      return Moves[chance(static_cast<int>(std::size(Moves)))];
    }
    if (kind < 680) {
      // Control bytes but those that end or stop the program by design.
      int c = chance(33);
      if (c == 32) c = 0x7f;
      if (c == 0x03 || c == 0x1a || c == 0x1c) c = 0x15;
      return std::string(1, static_cast<char>(c));
    }
    if (kind < 710) return std::string(1, static_cast<char>(0x80 + chance(128)));  // a stray high byte
    if (kind < 730) {
      static const char* const Utf8[] = {"\xe2\x82\x82", "\xc2\xb7", "\xc3\xb7",
                                         "\xc3\xa9",     "\xe2\x82", "\xf0\x9f\x98\x80"};
      return Utf8[chance(static_cast<int>(std::size(Utf8)))];
    }
    if (kind < 860) return WholeSequences[chance(static_cast<int>(std::size(WholeSequences)))];
    if (kind < 880) {
      // A mouse report: a press, the wheel, a release, another button, a
      // move, anywhere on the screen or past it.
      static const char* const Buttons[] = {"0", "0", "64", "65", "2", "32", "16"};
      return "\x1b[<" + std::string(Buttons[chance(static_cast<int>(std::size(Buttons)))]) + ";" +
             std::to_string(1 + chance(90)) + ";" + std::to_string(1 + chance(30)) + (chance(3) == 0 ? "m" : "M");
    }
    if (kind < 900) {
      // A CSI with random parameters up to a random final byte.
      std::string key = "\x1b[";
      for (int n = chance(6); n > 0; --n) key += "0123456789;:<=>?"[chance(16)];
      key += static_cast<char>(0x40 + chance(0x3f));
      return key;
    }
    if (kind < 906) {
      // A sequence cut short: the program waits for the rest, then goes on.
      const std::string whole = WholeSequences[chance(static_cast<int>(std::size(WholeSequences)))];
      return whole.substr(0, 1 + static_cast<std::size_t>(chance(static_cast<int>(whole.size()) - 1)));
    }
    if (kind < 910) return keys::Escape;
    // A burst: several keys in one write, as typed ahead or pasted.
    std::string burst;
    for (int n = 2 + chance(7); n > 0; --n) {
      std::string key = randomKey();
      if (key[0] != '\x1b' || key.size() > 1) burst += key;
    }
    return burst;
  }

  void randomStep() {
    if (chance(1000) < 2) return resizeStep();
    if (chance(1000) < 5) return signalStep();
    step(randomKey());
  }

  // ----- sound and signals

  // After each key: the sound output tended; the screen checked when the
  // table has just come back, and at random points.
  void afterKey() {
    sound_->tend();
    const bool table = onTable();
    if (table && (!wasOnTable_ || chance(100) < 5)) checkTable();
    wasOnTable_ = table;
  }

  bool onTable() const { return session_->text(0, 17, 39) == "Quillane Periodic Table of the Elements"; }

  // Every symbol in its cell, and one cell selected (its number line in
  // reverse video), or none while a group is lit.
  void checkTable() {
    ++tableChecks_;
    int selected = 0;
    for (int z = 1; z <= ElementCount; ++z) {
      const int row = ScreenPosition[z].row;
      const int column = ScreenPosition[z].column;
      const std::string symbol = ElementTable[static_cast<std::size_t>(z)].symbol;
      if (session_->text(row, column, static_cast<int>(symbol.size())) != symbol)
        throw Failure{"on the table, " + symbol + " is not at row " + std::to_string(row) + ", column " +
                      std::to_string(column)};
      if (session_->reverseRun(row - 1, column - 1, 3)) ++selected;
    }
    // A group lit (its name in reverse video in the gap of period 3) shows
    // no selection.
    bool groupShown = false;
    for (int column = 14; column < 50; ++column) groupShown = groupShown || session_->cell(8, column).reverse;
    if (selected != (groupShown ? 0 : 1))
      throw Failure{"on the table, " + std::to_string(selected) + " cells are selected" +
                    (groupShown ? " while a group is lit" : "")};
  }

  // Larger or too small, and back: the screen as it was.
  void resizeStep() {
    ++resizes_;
    const std::vector<ScreenCell> before = shown(*session_);
    const bool small = chance(2) == 0;
    if (!session_->resize(small ? 20 : 30, small ? 70 : 100) || !session_->resize(24, 80))
      if (session_->running()) throw Failure{"hang after a resize"};
    if (!session_->running()) {
      checkEnded(0);
      ++quits_;
      startProgram();
      return;
    }
    const std::string difference = soakScreenDifference(before, shown(*session_));
    if (!difference.empty()) throw Failure{"the screen after a resize back to 80x24 differs: " + difference};
    ++screensCompared_;
  }

  // One signal between two keys, as a person or the system sends it.
  void signalStep() {
    const int kind = chance(100);
    if (kind < 15) return endBySignalKey(keys::CtrlC, SIGINT, interrupts_);
    if (kind < 30) return endBySignalKey("\x1c", SIGQUIT, quitSignals_);
    if (kind < 45 && sound_->closeUnderProgram()) {
      remember("<the FIFO output's reader closed>");
      return;
    }
    suspendStep(kind >= 85);
  }

  void remember(const std::string& what) {
    recent_.push_back(what);
    if (recent_.size() > 20) recent_.erase(recent_.begin());
  }

  void endBySignalKey(const char* key, int signal, long& count) {
    ++count;
    remember(key);
    session_->send(key);
    checkEnded(128 + signal);
    startProgram();
  }

  // Ctrl-Z: stopped with the terminal given back. Then kill %1, which must
  // end it; or fg, now and then after bg (nothing drawn, stopped again) or a
  // resize while stopped, which must bring the screen back as it was.
  void suspendStep(bool killJob) {
    const std::vector<ScreenCell> before = shown(*session_);
    ++stops_;
    session_->send("\x1a");
    if (!session_->waitStopped()) throw Failure{"Ctrl-Z did not stop the program"};
    if (!session_->terminalModesAsAtStart()) throw Failure{"stopped with the terminal's modes not given back"};
    if (killJob) {
      remember("<Ctrl-Z, kill %1>");
      ++killedJobs_;
      session_->killJob();
      checkEnded(128 + SIGTERM);
      startProgram();
      return;
    }
    const int way = chance(4);
    if (way == 0) {
      remember("<Ctrl-Z, bg, fg>");
      ++backgrounded_;
      const long written = session_->bytesReceived();
      session_->continueInBackground();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!session_->waitStopped()) throw Failure{"continued in the background, the program did not stop again"};
      if (session_->bytesReceived() != written) throw Failure{"continued in the background, the program drew"};
    } else if (way == 1) {
      remember("<Ctrl-Z, resize, fg>");
      ++resizes_;
      session_->changeSize(30, 100);
      session_->changeSize(24, 80);
    } else {
      remember("<Ctrl-Z, fg>");
    }
    session_->foreground();
    if (!session_->waitRedraw()) throw Failure{"no screen after fg"};
    const std::string difference = soakScreenDifference(before, shown(*session_));
    if (!difference.empty()) throw Failure{"the screen after fg differs: " + difference};
    ++screensCompared_;
  }

  std::string signalFigures() const {
    return std::to_string(interrupts_ + quitSignals_ + stops_) + " signal keys (" + std::to_string(interrupts_) +
           " Ctrl-C, " + std::to_string(quitSignals_) + " Ctrl-\\, " + std::to_string(stops_) +
           " Ctrl-Z: " + std::to_string(killedJobs_) + " ended by kill %1, " + std::to_string(backgrounded_) +
           " continued in the background first); " + sound_->figures() + "; " + std::to_string(tableChecks_) +
           " checks of the table, " + std::to_string(screensCompared_) + " screens compared after a resize or fg";
  }

  const double initialScale_ = ScreenSession::timeScale();

  std::mt19937_64 random_;
  unsigned long long seed_;
  long keyCount_;
  long sent_ = 0;
  long starts_ = 0;
  long quits_ = 0;
  long resizes_ = 0;
  std::vector<std::string> recent_;
  std::unique_ptr<SoakSound> sound_;
  std::unique_ptr<ScreenSession> session_;
  bool wasOnTable_ = false;
  long interrupts_ = 0;
  long quitSignals_ = 0;
  long stops_ = 0;
  long killedJobs_ = 0;
  long backgrounded_ = 0;
  long tableChecks_ = 0;
  long screensCompared_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  long keyCount = 20000;
  unsigned long long seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--keys") == 0) keyCount = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  std::printf("key_soak: %ld keys, seed %llu\n", keyCount, seed);
  std::fflush(stdout);
  return Soak(seed, keyCount).run();
}
