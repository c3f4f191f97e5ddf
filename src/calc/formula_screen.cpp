// Formula weight calculator screen.
//
// Shows: the rules for writing a formula and the input line "Molecular
// Formula:" (up to 79 characters at (20, 20), typed with echo), then the
// result screen: the echo with counts lowered, the formula weight, the
// collected formula, what was weighed for a substitution set or a count
// range, and the percentage by mass of each element; or, for a formula that
// cannot be weighed (a decimal count, a bracket left open), why not. Keys: the
// typed line, ended by Enter (an empty line returns at once); then any key.
// Reads the element symbols and weights. Leaves echo and newline translation
// off again, as the rest of the program expects; nothing else survives.
#include "calc/formula_screen.h"

#include <curses.h>

#include "calc/formula_layout.h"
#include "calc/formula_weight.h"
#include "ui/keys.h"
#include "ui/placed_text.h"
#include "ui/terminal.h"

namespace {

// clang-format off
constexpr PlacedText Rules[] = {
  // row column text
  {1,  0, "Rules for Formula Input:"},
  {3,  1, "1. Atomic symbols must be accurate with the second letter being lowercase"},
  {4,  4, "for elements with two letter symbols.  (examples: Cl, Br, N, etc...)."},
  {5,  1, "2. Number of elements must be whole numbers and 1's are implicit.  The numbers"},
  {6,  4, "are generally placed after the atomic symbol (examples:  Na2CO3, KCl,"},
  {7,  4, "CH4, etc...).  A decimal count (Fe0.947O, O6.5) is refused."},
  {8,  1, "3. Parentheses may be used to enclose groups and a number appended to"},
  {9,  4, "indicate the number of occurances of the group (examples:  Fe(CN)6,"},
  {10, 4, "CrCl2(CH3CN)2, C(C(CH3)3)4, etc...)."},
  {11, 1, "4. An integer may proceed a group to indicate multiple occurances of the"},
  {12, 4, "group if the entire string is delimited by blank spaces (examples:"},
  {13, 4, "5H2O, Fe2O3 3NH3, 4CH3, etc...).  A . * : or dot parts as a blank does."},
  {14, 1, "5. Square brackets [] and braces {} group as parentheses do: Fe4[Fe(CN)6]3."},
  {15, 1, "6. Unrecognized characters or element symbols are ignored"},
  {16, 1, "7. (s) and (aq) weigh nothing; (Mg,Fe) weighs as Mg; Fe+32 is Fe2."},
  {17, 1, "The string may be up to 79 characters long."},
  {20, 1, "Molecular Formula:"},
};
// clang-format on

// The typed line, of up to 79 characters however many bytes they take;
// empty when nothing was typed.
void readFormula(char (&line)[FormulaLineBytes + 1]) {
  wclear(stdscr);
  drawPlacedTexts(Rules);
  wrefresh(stdscr);
  wmove(stdscr, 20, 20);
  readLine(line, FormulaLineBytes, FormulaLineLength);
}

void drawPlaced(const PlacedText* texts, int count) {
  drawPlacedTexts(std::span(texts, static_cast<std::size_t>(count)));
}

void drawResult(const char* line, const FormulaResult& result) {
  wclear(stdscr);
  drawText(1, 1, "Molecular Formula:");
  PlacedText echoCells[FormulaLineLength];
  drawPlaced(echoCells, layOutEcho(line, echoCells));

  drawText(5, 1, "Empirical Formula: ");
  drawText(3, 45, "Formula Weight:");
  if (result.formula.refusal != FormulaRefusal::None) {
    char why[80];
    describeRefusal(result.formula, why, sizeof why);
    drawText(10, 2, "Not weighed: ");
    drawText(10, 15, why);
    return;
  }
  if (result.formula.tooLarge) {
    drawText(10, 2, "Not weighed: a count in this formula passes 9223372036854775807.");
    return;
  }
  PlacedText collected[MaxCollectedTexts];
  drawPlaced(collected, layOutCollected(result.formula, collected));
  char readings[80 - 12];  // after "Weighed as " on row 7
  if (describeReadings(result.formula, line, readings, sizeof readings) > 0) {
    drawText(7, 1, "Weighed as ");
    drawText(7, 12, readings);
  }
  if (result.mass.precision != NoPrecision) {
    char weight[64];
    formatFormulaWeight(result.mass, weight, sizeof weight);
    drawText(3, 60, weight);
  }

  setBold(1);
  drawText(8, 28, "Percent by mass composition");
  setBold(0);
  PlacedText percents[PercentPlaces + 1];
  drawPlaced(percents, layOutPercentages(result.percents, result.percentCount, percents));
}

}  // namespace

void showFormulaWeight() {
  char line[FormulaLineBytes + 1] = {};
  readFormula(line);
  if (line[0] == '\0') return;

  FormulaResult result;
  weighFormula(line, result);
  drawResult(line, result);
  drawText(16, 13, "Press Any Key to Return to the Periodic Table");
  wrefresh(stdscr);
  readKey();
}
