// Benchmark (not a test): drives quillane through the same pseudo-terminal as
// the screen tests and prints start-up time beside a bare ncurses program,
// key-to-redraw time, bytes written per cursor move, and peak memory.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <algorithm>

#include "harness.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long peakMemoryKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Start until the first screen is complete and the program waits for a key.
double startUp(const SessionOptions& options) {
  const auto start = Clock::now();
  ScreenSession session(options);
  session.waitIdle();
  const double ms = millisecondsSince(start);
  // q on the welcome screen only leaves it; the table's q quits.
  if (session.text(0, 17, 39) != "Quillane Periodic Table of the Elements") session.press(" ");
  session.send("q");
  session.waitExit();
  return ms;
}

}  // namespace

int main() {
  constexpr int Runs = 30;
  SessionOptions bare;
  bare.binary = BARE_SCREEN_BINARY;
  std::vector<double> quillaneStart, bareStart;
  for (int i = 0; i < Runs; ++i) {
    quillaneStart.push_back(startUp({}));
    bareStart.push_back(startUp(bare));
  }
  std::printf("start-up to first complete screen: quillane %.2f ms, bare ncurses %.2f ms (median of %d), ratio %.2f\n",
              median(quillaneStart), median(bareStart), Runs, median(quillaneStart) / median(bareStart));

  ScreenSession session;
  session.waitIdle();
  // Past the welcome screen, if there is one, onto the table.
  if (session.text(0, 17, 39) != "Quillane Periodic Table of the Elements") session.press(" ");
  std::vector<double> keyTimes;
  std::vector<long> keyBytes;
  const char* walk = "llllllljjjjjhhhhhkkkkk";
  for (int round = 0; round < 5; ++round)
    for (const char* k = walk; *k; ++k) {
      const long before = session.bytesReceived();
      const auto start = Clock::now();
      session.press(std::string(1, *k));
      keyTimes.push_back(millisecondsSince(start));
      keyBytes.push_back(session.bytesReceived() - before);
    }
  std::printf("key press to finished redraw: median %.3f ms over %zu moves\n", median(keyTimes), keyTimes.size());
  std::printf("bytes written per cursor move: median %.0f, max %ld\n",
              median(std::vector<double>(keyBytes.begin(), keyBytes.end())),
              *std::max_element(keyBytes.begin(), keyBytes.end()));
  std::printf("peak memory (VmHWM): %ld kB\n", peakMemoryKb(session.pid()));
  session.send("q");
  session.waitExit();
  return 0;
}
