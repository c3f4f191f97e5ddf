// Random keys over every screen of the real program in a pseudo-terminal,
// meant for the sanitizer build (make soak). The run is cut in segments; each
// starts the program anew and opens one screen by its key, in turn, and then
// sends random keys: printable, control bytes, UTF-8, whole and cut escape
// sequences, mouse reports (every other start with --mouse), bursts of keys
// in one write, now and then the screen's own key again and a resize.
//
// It fails on a hang (the program not back to reading its input within a
// second of a key), a crash or a non-zero exit, a sanitizer report, or a
// terminal left without ICANON and ECHO. q on the table ends the program by
// design: it is started again and counted. Ctrl-C, Ctrl-\ and Ctrl-Z are
// left out, as they end or stop it by design too.
//
//   key_soak [--keys N] [--seed S]     the seed is printed; give it to replay
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "harness.h"
#include "keys.h"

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
    if (entry.kind == ScreenKind::Toggle || entry.kind == ScreenKind::Quit) continue;
    std::vector<std::string> through;
    for (const char* k = entry.through; *k != '\0'; ++k) through.emplace_back(1, *k);
    for (const char* k = entry.keys; *k != '\0'; ++k) {
      std::vector<std::string> open = through;
      open.emplace_back(1, *k);
      screens.push_back({std::string(entry.name) + " by " + (*k == ' ' ? "space" : open.back()), open});
    }
    const char* named = entry.namedKey == KeyKind::Enter  ? keys::Enter
                        : entry.namedKey == KeyKind::Help ? keys::HelpKey
                        : entry.namedKey == KeyKind::Do   ? keys::DoKey
                                                          : nullptr;
    if (named) screens.push_back({std::string(entry.name) + " by its named key", {named}});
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

class Soak {
 public:
  Soak(unsigned long long seed, long keyCount) : random_(seed), seed_(seed), keyCount_(keyCount) {}

  int run() {
    const auto start = std::chrono::steady_clock::now();
    const long segmentKeys = 500;
    const std::vector<Screen> screens = soakScreens();
    std::size_t screen = 0;
    try {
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
    SessionOptions options;
    if (starts_ % 2 == 1) options.args = {"--mouse"};
    session_ = std::make_unique<ScreenSession>(options);
    ++starts_;
    if (!session_->waitIdle()) throw Failure{"the program did not start"};
    // The first drawing of the table is part of starting.
    if (!session_->press(keys::Space)) throw Failure{"the welcome screen did not leave"};
    ScreenSession::setTimeScale(KeyScale);
  }

  // The program ended: it must have ended well and given the terminal back.
  void checkEnded(int expectedStatus) {
    // Ending, as starting, takes longer than a key: the leak check runs then.
    ScreenSession::setTimeScale(initialScale_);
    const int status = session_->waitExit();
    ScreenSession::setTimeScale(KeyScale);
    if (status < 0 && session_->running()) throw Failure{"the program did not end"};
    const std::string errors = session_->errorOutput();
    if (errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos)
      throw Failure{"sanitizer report"};
    if (session_->termSignal() != 0) throw Failure{"ended by signal " + std::to_string(session_->termSignal())};
    if (status != expectedStatus) throw Failure{"exit status " + std::to_string(status)};
    if (!session_->terminalRestored()) throw Failure{"terminal left without ICANON and ECHO"};
  }

  void endProgram() {
    if (!session_->running()) return checkEnded(0);
    session_->terminate();
    checkEnded(128 + 15);
  }

  void step(const std::string& key) {
    recent_.push_back(key);
    if (recent_.size() > 20) recent_.erase(recent_.begin());
    ++sent_;
    session_->send(key);
    if (!session_->waitIdle())
      throw Failure{"hang: not back to reading input within a second of \"" + printable(key) + "\""};
    const std::string errors = session_->errorOutput();
    if (errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos)
      throw Failure{"sanitizer report"};
    if (!session_->running()) {
      checkEnded(0);
      ++quits_;
      startProgram();
    }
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
    if (chance(1000) < 2) {
      ++resizes_;
      const bool small = chance(2) == 0;
      if (!session_->resize(small ? 20 : 30, small ? 70 : 100) || !session_->resize(24, 80))
        if (session_->running()) throw Failure{"hang after a resize"};
      if (!session_->running()) checkEnded(0), ++quits_, startProgram();
      return;
    }
    step(randomKey());
  }

  // A key must be answered within a second: the harness waits 5 s times the
  // scale.
  static constexpr double KeyScale = 0.2;
  const double initialScale_ = ScreenSession::timeScale();

  std::mt19937_64 random_;
  unsigned long long seed_;
  long keyCount_;
  long sent_ = 0;
  long starts_ = 0;
  long quits_ = 0;
  long resizes_ = 0;
  std::vector<std::string> recent_;
  std::unique_ptr<ScreenSession> session_;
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
