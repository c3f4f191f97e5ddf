// Benchmark (not a test): the formula weigher, from the typed line to the
// percentages, on a fixed mix of formulas short and long. Prints CPU time per
// formula and per input character (median, min and max of the batches).
// Then the program itself weighing a million formulas with "--formula -",
// from a file to /dev/null: formulas per second of its CPU time. With
// QUILLANE_BENCH_BASELINE naming another build of the program (make bench
// BASELINE=...), that build weighs the same file in the same run, its runs
// taking turns with this build's, and the ratio of the two is printed.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/formula_weight.h"
#include "measures.h"

namespace {

constexpr const char* LongestFormula =
    "C6H12O6 Ca3(PO4)2 K4[Fe(CN)6].3H2O Mg(OH)2 (NH4)2SO4 Al2(SO4)3.18H2O NaHCO3 KCl";
static_assert(std::string_view(LongestFormula).size() == FormulaLineLength);

constexpr const char* Mix[] = {"H2O", "CuSO4.5H2O", "K4[Fe(CN)6]", LongestFormula};
constexpr int Batches = 31;
constexpr int PassesPerBatch = 20000;

FormulaResult result;           // large: kept off the stack
volatile long long keepResult;  // so the weighing is never optimised away

// CPU ns per weighing of each line in `lines`, one figure per batch.
std::vector<double> timeBatches(const char* const* lines, int count) {
  std::vector<double> perFormula;
  for (int batch = 0; batch < Batches; ++batch) {
    const double start = cpuNanoseconds();
    for (int pass = 0; pass < PassesPerBatch; ++pass)
      for (int i = 0; i < count; ++i) {
        weighFormula(lines[i], result);
        keepResult = keepResult + static_cast<long long>(result.mass.total) + result.percentCount;
      }
    perFormula.push_back((cpuNanoseconds() - start) / (static_cast<double>(PassesPerBatch) * count));
  }
  std::sort(perFormula.begin(), perFormula.end());
  return perFormula;
}

void printLine(const char* what, const std::vector<double>& perFormula, double characters) {
  const double median = perFormula[perFormula.size() / 2];
  std::printf("  %-13s %8.1f ns per formula (min %.1f, max %.1f), %6.2f ns per input character\n", what, median,
              perFormula.front(), perFormula.back(), median / characters);
}

// ----- the program, a million formulas a run

constexpr int StreamFormulas = 1000000;
constexpr int StreamRuns = 5;

struct StreamRun {
  double cpuSeconds;
  double wallSeconds;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// One run of `binary` --formula - with `input` as standard input and
// /dev/null as standard output; its CPU time from wait4.
StreamRun runStream(const char* binary, const char* input) {
  timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(input, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    execl(binary, binary, "--formula", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("  (the program exited with status %d)\n", status);
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime),
          static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9};
}

void benchStream() {
  char path[] = "/tmp/quillane-bench-formulas-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return;
  std::FILE* file = fdopen(fd, "w");
  // The mix of the weigher's own timing, a line each, over and over.
  double characters = 0;
  for (int i = 0; i < StreamFormulas; ++i) {
    const char* line = Mix[i % std::size(Mix)];
    std::fprintf(file, "%s\n", line);
    characters += static_cast<double>(std::strlen(line) + 1);
  }
  std::fclose(file);
  const char* baseline = std::getenv("QUILLANE_BENCH_BASELINE");
  if (baseline != nullptr && *baseline == '\0') baseline = nullptr;
  std::vector<double> cpu, wall, baseCpu, baseWall;
  for (int run = 0; run < StreamRuns; ++run) {
    const StreamRun r = runStream(QUILLANE_BINARY, path);
    cpu.push_back(r.cpuSeconds);
    wall.push_back(r.wallSeconds);
    if (baseline == nullptr) continue;
    const StreamRun b = runStream(baseline, path);
    baseCpu.push_back(b.cpuSeconds);
    baseWall.push_back(b.wallSeconds);
  }
  unlink(path);
  const auto report = [&](const char* what, std::vector<double>& c, std::vector<double>& w) {
    std::sort(c.begin(), c.end());
    std::sort(w.begin(), w.end());
    const double medianCpu = c[c.size() / 2];
    std::printf("%s --formula -, %d formulas (%.0f MB) from a file, median of %d runs:\n", what, StreamFormulas,
                characters / 1e6, StreamRuns);
    std::printf("  %.2f million formulas per second of CPU (%.3f s CPU, min %.3f, max %.3f; %.3f s wall)\n",
                StreamFormulas / medianCpu / 1e6, medianCpu, c.front(), c.back(), w[w.size() / 2]);
    return medianCpu;
  };
  const double mine = report("quillane", cpu, wall);
  if (baseline == nullptr) return;
  const double theirs = report(baseline, baseCpu, baseWall);
  std::printf("  this build weighs %.2f times as many formulas per second of CPU as %s\n", theirs / mine, baseline);
}

}  // namespace

int main() {
  constexpr int MixCount = static_cast<int>(std::size(Mix));
  double mixCharacters = 0;
  for (const char* line : Mix) mixCharacters += static_cast<double>(std::strlen(line));
  std::printf("Formula weigher, CPU time, %d batches of %d passes:\n", Batches, PassesPerBatch);
  timeBatches(Mix, MixCount);  // warm-up
  printLine("the mix", timeBatches(Mix, MixCount), mixCharacters / MixCount);
  for (const char* line : Mix) {
    const std::vector<double> alone = timeBatches(&line, 1);
    const bool isLongest = line == LongestFormula;
    printLine(isLongest ? "79 characters" : line, alone, static_cast<double>(std::strlen(line)));
  }
  benchStream();
  return 0;
}
