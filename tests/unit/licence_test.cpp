// The licence list and the viewer's page arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "help/licence_text.h"
#include "help/licence_viewer.h"
#include "ui/keys.h"
#include "ui/pager.h"

namespace {

// Collects the entries of LicenceText in order up to, but not including, the LicenceEnd entry; the
// loop has no other bound, so the table must hold that entry.
std::vector<std::string_view> licenceLines() {
  std::vector<std::string_view> lines;
  for (int i = 0; std::string_view(LicenceText[i]) != LicenceEnd; ++i) lines.emplace_back(LicenceText[i]);
  return lines;
}

// Turns each run of spaces, newlines and tabs into one space and drops blanks at both ends, so
// texts wrapped or indented differently compare equal: "  a\n\n\tb \n" becomes "a b".
std::string collapseBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    // A blank is skipped when nothing has been kept yet (a leading blank) or when a space was just
    // kept (the rest of a run).
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The complete licence as published, kept at the top of the source tree.
std::string publishedLicence() {
  // The file is looked up two directories above the one __FILE__ names, so the result depends on
  // the path the compiler records for this source.
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "COPYING";
  std::ifstream in(path);
  std::ostringstream text;
  // If the file cannot be opened, nothing is read and the result is empty, which the verbatim test
  // asserts against before comparing.
  text << in.rdbuf();
  return text.str();
}

// Removes the text from the first `from` up to the first `to` after it; `to` itself stays. The
// function returns void because gtest's ASSERT macros return from the enclosing function.
void eraseBetween(std::string& text, std::string_view from, std::string_view to) {
  const auto begin = text.find(from);
  const auto end = text.find(to, begin);
  // A failed ASSERT here returns from this helper only, leaving `text` unchanged.
  ASSERT_NE(begin, std::string::npos) << from;
  ASSERT_NE(end, std::string::npos) << to;
  text.erase(begin, end - begin);
}

// Blank lines must be stored as a single space and never as an empty string, and no other line may
// end in a space.
TEST(LicenceText, LinesFitAndBlankLinesAreOneBlank) {
  const auto lines = licenceLines();
  ASSERT_EQ(static_cast<int>(lines.size()), LicenceLineCount);
  ASSERT_GE(LicenceLineCount, LicenceStepBack);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    EXPECT_LE(line.size(), LicenceWidth) << "line " << i << ": " << line;
    EXPECT_FALSE(line.empty()) << "line " << i;
    if (line != " ") {
      EXPECT_NE(line.back(), ' ') << "line " << i << " ends in a blank: " << line;
    }
  }
  // The entry just past the counted lines must be the sentinel that licenceLines stops at.
  EXPECT_EQ(std::string_view(LicenceText[LicenceLineCount]), "EndOfList");
}

TEST(LicenceText, OpensWithTitleNoticeAndPermission) {
  const auto lines = licenceLines();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "GNU GENERAL PUBLIC LICENSE");
  EXPECT_EQ(lines[1], std::string(26, '*'));
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(lines[4], "Copyright (C) 2026 The Quillane developers");
  // Only that the contact line has text is checked, not what it says.
  EXPECT_FALSE(lines[5].empty() || lines[5] == " ");  // the contact line
  EXPECT_EQ(lines[6], " ");
  EXPECT_TRUE(lines[7].starts_with("Everyone is permitted to copy and distribute verbatim copies")) << lines[7];
}

TEST(LicenceText, HeadingsStandOnLinesOfTheirOwn) {
  const auto lines = licenceLines();
  // Returns the index of the first line exactly equal to `text`, or -1, so a heading with extra
  // blanks does not match.
  auto find = [&](std::string_view text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == text) return static_cast<int>(i);
    return -1;
  };
  const int preamble = find("Preamble");
  // Greater than zero, not just found, so that lines[preamble - 1] below is a valid index.
  ASSERT_GT(preamble, 0);
  EXPECT_EQ(lines[preamble + 1], "========");
  EXPECT_EQ(lines[preamble - 1], " ");
  EXPECT_GT(find("TERMS AND CONDITIONS FOR COPYING, DISTRIBUTION AND MODIFICATION"), preamble);
  // The heading is matched with exactly 24 leading blanks, so moving it changes the result.
  const int noWarranty = find(std::string(24, ' ') + "NO WARRANTY");
  ASSERT_GT(noWarranty, 0);
  EXPECT_EQ(lines[noWarranty + 1], " ");
  EXPECT_TRUE(lines[noWarranty + 2].starts_with("11. ")) << lines[noWarranty + 2];
  // Neither the closing line of the terms nor the version line may appear anywhere in the list.
  EXPECT_EQ(find("END OF TERMS AND CONDITIONS"), -1);
  for (const std::string_view line : lines) EXPECT_EQ(line.find("Version 2, June 1991"), std::string_view::npos);
}

// Sections 0 to 12 start a line each at column 0, in order, and their further
// lines are indented by three blanks.
TEST(LicenceText, SectionsZeroToTwelveInOrder) {
  const auto lines = licenceLines();
  int expected = 0;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Only the next number in sequence is looked for, so "2. " is accepted only after "1. " has
    // been seen.
    const std::string number = std::to_string(expected) + ". ";
    if (line.starts_with(number)) {
      ++expected;
      inSection = true;
      continue;
    }
    // A blank line ends the section, so headings and text after it are not held to the three-blank
    // indent.
    if (line == " ") inSection = false;
    if (inSection) {
      EXPECT_TRUE(line.starts_with("   ") && line[3] != ' ') << "line " << i << ": " << line;
    }
    // A line that matched the expected number has already continued above; any other line starting
    // with a digit is out of order.
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
      ADD_FAILURE() << "line " << i << " starts with a number out of order: " << line;
    }
  }
  // Thirteen starts were seen, sections 0 through 12.
  EXPECT_EQ(expected, 13);
}

// The words are the licence's own: from the permission to copy through the
// last sentence of section 12, less the cut of the preamble's first paragraph
// and the repeated title, nothing missing, nothing added.
TEST(LicenceText, WordsAreTheLicenceVerbatim) {
  std::string published = publishedLicence();
  ASSERT_FALSE(published.empty()) << "COPYING not found";
  const auto begin = published.find("Everyone is permitted");
  const std::string lastWords = "POSSIBILITY OF SUCH DAMAGES.";
  const auto end = published.find(lastWords);
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  // Keeps everything from the permission sentence through the end of the final sentence, including
  // its last words.
  published = published.substr(begin, end + lastWords.size() - begin);
  // Drops the cut part of the preamble; the blank line before "When we speak" stays as the end
  // marker.
  eraseBetween(published, "  By contrast, the GNU General Public", "\n\n  When we speak");
  // Drops the repeated title and whatever lies between it and the terms heading.
  eraseBetween(published, "GNU GENERAL PUBLIC LICENSE", "TERMS AND CONDITIONS");

  std::string shown;
  bool started = false;
  for (const std::string_view line : licenceLines()) {
    // Once the permission line has been seen, started stays true for every later line.
    started = started || line.starts_with("Everyone is permitted");
    // The underline below "Preamble" is left out of the shown text.
    if (started && line != "========") (shown += line) += '\n';
  }
  // Blanks are collapsed on both sides, so only the order and spelling of words must match.
  EXPECT_EQ(collapseBlanks(shown), collapseBlanks(published));
  EXPECT_TRUE(collapseBlanks(shown).ends_with("HAS BEEN ADVISED OF THE POSSIBILITY OF SUCH DAMAGES."));
}

// The licence's pager on a list of `lineCount` lines.
int licencePageEnd(int first, int lineCount) { return std::min(first + slotsPerPage(licencePager().slots), lineCount); }

// Turns a raw key into the pager's command for it, then gives the first line of the next page from
// the current page's end, or PagerLeave.
int nextLicencePage(int key, int end, int lineCount) {
  const Pager pager = licencePager();
  return nextReadingPosition(pageCommandFor(pager.keys, decodeKey(key, {})), end, lineCount, pager.backCount);
}

// Paging with space from the first line: page starts and lengths.
std::vector<std::pair<int, int>> pagesBySpace(int lineCount) {
  std::vector<std::pair<int, int>> pages;
  for (int first = 0; first != PagerLeave;) {
    const int end = licencePageEnd(first, lineCount);
    pages.emplace_back(first, end - first);
    first = nextLicencePage(' ', end, lineCount);
    // A pager that never returns PagerLeave stops after 1000 pages, and the page-count assertion
    // then fails.
    if (pages.size() > 1000) break;
  }
  return pages;
}

// A field of -1 in pages or lastPageLines means that value is not checked against a fixed number.
struct PagingCase {
  int lineCount;
  int pages;
  int lastPageLines;
};

TEST(LicencePaging, SpacePagesThroughTheListAndLeavesAfterTheLastPage) {
  const PagingCase cases[] = {
      {20, 1, 20}, {21, 1, 21}, {22, 2, 1}, {42, 2, 21}, {43, 3, 1}, {287, 14, 14}, {LicenceLineCount, -1, -1},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.lineCount);
    const auto pages = pagesBySpace(c.lineCount);
    // The page count is the line count divided by 21, rounded up: 43 lines give 63 / 21 = 3 pages.
    const int expectedPages = (c.lineCount + 20) / 21;
    ASSERT_EQ(static_cast<int>(pages.size()), expectedPages);
    if (c.pages > 0) {
      EXPECT_EQ(expectedPages, c.pages);
    }
    for (int p = 0; p + 1 < expectedPages; ++p) EXPECT_EQ(pages[p], std::make_pair(21 * p, 21));
    // The last page holds what the full pages leave: 43 - 21 * 2 = 1 line.
    const int lastLines = c.lineCount - 21 * (expectedPages - 1);
    if (c.lastPageLines > 0) {
      EXPECT_EQ(lastLines, c.lastPageLines);
    }
    EXPECT_EQ(pages.back(), std::make_pair(21 * (expectedPages - 1), lastLines));
  }
}

TEST(LicencePaging, EnterStepsBackTwentyLinesFromThePageEnd) {
  const int n = LicenceLineCount;
  // After a full page the text scrolls by one line.
  EXPECT_EQ(nextLicencePage(13, licencePageEnd(0, n), n), 1);
  // The page starting at 21 ends at 42; Enter gives 42 - 20 = 22, one line past the previous
  // start.
  EXPECT_EQ(nextLicencePage(13, licencePageEnd(21, n), n), 22);
  // After the short last page: the last 20 lines, however often Enter comes.
  const int lastPage = (n - 1) / 21 * 21;
  int first = nextLicencePage(13, licencePageEnd(lastPage, n), n);
  // The short last page ends at n, so Enter moves back to n - 20 and shows the final 20 lines.
  EXPECT_EQ(first, n - 20);
  for (int i = 0; i < 3; ++i) {
    first = nextLicencePage(13, licencePageEnd(first, n), n);
    EXPECT_EQ(first, n - 20);
  }
  // There space leaves: that page reached the end.
  EXPECT_EQ(nextLicencePage(' ', licencePageEnd(first, n), n), PagerLeave);
  // A list of exactly 20 lines: Enter stays on the first line.
  EXPECT_EQ(nextLicencePage(13, licencePageEnd(0, 20), 20), 0);
}

TEST(LicencePaging, TheLicencePagerShowsEveryLineOnRowsTwoToTwentyTwo) {
  const Pager pager = licencePager();
  EXPECT_EQ(pager.entryCount, LicenceLineCount);
  EXPECT_EQ(pager.lines, LicenceText);
  // Slot 0 sits on row 2 and slot 20 on row 22, both at column 0: 21 rows for each page.
  EXPECT_EQ(slotPlace(pager.slots, 0), (SlotPlace{2, 0}));
  EXPECT_EQ(slotPlace(pager.slots, 20), (SlotPlace{22, 0}));
  EXPECT_EQ(slotsPerPage(pager.slots), 21);
  EXPECT_TRUE(pager.header.empty());
  EXPECT_EQ(pager.references, nullptr);
}

TEST(LicencePaging, EveryOtherKeyLeaves) {
  for (const int key : {int{'q'}, int{'c'}, int{'C'}, int{'x'}, 27, 10, 0, 255})
    EXPECT_EQ(nextLicencePage(key, 21, LicenceLineCount), PagerLeave) << key;
}

}  // namespace
