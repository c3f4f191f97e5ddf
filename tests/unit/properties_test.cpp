// Properties of the pure parts, over every case rather than examples: the
// cursor's moves, the pagers' reading position, conversions there and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "app/screen_registry.h"
#include "calc/unit_conversion.h"
#include "elements/element_record.h"
#include "support/table_edition.h"
#include "table/cursor.h"
#include "ui/pager.h"

namespace {

constexpr Direction Moves[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

Direction opposite(Direction d) {
  switch (d) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    case Direction::None: break;
  }
  return Direction::None;
}

bool onElement(GridCell cell) {
  return cell.row >= 0 && cell.row < GridRows && cell.column >= 0 && cell.column < GridColumns &&
         elementAt(cell.row, cell.column) != 0;
}

std::vector<GridCell> elementCells() {
  std::vector<GridCell> cells;
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridColumns; ++c)
      if (elementAt(r, c) != 0) cells.push_back({r, c});
  return cells;
}

// The moves' properties hold on both tables: the classic one, whose period 7
// stops at 109, and the modern one, whose period 7 is complete.
class CursorProperties : public testing::TestWithParam<TableEdition> {
 protected:
  ShownTableEdition shown{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothTables, CursorProperties, testing::Values(TableEdition::Classic, TableEdition::Modern),
                         [](const testing::TestParamInfo<TableEdition>& edition) {
                           return edition.param == TableEdition::Modern ? "Modern" : "Classic";
                         });

TEST_P(CursorProperties, EveryMoveStaysOnAnElement) {
  for (const GridCell from : elementCells())
    for (const Direction d : Moves) {
      const MoveResult m = computeMove(d, from);
      EXPECT_TRUE(onElement(m.cell)) << from.row << "," << from.column;
      EXPECT_EQ(m.wall, m.cell == from) << from.row << "," << from.column;
    }
}

// Sideways the table is one line read left to right, so a step back undoes
// a step on wherever the step was not a wall.
TEST_P(CursorProperties, LeftAndRightUndoEachOther) {
  for (const GridCell from : elementCells())
    for (const Direction d : {Direction::Left, Direction::Right}) {
      const MoveResult there = computeMove(d, from);
      if (there.wall) continue;
      EXPECT_EQ(computeMove(opposite(d), there.cell).cell, from)
          << "element " << elementAt(from.row, from.column) << " and back";
    }
}

// Up and down undo each other within a column of elements: where the cell
// above (below) is an element and the move goes there.
TEST_P(CursorProperties, UpAndDownUndoEachOtherWithinAColumn) {
  for (const GridCell from : elementCells())
    for (const Direction d : {Direction::Up, Direction::Down}) {
      const MoveResult there = computeMove(d, from);
      const GridCell back = computeMove(opposite(d), there.cell).cell;
      const GridCell beside = {from.row + (d == Direction::Up ? -1 : 1), from.column};
      if (there.wall || there.cell != beside) continue;
      const GridCell behind = {there.cell.row + (d == Direction::Up ? 1 : -1), there.cell.column};
      if (onElement(behind)) {
        EXPECT_EQ(back, from) << "element " << elementAt(from.row, from.column) << " and back";
      }
    }
}

TEST_P(CursorProperties, EveryElementIsReachedFromHydrogen) {
  std::set<int> reached;
  std::vector<GridCell> todo = {{1, 1}};
  while (!todo.empty()) {
    const GridCell cell = todo.back();
    todo.pop_back();
    if (!reached.insert(elementAt(cell.row, cell.column)).second) continue;
    for (const Direction d : Moves) todo.push_back(computeMove(d, cell).cell);
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(elementsOnTable()));
}

// ----- the pagers

struct NamedPager {
  const char* name;
  Pager pager;
};

// Every pager the registry of screens has, the licence among them.
std::vector<NamedPager> everyPager() {
  std::vector<NamedPager> pagers;
  for (const ScreenEntry& entry : registeredScreens())
    if (entry.kind == ScreenKind::Pager) pagers.push_back({entry.name, entry.pager()});
  return pagers;
}

// The licence and the twelve reference pagers at least.
TEST(PagerProperties, EveryPagerIsWalked) { EXPECT_GE(everyPager().size(), 13u); }

// Mostly the keys that page this pager, so that walks go deep into the
// list; now and then any key. An onward walk leaves out the keys that go
// back, so that it reaches the end of a long list whose back count is
// larger than a page (the minerals').
KeyEvent randomKey(std::mt19937& random, PagerKeys keys, bool onward) {
  static const KeyEvent Any[] = {{KeyKind::Char, 'x'}, {KeyKind::Up, 0},     {KeyKind::Down, 0},
                                 {KeyKind::Help, 0},   {KeyKind::Do, 0},     {KeyKind::Unknown, 0},
                                 {KeyKind::Char, 'q'}, {KeyKind::Char, 'R'}, {KeyKind::Enter, 13}};
  static const KeyEvent Licence[] = {{KeyKind::Space, ' '}, {KeyKind::Space, ' '}, {KeyKind::Enter, 13}};
  static const KeyEvent Reference[] = {{KeyKind::Space, ' '}, {KeyKind::Char, 'j'}, {KeyKind::Char, 'J'},
                                       {KeyKind::Char, 'k'},  {KeyKind::Char, 'K'}, {KeyKind::Char, 'r'},
                                       {KeyKind::Char, 'R'}};
  static const KeyEvent ReferenceOnward[] = {
      {KeyKind::Space, ' '}, {KeyKind::Char, 'j'}, {KeyKind::Char, 'J'}, {KeyKind::Char, 'r'}, {KeyKind::Char, 'R'}};
  std::span<const KeyEvent> paging = keys == PagerKeys::Licence ? std::span<const KeyEvent>(Licence)
                                     : onward                   ? std::span<const KeyEvent>(ReferenceOnward)
                                                                : std::span<const KeyEvent>(Reference);
  if (keys == PagerKeys::AnyKey || random() % 100 < 3) paging = Any;
  return paging[random() % paging.size()];
}

// Whatever keys come, the reading position stays within the list until the
// pager leaves, and every page's slots are on the 80x24 screen.
TEST(PagerProperties, ReadingPositionStaysWithinTheList) {
  std::mt19937 random(12345);
  for (const NamedPager& p : everyPager()) {
    SCOPED_TRACE(p.name);
    ASSERT_GT(p.pager.entryCount, 0);
    for (int slot = 0; slot < slotsPerPage(p.pager.slots); ++slot) {
      const SlotPlace place = slotPlace(p.pager.slots, slot);
      EXPECT_TRUE(place.row >= 0 && place.row < 24 && place.column >= 0 && place.column < 80) << slot;
    }
    int deepest = 0;
    for (int walk = 0; walk < 500; ++walk) {
      PagerView view = PagerStart;
      for (int step = 0; step < 100 && view.first != PagerLeave; ++step) {
        view = pagerAfterKey(p.pager, view, randomKey(random, p.pager.keys, walk % 5 == 0));
        if (view.first == PagerLeave) break;
        ASSERT_GE(view.first, 0);
        ASSERT_LT(view.first, p.pager.entryCount);
        ASSERT_GT(pageEnd(p.pager, view.first), view.first);
        ASSERT_LE(pageEnd(p.pager, view.first), p.pager.entryCount);
        deepest = std::max(deepest, view.first);
      }
    }
    // The walks reached the last page of every list of more than one page.
    EXPECT_EQ(pageEnd(p.pager, deepest), p.pager.entryCount);
  }
}

// Paging on from the start shows every entry once, in order, then leaves.
TEST(PagerProperties, PagingOnShowsEveryEntryOnce) {
  for (const NamedPager& p : everyPager()) {
    SCOPED_TRACE(p.name);
    int shown = 0;
    PagerView view = PagerStart;
    for (int pages = 0; view.first != PagerLeave && pages <= p.pager.entryCount; ++pages) {
      EXPECT_EQ(view.first, shown);
      shown = pageEnd(p.pager, view.first);
      view = pagerAfterKey(p.pager, view, {KeyKind::Space, ' '});
    }
    EXPECT_EQ(shown, p.pager.entryCount);
    EXPECT_EQ(view.first, PagerLeave);
  }
}

// Back never goes past the first entry nor forward; on goes forward.
TEST(PagerProperties, NextReadingPositionStaysInTheList) {
  for (int count = 1; count <= 40; ++count)
    for (int end = 1; end <= count; ++end)
      for (const int back : {0, 1, 5, 21, 40, BackToFirstPage}) {
        const int on = nextReadingPosition(PageCommand::Next, end, count, back);
        EXPECT_TRUE(on == (end < count ? end : PagerLeave));
        const int before = nextReadingPosition(PageCommand::Back, end, count, back);
        // A back count of 0 pages on, and may leave at the end.
        if (back > 0 || before != PagerLeave) {
          EXPECT_TRUE(before >= 0 && before <= end && before < count) << count << " " << end << " " << back;
        }
      }
}

// ----- conversions

// Every unit to every other of its domain and back gives the quantity again
// within rounding.
TEST(ConversionProperties, ThereAndBackComesHome) {
  const double Quantities[] = {1, -1, 0.5, 2.5e-3, 123456.789, 1e-200, 1e200, -273.15, 451, 1e-12};
  int roundTrips = 0;
  for (const ConversionDomain& domain : ConversionDomains)
    for (const UnitRecord& a : domain.units)
      for (const UnitRecord& b : domain.units)
        for (const double q : Quantities) {
          const ConversionResult there = convertTyped(domain, a, b, {q, 3, true});
          if (there.outcome != ConversionOutcome::Value) continue;
          const ConversionResult back = convertTyped(domain, b, a, {there.value, 3, there.value != 0});
          ASSERT_EQ(back.outcome, ConversionOutcome::Value) << domain.name << ": " << a.name << " " << b.name << q;
          const double tolerance = 1e-12 * std::fabs(q) + (domain.kind == DomainKind::Temperature ? 1e-12 * 1000 : 0.0);
          EXPECT_NEAR(back.value, q, tolerance) << domain.name << ": " << q << " " << a.name << " to " << b.name;
          ++roundTrips;
        }
  EXPECT_GT(roundTrips, 1000);
}

}  // namespace
