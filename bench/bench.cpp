// Benchmark (not a test): start-up of quillane beside a yardstick, a bare
// ncurses program in C that draws the same welcome screen (bare_screen.c),
// then quillane's keys on the table and the detail page. Both programs run
// through the same pseudo-terminal as the screen tests; before anything is
// counted, their first screens are compared cell for cell, so the figures
// compare like with like.
//
// Start-up: each run ends once the first screen stands and the program waits
// for a key: SIGTERM, and both clear the screen, restore the terminal and
// exit. The figures are the CPU time that wait4 reports for the whole run
// (user and system), which a busy machine moves far less than the wall time;
// the private dirty memory (Private_Dirty of /proc/PID/smaps_rollup) while the
// first screen stands; and the instructions of one run, counted under
// callgrind where valgrind is installed. The runs of the two programs
// alternate in random order, so that a disturbance falls on both alike.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "measures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StartRuns = 40;    // of each program
constexpr int WarmUpRuns = 3;    // of each, not counted: caches and page cache settle
constexpr int WalkRounds = 5;    // of the cursor walk
constexpr int ToggleRounds = 4;  // each toggle key twice a round
constexpr int DetailRounds = 2;  // of the walk on the detail page

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

std::string shown(const Spread& s, int decimals) {
  char text[96];
  std::snprintf(text, sizeof text, "%.*f (min %.*f, max %.*f)", decimals, s.median, decimals, s.min, decimals, s.max);
  return text;
}

// CPU time the process has used so far, from the scheduler, in ms; -1 where
// the kernel does not say.
double cpuSoFar(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
  unsigned long long nanoseconds = 0;
  if (!(file >> nanoseconds)) return -1;
  return static_cast<double>(nanoseconds) / 1e6;
}

// Private_Dirty of the process in kB: the memory written that is its own,
// not shared with other processes; -1 where the kernel does not say.
long privateDirtyKb(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(file, line))
    if (line.rfind("Private_Dirty:", 0) == 0) return std::atol(line.c_str() + 14);
  return -1;
}

// Writes a freshly built binary's pages out to the disk. Until then the
// kernel counts those page-cache pages, mapped by the one process, as its
// Private_Dirty, and a benchmark run straight after a build would report
// hundreds of kB that are not the program's.
void settleOnDisk(const std::string& binary) {
  const int fd = open(binary.c_str(), O_RDONLY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

struct StartRun {
  double cpu;         // ms, user and system, exec to exit
  double wall;        // ms, from starting the session to the first screen standing
  long peakKb;        // ru_maxrss
  long faults;        // minor page faults: pages mapped in
  long privateDirty;  // kB, while the first screen stands
};

StartRun startOnce(const SessionOptions& options) {
  const auto start = Clock::now();
  ScreenSession session(options);
  if (!session.waitIdle()) {
    std::fprintf(stderr, "bench: %s never waited for a key\n", options.binary.c_str());
    std::exit(1);
  }
  const double wall = millisecondsSince(start);
  const long privateDirty = privateDirtyKb(session.pid());
  session.terminate();
  if (session.waitExit() < 0) {
    std::fprintf(stderr, "bench: %s did not end on SIGTERM\n", options.binary.c_str());
    std::exit(1);
  }
  const rusage& used = session.usage();
  return {milliseconds(used.ru_utime) + milliseconds(used.ru_stime), wall, used.ru_maxrss, used.ru_minflt,
          privateDirty};
}

struct StartFigures {
  std::vector<double> cpu, wall, peakKb, faults, privateDirty;
  void add(const StartRun& run) {
    cpu.push_back(run.cpu);
    wall.push_back(run.wall);
    peakKb.push_back(static_cast<double>(run.peakKb));
    faults.push_back(static_cast<double>(run.faults));
    if (run.privateDirty >= 0) privateDirty.push_back(static_cast<double>(run.privateDirty));
  }
};

// The first screen of `options`' program: every cell's text and attributes.
std::vector<ScreenCell> firstScreen(const SessionOptions& options) {
  ScreenSession session(options);
  if (!session.waitIdle()) {
    std::fprintf(stderr, "bench: %s never waited for a key\n", options.binary.c_str());
    std::exit(1);
  }
  std::vector<ScreenCell> cells;
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column) cells.push_back(session.cell(row, column));
  session.terminate();
  session.waitExit();
  return cells;
}

bool sameCell(const ScreenCell& a, const ScreenCell& b) {
  return a.text == b.text && a.bold == b.bold && a.reverse == b.reverse && a.blink == b.blink &&
         a.defaultForeground == b.defaultForeground && a.defaultBackground == b.defaultBackground &&
         a.foreground == b.foreground;
}

// Stops the benchmark where the yardstick's first screen is not the
// program's, cell for cell: the ratios would then compare different work.
void requireSameFirstScreen(const SessionOptions& quillane, const SessionOptions& bare) {
  const std::vector<ScreenCell> q = firstScreen(quillane), b = firstScreen(bare);
  for (std::size_t i = 0; i < q.size(); ++i) {
    if (sameCell(q[i], b[i])) continue;
    const int row = static_cast<int>(i) / ScreenColumns, column = static_cast<int>(i) % ScreenColumns;
    std::fprintf(stderr, "bench: the yardstick's first screen differs from quillane's at row %d, column %d\n", row,
                 column);
    std::exit(1);
  }
}

std::string valgrindPath() {
  const char* path = std::getenv("PATH");
  std::string entries = path ? path : "";
  std::size_t at = 0;
  while (at <= entries.size()) {
    std::size_t end = entries.find(':', at);
    if (end == std::string::npos) end = entries.size();
    const std::string candidate = (end > at ? entries.substr(at, end - at) : ".") + "/valgrind";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return "";
}

// Instructions of one start-up under callgrind, or -1.
long long instructions(const std::string& valgrind, const std::string& binary) {
  SessionOptions options;
  options.binary = valgrind;
  options.argv0 = "valgrind";
  options.args = {"--tool=callgrind", "--callgrind-out-file=/dev/null", binary};
  const double previousScale = ScreenSession::timeScale();
  ScreenSession::setTimeScale(previousScale * 20);  // the simulated CPU is slow
  ScreenSession session(options);
  long long count = -1;
  if (session.waitIdle()) {
    session.terminate();
    session.waitExit();
    const std::string report = session.errorOutput();
    const std::size_t at = report.find("Collected : ");
    if (at != std::string::npos) count = std::atoll(report.c_str() + at + 12);
  }
  ScreenSession::setTimeScale(previousScale);
  return count;
}

struct KeyFigures {
  std::vector<double> bytes, wall, cpu;
  void press(ScreenSession& session, const std::string& key) {
    const long before = session.bytesReceived();
    const double cpuBefore = cpuSoFar(session.pid());
    const auto start = Clock::now();
    session.press(key);
    wall.push_back(millisecondsSince(start));
    if (cpuBefore >= 0) cpu.push_back(cpuSoFar(session.pid()) - cpuBefore);
    bytes.push_back(static_cast<double>(session.bytesReceived() - before));
  }
};

void printKeys(const char* what, const KeyFigures& k) {
  std::printf("  %-16s %4zu keys: bytes %s; key to finished redraw %s ms, CPU %s ms\n", what, k.bytes.size(),
              shown(spreadOf(k.bytes), 0).c_str(), shown(spreadOf(k.wall), 3).c_str(),
              shown(spreadOf(k.cpu), 3).c_str());
}

bool onTable(const ScreenSession& session) {
  return session.text(0, 17, 39) == "Quillane Periodic Table of the Elements";
}

}  // namespace

int main() {
  SessionOptions quillane;
  quillane.binary = QUILLANE_BINARY;
  SessionOptions bare;
  bare.binary = BARE_SCREEN_BINARY;
  settleOnDisk(quillane.binary);
  settleOnDisk(bare.binary);
  requireSameFirstScreen(quillane, bare);

  for (int i = 0; i < WarmUpRuns; ++i) {
    startOnce(quillane);
    startOnce(bare);
  }
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  StartFigures q, b;
  for (int i = 0; i < StartRuns; ++i) {
    if (random() % 2) {
      q.add(startOnce(quillane));
      b.add(startOnce(bare));
    } else {
      b.add(startOnce(bare));
      q.add(startOnce(quillane));
    }
  }
  const Spread qCpu = spreadOf(q.cpu), bCpu = spreadOf(b.cpu);
  const Spread qWall = spreadOf(q.wall), bWall = spreadOf(b.wall);
  const Spread qPeak = spreadOf(q.peakKb), bPeak = spreadOf(b.peakKb);
  const Spread qDirty = spreadOf(q.privateDirty), bDirty = spreadOf(b.privateDirty);
  std::printf("Start-up to the first complete screen, %d runs of each in random alternation (seed %u):\n", StartRuns,
              seed);
  std::printf("  %-24s %-34s %s\n", "", "quillane", "yardstick (bare C ncurses)");
  std::printf("  %-24s %-34s %s\n", "CPU time (ms)", shown(qCpu, 3).c_str(), shown(bCpu, 3).c_str());
  std::printf("  %-24s %-34s %s\n", "wall time (ms)", shown(qWall, 2).c_str(), shown(bWall, 2).c_str());
  std::printf("  %-24s %-34s %s\n", "peak memory (kB)", shown(qPeak, 0).c_str(), shown(bPeak, 0).c_str());
  std::printf("  %-24s %-34s %s\n", "private dirty (kB)", shown(qDirty, 0).c_str(), shown(bDirty, 0).c_str());
  std::printf("  %-24s %-34s %s\n", "pages mapped in", shown(spreadOf(q.faults), 0).c_str(),
              shown(spreadOf(b.faults), 0).c_str());

  long long qInstructions = -1, bInstructions = -1;
  const std::string valgrind = valgrindPath();
  if (valgrind.empty()) {
    std::printf("  %-24s not counted: valgrind is not installed\n", "instructions");
  } else {
    qInstructions = instructions(valgrind, quillane.binary);
    bInstructions = instructions(valgrind, bare.binary);
    std::printf("  %-24s %-34lld %lld\n", "instructions (callgrind)", qInstructions, bInstructions);
  }

  // Keys: past the welcome screen onto the table, then the cursor, the
  // toggles and a walk on the detail page.
  ScreenSession session(quillane);
  session.waitIdle();
  if (!onTable(session)) session.press(" ");
  KeyFigures moves, toggles, detail;
  const std::string walk = "llllllljjjjjhhhhhkkkkk";
  for (int round = 0; round < WalkRounds; ++round)
    for (char key : walk) moves.press(session, std::string(1, key));
  for (int round = 0; round < ToggleRounds; ++round)
    for (char key : std::string("wwxxyyzz")) toggles.press(session, std::string(1, key));
  session.press("\r");
  for (int round = 0; round < DetailRounds; ++round)
    for (char key : std::string("lllljjjhhhhkkk")) detail.press(session, std::string(1, key));
  session.press("q");  // back to the table
  session.send("q");
  session.waitExit();
  std::printf("Keys in quillane (median, min, max):\n");
  printKeys("cursor move", moves);
  printKeys("toggle", toggles);
  printKeys("detail-page move", detail);
  std::printf("  peak memory after the keys: %ld kB\n", session.usage().ru_maxrss);

  std::printf("Ratios quillane / yardstick (medians), with the goals:\n");
  if (qInstructions > 0 && bInstructions > 0)
    std::printf("  instructions       %.2f  (goal 1.15 at most)\n",
                static_cast<double>(qInstructions) / static_cast<double>(bInstructions));
  std::printf("  start-up CPU time  %.2f  (goal 1.00 at most)\n", qCpu.median / bCpu.median);
  if (bDirty.median > 0) std::printf("  private dirty      %.2f  (goal 1.20 at most)\n", qDirty.median / bDirty.median);
  std::printf("  start-up wall time %.2f\n", qWall.median / bWall.median);
  std::printf("  peak memory        %.2f\n", qPeak.median / bPeak.median);
  return 0;
}
