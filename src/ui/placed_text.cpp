// Drawing placed texts.
#include "ui/placed_text.h"

#include "ui/terminal.h"

// Each text goes through drawText at its row and column; attributes stay unchanged.
void drawPlacedTexts(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) drawText(t.row, t.column, t.text);
}
