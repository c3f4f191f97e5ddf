// The pager's slots, keys and reading positions, on the shapes of the pages
// to be paged: one column, four columns filled across each row, three
// filled down each column, two stacked; and every pager of the program paged
// by the keys a person types, from its first page.
#include <gtest/gtest.h>

#include <string_view>

#include "app/screen_registry.h"
#include "reference/reference_screens.h"
#include "ui/keys.h"
#include "ui/pager.h"

#include "support/key_events.h"

namespace {

TEST(PagerSlots, AcrossEachRowOrDownEachColumn) {
  const PageSlots across{
      .firstRow = 4, .rows = 18, .columns = {5, 25, 45, 65}, .columnCount = 4, .order = SlotOrder::AcrossEachRow};
  EXPECT_EQ(slotsPerPage(across), 72);
  EXPECT_EQ(slotPlace(across, 0), (SlotPlace{4, 5}));
  EXPECT_EQ(slotPlace(across, 3), (SlotPlace{4, 65}));
  EXPECT_EQ(slotPlace(across, 4), (SlotPlace{5, 5}));
  EXPECT_EQ(slotPlace(across, 71), (SlotPlace{21, 65}));

  const PageSlots down{
      .firstRow = 4, .rows = 18, .columns = {0, 27, 56}, .columnCount = 3, .order = SlotOrder::DownEachColumn};
  EXPECT_EQ(slotsPerPage(down), 54);
  EXPECT_EQ(slotPlace(down, 17), (SlotPlace{21, 0}));
  EXPECT_EQ(slotPlace(down, 18), (SlotPlace{4, 27}));
  EXPECT_EQ(slotPlace(down, 53), (SlotPlace{21, 56}));

  // Units and prefixes: 12 lines from column 16, the next 12 below them
  // from column 6.
  const PageSlots stacked{
      .firstRow = 0, .rows = 12, .columns = {16, 6}, .columnCount = 2, .order = SlotOrder::ColumnsStacked};
  EXPECT_EQ(slotsPerPage(stacked), 24);
  EXPECT_EQ(slotPlace(stacked, 0), (SlotPlace{0, 16}));
  EXPECT_EQ(slotPlace(stacked, 11), (SlotPlace{11, 16}));
  EXPECT_EQ(slotPlace(stacked, 12), (SlotPlace{12, 6}));
  EXPECT_EQ(slotPlace(stacked, 23), (SlotPlace{23, 6}));
}

TEST(PagerKeys, LicenceReferenceDrawingAndOneLookKeys) {
  constexpr PageCommand Next = PageCommand::Next, Back = PageCommand::Back, Refs = PageCommand::References,
                        Leave = PageCommand::Leave;
  struct Case {
    KeyEvent key;
    PageCommand licence;
    PageCommand reference;
    PageCommand drawings;
  };
  // clang-format off
  const Case cases[] = {
      {Space,      Next,  Next,  Next},  {Enter,      Back,  Leave, Leave},
      {typed('j'), Leave, Next,  Next},  {typed('J'), Leave, Next,  Next},
      {typed('k'), Leave, Back,  Back},  {typed('K'), Leave, Back,  Back},
      {typed('r'), Leave, Refs,  Leave}, {typed('R'), Leave, Refs,  Leave},
      {typed('q'), Leave, Leave, Leave}, {typed('\n'), Leave, Leave, Leave},
      {typed(' ' | 0x80), Leave, Leave, Leave},        // no space in disguise
      {Down,       Leave, Leave, Leave}, {Help,       Leave, Leave, Leave},
      {Unknown,    Leave, Leave, Leave},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(pageCommandFor(PagerKeys::Licence, c.key), c.licence) << c.key.code;
    EXPECT_EQ(pageCommandFor(PagerKeys::Reference, c.key), c.reference) << c.key.code;
    EXPECT_EQ(pageCommandFor(PagerKeys::Drawings, c.key), c.drawings) << c.key.code;
    EXPECT_EQ(pageCommandFor(PagerKeys::AnyKey, c.key), PageCommand::Leave) << c.key.code;
  }
}

// The wheel pages where keys page, and a click stays; a one-look page takes
// them as any key.
TEST(PagerKeys, TheWheelPagesAndAClickStays) {
  const KeyEvent wheelDown{KeyKind::WheelDown, 0, 5, 5}, wheelUp{KeyKind::WheelUp, 0, 5, 5},
      click{KeyKind::Click, 0, 5, 5};
  for (const PagerKeys keys : {PagerKeys::Licence, PagerKeys::Reference, PagerKeys::Drawings}) {
    EXPECT_EQ(pageCommandFor(keys, wheelDown), PageCommand::Next);
    EXPECT_EQ(pageCommandFor(keys, wheelUp), PageCommand::Back);
    EXPECT_EQ(pageCommandFor(keys, click), PageCommand::Stay);
  }
  EXPECT_EQ(pageCommandFor(PagerKeys::AnyKey, wheelDown), PageCommand::Leave);
  EXPECT_EQ(pageCommandFor(PagerKeys::AnyKey, click), PageCommand::Leave);

  // Three pages of ten: the wheel goes between them and stops at both ends,
  // where a key would leave or show the first page again.
  const char* lines[30] = {};
  const Pager pager{.entryCount = 30,
                    .lines = lines,
                    .drawEntry = nullptr,
                    .header = {},
                    .slots = oneColumn(2, 10, 0),
                    .backCount = 20,
                    .keys = PagerKeys::Drawings,
                    .references = nullptr};
  EXPECT_EQ(pagerAfterKey(pager, {0, false}, wheelDown), (PagerView{10, false}));
  EXPECT_EQ(pagerAfterKey(pager, {10, false}, wheelDown), (PagerView{20, false}));
  EXPECT_EQ(pagerAfterKey(pager, {20, false}, wheelDown), (PagerView{20, false}));
  EXPECT_EQ(pagerAfterKey(pager, {20, false}, Space), (PagerView{PagerLeave, false}));
  EXPECT_EQ(pagerAfterKey(pager, {20, false}, wheelUp), (PagerView{10, false}));
  EXPECT_EQ(pagerAfterKey(pager, {0, false}, wheelUp), (PagerView{0, false}));
  EXPECT_EQ(pagerAfterKey(pager, {10, false}, click), (PagerView{10, false}));
  Pager turning = pager;
  turning.backOnFirstPageTurns = true;
  EXPECT_EQ(pagerAfterKey(turning, {0, false}, wheelUp), (PagerView{0, false}));

  // The licence: Enter goes back 20 lines from the end of a page of 21, one
  // line on; the wheel away goes back a whole page, never past the first.
  Pager licence = pager;
  licence.slots = oneColumn(2, 21, 0);
  licence.entryCount = 100;
  licence.keys = PagerKeys::Licence;
  EXPECT_EQ(pagerAfterKey(licence, {42, false}, Enter), (PagerView{43, false}));
  EXPECT_EQ(pagerAfterKey(licence, {42, false}, wheelUp), (PagerView{21, false}));
  EXPECT_EQ(pagerAfterKey(licence, {10, false}, wheelUp), (PagerView{0, false}));
  EXPECT_EQ(pagerAfterKey(licence, {0, false}, wheelUp), (PagerView{0, false}));
  EXPECT_EQ(pagerAfterKey(licence, {42, false}, wheelDown), (PagerView{63, false}));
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

// The registered screen of that name, or nullptr.
const ScreenEntry* registeredScreen(std::string_view name) {
  for (const ScreenEntry& entry : registeredScreens())
    if (entry.name != nullptr && name == entry.name) return &entry;
  return nullptr;
}

// What a person sees after typing `keys` on a pager from its first page:
// each byte is one key, as the terminal sends it.
PagerView afterTyping(const Pager& pager, std::string_view keys) {
  PagerView view = PagerStart;
  for (const char key : keys) view = pagerAfterKey(pager, view, decodeKey(static_cast<unsigned char>(key), {}));
  return view;
}

constexpr PagerView page(int first) { return {first, false}; }
constexpr PagerView references(int under) { return {under, true}; }
constexpr PagerView Gone{PagerLeave, false};

// Every pager the program has, typed at as a person does: the first entry
// of the page shown after the keys, the references screen, or gone.
TEST(Pagers, EveryMemberPagedByTheKeysAPersonTypes) {
  struct Case {
    const char* member;  // its name in the registry of screens
    std::string_view keys;
    PagerView shown;
  };
  // clang-format off
  const Case cases[] = {
      // Metals: 21 lines, 16 a page, back 42.
      {"attributes of metals",   "",        page(0)},
      {"attributes of metals",   " ",       page(16)},
      {"attributes of metals",   "j",       page(16)},
      {"attributes of metals",   "J",       page(16)},
      {"attributes of metals",   "  ",      Gone},            // space on the last page
      {"attributes of metals",   " J",      Gone},
      {"attributes of metals",   "k",       page(0)},         // K on the first page stays
      {"attributes of metals",   " k",      page(0)},         // K on the last page: the first
      {"attributes of metals",   " Kj",     page(16)},
      {"attributes of metals",   "r",       references(0)},
      {"attributes of metals",   "R",       references(0)},
      {"attributes of metals",   "rx",      page(16)},        // the page after, not the same
      {"attributes of metals",   "rk",      page(16)},        // any key leaves the references
      {"attributes of metals",   " r",      references(16)},
      {"attributes of metals",   " rx",     Gone},            // R and a key on the last page
      {"attributes of metals",   "q",       Gone},
      {"attributes of metals",   "\r",      Gone},
      {"attributes of metals",   "\x1b",    Gone},
      // Physical constants: 114 lines, 19 a page, back 42.
      {"physical constants",     "     ",  page(95)},
      {"physical constants",     "      ", Gone},
      {"physical constants",     "  k",    page(15)},         // third page back: the 16th line
      {"physical constants",     " k",     page(0)},
      {"physical constants",     "     k", page(72)},
      {"physical constants",     "rxrx",   page(38)},
      {"physical constants",     "     rx", Gone},
      // Electronegativities: elements 1-108, 18 a page, back 36.
      {"electronegativities",    "     ",  page(90)},          // elements 91-108
      {"electronegativities",    "      ", Gone},              // past 108: out
      {"electronegativities",    "k",      page(0)},
      {"electronegativities",    " k",     page(0)},
      {"electronegativities",    "  k",    page(18)},
      {"electronegativities",    "     k", page(72)},
      {"electronegativities",    "     r", references(90)},
      {"electronegativities",    "     rx", Gone},
      {"electronegativities",    "rx",     page(18)},
      // Ions: 33 cations and 32 anions side by side, 17 rows a page.
      {"ions",                   " ",    page(17)},                           // cations 18-33, anions 18-32
      {"ions",                   "  ",   Gone},
      {"ions",                   " k",   page(0)},
      {"ions",                   "k",    page(0)},
      {"ions",                   "rx",   page(17)},
      {"ions",                   " rx",  Gone},
      {"ions",                   " r",   references(17)},
      // Units and prefixes: one look.
      {"units and prefixes",     "",   page(0)},
      {"units and prefixes",     " ",  Gone},
      {"units and prefixes",     "j",  Gone},
      {"units and prefixes",     "k",  Gone},
      {"units and prefixes",     "r",  Gone},
      {"units and prefixes",     "\r", Gone},
      // Forms of the table: six pages, one entry each.
      {"forms of the table",     "k",      page(1)},                    // K on page 1 goes on to page 2
      {"forms of the table",     "j",      page(1)},
      {"forms of the table",     " k",     page(0)},
      {"forms of the table",     "     ",  page(5)},
      {"forms of the table",     "     k", page(4)},
      {"forms of the table",     "      ", Gone},                       // past page 6
      {"forms of the table",     "     x", Gone},
      {"forms of the table",     "r",      Gone},                       // no references
      {"forms of the table",     "  x",    Gone},
      // Minerals: pages of eight or nine, back 21 from the page's end.
      {"minerals",               "",      page(0)},
      {"minerals",               " ",     page(8)},
      {"minerals",               "j",     page(8)},
      {"minerals",               "  ",    page(16)},                    // from the charged andradite
      {"minerals",               " k",    page(0)},                     // K on page two: page one
      {"minerals",               "  k",   page(3)},                     // page three ends at 24
      {"minerals",               "r",     references(0)},
      {"minerals",               "rx",    page(8)},
      {"minerals",               "x",     Gone},
      // Bond energies: 109 entries, 72 a page across four columns, back 144.
      {"bond energies",          " ",      page(72)},                 // the last 37
      {"bond energies",          "  ",     Gone},
      {"bond energies",          "k",      page(0)},
      {"bond energies",          " k",     page(0)},
      {"bond energies",          " r",     references(72)},
      {"bond energies",          " rx",    Gone},
      {"bond energies",          "rx",     page(72)},
      // The electrochemical series: 144 rows, 18 a page, back 36.
      {"electrochemical series", "k",        page(0)},        // K on the first page stays
      {"electrochemical series", " k",       page(0)},
      {"electrochemical series", "  k",      page(18)},
      {"electrochemical series", "       ",  page(126)},      // the eighth page
      {"electrochemical series", "        ", Gone},
      {"electrochemical series", "       r", references(126)},
      {"electrochemical series", "rx",       page(18)},
      // Nobel prizes: 21 lines a page, back 42.
      {"Nobel prizes",           " ",      page(21)},
      {"Nobel prizes",           " k",     page(0)},
      {"Nobel prizes",           "  k",    page(21)},
      {"Nobel prizes",           "rx",     page(21)},
      {"Nobel prizes",           "x",      Gone},
      // Solubility products: 85 entries, 54 a page down three columns, back 86.
      {"solubility products",    " ",    page(54)},
      {"solubility products",    "  ",   Gone},
      {"solubility products",    " k",   page(0)},
      {"solubility products",    " r",   references(54)},
      {"solubility products",    " rx",  Gone},
      // The time line: 19 lines a page, back 38.
      {"time line",              " ",      page(19)},
      {"time line",              " k",     page(0)},
      {"time line",              "  k",    page(19)},
      {"time line",              "rx",     page(19)},
      {"time line",              "\x1b",   Gone},
      // The licence: 278 lines, 21 a page, Enter 20 back from the page's end.
      {"licence",                " ",    page(21)},
      {"licence",                " \r",  page(22)},
      {"licence",                "\r",   page(1)},
      {"licence",                "j",    Gone},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ScreenEntry* entry = registeredScreen(c.member);
    ASSERT_NE(entry, nullptr) << c.member << " is no registered screen";
    ASSERT_NE(entry->pager, nullptr) << c.member << " is no pager";
    EXPECT_EQ(afterTyping(entry->pager(), c.keys), c.shown)
        << c.member << " after \"" << c.keys << "\": shown " << afterTyping(entry->pager(), c.keys).first;
  }
}

// The counting members leave where a bound on the element or row number
// would: after the page that holds the last row, never before it.
TEST(Pagers, CountingMembersLeaveAfterTheirLastRow) {
  struct Counting {
    Pager (*pager)();
    int rows;   // element or row numbers 1 to `rows`
    int bound;  // paging on leaves once the next row number passes it
  };
  for (const Counting c :
       {Counting{electronegativityPager, 108, 103}, Counting{electrochemicalSeriesPager, 144, 144}}) {
    const Pager pager = c.pager();
    EXPECT_EQ(pager.entryCount, c.rows);
    for (int first = 0; first < pager.entryCount; first += 18) {
      EXPECT_EQ(pageEnd(pager, first), first + 18);
      const PagerView next = pagerAfterKey(pager, page(first), Space);
      EXPECT_EQ(next.first, first + 18 < c.bound ? first + 18 : PagerLeave) << c.rows << " rows, page from " << first;
    }
  }
}

}  // namespace
