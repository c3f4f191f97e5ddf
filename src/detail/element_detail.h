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

// The page's properties, each as the page prints it, in the order answers
// outside the page list them: the page and those answers take their values
// from here, so they cannot differ.
inline constexpr int DetailPropertyCount = 14;
struct DetailProperty {
  const char* name;                // what it is, in words: "atomic weight"
  char value[PlacedTextCapacity];  // as printed: "55.847"
  const char* unit;                // "a.m.u.", or "" for none
};
using DetailProperties = DetailProperty[DetailPropertyCount];
void listDetailProperties(const ElementRecord& e, DetailProperties& properties);

// The isotopes and oxidation states that the page lists: the record's
// counts, never past its slots.
int listedIsotopes(const ElementRecord& e);
int listedOxidationStates(const ElementRecord& e);

// The description as one paragraph: its lines joined by one blank, or by
// nothing after a line that ends in a hyphen. `out` holds at least
// DescriptionParagraphCapacity bytes.
inline constexpr int DescriptionParagraphCapacity = DescriptionLines * 32;
void joinDescription(const DescriptionParagraph& description, char* out, int size);

// Draws a composed page onto a cleared screen.
void drawDetailPage(const DetailPage& page);

// The detail screen of `atomicNumber` (1 to ElementCount), following the
// cursor. Returns with the screen cleared and the table drawn (not
// refreshed), CursorCell on the last element shown.
void showElementDetail(int atomicNumber);
