// Laying out the balancer's page.
#include "calc/balance/balance_layout.h"

#include <cstdio>
#include <cstring>

namespace {

// The first `bytes` of `text` (all of it when shorter), without the
// bounds check of substr, which needs the C++ runtime to throw.
std::string_view leading(std::string_view text, std::size_t bytes) {
  // Both ends of the view come from `text` itself, so a `bytes` past its end gives the whole text
  // rather than reading beyond it.
  return {text.data(), bytes < text.size() ? bytes : text.size()};
}

// Bytes of the first characters of `text` that take at most `width` columns
// and fit a placed text.
std::size_t fittingBytes(std::string_view text, int width) {
  // Counts characters, not bytes, so a multibyte character such as the arrow "→" (3 bytes) takes
  // one column. For example, "2 H2 → 2 H2O" at width 80 takes all 14 bytes.
  std::size_t bytes = 0;
  for (int n = 0; n < width && bytes < text.size();) {
    const int next = characterBytes(text.data() + bytes, static_cast<int>(text.size() - bytes));
    // Stops before a character that would leave no byte for the '\0' that place writes after the
    // copied bytes.
    if (bytes + static_cast<std::size_t>(next) > PlacedTextCapacity - 1) break;
    bytes += static_cast<std::size_t>(next);
    ++n;
  }
  return bytes;
}

void place(PlacedText& t, int row, int column, std::string_view text) {
  t.row = row;
  t.column = column;
  // The width 80 - column keeps the text inside an 80-column row. For example, at column 57 at
  // most 23 characters are copied.
  const std::size_t n = fittingBytes(text, 80 - column);
  std::memcpy(t.text, text.data(), n);
  t.text[n] = '\0';
}

// `figure` right-aligned to end before `end`.
void placeRight(PlacedText& t, int row, int end, const char* figure) {
  const int length = characterCount(figure, static_cast<int>(std::strlen(figure)));
  // For example, "g/mol" (5 characters) ending before column 32 starts at column 27. A figure
  // longer than `end` starts at column 0.
  place(t, row, end - length < 0 ? 0 : end - length, figure);
}

}  // namespace

int wrapText(std::string_view text, int row, int column, int width, int rows, PlacedText* out) {
  int count = 0;
  while (!text.empty() && count < rows) {
    std::size_t cut = fittingBytes(text, width);
    if (cut < text.size()) {
      // Looking one byte past the cut finds a blank right after the last fitting character, so a
      // word that ends exactly at the width stays whole. With no blank, or only one at 0, the row
      // is cut hard at the width.
      const std::size_t blank = leading(text, cut + 1).rfind(' ');
      if (blank != std::string_view::npos && blank > 0) cut = blank;
    }
    place(out[count], row + count, column, leading(text, cut));
    ++count;
    // Blanks at the start of the rest are dropped next, so each following row starts at a word.
    text.remove_prefix(cut);
    while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  }
  return count;
}

int composeBalancePage(const Equation& e, const Balance* balance, const char* why, const Amounts* amounts,
                       PlacedText (&out)[MaxBalanceTexts]) {
  int n = 0;
  // Static, so it is reused between calls and kept off the stack. It is sized for every species'
  // formula plus a few bytes each for a coefficient and separators.
  static char balanced[MaxEquationSpecies * (SpeciesFormulaBytes + 16) + 8];
  if (!balance || balance->outcome != BalanceOutcome::Balanced) {
    place(out[n++], BalanceResultRow, 1, "Not balanced:");
    // Any reason other than ManyWays, including an equation that could not be read, is wrapped
    // after the label at column 15, 64 wide, on at most 3 rows.
    if (!balance || balance->outcome != BalanceOutcome::ManyWays)
      return n + wrapText(why, BalanceResultRow, 15, 64, 3, out + n);
    // Two ways, each an equation on a row of its own.
    place(out[n++], BalanceResultRow, 15, "more than one independent way balances it, as");
    for (int way = 0; way < 2; ++way) {
      writeBalancedEquation(e, balance->ways[way], balanced, sizeof balanced);
      // Each way gets exactly one row, so a way longer than 64 columns is cut short.
      n += wrapText(balanced, BalanceResultRow + 1 + way, 15, 64, 1, out + n);
    }
    return n;
  }
  writeBalancedEquation(e, balance->coefficients, balanced, sizeof balanced);
  place(out[n++], BalanceResultRow, 1, balance->balancedAsWritten ? "Balanced as written:" : "Balanced:");
  // Only the balanced equation is written here; the label shares row BalanceResultRow, and the
  // equation takes up to two rows under it, 78 wide.
  n += wrapText(balanced, BalanceResultRow + 1, 1, 78, 2, out + n);
  // One column of species up to its rows, two beside each other past them.
  const bool halves = e.speciesCount > BalanceTableRows;
  const int nameWidth = halves ? 12 : 20;
  const int massEnd = halves ? 21 : 32, molesEnd = halves ? 30 : 44, gramsEnd = halves ? 39 : 56;
  for (int half = 0; half < (halves ? 2 : 1); ++half) {
    const int left = half * 40;
    place(out[n++], BalanceTableRow, left + 1, "Species");
    placeRight(out[n++], BalanceTableRow, left + massEnd, "g/mol");
    if (amounts) {
      placeRight(out[n++], BalanceTableRow, left + molesEnd, "mol");
      placeRight(out[n++], BalanceTableRow, left + gramsEnd, "g");
    }
  }
  for (int s = 0; s < e.speciesCount; ++s) {
    // The modulo brings species of the second half back to the table's first row.
    const int row = BalanceTableRow + 1 + s % BalanceTableRows;
    const int left = halves && s >= BalanceTableRows ? 40 : 0;
    const std::string_view name = speciesName(e, s);
    place(out[n], row, left + 1, leading(name, fittingBytes(name, nameWidth)));
    ++n;
    char figure[64];
    formatMolarMass(e.species[s], figure, sizeof figure);
    placeRight(out[n++], row, left + massEnd, figure);
    if (!amounts) continue;
    const AmountRow& r = amounts->rows[s];
    formatAmount(r.moles, figure, sizeof figure);
    placeRight(out[n++], row, left + molesEnd, figure);
    formatAmount(r.grams, figure, sizeof figure);
    placeRight(out[n++], row, left + gramsEnd, figure);
    // The left-over note starts at column 57, inside the right half, so it is shown only when the
    // table is one column.
    if (r.leftOver && !halves) {
      char moles[32], grams[32], text[80];
      formatAmount(r.leftMoles, moles, sizeof moles);
      formatAmount(r.leftGrams, grams, sizeof grams);
      std::snprintf(text, sizeof text, "left %s mol %s g", moles, grams);
      place(out[n++], row, 57, text);
    }
  }
  // A negative `limiting` means no limiting reagent is shown.
  if (amounts && amounts->limiting >= 0) {
    char text[PlacedTextCapacity];
    const std::string_view name = speciesName(e, amounts->limiting);
    // %.*s is used because the name is a view into the equation's text and is not ended by '\0'.
    std::snprintf(text, sizeof text, "Limiting reagent: %.*s", static_cast<int>(name.size()), name.data());
    place(out[n++], BalanceMessageRow, 1, text);
  }
  return n;
}
