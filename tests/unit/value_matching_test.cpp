// How a value on the command line names a table's entry, and the physical
// constants page read back into constants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer_matching.h"
#include "reference/physical_constant_blocks.h"

namespace {

TEST(NameMatching, CaseAndBlanksDoNotCount) {
  const struct {
    const char* name;
    const char* asked;
    NameMatch match;
  } cases[] = {
      {"Absolute Zero", "absolute zero", NameMatch::Whole},
      {"Absolute Zero", "ABSOLUTEZERO", NameMatch::Whole},
      {"Absolute Zero", "  absolute\tzero ", NameMatch::Whole},
      {"Absolute Zero", "abs", NameMatch::Start},
      {"Absolute Zero", "absolute z", NameMatch::Start},
      {"Absolute Zero", "zero", NameMatch::None},
      {"Absolute Zero", "absolute zeroes", NameMatch::None},
      {"Absolute Zero", "", NameMatch::None},
      {"Absolute Zero", "   ", NameMatch::None},
      {"iron(III)", "IRON(iii)", NameMatch::Whole},
  };
  for (const auto& c : cases) EXPECT_EQ(matchName(c.name, c.asked), c.match) << c.name << " / " << c.asked;
}

TEST(NameMatching, AWholeNameWinsOverTheStartsOfOthers) {
  const std::vector<std::string_view> names = {"Mole Fraction", "Mole", "Molecule", "Molarity"};
  const auto nameOf = [&names](int i) { return names[static_cast<std::size_t>(i)]; };
  const NameMatches whole = findNamed(4, "mole", nameOf);
  EXPECT_TRUE(whole.whole);
  ASSERT_EQ(whole.count, 1);
  EXPECT_EQ(whole.entries[0], 1);
  const NameMatches starts = findNamed(4, "mol", nameOf);
  EXPECT_FALSE(starts.whole);
  EXPECT_EQ(starts.count, 4);
  const NameMatches one = findNamed(4, "molec", nameOf);
  ASSERT_EQ(one.count, 1);
  EXPECT_EQ(one.entries[0], 2);
  EXPECT_EQ(findNamed(4, "x", nameOf).count, 0);
}

// Every line of the page belongs to one constant or is a separator, and
// each constant has a name, a symbol and a value with its exponent.
TEST(PhysicalConstantBlocks, EveryConstantOfThePage) {
  const auto blocks = physicalConstantBlocks();
  ASSERT_EQ(blocks.size(), static_cast<std::size_t>(PhysicalConstantCount));
  int covered = 0;
  for (const PhysicalConstantBlock& block : blocks) {
    SCOPED_TRACE(block.name);
    EXPECT_EQ(block.firstLine, covered);
    covered = block.firstLine + block.lineCount + 1;  // and the separator
    EXPECT_NE(block.name[0], '\0');
    EXPECT_NE(block.symbol[0], '\0');
    ASSERT_GE(block.valueCount, 1);
    for (int i = 0; i < block.valueCount; ++i) {
      char* end = nullptr;
      std::strtod(block.values[i].number, &end);
      EXPECT_EQ(*end, '\0') << block.values[i].number;
    }
  }
  EXPECT_EQ(covered, static_cast<int>(std::size(PhysicalConstants)));
  // Read from the columns, typed again here from the page.
  EXPECT_STREQ(blocks[0].name, "Speed of light in vacuum");
  EXPECT_STREQ(blocks[0].values[0].number, "2.99792458e8");
  EXPECT_STREQ(blocks[0].values[0].unit, "m s^-1");
  EXPECT_STREQ(blocks[0].values[0].uncertainty, "exact");
  EXPECT_STREQ(blocks[1].name, "Planck constant (quantum of action)");
  EXPECT_STREQ(blocks[4].symbol, "N_A");
  EXPECT_STREQ(blocks[4].values[0].number, "6.02214076e23");
}

}  // namespace
