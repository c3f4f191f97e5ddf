// Formula weight calculator screen.
//
// Shows: the rules for writing a formula and the input line "Molecular
// Formula:" (up to 79 characters at (20, 20), typed with echo), then the
// result screen: the echo with counts lowered, the formula weight, the
// collected formula, what was weighed where the formula reads two ways (a
// substitution set, a count range, a count or a charge), and the percentage
// by mass of each element; or, for a formula that cannot be weighed (a
// character with no place in a formula, a count of 0, a bracket left open),
// why not, with its place. Keys: the
// typed line, ended by Enter (an empty line returns at once); then any key.
// Reads the element symbols and weights. Leaves echo and newline translation
// off again, as the rest of the program expects; nothing else survives.
#include "calc/formula_screen.h"

#include <curses.h>

#include <cstdio>
#include <cstring>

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
  {3,  1, "1. Symbols as written, the second letter small (Cl, Br, N); D and T are H-2"},
  {4,  4, "and H-3. A count follows its symbol or bracket: Na2CO3, Fe4[Fe(CN)6]3."},
  {5,  1, "2. Counts may have decimals (Fe0.947O) or be 1/2, 3/2, 1/3, 2/3, 1/4 or 3/4."},
  {6,  4, "A count of 0 is refused, and so is a number that multiplies nothing."},
  {7,  1, "3. A blank . * : ; , / + x or a dot parts a formula; a number that starts a"},
  {8,  4, "part multiplies it, apart or not (CuSO4 . 5 H2O, Fe2O3 3NH3). In brackets a"},
  {9,  4, "part ends at the bracket: 2Ca(SO4.2H2O) is two of all of it."},
  {10, 1, "4. A point between digits is a decimal point unless the digits after it start"},
  {11, 4, "a part of two elements or more (CuSO4.5H2O, Al2O3.2SiO2); after a single"},
  {12, 4, "element it reads both ways and is refused (Fe2.5H2O)."},
  {13, 1, "5. Charges weigh nothing: OH-, SO4^2-, CO3(2-), Fe+3; Fe3+ and CO32- are told."},
  {14, 1, "6. (s), (l), (g), (aq), (cr) weigh nothing; (Mg,Fe) weighs as Mg; [13C] and"},
  {15, 4, "U-235 name isotopes; ligand abbreviations (en) are refused: write them out."},
  {16, 1, "7. Any other character refuses the formula, and the message gives its place."},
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

// A message from `column` to the right edge, going on at the same column
// of the rows below, broken at blanks.
void drawWrapped(int row, int column, const char* text) {
  constexpr int Width = 80;
  const int room = Width - column;
  while (*text != '\0') {
    int length = static_cast<int>(std::strlen(text));
    if (characterCount(text, length) > room) {
      int cut = 0;
      for (int i = 0, characters = 0; text[i] != '\0' && characters <= room; ++characters) {
        if (text[i] == ' ') cut = i;
        i += characterBytes(text + i, length - i);
      }
      length = cut > 0 ? cut : length;
    }
    char piece[160];
    std::snprintf(piece, sizeof piece, "%.*s", length, text);
    drawText(row++, column, piece);
    text += length;
    while (*text == ' ') ++text;
  }
}

void drawResult(const char* line, const FormulaResult& result) {
  wclear(stdscr);
  drawText(1, 1, "Molecular Formula:");
  PlacedText echoCells[FormulaLineLength];
  drawPlaced(echoCells, layOutEcho(line, echoCells));

  drawText(5, 1, "Empirical Formula: ");
  drawText(3, 45, "Formula Weight:");
  if (result.formula.refusal != FormulaRefusal::None) {
    char why[160];
    describeRefusal(result.formula, why, sizeof why);
    drawText(10, 2, "Not weighed: ");
    drawWrapped(10, 15, why);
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
