// Benchmark (not a test): the equation balancer, from the typed text to the
// balanced equation written out, on a fixed mix of equations of 2 to 8
// species. Prints equations balanced per second of CPU time (median, min and
// max of the batches), then the CPU time of one equation of 20 species.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "calc/balance/balancer.h"
#include "measures.h"

namespace {

constexpr const char* Mix[] = {
    "O3 = O2",
    "H2 + O2 = H2O",
    "Fe + O2 = Fe2O3",
    "C3H8 + O2 = CO2 + H2O",
    "Cu + NO3^- + H^+ = Cu^2+ + NO + H2O",
    "MnO4^- + Fe^2+ + H^+ = Mn^2+ + Fe^3+ + H2O",
    "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2",
    "K2Cr2O7 + FeSO4 + H2SO4 = Cr2(SO4)3 + Fe2(SO4)3 + K2SO4 + H2O",
    "K4[Fe(CN)6] + KMnO4 + H2SO4 = KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
    "Cr(OH)3 + ClO3^- + OH^- = CrO4^2- + Cl^- + H2O",
};
// Twenty species, every element on both sides: several reactions side by
// side, so the balancer eliminates in full before it finds many ways.
constexpr const char* TwentySpecies =
    "H2 + O2 + Fe + Cl2 + Na + C3H8 + N2 + Cu + S + Al = H2O + Fe2O3 + FeCl3 + NaCl + CO2 + NH3 + CuO + SO2 + Al2O3 "
    "+ CuCl2";
constexpr int Batches = 31;
constexpr int PassesPerBatch = 5000;

Equation equation;  // large: kept off the stack
char written[8192];
volatile long long keepResult;  // so the balancing is never optimised away

// Reads, balances and writes one equation.
void balanceOnce(const char* text) {
  if (!readEquation(text, equation)) {
    std::fprintf(stderr, "not read: %s: %s\n", text, equation.refusal);
    return;
  }
  const Balance b = balanceEquation(equation);
  keepResult = keepResult + static_cast<long long>(b.outcome) + b.coefficients[0];
  if (b.outcome == BalanceOutcome::Balanced)
    keepResult = keepResult + writeBalancedEquation(equation, b.coefficients, written, sizeof written);
}

}  // namespace

int main() {
  std::vector<double> perSecond;
  constexpr int count = static_cast<int>(std::size(Mix));
  for (int batch = 0; batch < Batches; ++batch) {
    const double start = cpuNanoseconds();
    for (int pass = 0; pass < PassesPerBatch; ++pass)
      for (const char* text : Mix) balanceOnce(text);
    perSecond.push_back(static_cast<double>(PassesPerBatch) * count / ((cpuNanoseconds() - start) / 1e9));
  }
  std::sort(perSecond.begin(), perSecond.end());
  std::printf("Equation balancer, a mix of %d equations of 2 to 9 species, read, balanced and written:\n", count);
  std::printf("  %.0f equations per CPU second (min %.0f, max %.0f)\n", perSecond[perSecond.size() / 2],
              perSecond.front(), perSecond.back());
  std::vector<double> large;
  for (int batch = 0; batch < Batches; ++batch) {
    const double start = cpuNanoseconds();
    for (int pass = 0; pass < 100; ++pass) balanceOnce(TwentySpecies);
    large.push_back((cpuNanoseconds() - start) / 100);
  }
  std::sort(large.begin(), large.end());
  std::printf("  one equation of 20 species: %.1f us of CPU (min %.1f, max %.1f)\n", large[large.size() / 2] / 1e3,
              large.front() / 1e3, large.back() / 1e3);
  return 0;
}
