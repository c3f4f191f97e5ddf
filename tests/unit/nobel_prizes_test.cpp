// The Nobel Prizes in Chemistry page, read back into years, laureates and
// citations: the years run without a gap, the years without a prize are the
// Foundation's, each laureate and citation sits where the layout puts it, and
// a sample of laureates and citation words typed again from nobelprize.org
// stands in the year it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reference/nobel_prizes.h"

namespace {

// Lines that hold only this one blank close each year's block, and this is the only line allowed
// to end in a blank.
constexpr std::string_view Separator = " ";
// Five blanks, the width of a year and its blank, so continuation text lines up under the text
// after the year.
constexpr std::string_view Indent = "     ";
constexpr std::string_view NoPrize = "No prize awarded.";

// Needs four digits, a blank and at least one more character, so a line holding only a year and a
// blank starts no block.
bool startsBlock(std::string_view line) {
  return line.size() > 5 && std::isdigit(static_cast<unsigned char>(line[0])) &&
         std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
         std::isdigit(static_cast<unsigned char>(line[3])) && line[4] == ' ';
}

struct Laureate {
  std::string name;
  std::string place;
};

// A group is one or more laureates and the citation they share.
struct Group {
  std::vector<Laureate> laureates;
  std::string citation;
};

// lines holds every line of the block, from its year line to the closing separator; noPrize and
// groups are filled only by readBlock.
struct Block {
  int year = 0;
  std::size_t first = 0;  // index of its first line in NobelPrizes
  std::vector<std::string_view> lines;
  bool noPrize = false;
  std::vector<Group> groups;
};

// Lines before the first year belong to no block and are dropped; each later line, the year line
// and separator included, goes to the most recently opened block.
std::vector<Block> blocks() {
  std::vector<Block> found;
  for (std::size_t i = 0; i < std::size(NobelPrizes); ++i) {
    const std::string_view line = NobelPrizes[i];
    if (startsBlock(line)) found.push_back({std::stoi(std::string(line.substr(0, 4))), i, {}, false, {}});
    if (!found.empty()) found.back().lines.push_back(line);
  }
  return found;
}

// Reads a block's lines (after the year or the indent) into laureates and
// citations, reporting every line that fits none of the shapes the page uses.
void readBlock(Block& block) {
  // inCitation is true while a citation's closing quote has not been seen yet, so the next line
  // continues it.
  bool inCitation = false;
  bool laureatesWaiting = false;  // laureates read since the last citation
  // The last line is the separator and is skipped; a block of one line reads nothing.
  for (std::size_t i = 0; i + 1 < block.lines.size(); ++i) {
    const std::string_view line = block.lines[i];
    SCOPED_TRACE(std::string(line));
    // A failed ASSERT returns only from readBlock, so readBlocks goes on with the next year.
    ASSERT_TRUE(i == 0 || line.substr(0, 5) == Indent) << "continuation lines are indented by five blanks";
    // A place that did not fit beside its name stands on its own line, seven blanks then "(". For
    // "       (X)", substr(8, 10 - 9) gives "X".
    if (i > 0 && line.substr(0, 8) == "       (") {
      ASSERT_FALSE(inCitation);
      ASSERT_TRUE(laureatesWaiting && block.groups.back().laureates.back().place.empty())
          << "a place on its own line follows its laureate's name";
      ASSERT_EQ(line.back(), ')');
      block.groups.back().laureates.back().place = std::string(line.substr(8, line.size() - 9));
      continue;
    }
    // Drops the year and blank on the first line, or the indent on the others.
    const std::string_view text = line.substr(5);
    ASSERT_FALSE(text.empty());
    ASSERT_NE(text[0], ' ') << "only a wrapped place is indented further";
    // The no-prize text is accepted only on the year line itself.
    if (text == NoPrize) {
      ASSERT_EQ(i, 0u);
      block.noPrize = true;
      continue;
    }
    // A citation starts with a quote; once open, every following line is part of it until a line
    // ends in a quote.
    if (inCitation || text[0] == '"') {
      ASSERT_TRUE(laureatesWaiting) << "a citation follows the laureates it names";
      // open is 0 only on a citation's first line. close is the last index when the line ends in a
      // quote and has more than one character, so a lone quote only opens.
      const std::size_t open = inCitation ? std::string_view::npos : 0;
      const std::size_t close = text.size() > 1 && text.back() == '"' ? text.size() - 1 : std::string_view::npos;
      const std::size_t quotes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '"'));
      ASSERT_EQ(quotes, (open != std::string_view::npos) + (close != std::string_view::npos))
          << "quotes only open a citation's first line and close its last";
      std::string& citation = block.groups.back().citation;
      // Wrapped citation lines are joined with one blank.
      if (!citation.empty()) citation += ' ';
      // For "\"for x\"" (size 7): open 0, close 6, so substr(1, 6 - 1) gives "for x". For a
      // continuation "y z\"" (size 4): substr(0, 3) gives "y z".
      citation += text.substr(open == 0 ? 1 : 0, (close == std::string_view::npos ? text.size() : close) - (open == 0));
      inCitation = close == std::string_view::npos;
      // A closed citation ends its group, so the next laureate starts a new one.
      if (!inCitation) laureatesWaiting = false;
      continue;
    }
    // A laureate: the name, then the place in parentheses on the same line
    // or, where both do not fit, on the next.
    ASSERT_EQ(std::count(text.begin(), text.end(), '"'), 0);
    // Laureates in a row share one group and its citation; the first laureate after a citation
    // opens a new group.
    if (!laureatesWaiting) block.groups.push_back({});
    laureatesWaiting = true;
    // The last " (" is taken, so only the final parenthesis is the place. For "A B (C)": place 3,
    // name "A B", place substr(5, 1) = "C".
    const std::size_t place = text.rfind(" (");
    if (text.back() == ')' && place != std::string_view::npos) {
      block.groups.back().laureates.push_back(
          {std::string(text.substr(0, place)), std::string(text.substr(place + 2, text.size() - place - 3))});
    } else {
      // With no place on the line, the place stays empty for the wrapped line that must follow.
      block.groups.back().laureates.push_back({std::string(text), ""});
    }
  }
  // Checked after the separator is reached: every citation closed, and every run of laureates
  // given a citation.
  EXPECT_FALSE(inCitation) << block.year << ": a citation is left open";
  EXPECT_FALSE(laureatesWaiting) << block.year << ": laureates without a citation";
}

// Each block is read in turn; failures carry the block's year.
std::vector<Block> readBlocks() {
  std::vector<Block> found = blocks();
  for (Block& block : found) {
    SCOPED_TRACE(block.year);
    readBlock(block);
  }
  return found;
}

// Gives nullptr when no block has that year.
const Block* blockOf(const std::vector<Block>& all, int year) {
  for (const Block& block : all)
    if (block.year == year) return &block;
  return nullptr;
}

// The laureates of all groups, in page order.
std::vector<Laureate> laureatesOf(const Block& block) {
  std::vector<Laureate> all;
  for (const Group& group : block.groups) all.insert(all.end(), group.laureates.begin(), group.laureates.end());
  return all;
}

// Matches only a whole word: it starts at the text's start or after a blank or "(", and ends at
// the end or before a blank or comma. For "X Hoffmann" and "Hoff": at 2, end 6, text[6] is 'm', so
// no match. A surname after a hyphen is not matched, so a hyphenated surname must be given whole.
bool hasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
    const std::size_t end = at + word.size();
    const bool endsWord = end == text.size() || text[end] == ' ' || text[end] == ',';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// ----- the shape of the page

TEST(NobelPrizeTable, EveryLineFitsTheScreenInPlainAscii) {
  for (std::size_t i = 0; i < std::size(NobelPrizes); ++i) {
    const std::string_view line = NobelPrizes[i];
    // Leaves room for the screen's 80th column.
    EXPECT_LE(line.size(), 79u) << "line " << i << ": " << line;
    EXPECT_FALSE(line.empty()) << "line " << i;
    for (const char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << i << ": " << line;
    // The separator is the only line allowed to end in a blank.
    EXPECT_TRUE(line == Separator || line.back() != ' ') << "line " << i << " ends in a blank";
  }
}

TEST(NobelPrizeTable, YearsRunOnceEachFrom1901To2024) {
  ASSERT_GT(std::size(NobelPrizes), 0u);
  // Otherwise blocks() would silently drop the lines before the first year.
  EXPECT_TRUE(startsBlock(NobelPrizes[0])) << "the page opens with a year";
  const std::vector<Block> all = blocks();
  ASSERT_FALSE(all.empty());
  // Years are checked against their position, so a missing, repeated or out-of-order year fails.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].year, 1901 + static_cast<int>(i));
  EXPECT_EQ(all.back().year, 2024);
}

TEST(NobelPrizeTable, EveryBlockEndsWithTheOnlySeparatorInIt) {
  for (const Block& block : blocks()) {
    ASSERT_GE(block.lines.size(), 2u) << block.year;
    // The separator is what closes a block; any other blank line inside would be read as text.
    EXPECT_EQ(block.lines.back(), Separator) << block.year;
    for (std::size_t i = 0; i + 1 < block.lines.size(); ++i)
      EXPECT_NE(block.lines[i].find_first_not_of(' '), std::string_view::npos)
          << block.year << ": a blank line inside the block";
  }
}

TEST(NobelPrizeTable, TheYearsWithoutAPrizeAreTheFoundations) {
  const std::set<int> expected = {1916, 1917, 1919, 1924, 1933, 1940, 1941, 1942};
  std::set<int> shown;
  for (const Block& block : readBlocks()) {
    if (!block.noPrize) continue;
    shown.insert(block.year);
    // A year without a prize holds only its year line and the separator.
    EXPECT_EQ(block.lines.size(), 2u) << block.year << ": a year without a prize has nothing more to say";
    EXPECT_TRUE(block.groups.empty()) << block.year;
  }
  EXPECT_EQ(shown, expected);
}

// ----- laureates and citations

TEST(NobelPrizeTable, EveryPrizeNamesItsLaureatesTheirPlacesAndACitation) {
  for (const Block& block : readBlocks()) {
    if (block.noPrize) continue;
    SCOPED_TRACE(block.year);
    EXPECT_FALSE(block.groups.empty());
    std::size_t laureates = 0;
    for (const Group& group : block.groups) {
      laureates += group.laureates.size();
      // The Foundation's citations begin with "for" or "in recognition".
      const std::string_view citation = group.citation;
      // Checked for each group, so every shared citation is checked once.
      EXPECT_TRUE(citation.starts_with("for ") || citation.starts_with("in recognition of ")) << citation;
      for (const Laureate& laureate : group.laureates) {
        EXPECT_FALSE(laureate.name.empty());
        EXPECT_FALSE(laureate.place.empty()) << laureate.name << " has no place";
        EXPECT_EQ(laureate.name.find(" and "), std::string::npos) << "one laureate a line: " << laureate.name;
        EXPECT_EQ(laureate.place.find_first_of("()"), std::string::npos) << laureate.place;
      }
    }
    // The statutes let no more than three share a prize.
    EXPECT_GE(laureates, 1u);
    // Counts all groups of the year, not one citation's laureates.
    EXPECT_LE(laureates, 3u);
  }
}

TEST(NobelPrizeTable, PrizesAndLaureatesAddUpToTheFoundationsTotals) {
  std::size_t prizes = 0, awards = 0;
  // Keyed by the name exactly as printed, so a laureate counted twice must be spelled the same in
  // both years.
  std::map<std::string, std::vector<int>> yearsOf;
  for (const Block& block : readBlocks()) {
    if (block.noPrize) continue;
    ++prizes;
    for (const Laureate& laureate : laureatesOf(block)) {
      ++awards;
      yearsOf[laureate.name].push_back(block.year);
    }
  }
  // 116 prizes to 195 people from 1901 to 2024, two of them twice.
  EXPECT_EQ(prizes, 116u);
  EXPECT_EQ(yearsOf.size(), 195u);
  EXPECT_EQ(awards, 197u);
  std::map<std::string, std::vector<int>> twice;
  for (const auto& [name, years] : yearsOf)
    if (years.size() > 1) twice[name] = years;
  const std::map<std::string, std::vector<int>> expected = {
      {"Frederick Sanger", {1958, 1980}},
      {"K. Barry Sharpless", {2001, 2022}},
  };
  EXPECT_EQ(twice, expected);
}

TEST(NobelPrizeTable, SampleLaureatesStandInTheirYears) {
  // Typed again from the Foundation's list: a year and one laureate's surname.
  struct Sample {
    int year;
    const char* surname;
  };
  const Sample samples[] = {
      {1901, "Hoff"},      {1904, "Ramsay"},  {1908, "Rutherford"}, {1911, "Curie"},        {1912, "Grignard"},
      {1912, "Sabatier"},  {1918, "Haber"},   {1922, "Aston"},      {1935, "Joliot-Curie"}, {1944, "Hahn"},
      {1951, "Seaborg"},   {1954, "Pauling"}, {1958, "Sanger"},     {1962, "Perutz"},       {1964, "Hodgkin"},
      {1973, "Wilkinson"}, {1980, "Sanger"},  {1981, "Fukui"},      {1987, "Lehn"},         {1996, "Kroto"},
      {2001, "Sharpless"}, {2005, "Grubbs"},  {2010, "Suzuki"},     {2016, "Feringa"},      {2019, "Goodenough"},
      {2022, "Sharpless"}, {2024, "Jumper"},
  };
  const std::vector<Block> all = readBlocks();
  for (const Sample& sample : samples) {
    SCOPED_TRACE(std::to_string(sample.year) + " " + sample.surname);
    const Block* block = blockOf(all, sample.year);
    ASSERT_NE(block, nullptr);
    bool found = false;
    // Any laureate of the year may carry the surname; once found, the match stays true.
    for (const Laureate& laureate : laureatesOf(*block)) found = found || hasWord(laureate.name, sample.surname);
    EXPECT_TRUE(found);
  }
}

TEST(NobelPrizeTable, SampleYearsHaveTheirNumberOfLaureatesAndCitations) {
  // Typed again: laureates in the year, and the number of citations (more
  // than one where laureates share a prize for different work).
  struct Sample {
    int year;
    std::size_t laureates;
    std::size_t citations;
  };
  const Sample samples[] = {
      {1901, 1, 1}, {1912, 2, 2}, {1929, 2, 1}, {1931, 2, 1}, {1937, 2, 2}, {1946, 3, 2},
      {1958, 1, 1}, {1967, 3, 1}, {1972, 3, 2}, {1980, 3, 2}, {1997, 3, 2}, {2001, 3, 2},
      {2002, 3, 2}, {2003, 2, 2}, {2011, 1, 1}, {2018, 3, 2}, {2020, 2, 1}, {2024, 3, 2},
  };
  const std::vector<Block> all = readBlocks();
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.year);
    const Block* block = blockOf(all, sample.year);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(laureatesOf(*block).size(), sample.laureates);
    // Each group has one citation, so the number of groups is the number of citations.
    EXPECT_EQ(block->groups.size(), sample.citations);
  }
}

TEST(NobelPrizeTable, SampleCitationsSayWhatThePrizeWasFor) {
  // Typed again: a word or phrase of the citation of the laureate named.
  struct Sample {
    int year;
    const char* surname;
    const char* words;
  };
  const Sample samples[] = {
      {1901, "Hoff", "osmotic pressure"},
      {1906, "Moissan", "fluorine"},
      {1912, "Sabatier", "hydrogenating"},
      {1918, "Haber", "ammonia"},
      {1934, "Urey", "heavy hydrogen"},
      {1944, "Hahn", "fission of heavy nuclei"},
      {1952, "Synge", "partition chromatography"},
      {1960, "Libby", "carbon-14"},
      {1980, "Berg", "recombinant-DNA"},
      {1980, "Sanger", "base sequences"},
      {1996, "Smalley", "fullerenes"},
      {2001, "Sharpless", "oxidation"},
      {2011, "Shechtman", "quasicrystals"},
      {2019, "Yoshino", "lithium-ion batteries"},
      {2024, "Baker", "computational protein design"},
  };
  const std::vector<Block> all = readBlocks();
  for (const Sample& sample : samples) {
    SCOPED_TRACE(std::to_string(sample.year) + " " + sample.surname);
    const Block* block = blockOf(all, sample.year);
    ASSERT_NE(block, nullptr);
    bool found = false;
    for (const Group& group : block->groups)
      for (const Laureate& laureate : group.laureates)
        if (hasWord(laureate.name, sample.surname))
          found = found || group.citation.find(sample.words) != std::string::npos;
    EXPECT_TRUE(found);
  }
}

}  // namespace
