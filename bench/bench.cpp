// Benchmark (not a test): drives quillane through the same pseudo-terminal as
// the screen tests and prints start-up time beside a bare ncurses program,
// key-to-redraw time, bytes written per cursor move, and peak memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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

struct StartTimes {
  double firstScreen;  // the first complete screen (the welcome screen, if any)
  double table;        // the table screen, past the welcome screen
};

// Start until the first screen is complete and the program waits for a key,
// then on to the table screen.
StartTimes startUp(const SessionOptions& options, bool isQuillane) {
  const auto start = Clock::now();
  ScreenSession session(options);
  session.waitIdle();
  StartTimes times{millisecondsSince(start), 0.0};
  if (isQuillane && session.text(0, 17, 39) != "Quillane Periodic Table of the Elements") session.press(" ");
  times.table = millisecondsSince(start);
  session.send("q");
  session.waitExit();
  return times;
}

}  // namespace

int main() {
  constexpr int Runs = 30;
  SessionOptions bare;
  bare.binary = BARE_SCREEN_BINARY;
  std::vector<double> quillaneFirst, quillaneTable, bareStart;
  for (int i = 0; i < Runs; ++i) {
    const StartTimes q = startUp({}, true);
    quillaneFirst.push_back(q.firstScreen);
    quillaneTable.push_back(q.table);
    bareStart.push_back(startUp(bare, false).firstScreen);
  }
  std::printf("start-up to first complete screen: quillane %.2f ms, bare ncurses %.2f ms (medians of %d), ratio %.2f\n",
              median(quillaneFirst), median(bareStart), Runs, median(quillaneFirst) / median(bareStart));
  std::printf("start-up to the table screen (past any welcome screen): %.2f ms\n", median(quillaneTable));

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
