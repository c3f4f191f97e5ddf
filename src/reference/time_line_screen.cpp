// Time line of chemistry (key t).
//
// Shows: TimeLine, 19 lines a page from column 0 on rows 3 to 21 under the
// title and the column heads; the reference prompt. Keys: space and J the
// next page, K 38 lines back (the page before), R the references (then the
// next page), any other key leaves, as does paging past the last line. Reads
// TimeLine; leaves the screen to the main loop.
#include "reference/reference_screens.h"
#include "reference/time_line.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {1, 27, "Time Line of Chemistry"},
  {2, 4, "Year                       Event"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "A. J. Ihde, \"The Development of Modern Chemistry\", Dover, New York, 1984"},
  {4, 0, "W. H. Brock, \"The Fontana History of Chemistry\", Fontana, London, 1992"},
  {5, 0, "M. E. Weeks and H. M. Leicester, \"Discovery of the Elements\", 7th ed.,"},
  {6, 0, "    Journal of Chemical Education, Easton, Pa., 1968"},
  {8, 0, "IUPAC, the names of the elements 104 to 118, Pure and Applied Chemistry"},
  {9, 0, "    66 (1994), 69 (1997), 75 (2003), 76 (2004), 82 (2010), 84 (2012), 88 (2016)"},
  {10, 0, "BIPM, \"The International System of Units (SI)\", 9th ed., Sevres, 2019"},
  {11, 0, "The Nobel Foundation, the Nobel Prizes in Chemistry, www.nobelprize.org"},
};
// clang-format on
constexpr ReferencesPage References{"References", ReferenceLines};

}  // namespace

Pager timeLinePager() { return referenceLinesPager(TimeLine, Header, oneColumn(3, 19, 0), 38, References); }
