// The highlight menu's places and moves, on the shapes the program uses:
// the converter's domain menu (two columns of ten, every other row), its
// unit lists (one column), and pages of two columns of twenty as the
// glossary's; and which keys move, choose, leave or ring the bell.
#include <gtest/gtest.h>

#include <span>

#include "calc/unit_conversion.h"
#include "glossary/glossary_menu.h"
#include "ui/menu.h"

#include "support/key_events.h"

namespace {

// Where each neighbour link of an item goes, -1 for none.
struct Links {
  int left, right, up, down;
};

struct PlaceCase {
  int item;
  MenuPlace place;
  Links links;
};

Links linksOf(const MenuShape& shape, int item) {
  return {menuNeighbour(shape, item, Direction::Left), menuNeighbour(shape, item, Direction::Right),
          menuNeighbour(shape, item, Direction::Up), menuNeighbour(shape, item, Direction::Down)};
}

void expectPlaces(const MenuShape& shape, std::span<const PlaceCase> cases) {
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " of " + std::to_string(shape.itemCount));
    EXPECT_EQ(menuPlace(shape, c.item), c.place);
    const Links got = linksOf(shape, c.item);
    EXPECT_EQ(got.left, c.links.left);
    EXPECT_EQ(got.right, c.links.right);
    EXPECT_EQ(got.up, c.links.up);
    EXPECT_EQ(got.down, c.links.down);
  }
}

// clang-format off
const PlaceCase SixteenDomains[] = {
  {0,  {3,  2},  {-1, 10, -1,  1}},  // Distance: right to Force
  {1,  {5,  2},  {-1, 11,  0,  2}},
  {5,  {13, 2},  {-1, 15,  4,  6}},  // Velocity, right to Exit
  {6,  {15, 2},  {-1, -1,  5,  7}},  // Frequency: nothing to its right
  {9,  {21, 2},  {-1, -1,  8, -1}},  // Electric Current: last of its column
  {10, {3,  42}, { 0, -1, -1, 11}},  // Force
  {14, {11, 42}, { 4, -1, 13, 15}},
  {15, {13, 42}, { 5, -1, 14, -1}},  // Exit: last of the list
};
const PlaceCase TwentyDomains[] = {
  {9,  {21, 2},  {-1, 19,  8, -1}},
  {19, {21, 42}, { 9, -1, 18, -1}},
};
// Six pages of 40: 192 terms with a "Previous Page" and a "Next Page" on
// row 22 of each full page, and the last two terms and a "Previous Page" on
// the sixth.
const PlaceCase GlossaryItems[] = {
  {0,   {3,  0},  {-1, 20, -1,  1}},
  {19,  {22, 0},  {-1, 39, 18, -1}},  // "* Previous Page *": row 22 is the bottom
  {20,  {3,  40}, { 0, -1, -1, 21}},
  {39,  {22, 40}, {19, -1, 38, -1}},  // "* Next Page *"
  {40,  {3,  0},  {-1, 60, -1, 41}},  // the next page starts at the top again
  {200, {3,  0},  {-1, -1, -1, 201}}, // nothing 20 further on the last page
  {201, {4,  0},  {-1, -1, 200, 202}},
  {202, {5,  0},  {-1, -1, 201, -1}}, // the last item
};
// clang-format on

// The glossary's own shape, with its 192 terms and 11 page items.
MenuShape glossaryShape() { return ::glossaryShape(203); }

TEST(MenuPlaces, TheConvertersSixteenDomains) { expectPlaces(domainMenuShape(16), SixteenDomains); }

TEST(MenuPlaces, AFullDomainMenuLinksBothColumnsToTheBottom) { expectPlaces(domainMenuShape(20), TwentyDomains); }

TEST(MenuPlaces, GlossaryPagesOfTwoColumnsOfTwenty) {
  expectPlaces(glossaryShape(), GlossaryItems);
  EXPECT_EQ(menuPage(glossaryShape(), 39), 0);
  EXPECT_EQ(menuPage(glossaryShape(), 40), 1);
  EXPECT_EQ(menuPage(glossaryShape(), 202), 5);
}

TEST(MenuPlaces, AUnitListIsOneColumnWithoutSideways) {
  const MenuShape list = unitListShape(13, 7, 42);
  EXPECT_EQ(menuPlace(list, 0), (MenuPlace{7, 42}));
  EXPECT_EQ(menuPlace(list, 12), (MenuPlace{19, 42}));
  EXPECT_EQ(menuNeighbour(list, 12, Direction::Down), -1);
  EXPECT_EQ(menuNeighbour(list, 0, Direction::Up), -1);
  EXPECT_EQ(menuNeighbour(list, 5, Direction::Left), -1);
  EXPECT_EQ(menuNeighbour(list, 5, Direction::Right), -1);
}

// Every link has its way back, on every shape.
TEST(MenuPlaces, EveryLinkIsMutual) {
  for (const MenuShape& shape : {domainMenuShape(16), domainMenuShape(20), glossaryShape(), unitListShape(9, 7, 10)}) {
    for (int i = 0; i < shape.itemCount; ++i) {
      const Links l = linksOf(shape, i);
      if (l.right >= 0) {
        EXPECT_EQ(linksOf(shape, l.right).left, i);
      }
      if (l.left >= 0) {
        EXPECT_EQ(linksOf(shape, l.left).right, i);
      }
      if (l.down >= 0) {
        EXPECT_EQ(linksOf(shape, l.down).up, i);
      }
      if (l.up >= 0) {
        EXPECT_EQ(linksOf(shape, l.up).down, i);
      }
      for (int link : {l.left, l.right, l.up, l.down}) {
        if (link >= 0) {
          EXPECT_EQ(menuPage(shape, link), menuPage(shape, i)) << "moves stay on the page";
        }
      }
    }
  }
}

// ----- keys

const char* const Labels[20] = {};

struct StepCase {
  KeyEvent key;
  int from;
  MenuStep::Kind kind;
  int item;
  MenuVerdict verdict;  // for Verdict
};

void expectSteps(const Menu& menu, std::span<const StepCase> cases) {
  for (const StepCase& c : cases) {
    const MenuStep got = stepMenu(menu, c.from, c.key);
    SCOPED_TRACE("key kind " + std::to_string(static_cast<int>(c.key.kind)) + " code " + std::to_string(c.key.code) +
                 " from " + std::to_string(c.from));
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.item, c.item);
    if (c.kind == MenuStep::Verdict) {
      EXPECT_EQ(got.verdict, c.verdict);
    }
  }
}

TEST(MenuKeys, DomainMenuMovesFourWaysChoosesAndLeaves) {
  const Menu menu{domainMenuShape(16), std::span(Labels, 16), DomainMenuRules};
  constexpr auto Moved = MenuStep::Moved, Edge = MenuStep::Edge, Verdict = MenuStep::Verdict;
  // clang-format off
  const StepCase cases[] = {
      {typed('l'), 0, Moved, 10, {}},  {typed('L'), 0, Moved, 10, {}},  {Right, 0, Moved, 10, {}},
      {typed('h'), 10, Moved, 0, {}},  {Left, 10, Moved, 0, {}},        {typed('k'), 10, Edge, 10, {}},
      {typed('j'), 9, Edge, 9, {}},    {Down, 15, Edge, 15, {}},        {typed('J'), 0, Moved, 1, {}},
      {Up, 1, Moved, 0, {}},           {typed('l'), 6, Edge, 6, {}},
      {Enter, 3, Verdict, 3, MenuVerdict::Choose},  {Space, 3, Verdict, 3, MenuVerdict::Choose},
      {Do, 3, Verdict, 3, MenuVerdict::Choose},     {Help, 3, Verdict, 3, MenuVerdict::Leave},
      {typed('q'), 3, Verdict, 3, MenuVerdict::Leave}, {typed('1'), 3, Verdict, 3, MenuVerdict::Leave},
      {typed('~'), 3, Verdict, 3, MenuVerdict::Leave}, {Unknown, 3, Verdict, 3, MenuVerdict::Leave},
  };
  // clang-format on
  expectSteps(menu, cases);
}

TEST(MenuKeys, UnitListMovesUpAndDownOnlyAndBeepsAtTheRest) {
  const Menu list{unitListShape(4, 7, 10), std::span(Labels, 4), UnitListRules};
  constexpr auto Moved = MenuStep::Moved, Edge = MenuStep::Edge, Verdict = MenuStep::Verdict;
  // clang-format off
  const StepCase cases[] = {
      {typed('j'), 0, Moved, 1, {}},   {Down, 2, Moved, 3, {}},         {typed('J'), 3, Edge, 3, {}},
      {typed('k'), 1, Moved, 0, {}},   {Up, 0, Edge, 0, {}},
      {typed('l'), 1, Verdict, 1, MenuVerdict::Bell}, {Right, 1, Verdict, 1, MenuVerdict::Bell},
      {typed('h'), 1, Verdict, 1, MenuVerdict::Bell}, {Left, 1, Verdict, 1, MenuVerdict::Bell},
      {Help, 1, Verdict, 1, MenuVerdict::Bell},       {typed('5'), 1, Verdict, 1, MenuVerdict::Bell},
      {Unknown, 1, Verdict, 1, MenuVerdict::Bell},    {Enter, 2, Verdict, 2, MenuVerdict::Choose},
      {Do, 2, Verdict, 2, MenuVerdict::Choose},       {Space, 2, Verdict, 2, MenuVerdict::Leave},
  };
  // clang-format on
  expectSteps(list, cases);
}

// A click chooses the item whose label it lands on, on the page shown,
// whatever Enter does there; beside the labels, and every other mouse
// report, it is ignored.
// As on the table: a click selects the item under it, a click on the
// selected item chooses it.
TEST(MenuKeys, AClickSelectsTheItemUnderItAndChoosesTheSelectedOne) {
  const char* const names[] = {"Length", "Mass", "Time", "Speed"};
  const Menu list{unitListShape(4, 7, 10), std::span(names), UnitListRules};
  constexpr auto Ignored = MenuStep::Ignored, Verdict = MenuStep::Verdict, Moved = MenuStep::Moved;
  const MenuPlace mass = menuPlace(list.shape, 1);
  // clang-format off
  const StepCase cases[] = {
      {{KeyKind::Click, 0, mass.row, mass.column},         0, Moved,   1, {}},
      {{KeyKind::Click, 0, mass.row, mass.column + 3},     0, Moved,   1, {}},
      {{KeyKind::Click, 0, mass.row, mass.column},         1, Verdict, 1, MenuVerdict::Choose},
      {{KeyKind::Click, 0, mass.row, mass.column + 3},     1, Verdict, 1, MenuVerdict::Choose},
      {{KeyKind::WheelUp, 0, mass.row, mass.column},       1, Ignored, 1, {}},
      {{KeyKind::Click, 0, mass.row, mass.column + 4},     0, Ignored, 0, {}},  // past "Mass"
      {{KeyKind::Click, 0, mass.row, mass.column - 1},     0, Ignored, 0, {}},
      {{KeyKind::Click, 0, mass.row + 10, mass.column},    2, Ignored, 2, {}},
      {{KeyKind::WheelDown, 0, mass.row, mass.column},     0, Ignored, 0, {}},
      {{KeyKind::MouseOther, 0, mass.row, mass.column},    0, Ignored, 0, {}},
  };
  // clang-format on
  expectSteps(list, cases);
  // Only the labels of the page shown: the glossary's second page.
  const char* const many[60] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                                "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D",
                                "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7"};
  const Menu glossary{::glossaryShape(60), std::span(many), GlossaryRules};
  const int perPage = itemsPerPage(glossary.shape);
  ASSERT_LT(perPage, 60);
  const MenuPlace first = menuPlace(glossary.shape, 0);
  EXPECT_EQ(menuItemAt(glossary, 0, first.row, first.column), 0);
  EXPECT_EQ(menuItemAt(glossary, 1, first.row, first.column), perPage);
  EXPECT_EQ(stepMenu(glossary, perPage + 1, {KeyKind::Click, 0, first.row, first.column}).item, perPage);
  // The glossary's wheel goes back to it, which pages; the converter's is ignored.
  for (const KeyKind wheel : {KeyKind::WheelUp, KeyKind::WheelDown}) {
    const MenuStep step = stepMenu(glossary, 3, {wheel, 0, first.row, first.column});
    EXPECT_EQ(step.kind, MenuStep::Verdict);
    EXPECT_EQ(step.verdict, MenuVerdict::Pass);
    EXPECT_EQ(step.item, 3);
  }
}

}  // namespace
