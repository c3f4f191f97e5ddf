// "/" on the table, the detail page and the ionic radii page: the prompt on
// the bottom row, the element found by symbol, name, number or the start of a
// name, the notice when nothing matches, and the screen left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens.h"

namespace {

using namespace keys;

const std::string Prompt = "Find element (symbol, name or number): ";

// Every cell of the screen: its character and its looks.
struct Snapshot {
  std::vector<std::string> rows;
  std::vector<std::vector<bool>> bold, reverse, blink;
};

Snapshot snapshot(const ScreenSession& s) {
  Snapshot shot;
  for (int row = 0; row < ScreenRows; ++row) {
    shot.rows.push_back(s.text(row));
    std::vector<bool> bold, reverse, blink;
    for (int column = 0; column < ScreenColumns; ++column) {
      const ScreenCell c = s.cell(row, column);
      bold.push_back(c.bold);
      reverse.push_back(c.reverse);
      blink.push_back(c.blink);
    }
    shot.bold.push_back(bold);
    shot.reverse.push_back(reverse);
    shot.blink.push_back(blink);
  }
  return shot;
}

// The screen shows `before` again in every cell of rows `first` to `last`,
// characters and looks alike.
testing::AssertionResult sameRows(const ScreenSession& s, const Snapshot& before, int first = 0,
                                  int last = ScreenRows - 1) {
  const Snapshot now = snapshot(s);
  for (int row = first; row <= last; ++row) {
    const auto r = static_cast<std::size_t>(row);
    if (now.rows[r] != before.rows[r])
      return testing::AssertionFailure() << "row " << row << " was \"" << before.rows[r] << "\"\n"
                                         << "        now \"" << now.rows[r] << "\"\n"
                                         << s.screenDump();
    if (now.bold[r] != before.bold[r] || now.reverse[r] != before.reverse[r] || now.blink[r] != before.blink[r])
      return testing::AssertionFailure() << "row " << row << " changed its looks\n" << s.screenDump();
  }
  return testing::AssertionSuccess();
}

// The prompt stands alone on the bottom row, in normal video, with what was
// typed after it.
testing::AssertionResult showsPrompt(const ScreenSession& s, const std::string& typed = "") {
  if (s.text(23, 0, ScreenColumns) != padded(Prompt + typed))
    return testing::AssertionFailure() << "row 23 is \"" << s.text(23) << "\"\n" << s.screenDump();
  if (!s.plainRun(23, 0, ScreenColumns)) return testing::AssertionFailure() << "the prompt row is not plain";
  return testing::AssertionSuccess();
}

// The element selected on the table: the panel's name.
std::string panelName(const ScreenSession& s) { return s.trimmedText(5, 30, 15); }

// "/", the text typed a key at a time, then Enter.
void find(ScreenSession& s, const std::string& typed) {
  s.press("/");
  s.type(typed);
  s.press(Enter);
}

TEST(FindElement, SlashOpensThePromptOnTheBottomRowAlone) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  const Snapshot before = snapshot(s);
  ASSERT_TRUE(s.press("/"));
  EXPECT_TRUE(showsPrompt(s));
  EXPECT_TRUE(sameRows(s, before, 0, 22));
  ASSERT_TRUE(s.type("ir"));
  EXPECT_TRUE(showsPrompt(s, "ir"));
  EXPECT_TRUE(sameRows(s, before, 0, 22));
  EXPECT_EQ(s.bells(), 0);
}

TEST(FindElement, BySymbolNameNumberOrTheStartOfAName) {
  struct Case {
    const char* typed;
    const char* element;
    int symbolRow, symbolColumn;  // where the highlight stands on the table
  };
  // clang-format off
  const Case cases[] = {
    {"fe",        "Iron",      10, 34},  // a symbol in any case
    {"FE",        "Iron",      10, 34},
    {"Cu",        "Copper",    10, 46},
    {"iron",      "Iron",      10, 34},  // a name in any case
    {"Tungsten",  "Tungsten",  14, 26},
    {"26",        "Iron",      10, 34},  // an atomic number
    {"109",       "Meitnerium", 16, 38},
    {"mag",       "Magnesium",  8, 10},  // the start of a name
    {"ma",        "Magnesium",  8, 10},  // magnesium comes before manganese
    {"co",        "Cobalt",    10, 38},  // a symbol before the start of copper's name
    {" na ",      "Sodium",     8,  6},  // blanks around do not count
    {"aluminium", "Aluminum",   8, 54},  // a British spelling
    {"wolfram",   "Tungsten",  14, 26},  // the Latin names behind W and Hg
    {"hydrarg",   "Mercury",   14, 50},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TableSession s;
    const std::string bottomRow = s.text(23);
    find(s, c.typed);
    EXPECT_EQ(panelName(s), c.element) << s.screenDump();
    EXPECT_TRUE(s.reverseRun(c.symbolRow, c.symbolColumn - 1, 3));
    EXPECT_TRUE(s.plainRun(4, 4, 3)) << "hydrogen is still highlighted";
    EXPECT_EQ(s.text(23), bottomRow);
    EXPECT_EQ(s.bells(), 0);
    // The cursor goes on from there by the table's rules.
    if (std::string(c.element) == "Iron") {
      s.press("l");
      EXPECT_EQ(panelName(s), "Cobalt");
    }
  }
}

TEST(FindElement, NothingMatchesRingsTheBellAndSaysSoUntilTheNextKey) {
  TableSession s;
  const Snapshot before = snapshot(s);
  find(s, "xyz");
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.text(23), padded("No element matches \"xyz\"")) << s.screenDump();
  EXPECT_TRUE(sameRows(s, before, 0, 22));
  // The next key takes the notice away and still does what it does: l moves
  // right from hydrogen.
  s.press("l");
  EXPECT_EQ(panelName(s), "Helium") << s.screenDump();
  EXPECT_EQ(s.text(23), ColourKeyRow);
  EXPECT_EQ(s.bells(), 1);

  // A number that is no element, and "/" straight after a notice.
  find(s, "110");
  EXPECT_EQ(s.text(23), padded("No element matches \"110\""));
  EXPECT_EQ(s.bells(), 2);
  find(s, "ne");
  EXPECT_EQ(panelName(s), "Neon") << s.screenDump();
  EXPECT_EQ(s.text(23), ColourKeyRow);
}

TEST(FindElement, EscapeOrAnEmptyLineGivesUp) {
  for (const char* giveUp : {Escape, Enter}) {
    SCOPED_TRACE(giveUp[0] == Escape[0] ? "Escape" : "Enter");
    TableSession s;
    s.press("l");  // helium
    const Snapshot before = snapshot(s);
    s.press("/");
    if (giveUp[0] == Escape[0]) s.type("fe");  // typed, then given up
    s.press(giveUp);
    EXPECT_TRUE(sameRows(s, before)) << "the screen is as it was";
    EXPECT_EQ(panelName(s), "Helium");
    EXPECT_EQ(s.bells(), 0);
    EXPECT_TRUE(s.running());
    s.press("l");
    EXPECT_EQ(panelName(s), "Lithium");
  }
  // Blanks alone are an empty line.
  TableSession s;
  find(s, "   ");
  EXPECT_EQ(panelName(s), "Hydrogen");
  EXPECT_EQ(s.text(23), ColourKeyRow);
  EXPECT_EQ(s.bells(), 0);
}

// Tin's page fills the bottom row: its oxidation states and the last line of
// its description. The prompt covers the row and gives it back.
TEST(FindElement, OnTheDetailPageItShowsTheElementFound) {
  TableSession s;
  find(s, "tin");
  ASSERT_EQ(panelName(s), "Tin");
  s.press(Enter);
  ASSERT_EQ(s.trimmedText(1), DetailSession::titleFor("Tin")) << s.screenDump();
  ASSERT_NE(s.text(23), BlankRow) << "tin's page uses the bottom row";
  const Snapshot tin = snapshot(s);

  s.press("/");
  EXPECT_TRUE(showsPrompt(s));
  EXPECT_TRUE(sameRows(s, tin, 0, 22));
  s.press(Escape);
  EXPECT_TRUE(sameRows(s, tin)) << "the page is whole again";

  find(s, "nothing");
  EXPECT_EQ(s.text(23), padded("No element matches \"nothing\""));
  EXPECT_TRUE(sameRows(s, tin, 0, 22));
  EXPECT_EQ(s.bells(), 1);
  s.press("h");  // leaves the notice and moves left, to indium
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Indium")) << s.screenDump();

  find(s, "8");
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Oxygen")) << s.screenDump();
  EXPECT_EQ(s.text(2, 0, 18), "Atomic Symbol :  O");
  // The cursor came along: a move goes on from oxygen, and the table shows it.
  s.press("l");
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Fluorine"));
  s.press("q");
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(panelName(s), "Fluorine");
}

TEST(FindElement, OnTheRadiiPageItShowsTheElementFound) {
  RadiiSession s;
  ASSERT_EQ(s.nameRow(), RadiiSession::nameRowFor("Hydrogen")) << s.screenDump();
  const Snapshot hydrogen = snapshot(s);
  s.press("/");
  EXPECT_TRUE(showsPrompt(s));
  s.press(Escape);
  EXPECT_TRUE(sameRows(s, hydrogen));
  find(s, "sodium");
  EXPECT_EQ(s.nameRow(), RadiiSession::nameRowFor("Sodium")) << s.screenDump();
  EXPECT_EQ(s.trimmedText(7).substr(0, 14), "             +");
  s.press("q");
  ASSERT_TRUE(s.onTable());
  EXPECT_EQ(panelName(s), "Sodium");
}

// The prompt keeps what was typed when the window changes size.
TEST(FindElement, ThePromptOutlivesAResize) {
  TableSession s;
  s.press("/");
  s.type("cop");
  ASSERT_TRUE(s.resize(30, 100));
  EXPECT_TRUE(showsPrompt(s, "cop"));
  s.press(Enter);
  EXPECT_EQ(panelName(s), "Copper") << s.screenDump();
}

}  // namespace
