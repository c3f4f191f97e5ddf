// The move rules over the table grid: every rule, every gap and jump.
#include <gtest/gtest.h>

#include "elements/element_record.h"
#include "support/table_edition.h"
#include "table/cursor.h"

namespace {

struct MoveCase {
  const char* what;
  Direction move;
  GridCell from;
  GridCell to;  // == from for a wall
  bool wall;
};

// clang-format off
const MoveCase MoveCases[] = {
  {"H right to He",                   Direction::Right, {1, 1},   {1, 18}, false},
  {"H left is a wall",                Direction::Left,  {1, 1},   {1, 1},  true},
  {"H up is a wall",                  Direction::Up,    {1, 1},   {1, 1},  true},
  {"H down to Li",                    Direction::Down,  {1, 1},   {2, 1},  false},
  {"He right wraps to Li",            Direction::Right, {1, 18},  {2, 1},  false},
  {"He down to Ne",                   Direction::Down,  {1, 18},  {2, 18}, false},
  {"He left to H",                    Direction::Left,  {1, 18},  {1, 1},  false},
  {"Li left wraps to He",             Direction::Left,  {2, 1},   {1, 18}, false},
  {"Be right across the gap to B",    Direction::Right, {2, 2},   {2, 13}, false},
  {"Be up to H",                      Direction::Up,    {2, 2},   {1, 1},  false},
  {"B up to He",                      Direction::Up,    {2, 13},  {1, 18}, false},
  {"B left to Be",                    Direction::Left,  {2, 13},  {2, 2},  false},
  {"Sc up to Mg",                     Direction::Up,    {4, 3},   {3, 2},  false},
  {"Mn up to Mg",                     Direction::Up,    {4, 7},   {3, 2},  false},
  {"Fe up to Al",                     Direction::Up,    {4, 8},   {3, 13}, false},
  {"Zn up to Al",                     Direction::Up,    {4, 12},  {3, 13}, false},
  {"Ga up to Al",                     Direction::Up,    {4, 13},  {3, 13}, false},
  {"Mg down to Ca",                   Direction::Down,  {3, 2},   {4, 2},  false},
  {"La right to Ce",                  Direction::Right, {6, 3},   {9, 4},  false},
  {"Ac right to Th",                  Direction::Right, {7, 3},   {10, 4}, false},
  {"Lu right to Hf",                  Direction::Right, {9, 17},  {6, 4},  false},
  {"Lr right to 104",                 Direction::Right, {10, 17}, {7, 4},  false},
  {"Hf left to Lu",                   Direction::Left,  {6, 4},   {9, 17}, false},
  {"104 left to Lr",                  Direction::Left,  {7, 4},   {10, 17}, false},
  {"Ce left to La",                   Direction::Left,  {9, 4},   {6, 3},  false},
  {"Th left to Ac",                   Direction::Left,  {10, 4},  {7, 3},  false},
  {"Rn right to Fr",                  Direction::Right, {6, 18},  {7, 1},  false},
  {"Rn down to Lu",                   Direction::Down,  {6, 18},  {9, 17}, false},
  {"Fr left to Rn",                   Direction::Left,  {7, 1},   {6, 18}, false},
  {"Fr down to Ce",                   Direction::Down,  {7, 1},   {9, 4},  false},
  {"Ra down to Ce",                   Direction::Down,  {7, 2},   {9, 4},  false},
  {"109 right is a wall",             Direction::Right, {7, 9},   {7, 9},  true},
  {"109 down to Eu",                  Direction::Down,  {7, 9},   {9, 9},  false},
  {"Pt down skips rows 7 and 8",      Direction::Down,  {6, 10},  {9, 10}, false},
  {"At down to Lu",                   Direction::Down,  {6, 17},  {9, 17}, false},
  {"Gd up to Pt",                     Direction::Up,    {9, 10},  {6, 10}, false},
  {"Ce up to 104",                    Direction::Up,    {9, 4},   {7, 4},  false},
  {"Th up to Ce",                     Direction::Up,    {10, 4},  {9, 4},  false},
  {"Ce down to Th",                   Direction::Down,  {9, 4},   {10, 4}, false},
  {"Lr down is a wall",               Direction::Down,  {10, 17}, {10, 17}, true},
  {"Th down is a wall",               Direction::Down,  {10, 4},  {10, 4}, true},
  {"Lu left to Yb",                   Direction::Left,  {9, 17},  {9, 16}, false},
  {"Fe right to Co",                  Direction::Right, {4, 8},   {4, 9},  false},
  {"Kr right wraps to Rb",            Direction::Right, {4, 18},  {5, 1},  false},
  {"Rb left wraps to Kr",             Direction::Left,  {5, 1},   {4, 18}, false},
  {"Y down to La",                    Direction::Down,  {5, 3},   {6, 3},  false},
  {"La up to Y",                      Direction::Up,    {6, 3},   {5, 3},  false},
  {"La left to Ba",                   Direction::Left,  {6, 3},   {6, 2},  false},
};
// clang-format on

// Period 7 of the modern table, complete to Og, by the keys a person types:
// walked as period 6 is, by the atomic numbers sideways and by the columns
// up and down. Og is the last element, so right from it is a wall, as right
// from Mt is on the classic table.
struct ModernMoveCase {
  int from;
  KeyEvent key;
  int to;  // == from for a wall
};

TEST(CursorMoves, OverTheModernPeriod7) {
  constexpr KeyEvent Left{KeyKind::Left, 0}, Right{KeyKind::Right, 0}, Up{KeyKind::Up, 0}, Down{KeyKind::Down, 0};
  constexpr auto key = [](char c) { return KeyEvent{KeyKind::Char, c}; };
  // clang-format off
  const ModernMoveCase cases[] = {
    {109, key('l'), 110}, {109, Right, 110}, {109, key('9'), 110},  // Mt on to Ds
    {110, key('h'), 109}, {110, Left, 109},                          // and back
    {112, key('l'), 113}, {113, key('h'), 112},                     // across the d block's edge
    {117, key('l'), 118}, {118, key('h'), 117},
    {118, key('l'), 118}, {118, Right, 118}, {118, key('9'), 118},  // Og: the last, a wall
    {110, key('k'), 78},  {110, Up, 78},                            // Ds up to Pt
    {78,  key('j'), 110}, {78, Down, 110},                          // and down again
    {118, key('k'), 86},  {86, key('j'), 118},                      // Og under Rn
    {117, key('k'), 85},  {85, key('j'), 117},                      // Ts under At
    {110, key('j'), 64},  {113, key('j'), 67},                      // down to the lanthanides
    {118, key('j'), 71},  {117, key('j'), 71},                      // the column past Lu: to Lu
    {64,  key('k'), 110}, {71, key('k'), 117},                      // and up to period 7
    {87,  key('h'), 86},  {86, key('l'), 87},                       // Fr and Rn, as on the classic table
    {103, key('l'), 104}, {104, key('h'), 103},                     // Lr and Rf
  };
  // clang-format on
  const ShownTableEdition modern(TableEdition::Modern);
  for (const ModernMoveCase& c : cases) {
    const MoveResult r = computeMove(cursorDirection(c.key), gridCellOf(c.from));
    EXPECT_EQ(elementAt(r.cell.row, r.cell.column), c.to) << "from " << c.from << " by key " << c.key.code;
    EXPECT_EQ(r.wall, c.to == c.from) << "from " << c.from << " by key " << c.key.code;
  }
}

TEST(CursorMoves, FollowTheRules) {
  for (const MoveCase& c : MoveCases) {
    const MoveResult r = computeMove(c.move, c.from);
    EXPECT_EQ(r.cell, c.to) << c.what << ": got (" << r.cell.row << ", " << r.cell.column << ")";
    EXPECT_EQ(r.wall, c.wall) << c.what;
  }
}

// From every element, every move lands on an element or stays put at a wall.
TEST(CursorMoves, NeverLeaveTheElements) {
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridColumns; ++c) {
      if (TableGrid[r][c] == 0) continue;
      for (Direction m : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        const MoveResult result = computeMove(m, {r, c});
        EXPECT_NE(TableGrid[result.cell.row][result.cell.column], 0) << r << "," << c;
        if (result.wall) {
          EXPECT_EQ(result.cell, (GridCell{r, c}));
        }
      }
    }
}

// Right walks every element once in atomic-number order; left walks it back.
TEST(CursorMoves, RightAndLeftFollowAtomicNumbers) {
  GridCell cell{1, 1};
  for (int z = 1; z < ElementCount; ++z) {
    ASSERT_EQ(TableGrid[cell.row][cell.column], z);
    const MoveResult r = computeMove(Direction::Right, cell);
    if (z == 109) break;
    ASSERT_FALSE(r.wall) << "right from " << z;
    cell = r.cell;
  }
  EXPECT_EQ(TableGrid[cell.row][cell.column], ElementCount);
  EXPECT_TRUE(computeMove(Direction::Right, cell).wall);
  for (int z = ElementCount; z > 1; --z) {
    ASSERT_EQ(TableGrid[cell.row][cell.column], z);
    cell = computeMove(Direction::Left, cell).cell;
  }
  EXPECT_EQ(cell, (GridCell{1, 1}));
}

}  // namespace
