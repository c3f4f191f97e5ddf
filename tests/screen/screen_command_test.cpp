// The ":" line on the table, as a person types it: names and their starts
// open screens, Tab completes and lists, Up and Down recall, Escape gives
// up, and a name that opens nothing is answered on the bottom row.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

constexpr int CommandRow = 23;

// Types a line after ":" one key at a time, as a person does.
bool typeCommand(TableSession& s, std::string_view line) { return s.press(":") && s.type(line); }

TEST(ScreenCommand, ANameOrAUniqueStartOpensItsScreen) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  ASSERT_TRUE(typeCommand(s, "time"));
  EXPECT_EQ(s.trimmedText(CommandRow), ":time");
  ASSERT_TRUE(s.press(Enter));
  EXPECT_TRUE(s.waitForText(1, 27, "Time Line of Chemistry")) << s.screenDump();
  ASSERT_TRUE(s.press("q"));
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(CommandRow), ColourKeyRow);

  ASSERT_TRUE(typeCommand(s, "GL"));
  ASSERT_TRUE(s.press(Enter));
  EXPECT_EQ(s.text(1, 6, GlossarySession::Title.size()), GlossarySession::Title) << s.screenDump();
}

TEST(ScreenCommand, TabListsEveryNameThenCompletesOne) {
  TableSession s;
  ASSERT_TRUE(s.press(":"));
  const std::string before = s.text(20) + s.text(21) + s.text(22);
  ASSERT_TRUE(s.press("\t"));
  std::string listed;
  for (int row = 10; row < CommandRow; ++row) listed += s.text(row) + "\n";
  for (const ScreenEntry& entry : registeredScreens())
    if (entry.name != nullptr) {
      EXPECT_NE(listed.find(entry.name), std::string::npos) << entry.name << "\n" << listed;
    }
  ASSERT_TRUE(s.type("uni"));
  ASSERT_TRUE(s.press("\t"));
  EXPECT_EQ(s.trimmedText(CommandRow), ":unit");  // as far as both of its names go
  EXPECT_EQ(trimmed(s.text(22)), "unit converter      units and prefixes") << s.screenDump();
  ASSERT_TRUE(s.type("c"));
  ASSERT_TRUE(s.press("\t"));
  EXPECT_EQ(s.trimmedText(CommandRow), ":unit converter");
  // The one name left: the listing is taken away, the table shows again.
  EXPECT_EQ(s.text(20) + s.text(21) + s.text(22), before) << s.screenDump();
  ASSERT_TRUE(s.press(Escape));
  EXPECT_TRUE(s.onTable());
  EXPECT_TRUE(s.cell(4, 6).reverse) << s.screenDump();  // hydrogen still selected
  EXPECT_EQ(s.text(CommandRow), ColourKeyRow);
}

TEST(ScreenCommand, AnUnknownNameIsAnsweredWithTheNearestAndUpRecallsIt) {
  TableSession s;
  ASSERT_TRUE(typeCommand(s, "glosary"));
  const int bells = s.bells();
  ASSERT_TRUE(s.press(Enter));
  EXPECT_EQ(s.trimmedText(CommandRow), "No screen is named \"glosary\"; nearest: glossary");
  EXPECT_GT(s.bells(), bells);
  // The next key takes the message away and does what it does on the table.
  ASSERT_TRUE(s.press("l"));
  EXPECT_EQ(s.text(CommandRow), ColourKeyRow);
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
  ASSERT_TRUE(s.press(":"));
  ASSERT_TRUE(s.press(Up));
  EXPECT_EQ(s.trimmedText(CommandRow), ":glosary");
  ASSERT_TRUE(s.press(Down));
  EXPECT_EQ(s.trimmedText(CommandRow), ":");
  ASSERT_TRUE(s.press(Escape));
  EXPECT_TRUE(s.onTable());
}

TEST(ScreenCommand, FindTakesAnElementAndQuitEnds) {
  TableSession s;
  ASSERT_TRUE(typeCommand(s, "find iron"));
  ASSERT_TRUE(s.press(Enter));
  EXPECT_EQ(s.text(5, 30, 4), "Iron") << s.screenDump();
  ASSERT_TRUE(typeCommand(s, "quit"));
  ASSERT_TRUE(s.press(Enter));
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_TRUE(s.terminalRestored());
}

}  // namespace
