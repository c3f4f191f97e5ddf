// The help screen (welcome screen, ? and the Help key) and the licence
// viewer, as a person sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/help_pages.h"
#include "screens.h"

namespace {

using namespace keys;

TEST(HelpScreen, WelcomesTheUserAtStart) {
  HelpSession s;
  ASSERT_TRUE(s.waitForText(22, 11, "Welcome to the Quillane Periodic Table of the Elements")) << s.screenDump();
  ASSERT_TRUE(s.ready());
  EXPECT_TRUE(s.showsHelpScreen());
}

TEST(HelpScreen, AnyKeyButUpperCaseCAndThePageKeysGoesToTheTable) {
  for (const char* key : {"c", Space, "q", Enter}) {
    SCOPED_TRACE(key);
    HelpSession s;
    ASSERT_TRUE(s.ready());
    ASSERT_TRUE(s.press(key));
    // The key is used up: q does not quit, Enter opens nothing.
    EXPECT_TRUE(s.onTableAtHydrogen());
  }
}

// J turns to the names the ":" line takes, page by page, K back; J after
// the last page leaves, as any other key does.
TEST(HelpScreen, JTurnsToTheNamesOfTheScreensAndKBack) {
  HelpSession s;
  ASSERT_TRUE(s.ready());
  const int pages = composeHelpPages(registeredScreens()).count;
  ASSERT_GE(pages, 2);
  std::string names;
  for (int page = 1; page < pages; ++page) {
    ASSERT_TRUE(s.press("J"));
    ASSERT_TRUE(s.waitForText(3, 24, "Screens by Name")) << s.screenDump();
    EXPECT_TRUE(s.cell(22, 11).reverse) << s.screenDump();  // the welcome line stays
    for (int row = 0; row < ScreenRows; ++row) names += s.text(row) + "\n";
  }
  for (const ScreenEntry& entry : registeredScreens())
    if (entry.name != nullptr) {
      EXPECT_NE(names.find(std::string(entry.name) + " "), std::string::npos) << entry.name << "\n" << names;
    }
  for (int page = 1; page < pages; ++page) ASSERT_TRUE(s.press("k"));
  EXPECT_TRUE(s.showsHelpScreen());
  for (int page = 0; page < pages; ++page) ASSERT_TRUE(s.press("j"));
  EXPECT_TRUE(s.onTableAtHydrogen());
}

TEST(HelpScreen, QuestionMarkAndHelpKeyShowItAgain) {
  HelpSession s(HelpSession::Start::Table);
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  ASSERT_TRUE(s.press("l"));  // helium, to see the cursor kept
  for (const char* key : {"?", HelpKey}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(s.press(key));
    EXPECT_TRUE(s.showsHelpScreen());
    ASSERT_TRUE(s.press("x"));
    EXPECT_TRUE(s.onTable()) << s.screenDump();
    EXPECT_TRUE(s.cell(4, 74).reverse) << s.screenDump();
    EXPECT_EQ(s.text(5, 30, 6), "Helium");
  }
  // From there too, C opens the licence, and leaving it comes back here.
  ASSERT_TRUE(s.press("?"));
  ASSERT_TRUE(s.press("C"));
  EXPECT_TRUE(s.showsLicencePage(0, HelpSession::LicencePageLines));
  ASSERT_TRUE(s.press("x"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
}

TEST(LicenceViewer, FirstPageAndEnterScrollsByOneLine) {
  HelpSession s;
  ASSERT_TRUE(s.ready());
  ASSERT_TRUE(s.press("C"));
  EXPECT_TRUE(s.showsLicencePage(0, HelpSession::LicencePageLines));
  ASSERT_TRUE(s.press(Enter));
  EXPECT_TRUE(s.showsLicencePage(1, HelpSession::LicencePageLines));
  EXPECT_EQ(s.text(2, 0, 26), std::string(26, '*'));
  // Any other key leaves the licence and the help screen behind it.
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTableAtHydrogen());
}

TEST(LicenceViewer, PagesToTheShortLastPageAndBackToTheTable) {
  HelpSession s;
  ASSERT_TRUE(s.ready());
  ASSERT_TRUE(s.press("C"));
  // Every page, each 21 lines on from the last, on rows 2 to 22 only.
  for (int page = 1; page <= HelpSession::licenceFullPages(); ++page) {
    ASSERT_TRUE(s.press(Space));
    const int first = page * HelpSession::LicencePageLines;
    EXPECT_TRUE(s.showsLicencePage(first, std::min(HelpSession::LicencePageLines, LicenceLineCount - first)))
        << "page " << page;
  }
  const int lastFirst = HelpSession::licenceFullPages() * HelpSession::LicencePageLines;
  EXPECT_TRUE(s.showsLicencePage(lastFirst, LicenceLineCount - lastFirst));
  // Enter there shows the last 20 lines, as often as it is pressed.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.press(Enter));
    EXPECT_TRUE(s.showsLicencePage(LicenceLineCount - 20, 20));
  }
  // That page reached the end: space leaves.
  ASSERT_TRUE(s.press(Space));
  EXPECT_TRUE(s.onTableAtHydrogen());

  // Straight from the short last page, space leaves as well.
  ASSERT_TRUE(s.press("?"));
  ASSERT_TRUE(s.press("C"));
  for (int page = 1; page <= HelpSession::licenceFullPages(); ++page) ASSERT_TRUE(s.press(Space));
  EXPECT_TRUE(s.showsLicencePage(lastFirst, LicenceLineCount - lastFirst));
  ASSERT_TRUE(s.press(Space));
  EXPECT_TRUE(s.onTableAtHydrogen());
}

// An arrow or function key leaves like any other key; the rest of its
// sequence is not taken for keys of the table (F2 is ESC O Q: Q would quit).
TEST(HelpScreen, EscapeSequenceLeavesWithoutTheRestActing) {
  {
    HelpSession s;
    ASSERT_TRUE(s.ready());
    ASSERT_TRUE(s.press(F2));
    EXPECT_TRUE(s.onTableAtHydrogen());
  }
  {
    HelpSession s;
    ASSERT_TRUE(s.ready());
    ASSERT_TRUE(s.press("C"));
    ASSERT_TRUE(s.press(F2));
    EXPECT_TRUE(s.onTableAtHydrogen());
    ASSERT_TRUE(s.press("q"));
    EXPECT_EQ(s.waitExit(), 0);
  }
}

}  // namespace
