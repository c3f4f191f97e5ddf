// The glossary: every entry of the list within the limits the screens are
// laid out for, the person entry in its alphabetical place, the menu built
// from the list (pages, page items, the last item), its moves and stops, the
// keys that page or leave, and an entry laid out for the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/definition_layout.h"
#include "glossary/definition_list.h"
#include "glossary/glossary_menu.h"
#include "ui/menu.h"

#include "support/key_events.h"

namespace {

// An entry cut at its first " := ".
struct Parts {
  std::string_view term;
  std::string_view definition;
};
Parts partsOf(std::string_view entry) {
  const std::size_t mark = entry.find(" := ");
  if (mark == std::string_view::npos) return {};
  return {entry.substr(0, mark), entry.substr(mark + 4)};
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t feed = text.find('\n');
    lines.push_back(text.substr(0, feed));
    if (feed == std::string_view::npos) return lines;
    text.remove_prefix(feed + 1);
  }
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// ----- the list

TEST(DefinitionList, EveryEntryIsATermAndADefinitionWithinTheLimits) {
  EXPECT_EQ(DefinitionList.size(), 192u);
  for (const std::string_view entry : DefinitionList) {
    const Parts parts = partsOf(entry);
    SCOPED_TRACE(std::string(entry.substr(0, 40)));
    ASSERT_FALSE(parts.term.empty()) << "no \"term := \"";
    EXPECT_FALSE(parts.definition.empty());
    EXPECT_LE(parts.term.size(), static_cast<std::size_t>(TermLimit));
    EXPECT_LE(entry.size(), static_cast<std::size_t>(EntryLimit));
    const std::vector<std::string_view> lines = linesOf(entry);
    EXPECT_LE(lines.size(), static_cast<std::size_t>(EntryLineLimit));
    for (const std::string_view line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(EntryLineLength)) << line;
      EXPECT_FALSE(line.find_first_not_of(' ') == std::string_view::npos) << "an empty line";
    }
    // One byte a column on any terminal: printable ASCII and line feeds.
    EXPECT_TRUE(std::all_of(entry.begin(), entry.end(), [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }));
    EXPECT_EQ(parts.term.find('\n'), std::string_view::npos);
  }
}

TEST(DefinitionList, TermsAreDistinct) {
  std::set<std::string_view> terms;
  for (const std::string_view entry : DefinitionList)
    EXPECT_TRUE(terms.insert(partsOf(entry).term).second) << partsOf(entry).term;
}

TEST(DefinitionList, TheTwoHistoricalDefinitionsWordForWord) {
  EXPECT_STREQ(DefinitionList[0],
               "Absolute Entropy := The entropy of any substance at a temperature above \nabsolute zero.");
  EXPECT_STREQ(DefinitionList[1], "Absolute Uncertainty := The range of reliability of an experimental value.");
}

// Entry 64 names a chemist as "Surname, Given name (born-died)" and stands
// where the alphabet puts it, between its neighbours.
TEST(DefinitionList, EntrySixtyFourIsAPersonInAlphabeticalPlace) {
  const std::string_view term = partsOf(DefinitionList[63]).term;
  const std::size_t comma = term.find(", ");
  const std::size_t open = term.rfind(" (");
  ASSERT_NE(comma, std::string_view::npos) << term;
  ASSERT_NE(open, std::string_view::npos) << term;
  ASSERT_LT(comma, open);
  const std::string_view years = term.substr(open + 2);
  ASSERT_EQ(years.size(), 10u) << term;
  EXPECT_EQ(years[4], '-');
  EXPECT_EQ(years[9], ')');
  const int born = std::stoi(std::string(years.substr(0, 4)));
  const int died = std::stoi(std::string(years.substr(5, 4)));
  EXPECT_GT(died - born, 20);
  EXPECT_LT(died - born, 110);
  EXPECT_LT(lowerCase(partsOf(DefinitionList[62]).term), lowerCase(term));
  EXPECT_LT(lowerCase(term), lowerCase(partsOf(DefinitionList[64]).term));
}

TEST(DefinitionList, EveryEntryFitsTheScreenAboveTheReturnPrompt) {
  for (const std::string_view entry : DefinitionList) {
    const EntryRows layout = layoutEntry(entry, 80);
    EXPECT_TRUE(layout.complete) << entry;
    EXPECT_LE(layout.count, EntryRowCapacity);
  }
}

// ----- building the menu

// Terms, made up, for lists of any length.
struct MadeUpList {
  std::vector<std::string> texts;
  std::vector<const char*> entries;
  explicit MadeUpList(int count) {
    for (int i = 0; i < count; ++i) texts.push_back("Term " + std::to_string(i) + " := its definition");
    for (const std::string& text : texts) entries.push_back(text.c_str());
  }
};

constexpr GlossaryItemKind TermItem = GlossaryItemKind::Term, PreviousItem = GlossaryItemKind::PreviousPage,
                           NextItem = GlossaryItemKind::NextPage;

// The kind of item `i` must be in a menu of `count` items: the foot of each
// left column goes back, of each right column on, and the last item back.
GlossaryItemKind expectedKind(int i, int count) {
  if (i == count - 1 || i % 40 == 19) return PreviousItem;
  if (i % 40 == 39) return NextItem;
  return TermItem;
}

// Every item of a menu built from `entries`: its kind, and for a term its
// entry, in list order, and its label, the entry up to ":=".
void expectWellBuilt(std::span<const char* const> entries, const GlossaryMenu& menu) {
  int nextEntry = 0;
  for (int i = 0; i < menu.itemCount; ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const GlossaryItem& item = menu.items[i];
    ASSERT_EQ(item.kind, expectedKind(i, menu.itemCount));
    switch (item.kind) {
      case PreviousItem: EXPECT_STREQ(item.label, "* Previous Page *"); break;
      case NextItem: EXPECT_STREQ(item.label, "* Next Page *"); break;
      case TermItem:
        EXPECT_EQ(item.entry, nextEntry++);
        EXPECT_EQ(
            std::string(item.label) + ":=",
            std::string_view(entries[static_cast<std::size_t>(item.entry)]).substr(0, std::strlen(item.label) + 2));
        break;
    }
  }
  EXPECT_EQ(nextEntry, static_cast<int>(entries.size())) << "every entry has its item";
}

TEST(GlossaryMenu, TheListMakesSixPagesEndingInPreviousPage) {
  GlossaryMenu menu;
  buildGlossaryMenu(DefinitionList, menu);
  ASSERT_TRUE(menu.complete);
  expectWellBuilt(DefinitionList, menu);
  EXPECT_EQ(menu.itemCount, 203);  // 192 terms, a page item at the foot of the 10 full columns, the last item
  const MenuShape shape = glossaryShape(menu.itemCount);
  EXPECT_EQ(menuPage(shape, menu.itemCount - 1), 5);
  EXPECT_EQ(menuPlace(shape, menu.itemCount - 1), (MenuPlace{5, 0}));
  EXPECT_EQ(menuPlace(shape, 19), (MenuPlace{22, 0}));
  EXPECT_EQ(menuPlace(shape, 39), (MenuPlace{22, 40}));
  EXPECT_EQ(menuPlace(shape, 40), (MenuPlace{3, 0}));
  for (int i = 0; i < menu.itemCount; ++i) {
    const MenuPlace place = menuPlace(shape, i);
    EXPECT_EQ(place.row == 22, menu.items[i].kind != TermItem && i != menu.itemCount - 1) << "page items on row 22";
    if (menu.items[i].kind == TermItem) {
      const std::string_view label = menu.items[i].label;
      EXPECT_TRUE(label.ends_with(" ") && !label.ends_with("  ")) << "a term's label ends in one blank: " << label;
    }
  }
}

// Lists of every length that meets a page boundary, and the lengths next to
// them.
TEST(GlossaryMenu, PageItemsAndTheLastItemForListsOfAnyLength) {
  struct Case {
    int terms;
    int items;
    MenuPlace last;
  };
  // clang-format off
  const Case cases[] = {
      {0,  1,  {3, 0}},   // only "* Previous Page *"
      {1,  2,  {4, 0}},
      {18, 19, {21, 0}},
      {19, 21, {3, 40}},  // a full left column, its page item, the last item at the top of the right
      {20, 22, {4, 40}},
      {37, 39, {21, 40}},
      {38, 41, {3, 0}},   // a full page: the last item alone on the next page
      {39, 42, {4, 0}},
      {76, 81, {3, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.terms) + " terms");
    const MadeUpList list(c.terms);
    GlossaryMenu menu;
    buildGlossaryMenu(list.entries, menu);
    EXPECT_TRUE(menu.complete);
    EXPECT_EQ(menu.itemCount, c.items);
    EXPECT_EQ(menuPlace(glossaryShape(menu.itemCount), menu.itemCount - 1), c.last);
    expectWellBuilt(list.entries, menu);
  }
}

TEST(GlossaryMenu, AnEntryWithoutATermMakesNoItem) {
  const char* const entries[] = {"First := one", "no term here", "Second:=two"};
  GlossaryMenu menu;
  buildGlossaryMenu(entries, menu);
  ASSERT_EQ(menu.itemCount, 3);
  EXPECT_STREQ(menu.items[0].label, "First ");
  EXPECT_EQ(menu.items[1].entry, 2);
  EXPECT_STREQ(menu.items[1].label, "Second");
  EXPECT_EQ(menu.items[2].kind, PreviousItem);
}

TEST(GlossaryMenu, WhatDoesNotFitIsLeftOutAndSaidSo) {
  const std::string longTerm = std::string(60, 'x') + " := too long a label";
  const char* const tooLong[] = {"Short := fits", longTerm.c_str()};
  GlossaryMenu menu;
  buildGlossaryMenu(tooLong, menu);
  EXPECT_FALSE(menu.complete);
  EXPECT_EQ(menu.itemCount, 2);

  const MadeUpList tooMany(300);
  buildGlossaryMenu(tooMany.entries, menu);
  EXPECT_FALSE(menu.complete);
  EXPECT_EQ(menu.itemCount, GlossaryItemCapacity);
}

// ----- moves, keys and pages

struct GlossaryFixture {
  GlossaryMenu glossary;
  const char* labels[GlossaryItemCapacity];
  Menu menu;
  GlossaryFixture() : menu{} {
    buildGlossaryMenu(DefinitionList, glossary);
    for (int i = 0; i < glossary.itemCount; ++i) labels[i] = glossary.items[i].label;
    menu = {glossaryShape(glossary.itemCount), std::span(labels, static_cast<std::size_t>(glossary.itemCount)),
            GlossaryRules};
  }
};

// Every stop the moves have, and a move next to each; nothing rings.
TEST(GlossaryKeys, MovesStopQuietlyAtEveryEdge) {
  const GlossaryFixture f;
  struct Case {
    KeyEvent key;
    int from;
    MenuStep::Kind kind;
    int to;
  };
  constexpr auto Moved = MenuStep::Moved, Edge = MenuStep::Edge;
  // clang-format off
  const Case cases[] = {
      {typed('k'), 0, Edge, 0},      {Up, 40, Edge, 40},           {typed('K'), 20, Edge, 20},   // row 3
      {typed('k'), 1, Moved, 0},     {Up, 21, Moved, 20},
      {typed('j'), 19, Edge, 19},    {Down, 39, Edge, 39},         {typed('J'), 199, Edge, 199}, // row 22
      {typed('j'), 18, Moved, 19},   {Down, 38, Moved, 39},
      {typed('j'), 202, Edge, 202},  {typed('j'), 201, Moved, 202},                              // the last item
      {typed('h'), 0, Edge, 0},      {Left, 19, Edge, 19},         {typed('H'), 160, Edge, 160}, // column 0
      {typed('h'), 20, Moved, 0},    {Left, 39, Moved, 19},
      {typed('l'), 20, Edge, 20},    {Right, 39, Edge, 39},        {typed('L'), 199, Edge, 199}, // column 40
      {typed('l'), 0, Moved, 20},    {Right, 19, Moved, 39},       {typed('l'), 179, Moved, 199},
      {typed('l'), 200, Edge, 200},  {Right, 201, Edge, 201},      {typed('l'), 202, Edge, 202}, // nothing 20 further
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.key.kind)) + "/" + std::to_string(c.key.code) + " from " +
                 std::to_string(c.from));
    const MenuStep step = stepMenu(f.menu, c.from, c.key);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.item, c.to);
  }
  EXPECT_FALSE(GlossaryRules.bellAtEdge);
}

TEST(GlossaryKeys, WhatEachKeyAsksOfTheGlossary) {
  const GlossaryFixture f;
  struct Case {
    KeyEvent key;
    int item;
    GlossaryAction action;
  };
  using A = GlossaryAction;
  // clang-format off
  const Case cases[] = {
      {Enter, 0, A::ShowEntry},       {Space, 41, A::ShowEntry},        {Do, 202 - 1, A::ShowEntry},
      {Enter, 19, A::PreviousPage},   {Space, 59, A::PreviousPage},     {Do, 202, A::PreviousPage},
      {Enter, 39, A::NextPage},       {Do, 79, A::NextPage},
      {typed('n'), 5, A::NextPage},   {typed('N'), 19, A::NextPage},
      {typed('p'), 5, A::PreviousPage}, {typed('P'), 39, A::PreviousPage},
      {typed('q'), 5, A::Leave},      {typed('x'), 5, A::Leave},        {typed('1'), 5, A::Leave},
      {Help, 5, A::Leave},            {Unknown, 5, A::Leave},
      // The wheel pages as n and p: towards the user on, away back.
      {{KeyKind::WheelDown, 0, 5, 5}, 5, A::NextPage}, {{KeyKind::WheelUp, 0, 5, 5}, 45, A::PreviousPage},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.key.kind)) + "/" + std::to_string(c.key.code) +
                 " on item " + std::to_string(c.item));
    const MenuStep step = stepMenu(f.menu, c.item, c.key);
    ASSERT_EQ(step.kind, MenuStep::Verdict) << "not a move";
    EXPECT_EQ(glossaryAction(f.glossary, {step.verdict, c.item, c.key}), c.action);
  }
}

TEST(GlossaryKeys, PagesTurnToTheirFirstItem) {
  const MenuShape shape = glossaryShape(203);
  struct Case {
    int from;
    int next;  // -1: stays
    int previous;
  };
  // clang-format off
  const Case cases[] = {
      {0,   40,  0},    // the first page: back is the first item again
      {27,  40,  0},
      {39,  40,  0},
      {40,  80,  0},
      {119, 120, 40},
      {160, 200, 120},
      {200, -1,  160},  // the last page: no next
      {202, -1,  160},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(nextPageItem(shape, c.from), c.next) << c.from;
    EXPECT_EQ(previousPageItem(shape, c.from), c.previous) << c.from;
  }
  EXPECT_EQ(nextPageItem(glossaryShape(41), 39), 40) << "a last item alone on its page";
  EXPECT_EQ(nextPageItem(glossaryShape(1), 0), -1) << "an empty list";
}

// ----- an entry on the screen

std::vector<std::string> rowsOf(std::string_view entry, int width) {
  const EntryRows layout = layoutEntry(entry, width);
  return std::vector<std::string>(layout.rows, layout.rows + layout.count);
}

TEST(EntryLayout, LineFeedsBreakAndLongLinesWrapAtABlank) {
  using Rows = std::vector<std::string>;
  EXPECT_EQ(rowsOf("Absolute Entropy := The entropy of any substance at a temperature above \nabsolute zero.", 80),
            (Rows{"Absolute Entropy := The entropy of any substance at a temperature above ", "absolute zero."}));
  EXPECT_EQ(rowsOf("one two three", 13), (Rows{"one two three"})) << "exactly the width";
  EXPECT_EQ(rowsOf("one two three", 12), (Rows{"one two", "three"}));
  EXPECT_EQ(rowsOf("one two three", 7), (Rows{"one two", "three"})) << "the blank at the width";
  EXPECT_EQ(rowsOf("one  two", 4), (Rows{"one ", "two"})) << "one of two blanks goes";
  EXPECT_EQ(rowsOf("abcdefghij kl", 4), (Rows{"abcd", "efgh", "ij", "kl"})) << "a word wider than a row is cut";
  EXPECT_EQ(rowsOf("a\n\nb\n", 10), (Rows{"a", "", "b", ""})) << "empty lines stay";
  EXPECT_EQ(rowsOf("a b c d e f g", 1), (Rows{"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(EntryLayout, RowsBelowTheLastOneAboveThePromptAreLeftOutAndSaidSo) {
  std::string entry;
  for (int i = 0; i < EntryRowCapacity; ++i) entry += "line\n";
  EXPECT_FALSE(layoutEntry(entry, 80).complete) << "one row more: the empty one after the last line feed";
  entry.pop_back();
  const EntryRows fits = layoutEntry(entry, 80);
  EXPECT_TRUE(fits.complete);
  EXPECT_EQ(fits.count, EntryRowCapacity);
}

}  // namespace
