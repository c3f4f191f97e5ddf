// Minerals with their formulas (key m).
//
// Shows: under the title and the column heads, each mineral's name with its
// crystal system in parentheses on the row below, and its formula typeset
// from column 20 of the name's row (counts below, an oxidation state above).
// A mineral whose formula has an oxidation state starts a row lower, to
// leave room for it; minerals start on rows 4 to 20, so a page holds at
// most nine. The reference prompt. Keys: space and J the next page, K 21
// minerals back, R the references (then the next page), any other key
// leaves, as does paging past the last mineral. Reads Minerals; leaves the
// screen to the main loop, which redraws the table.
#include "reference/mineral_rows.h"
#include "reference/minerals.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 17, "Minerals With Formulas Compiled by the Quillane developers"},
  {1, 0, "Mineral Name"},
  {2, 0, "(Crystalline Form)"},
  {1, 20, "Formula"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "Compiled by the Quillane developers from the IMA list of mineral names."},
  {5, 0, "R. V. Gaines et al., Dana's New Mineralogy, 8th edition, Wiley,"},
  {6, 0, "  New York, 1997; H. Strunz and E. H. Nickel, Strunz Mineralogical"},
  {7, 0, "  Tables, 9th edition, Schweizerbart, Stuttgart, 2001."},
};
// clang-format on
constexpr ReferencesPage References{"Reference", ReferenceLines};

void drawMineral(int entry, int row, int column) {
  PlacedText texts[MineralTexts];
  const int count = composeMineral(entry, row, column, texts);
  drawPlacedTexts(std::span(texts, static_cast<std::size_t>(count)));
}

}  // namespace

Pager mineralsPager() {
  return Pager{
      .entryCount = MineralCount,
      .lines = nullptr,
      .drawEntry = drawMineral,
      .header = Header,
      .slots = oneColumn(4, 17, 0),
      .backCount = 21,
      .keys = PagerKeys::Reference,
      .references = &References,
      .entryRows = 2,
      .rowsAbove = mineralRowsAbove,
  };
}
