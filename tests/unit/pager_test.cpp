// The pager's slots, keys and reading positions, on the shapes of the pages
// to be paged: one column, four columns filled across each row, three
// filled down each column.
#include <gtest/gtest.h>

#include "ui/keys.h"
#include "ui/pager.h"

namespace {

constexpr KeyEvent typed(int byte) { return {KeyKind::Char, byte}; }
constexpr KeyEvent Enter{KeyKind::Enter, 13}, Space{KeyKind::Space, ' '}, Down{KeyKind::Down, 0};
constexpr KeyEvent Help{KeyKind::Help, 0}, Unknown{KeyKind::Unknown, 0};

TEST(PagerSlots, AcrossEachRowOrDownEachColumn) {
  const PageSlots across{.firstRow = 4, .rows = 18, .columns = {5, 25, 45, 65}, .columnCount = 4, .acrossFirst = true};
  EXPECT_EQ(slotsPerPage(across), 72);
  EXPECT_EQ(slotPlace(across, 0), (SlotPlace{4, 5}));
  EXPECT_EQ(slotPlace(across, 3), (SlotPlace{4, 65}));
  EXPECT_EQ(slotPlace(across, 4), (SlotPlace{5, 5}));
  EXPECT_EQ(slotPlace(across, 71), (SlotPlace{21, 65}));

  const PageSlots down{.firstRow = 4, .rows = 18, .columns = {0, 27, 56}, .columnCount = 3, .acrossFirst = false};
  EXPECT_EQ(slotsPerPage(down), 54);
  EXPECT_EQ(slotPlace(down, 17), (SlotPlace{21, 0}));
  EXPECT_EQ(slotPlace(down, 18), (SlotPlace{4, 27}));
  EXPECT_EQ(slotPlace(down, 53), (SlotPlace{21, 56}));
}

TEST(PagerKeys, LicenceAndReferenceKeys) {
  struct Case {
    KeyEvent key;
    PageCommand licence;
    PageCommand reference;
  };
  // clang-format off
  const Case cases[] = {
      {Space, PageCommand::Next, PageCommand::Next},       {Enter, PageCommand::Back, PageCommand::Leave},
      {typed('j'), PageCommand::Leave, PageCommand::Next}, {typed('J'), PageCommand::Leave, PageCommand::Next},
      {typed('k'), PageCommand::Leave, PageCommand::Back}, {typed('K'), PageCommand::Leave, PageCommand::Back},
      {typed('r'), PageCommand::Leave, PageCommand::References},
      {typed('R'), PageCommand::Leave, PageCommand::References},
      {typed('q'), PageCommand::Leave, PageCommand::Leave}, {typed('\n'), PageCommand::Leave, PageCommand::Leave},
      {Down, PageCommand::Leave, PageCommand::Leave},       {Help, PageCommand::Leave, PageCommand::Leave},
      {Unknown, PageCommand::Leave, PageCommand::Leave},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(pageCommandFor(PagerKeys::Licence, c.key), c.licence) << c.key.code;
    EXPECT_EQ(pageCommandFor(PagerKeys::Reference, c.key), c.reference) << c.key.code;
  }
}

// Bond energies' numbers: 187 entries, 72 a page, back 144.
TEST(ReadingPosition, OnBackAndOutAtTheEnd) {
  constexpr int Count = 187, Back = 144;
  EXPECT_EQ(nextReadingPosition(PageCommand::Next, 72, Count, Back), 72);
  EXPECT_EQ(nextReadingPosition(PageCommand::Next, 144, Count, Back), 144);
  EXPECT_EQ(nextReadingPosition(PageCommand::Next, 187, Count, Back), PagerLeave);
  EXPECT_EQ(nextReadingPosition(PageCommand::Back, 144, Count, Back), 0);   // second page back to the first
  EXPECT_EQ(nextReadingPosition(PageCommand::Back, 187, Count, Back), 43);  // third page: from the 44th entry
  EXPECT_EQ(nextReadingPosition(PageCommand::Back, 72, Count, Back), 0);    // never before the first
  // The references come before the next page, not the same one again.
  EXPECT_EQ(nextReadingPosition(PageCommand::References, 72, Count, Back), 72);
  EXPECT_EQ(nextReadingPosition(PageCommand::References, 187, Count, Back), PagerLeave);
  EXPECT_EQ(nextReadingPosition(PageCommand::Leave, 72, Count, Back), PagerLeave);
  // Physical constants: back 42 from the third page's reading position 57.
  EXPECT_EQ(nextReadingPosition(PageCommand::Back, 57, 114, 42), 15);
  // An empty list has nothing to show, even after a step back.
  EXPECT_EQ(nextReadingPosition(PageCommand::Back, 0, 0, 20), PagerLeave);
}

}  // namespace
