// A text at a place on the screen. Pages that are computed before they are
// drawn (the detail page, the formula result, the headers of the reference
// pages) are lists of these, so the computing can be tested without a
// terminal and the drawing is one function.
#pragma once

#include <span>

inline constexpr int PlacedTextCapacity = 81;  // a full row and its terminator

struct PlacedText {
  int row;
  int column;
  char text[PlacedTextCapacity];
};

// Each text at its place, in list order, where the cursor can be moved
// there. Texts are not clipped: what passes the last column wraps, and what
// is drawn later overwrites it.
void drawPlacedTexts(std::span<const PlacedText> texts);
