// Forms of the periodic table (key v).
//
// Shows: the six pages of PeriodicTableForms one at a time, each page's
// lines one a row from its own first row and column; no prompt. Keys: space
// and J the next page (out after the sixth), K the page before (on the first
// page, the next one), any other key leaves. Reads PeriodicTableForms;
// leaves the screen to the main loop.
//
// The pager's entries are the pages themselves, one a page.
#include <iterator>

#include "reference/periodic_table_forms.h"
#include "reference/reference_screens.h"
#include "ui/terminal.h"

namespace {

void drawFormPage(int entry, int, int) {
  const FormPage& page = PeriodicTableForms[entry];
  int row = page.firstRow;
  for (const char* line : page.lines) drawText(row++, page.column, line);
}

}  // namespace

Pager tableFormsPager() {
  return Pager{
      .entryCount = static_cast<int>(std::size(PeriodicTableForms)),
      .lines = nullptr,
      .drawEntry = drawFormPage,
      .header = {},
      .slots = oneColumn(0, 1, 0),
      .backCount = 2,  // from the end of a one-entry page to the entry before it
      .keys = PagerKeys::Drawings,
      .references = nullptr,
      .backOnFirstPageTurns = true,
  };
}
