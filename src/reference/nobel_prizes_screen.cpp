// Nobel Prizes in Chemistry (key n).
//
// Shows: NobelPrizes, 21 lines a page from column 0 on rows 1 to 21 under
// the title; a year's block may go on over the page. The reference prompt.
// Keys: space and J the next page, K 42 lines back (the page before), R the
// references (then the next page), any other key leaves, as does paging past
// the last line. Reads NobelPrizes; leaves the screen to the main loop.
//
// The rows stand one higher than row 2 to 22, so that the reference prompt
// on row 22 hides no line.
#include "reference/nobel_prizes.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 27, "Nobel Prizes in Chemistry"},
};
constexpr PlacedText ReferenceLines[] = {
  {2, 5, "The Nobel Foundation: All Nobel Prizes in Chemistry, 1901-2024,"},
  {3, 5, "nobelprize.org (laureates, affiliations, prize motivations)"},
  {5, 5, "Names written without accents; places shortened to institution,"},
  {6, 5, "city and country as at the time of the award."},
};
// clang-format on
constexpr ReferencesPage References{"Refrences", ReferenceLines};

}  // namespace

Pager nobelPrizesPager() { return referenceLinesPager(NobelPrizes, Header, oneColumn(1, 21, 0), 42, References); }
