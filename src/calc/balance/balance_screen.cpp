// Equation balancer screen.
//
// Shows: "Equation:" with its typing line (row 1 and 2, up to 78 bytes),
// then the balanced equation or one line of why not, and a table of the
// species with their molar masses; under it the "Quantity:" line, where
// "10 g Fe" or "4 g H2, 32 g O2" adds each species' moles and grams, what
// is left of a reagent in excess and the limiting reagent. A quantity that
// cannot be used is said on the bottom row. Keys: the typed lines, each
// ended by Enter; an empty line leaves (after an equation that cannot be
// balanced, any key). Reads the element symbols and weights of the table
// shown. Leaves nothing behind.
#include "calc/balance/balance_screen.h"

#include <curses.h>

#include <cstring>

#include "calc/balance/balance_layout.h"
#include "ui/keys.h"
#include "ui/placed_text.h"
#include "ui/terminal.h"

namespace {

constexpr int TypedBytes = 78;

Equation equation;  // 20 KB: kept off the stack
Amounts amounts;
GivenQuantity givens[MaxEquationSpecies];
PlacedText page[MaxBalanceTexts];

void drawHeading() {
  wclear(stdscr);
  setBold(1);
  drawText(0, 1, "Equation Balancer");
  setBold(0);
  drawText(0, 20, " sides parted by = or ->, species by \" + \": Fe^3+, e-");
  drawText(BalancePromptRow, 1, "Equation:");
}

// The quantities of one line, parted by "," or ";"; false with `why` set.
bool readQuantities(const char* line, int& count, char* why, int size) {
  count = 0;
  std::string_view rest(line);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(",;");
    const std::string_view one(rest.data(), end == std::string_view::npos ? rest.size() : end);
    if (count == MaxEquationSpecies) return false;
    if (!readGivenQuantity(equation, one, givens[count], why, size)) return false;
    ++count;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return count > 0;
}

void drawPage(const Balance* balance, const char* why, const Amounts* given) {
  const int count = composeBalancePage(equation, balance, why, given, page);
  drawPlacedTexts(std::span<const PlacedText>(page, static_cast<std::size_t>(count)));
}

void balanceLine(const char* line) {
  drawHeading();
  drawText(BalancePromptRow + 1, 1, line);
  if (!readEquation(line, equation)) {
    drawPage(nullptr, equation.refusal, nullptr);
    drawText(BalanceQuantityRow, 1, "Press Any Key to Return to the Periodic Table");
    wrefresh(stdscr);
    readKey();
    return;
  }
  const Balance balance = balanceEquation(equation);
  if (balance.outcome != BalanceOutcome::Balanced) {
    char why[1024];
    describeBalanceFault(equation, balance, why, sizeof why);
    drawPage(&balance, why, nullptr);
    drawText(BalanceQuantityRow, 1, "Press Any Key to Return to the Periodic Table");
    wrefresh(stdscr);
    readKey();
    return;
  }
  const Amounts* shown = nullptr;
  char message[AmountRefusalBytes] = "";
  for (;;) {
    drawHeading();
    drawText(BalancePromptRow + 1, 1, line);
    drawPage(&balance, nullptr, shown);
    drawText(BalanceQuantityRow, 1, "Quantity (10 g Fe, 0.5 mol O2; g mg kg mol mmol), empty to leave:");
    if (message[0] != '\0') drawText(BalanceMessageRow, 1, message);
    wmove(stdscr, BalanceQuantityRow + 1, 1);
    wrefresh(stdscr);
    char typed[TypedBytes + 1] = {};
    readLine(typed, TypedBytes);
    if (typed[0] == '\0') return;
    int count = 0;
    message[0] = '\0';
    if (!readQuantities(typed, count, message, sizeof message) ||
        !computeAmounts(equation, balance.coefficients, givens, count, amounts, message, sizeof message)) {
      shown = nullptr;
      continue;
    }
    shown = &amounts;
  }
}

}  // namespace

void showEquationBalancer() {
  char line[TypedBytes + 1] = {};
  drawHeading();
  wmove(stdscr, BalancePromptRow + 1, 1);
  wrefresh(stdscr);
  readLine(line, TypedBytes);
  if (line[0] == '\0') return;
  balanceLine(line);
}

void openEquationBalancer(std::string_view typed) {
  char line[MaxEquationBytes + 1];
  const std::size_t n = typed.size() < sizeof line - 1 ? typed.size() : sizeof line - 1;
  std::memcpy(line, typed.data(), n);
  line[n] = '\0';
  balanceLine(line);
}
