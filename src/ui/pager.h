// The pager: a list of entries shown a page at a time in the slots of a
// page, under a fixed header, paged by keys. The licence viewer and the
// reference screens are pagers; each is its entries plus a Pager that says
// where they go and how the keys page.
//
// The reading position is the first entry not yet shown. Paging on goes to
// the end of the page shown; paging back goes the pager's back count before
// it, never before the first entry. Reaching the end of the list leaves.
// nextReadingPosition is that rule alone, and pagerAfterKey the whole step
// from one key to what is shown next, both without a terminal.
#pragma once

#include <limits>
#include <span>

#include "ui/keys.h"
#include "ui/placed_text.h"

// Where the entries of one page go: `rows` rows from `firstRow`, in each of
// the columns, in the given order.
inline constexpr int PageColumnCapacity = 4;
enum class SlotOrder {
  AcrossEachRow,   // a row of the columns, then the next row
  DownEachColumn,  // a column from the first row down, then the next column
  ColumnsStacked,  // as down each column, but each column starts below the last
};
struct PageSlots {
  int firstRow;
  int rows;
  int columns[PageColumnCapacity];
  int columnCount;
  SlotOrder order;
};
int slotsPerPage(const PageSlots& slots);
// The common page: `rows` rows from `firstRow`, in one column.
constexpr PageSlots oneColumn(int firstRow, int rows, int column) {
  return {
      .firstRow = firstRow, .rows = rows, .columns = {column}, .columnCount = 1, .order = SlotOrder::DownEachColumn};
}
struct SlotPlace {
  int row;
  int column;
  friend bool operator==(const SlotPlace&, const SlotPlace&) = default;
};
SlotPlace slotPlace(const PageSlots& slots, int slot);

enum class PageCommand { Next, Back, References, Leave, Stay };

// Which keys page, and whether the reference prompt asks for them. Where
// keys page, the mouse wheel pages too (towards the user on, away back),
// never past either end, and a click changes nothing.
enum class PagerKeys {
  Licence,    // space on, Enter back, no prompt
  Reference,  // space and J on, K back, R the references; the reference prompt
  Drawings,   // space and J on, K back, no prompt
  AnyKey,     // one look: every key leaves, no prompt
};
PageCommand pageCommandFor(PagerKeys keys, const KeyEvent& key);

inline constexpr int PagerLeave = -1;
// The reading position after `command` on a page whose entries end just
// before `end`, or PagerLeave.
int nextReadingPosition(PageCommand command, int end, int entryCount, int backCount);

// A back count that always returns to the first page.
inline constexpr int BackToFirstPage = std::numeric_limits<int>::max();

// A references screen: its title word at (0, 35) and its lines.
struct ReferencesPage {
  const char* title;
  std::span<const PlacedText> lines;
};

struct Pager {
  int entryCount;
  const char* const* lines;                           // the entries as text lines, or
  void (*drawEntry)(int entry, int row, int column);  // each entry drawn by its owner
  std::span<const PlacedText> header;                 // drawn above every page
  PageSlots slots;
  int backCount;
  PagerKeys keys;
  const ReferencesPage* references;  // none: R is another key
  // Back on the first page turns it like Next instead of showing it again.
  bool backOnFirstPageTurns = false;
  // Entries of differing heights, in the first column of the slots: each
  // takes `entryRows` rows and `rowsAbove(entry)` more above the row it is
  // drawn at. An entry that would be drawn below the last row of the slots
  // opens the next page. Without rowsAbove, an entry fills one slot.
  int entryRows = 1;
  int (*rowsAbove)(int entry) = nullptr;
};

// The entry after the last one on the page that starts at `first`.
int pageEnd(const Pager& pager, int first);
// Where `entry` of the page that starts at `first` is drawn.
SlotPlace entryPlace(const Pager& pager, int first, int entry);

// What the pager shows: the page from entry `first`, or, over it, the
// references screen; `first` is PagerLeave once the pager has left.
struct PagerView {
  int first;
  bool references;
  friend bool operator==(const PagerView&, const PagerView&) = default;
};
inline constexpr PagerView PagerStart{0, false};
// The view after `key` on `view`. On the references screen any key goes on
// to the page after the one under it.
PagerView pagerAfterKey(const Pager& pager, PagerView view, const KeyEvent& key);

// Shows the pages from the first entry until a key leaves or the list ends.
void runPager(const Pager& pager);

// The reference screens' prompt line at (22, 20) in reverse video, then one
// key.
KeyEvent referencePrompt();
