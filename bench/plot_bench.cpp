// Benchmark (not a test): the plot of a property against atomic number.
// First its layout alone, from the values to the rows of braille or "*"
// (CPU time per layout, median, min and max of the batches); then the
// program answering --plot, as text and as JSON, from start to exit (CPU time
// that wait4 reports, and wall time); then the screen: the bytes written and
// the time to a finished redraw for a step of the marker, and for a step of
// the property with Tab.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "measures.h"
#include "trends/plot_layout.h"
#include "trends/plot_series.h"

namespace {

constexpr int Batches = 31;
constexpr int LayoutsPerBatch = 2000;
constexpr int AnswerRuns = 21;
constexpr int Steps = 60;

PlotSeries series;  // large: kept off the stack
PlotLayout layout;
volatile int keepLayout;  // so the layout is never optimised away

void benchLayout(PlotGlyphs glyphs, const char* what) {
  std::vector<double> perLayout;
  for (int batch = 0; batch < Batches; ++batch) {
    const double start = cpuNanoseconds();
    for (int pass = 0; pass < LayoutsPerBatch; ++pass) {
      const auto property = static_cast<TrendProperty>(pass % TrendPropertyCount);
      fillPlotSeries(property, series);
      layOutPlot(series, glyphs, layout);
      keepLayout = keepLayout + layout.rows[PlotTopRow][PlotLeftColumn];
    }
    perLayout.push_back((cpuNanoseconds() - start) / LayoutsPerBatch / 1e3);
  }
  const Spread s = spreadOf(perLayout);
  std::printf("  %-9s %7.2f us per property's series and layout (min %.2f, max %.2f)\n", what, s.median, s.min, s.max);
}

double milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// One run of the program with `args`, its output to /dev/null; CPU and wall
// time in milliseconds.
std::pair<double, double> runAnswer(const std::vector<const char*>& args, const char* locale) {
  timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    dup2(out, 1);
    setenv("LC_ALL", locale, 1);
    std::vector<const char*> argv = {QUILLANE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(nullptr);
    execv(QUILLANE_BINARY, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("  (the program exited with status %d)\n", status);
  const double wall =
      static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
  return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), wall};
}

void benchAnswer(const std::vector<const char*>& args, const char* locale, const char* what) {
  std::vector<double> cpu, wall;
  runAnswer(args, locale);  // warm-up: the page cache
  for (int run = 0; run < AnswerRuns; ++run) {
    const auto [c, w] = runAnswer(args, locale);
    cpu.push_back(c);
    wall.push_back(w);
  }
  const Spread c = spreadOf(cpu);
  const Spread w = spreadOf(wall);
  std::printf("  %-34s CPU %.2f ms (min %.2f, max %.2f), wall %.2f ms\n", what, c.median, c.min, c.max, w.median);
}

using Clock = std::chrono::steady_clock;

void benchKeys(ScreenSession& session, const char* key, int count, const char* what) {
  std::vector<double> bytes, wall;
  for (int i = 0; i < count; ++i) {
    const long before = session.bytesReceived();
    const auto start = Clock::now();
    session.press(key);
    wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    bytes.push_back(static_cast<double>(session.bytesReceived() - before));
  }
  const Spread b = spreadOf(bytes);
  const Spread w = spreadOf(wall);
  std::printf("  %-22s %3d keys: bytes %.0f (min %.0f, max %.0f); key to finished redraw %.3f ms (min %.3f)\n", what,
              count, b.median, b.min, b.max, w.median, w.min);
}

}  // namespace

int main() {
  std::printf("Plot layout, CPU time, %d batches of %d layouts over the %d properties:\n", Batches, LayoutsPerBatch,
              TrendPropertyCount);
  benchLayout(PlotGlyphs::Braille, "braille");
  benchLayout(PlotGlyphs::Asterisk, "asterisks");

  std::printf("quillane --plot, start to exit, median of %d runs:\n", AnswerRuns);
  // A yardstick: an answer that lays nothing out, on the same busy machine.
  benchAnswer({"--list"}, "C", "--list, for comparison");
  benchAnswer({"--plot", "ionization-energy"}, "C.UTF-8", "--plot ionization-energy (UTF-8)");
  benchAnswer({"--plot", "ionization-energy"}, "C", "--plot ionization-energy (C)");
  benchAnswer({"--json", "--plot", "abundance"}, "C", "--json --plot abundance");
  benchAnswer({"--modern", "--plot", "discovery"}, "C.UTF-8", "--modern --plot discovery");

  std::printf("The plot screen (:plot ionization-energy), in the screen tests' terminal:\n");
  SessionOptions options;
  options.binary = QUILLANE_BINARY;
  ScreenSession session(options);
  session.waitIdle();
  session.press(" ");  // past the welcome screen
  session.type(":plot ionization energy");
  session.press("\r");
  benchKeys(session, "\x1b[C", Steps, "Right (the marker)");
  benchKeys(session, "\x1b[D", Steps, "Left (the marker)");
  benchKeys(session, "\t", 2 * TrendPropertyCount, "Tab (the property)");
  session.press("q");
  session.terminate();
  session.waitExit();
  return 0;
}
