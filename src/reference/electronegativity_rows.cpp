// The electronegativity rows.
#include "reference/electronegativity_rows.h"

#include <cassert>
#include <cstddef>
#include <cstdio>

#include "elements/element_record.h"

// Row n reads ElementTable at n + 1, so the row count must stay below ElementCount.
static_assert(ElectronegativityRowCount < ElementCount);

namespace {

// Copies the content into the fixed buffer. It cuts off what does not fit and always ends the
// text; "%s" keeps any % in it as plain text.
void place(PlacedText& text, int row, int column, const char* content) {
  text.row = row;
  text.column = column;
  std::snprintf(text.text, sizeof text.text, "%s", content);
}

}  // namespace

void composeElectronegativityRow(int entry, int row, PlacedText (&texts)[ElectronegativityRowTexts]) {
  assert(entry >= 0 && entry < ElectronegativityRowCount);
  // The index is shifted by one, so entry 0 reads hydrogen at index 1 and entry 107 reads index
  // 108.
  const ElementRecord& e = ElementTable[static_cast<std::size_t>(entry) + 1];
  place(texts[0], row, 2, e.electronegativityLabel);
  place(texts[1], row, 22, e.electronegativityPauling);
  place(texts[2], row, 42, e.electronegativitySanderson);
  place(texts[3], row, 64, e.electronegativityAllredRochow);
}
