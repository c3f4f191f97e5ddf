// The description paragraphs: the two given word for word, the shape every
// paragraph must keep for the 13-line column of the detail screen, and that
// each paragraph sits under its own element.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "elements/element_identities.h"
#include "elements/element_record.h"

namespace {

std::string lineOf(int z, int line) { return ElementDescription[z][line]; }

// Lines holding text, counted from the top; a single blank counts as empty.
int usedLines(int z) {
  int used = 0;
  for (int line = 0; line < DescriptionLines; ++line) {
    const std::string text = lineOf(z, line);
    if (!text.empty() && text != " ") used = line + 1;
  }
  return used;
}

TEST(ElementDescription, CarbonAndIronLineByLine) {
  // clang-format off
  const char* const carbon[DescriptionLines] = {
      "Carbon is found naturally in",    "three distinct forms: coal,",
      "diamond, and graphite.  Known",   "from ancient times, it combines",
      "in tetravalent fashion in",       "millions of compounds which",
      "are studied within organic",      "chemistry.  With hydrogen and",
      "oxygen it forms long chains,",    "binding to itself like no",
      "other atom.  Animal life is",     "based on carbon and so are",
      "plastics and polymers.",
  };
  // clang-format on
  // clang-format off
  const char* const iron[DescriptionLines] = {
      "Iron was known to the ancients", "and is used commercially on a",
      "vast scale.  The core of the",   "earth is thought to be",
      "composed of iron and iron is",   "fourth most abundant element",
      "in the earth's crust.  Iron is", "commonly found in materials",
      "which are magnetic, such as",    "magnetite (Fe3O4).  Pig and",
      "wrought iron are compounds of",  "iron and carbon and traces of",
      "S, Si, Mn and P.",
  };
  // clang-format on
  for (int line = 0; line < DescriptionLines; ++line) {
    EXPECT_EQ(lineOf(6, line), carbon[line]) << "carbon line " << line;
    EXPECT_EQ(lineOf(26, line), iron[line]) << "iron line " << line;
  }
}

TEST(ElementDescription, RowZeroIsBlank) {
  for (int line = 0; line < DescriptionLines; ++line) EXPECT_EQ(lineOf(0, line), "") << "line " << line;
}

// Every line holds at most 30 characters, the room from the detail page's
// description column to the screen's edge (carbon's historical paragraph
// keeps its line of 31), and only printable ASCII: the detail screen writes
// bytes, and anything else would not keep to the column.
TEST(ElementDescription, LinesFitTheColumn) {
  for (int z = 0; z <= ModernElementCount; ++z) {
    const size_t width = z == 6 ? 31 : 30;
    for (int line = 0; line < DescriptionLines; ++line) {
      const char* text = ElementDescription[z][line];
      const size_t length = strnlen(text, sizeof ElementDescription[z][line]);
      EXPECT_LE(length, width) << "element " << z << " line " << line;
      for (size_t i = 0; i < length; ++i)
        EXPECT_TRUE(text[i] >= ' ' && text[i] <= '~') << "element " << z << " line " << line << " column " << i;
    }
  }
}

// A paragraph is written from the top without gaps, and no text line starts
// or ends with a blank (a slip of the line breaking).
TEST(ElementDescription, ParagraphsHaveNoGapsOrStrayBlanks) {
  for (int z = 1; z <= ModernElementCount; ++z) {
    const int used = usedLines(z);
    for (int line = 0; line < used; ++line) {
      const std::string text = lineOf(z, line);
      ASSERT_FALSE(text.empty() || text == " ") << "element " << z << " has a gap at line " << line;
      EXPECT_NE(text.front(), ' ') << "element " << z << " line " << line;
      EXPECT_NE(text.back(), ' ') << "element " << z << " line " << line;
    }
  }
}

// Each paragraph opens with its element's name, so a paragraph shifted to
// the wrong row shows at once.
TEST(ElementDescription, EachParagraphOpensWithItsName) {
  for (int z = 1; z <= ModernElementCount; ++z) {
    const std::string first = lineOf(z, 0);
    const std::string name = ElementIdentities[z].name;
    EXPECT_EQ(first.substr(0, name.size()), name) << "element " << z;
  }
}

// The paragraphs of 104 to 118 tell, in their own words, where the element
// was made and the year its name was approved.
TEST(ElementDescription, TheLastElementsTellWhereAndTheYearOfTheirName) {
  struct Told {
    int z;
    const char* place;
    const char* year;
  };
  // clang-format off
  const Told told[] = {
      {104, "Dubna", "1997"},    {105, "Berkeley", "1997"}, {106, "Berkeley", "1997"}, {107, "GSI", "1997"},
      {108, "GSI", "1997"},      {109, "GSI", "1997"},      {110, "GSI", "2003"},      {111, "GSI", "2004"},
      {112, "GSI", "2010"},      {113, "RIKEN", "2016"},    {114, "Dubna", "2012"},    {115, "Dubna", "2016"},
      {116, "Dubna", "2012"},    {117, "Dubna", "2016"},    {118, "Dubna", "2016"},
  };
  // clang-format on
  for (const Told& t : told) {
    std::string text;
    for (int line = 0; line < usedLines(t.z); ++line) text += lineOf(t.z, line) + " ";
    EXPECT_NE(text.find(t.place), std::string::npos) << t.z << ": " << text;
    EXPECT_NE(text.find(t.year), std::string::npos) << t.z << ": " << text;
  }
}

// 99 elements fill all 13 lines; the others to 103 use 11 or 12, and the
// short histories of 104 on at least 7.
TEST(ElementDescription, LineCounts) {
  int full = 0;
  for (int z = 1; z <= ModernElementCount; ++z) {
    const int used = usedLines(z);
    if (used == DescriptionLines) ++full;
    EXPECT_GE(used, z <= 103 ? 11 : 7) << "element " << z;
  }
  EXPECT_EQ(full, 99);
}

}  // namespace
