// Typesetting a mineral formula in character cells.
#include "reference/formula_typesetting.h"

#include "text/characters.h"

namespace {

bool isCount(char x) { return isDigit(x) || x == '.' || x == '-'; }

struct Setter {
  PlacedText (&texts)[TypesetCapacity];
  int count = 0;

  // Adds to the last text where the character follows it on its row.
  void put(int row, int column, char x) {
    if (count > 0) {
      PlacedText& last = texts[count - 1];
      int length = 0;
      while (last.text[length]) ++length;
      if (last.row == row && last.column + length == column && length + 1 < PlacedTextCapacity) {
        last.text[length] = x;
        last.text[length + 1] = '\0';
        return;
      }
    }
    if (count == TypesetCapacity) return;  // only a formula longer than the capacity gets here
    texts[count] = PlacedText{row, column, {x, '\0'}};
    ++count;
  }
};

}  // namespace

int typesetFormula(const char* formula, int row, int column, PlacedText (&texts)[TypesetCapacity]) {
  Setter set{texts};
  int c = column;
  int i = 0;
  while (formula[i] && i < MineralFormulaCapacity - 1) {
    const char x = formula[i];
    if (x == ' ') {
      set.put(row, c++, x);
      for (++i; isCount(formula[i]); ++i) set.put(row, c++, formula[i]);
    } else if (isCount(x)) {
      set.put(row + 1, c++, x);
      ++i;
    } else if (x == '+') {
      set.put(row - 1, c - 1, '+');
      if (!formula[i + 1]) break;
      set.put(row - 1, c, formula[i + 1]);
      i += 2;
      // A count right after is set below the raised character, in its
      // column; otherwise the column stays free on the formula's row.
      if (!isDigit(formula[i])) set.put(row, c++, ' ');
    } else {
      set.put(row, c++, x);
      ++i;
    }
  }
  return set.count;
}
