// Benchmark (not a test): the formula weigher, from the typed line to the
// percentages, on a fixed mix of formulas short and long. Prints CPU time per
// formula and per input character (median, min and max of the batches).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/formula_weight.h"

namespace {

constexpr const char* LongestFormula =
    "C6H12O6 Ca3(PO4)2 K4[Fe(CN)6].3H2O Mg(OH)2 (NH4)2SO4 Al2(SO4)3.18H2O NaHCO3 KCl";
static_assert(std::string_view(LongestFormula).size() == FormulaLineLength);

constexpr const char* Mix[] = {"H2O", "CuSO4.5H2O", "K4[Fe(CN)6]", LongestFormula};
constexpr int Batches = 31;
constexpr int PassesPerBatch = 20000;

double cpuNanoseconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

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
  return 0;
}
