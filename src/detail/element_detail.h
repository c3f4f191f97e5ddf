// The element detail page: composed as a list of placed texts, then drawn.
#pragma once

#include "elements/element_record.h"
#include "ui/placed_text.h"

// Room for every text of the fullest page: the properties, the isotope
// heading and four texts a line for a full group, the oxidation heading and
// two texts a state, and the description lines.
inline constexpr int DetailPropertyTexts = 34;
inline constexpr int DetailPageCapacity =
    DetailPropertyTexts + 3 + 4 * GroupSlots + 4 + 2 * GroupSlots + DescriptionLines;
inline constexpr int DetailPageRows = 24;
inline constexpr int DetailPageColumns = 80;
// The description stands in rows 11 to 23 from this column to the screen's
// edge; everything to its left in those rows must end before it.
inline constexpr int DetailDescriptionColumn = 50;

struct DetailPage {
  PlacedText texts[DetailPageCapacity];
  int count;
};

// The page of element `e` with its description: numbers already in their
// printed form, texts in the order they are drawn (row by row, left to
// right, so a long text that wraps is overwritten by what follows it).
// Texts that would start off the 80x24 screen are left out. Draws nothing.
void composeDetailPage(DetailPage& page, const ElementRecord& e, const DescriptionParagraph& description);

// Draws a composed page onto a cleared screen.
void drawDetailPage(const DetailPage& page);

// The detail screen of `atomicNumber` (1 to ElementCount), following the
// cursor. Returns with the screen cleared and the table drawn (not
// refreshed), CursorCell on the last element shown.
void showElementDetail(int atomicNumber);
