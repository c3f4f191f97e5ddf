// The terminal's background: the query and its answer, COLORFGBG, the choice.
#include "ui/background.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

Background found = Background::Dark;

int hexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One component of "rgb:R/G/B" from `at`, as 0 to 1; `at` moves past it.
// Negative where it is no component of one to four hex digits.
double readComponent(std::span<const unsigned char> reply, std::size_t& at) {
  long value = 0, top = 1;
  std::size_t digits = 0;
  while (at < reply.size() && hexDigit(reply[at]) >= 0 && digits < 5) {
    value = value * 16 + hexDigit(reply[at]);
    top *= 16;
    ++at;
    ++digits;
  }
  if (digits == 0 || digits > 4) return -1;
  return static_cast<double>(value) / static_cast<double>(top - 1);
}

double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// Black text contrasts more than white on a background above this relative
// luminance: sqrt(1.05 * 0.05) - 0.05.
constexpr double LightFrom = 0.179;

// The query for the background colour, then the primary device attributes
// (DA1), which every terminal of the VT100 line answers: its answer ends the
// wait, whether the background's came or not.
constexpr char Query[] = "\x1b]11;?\x1b\\\x1b[c";
// A terminal that answers neither is given this long in all.
constexpr int ReplyWaitMs = 200;

long millisecondsSince(const struct timespec& start) {
  struct timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

// Whether `bytes` end with the device attributes' answer, "ESC [ ? ... c".
bool holdsDeviceAttributes(const unsigned char* bytes, std::size_t length) {
  for (std::size_t i = 0; i + 2 < length; ++i)
    if (bytes[i] == 0x1b && bytes[i + 1] == '[' && bytes[i + 2] == '?')
      for (std::size_t j = i + 3; j < length; ++j)
        if (bytes[j] == 'c') return true;
  return false;
}

// Asks the terminal and reads its answers; what is read is the terminal's,
// never a key, and what is still waiting after the answers is thrown away.
FoundBackground askTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return FoundBackground::Untold;
  if (write(STDOUT_FILENO, Query, sizeof Query - 1) < 0) return FoundBackground::Untold;
  unsigned char answer[256];
  std::size_t length = 0;
  struct timespec start = {};
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (length < sizeof answer && !holdsDeviceAttributes(answer, length)) {
    const long left = ReplyWaitMs - millisecondsSince(start);
    if (left <= 0) break;
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = read(STDIN_FILENO, answer + length, sizeof answer - length);
    if (n <= 0) break;
    length += static_cast<std::size_t>(n);
  }
  tcflush(STDIN_FILENO, TCIFLUSH);
  return backgroundOfColourReply(std::span<const unsigned char>(answer, length));
}

}  // namespace

FoundBackground backgroundOfColorFgBg(const char* value) {
  if (value == nullptr) return FoundBackground::Untold;
  const char* last = std::strrchr(value, ';');
  if (last == nullptr || last[1] == '\0') return FoundBackground::Untold;
  int number = 0;
  for (const char* c = last + 1; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || number > 255) return FoundBackground::Untold;
    number = number * 10 + (*c - '0');
  }
  if (number > 15) return FoundBackground::Untold;
  return number == 7 || number >= 9 ? FoundBackground::Light : FoundBackground::Dark;
}

FoundBackground backgroundOfColourReply(std::span<const unsigned char> reply) {
  constexpr char Start[] = "\x1b]11;rgb:";
  constexpr std::size_t StartLength = sizeof Start - 1;
  for (std::size_t i = 0; i + StartLength <= reply.size(); ++i) {
    if (std::memcmp(reply.data() + i, Start, StartLength) != 0) continue;
    std::size_t at = i + StartLength;
    double component[3];
    for (int c = 0; c < 3; ++c) {
      if (c > 0 && (at >= reply.size() || reply[at++] != '/')) return FoundBackground::Untold;
      component[c] = readComponent(reply, at);
      if (component[c] < 0) return FoundBackground::Untold;
    }
    const bool ended = (at < reply.size() && reply[at] == 0x07) ||
                       (at + 1 < reply.size() && reply[at] == 0x1b && reply[at + 1] == '\\');
    if (!ended) return FoundBackground::Untold;
    const double luminance =
        0.2126 * linear(component[0]) + 0.7152 * linear(component[1]) + 0.0722 * linear(component[2]);
    return luminance > LightFrom ? FoundBackground::Light : FoundBackground::Dark;
  }
  return FoundBackground::Untold;
}

Background decideBackground(BackgroundChoice choice, FoundBackground reply, FoundBackground colorFgBg) {
  if (choice == BackgroundChoice::Dark) return Background::Dark;
  if (choice == BackgroundChoice::Light) return Background::Light;
  const FoundBackground known = reply != FoundBackground::Untold ? reply : colorFgBg;
  return known == FoundBackground::Light ? Background::Light : Background::Dark;
}

Background findBackground(BackgroundChoice choice) {
  const FoundBackground reply = choice == BackgroundChoice::Find ? askTerminal() : FoundBackground::Untold;
  found = decideBackground(choice, reply, backgroundOfColorFgBg(std::getenv("COLORFGBG")));
  return found;
}

Background terminalBackground() { return found; }

bool backgroundIsLight() { return found == Background::Light; }
