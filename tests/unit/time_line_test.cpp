// The time line of chemistry, read back as the screen shows it: every line an
// event (year, era, text) or the continuation of one, the years in order with
// B.C. counted negative, texts within the 79 columns, element names spelt as
// the element table spells them, and a sample of events typed again from the
// histories to catch copying slips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_record.h"
#include "reference/time_line.h"

namespace {

constexpr std::size_t YearWidth = 5, TextColumn = 11, LineWidth = 79;

// An event as the page shows it: the line it starts on, its year (B.C.
// negative) and its text with the continuation lines joined by a blank.
struct Event {
  std::size_t line;
  int year;
  std::string text;
};

// The year of an event line " 1661 A.D. text" (B.C. negative), or nothing
// when the line is not one.
std::optional<int> eventYear(std::string_view line) {
  if (line.size() <= TextColumn || line[TextColumn] == ' ') return std::nullopt;
  const std::string_view field = line.substr(0, YearWidth);
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  int year = 0;
  for (const char c : field.substr(first)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    year = 10 * year + (c - '0');
  }
  if (line[YearWidth] != ' ' || line[TextColumn - 1] != ' ') return std::nullopt;
  const std::string_view era = line.substr(YearWidth + 1, 4);
  if (era == "B.C.") return -year;
  if (era == "A.D.") return year;
  return std::nullopt;
}

bool isContinuation(std::string_view line) {
  return line.size() > TextColumn && line.find_first_not_of(' ') == TextColumn;
}

std::vector<Event> events() {
  std::vector<Event> list;
  for (std::size_t i = 0; i < std::size(TimeLine); ++i) {
    const std::string_view line = TimeLine[i];
    if (const auto year = eventYear(line))
      list.push_back({i, *year, std::string(line.substr(TextColumn))});
    else if (isContinuation(line) && !list.empty())
      list.back().text += " " + std::string(line.substr(TextColumn));
  }
  return list;
}

TEST(TimeLine, OpensWithTheBronzeOfTheEgyptians) {
  EXPECT_STREQ(TimeLine[0], " 2000 B.C. Bronze used by the Egyptians");
}

TEST(TimeLine, EveryLineIsAnEventOrItsContinuation) {
  ASSERT_TRUE(eventYear(TimeLine[0])) << "the list starts with a continuation";
  for (std::size_t i = 0; i < std::size(TimeLine); ++i)
    EXPECT_TRUE(eventYear(TimeLine[i]) || isContinuation(TimeLine[i])) << "line " << i << ": \"" << TimeLine[i] << '"';
}

TEST(TimeLine, LinesArePlainAsciiWithinTheScreen) {
  for (std::size_t i = 0; i < std::size(TimeLine); ++i) {
    const std::string_view line = TimeLine[i];
    EXPECT_LE(line.size(), LineWidth) << "line " << i;
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        << "line " << i << " holds a character outside printable ASCII";
    EXPECT_NE(line.back(), ' ') << "line " << i << " ends in a blank";
    EXPECT_EQ(line.find("  ", TextColumn), std::string_view::npos) << "line " << i << " has a double blank in its text";
  }
}

// The pager shows the list as it stands: an event earlier in history must
// never appear below a later one.
TEST(TimeLine, YearsNeverGoBack) {
  const std::vector<Event> list = events();
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_NE(list[i].year, 0) << "line " << list[i].line << ": there is no year 0";
    if (i > 0) {
      EXPECT_LE(list[i - 1].year, list[i].year) << "line " << list[i].line << " comes before line " << list[i - 1].line;
    }
  }
}

// A continuation is there because the text ran out of room: its first word
// would not have fitted at the end of the line above.
TEST(TimeLine, ContinuesOnlyWhenTheLineAboveIsFull) {
  for (std::size_t i = 1; i < std::size(TimeLine); ++i) {
    const std::string_view line = TimeLine[i];
    if (!isContinuation(line)) continue;
    const std::string_view word = line.substr(TextColumn, line.find(' ', TextColumn) - TextColumn);
    EXPECT_GT(std::string_view(TimeLine[i - 1]).size() + 1 + word.size(), LineWidth)
        << "\"" << word << "\" on line " << i << " fits on the line above";
  }
}

TEST(TimeLine, NoEventTwice) {
  std::set<std::string> seen;
  for (const Event& e : events()) EXPECT_TRUE(seen.insert(e.text).second) << "line " << e.line << ": " << e.text;
}

// Words ending in "um" are element names as the element table spells them
// (Aluminum, Cesium), or the names given since its elements 104 to 109 were
// named; the few ordinary words of that ending are listed.
TEST(TimeLine, ElementNamesAreSpeltAsTheElementTableSpellsThem) {
  std::set<std::string> names = {"seaborgium", "hassium",     "darmstadtium", "roentgenium", "copernicium",
                                 "flerovium",  "livermorium", "nihonium",     "moscovium",   "equilibrium",
                                 "spectrum",   "quantum",     "deuterium",    "ammonium"};
  for (int z = 1; z <= ElementCount; ++z) {
    std::string name = ElementTable[z].name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.insert(name);
  }
  for (const Event& e : events()) {
    std::string word;
    for (std::size_t k = 0; k <= e.text.size(); ++k) {
      const char c = k < e.text.size() ? e.text[k] : ' ';
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        continue;
      }
      if (word.size() > 2 && word.ends_with("um")) {
        EXPECT_TRUE(names.count(word)) << "line " << e.line << ": " << word;
      }
      word.clear();
    }
  }
}

// Typed again from Ihde, Brock, Weeks and Leicester, and the IUPAC and BIPM
// announcements: each word must stand in an event of that year.
TEST(TimeLine, SampleOfEventsTypedAgain) {
  struct Case {
    int year;
    const char* word;
  };
  // clang-format off
  const Case cases[] = {
      {-400, "Democritus"}, {1556, "Agricola"},    {1661, "Sceptical Chymist"}, {1669, "phosphorus"},
      {1703, "phlogiston"}, {1766, "Cavendish"},   {1774, "Priestley"},         {1774, "chlorine"},
      {1789, "Traite"},     {1800, "Volta"},       {1803, "Dalton"},            {1808, "combining volumes"},
      {1811, "Avogadro"},   {1828, "urea"},        {1834, "electrolysis"},      {1865, "benzene"},
      {1869, "Mendeleev"},  {1875, "gallium"},     {1886, "fluorine"},          {1887, "Arrhenius"},
      {1896, "Becquerel"},  {1898, "polonium"},    {1911, "nucleus"},           {1913, "Bohr"},
      {1931, "Pauling"},    {1932, "neutron"},     {1938, "fission"},           {1940, "plutonium"},
      {1953, "double helix"}, {1985, "buckminsterfullerene"}, {1994, "110"},    {1996, "fullerenes"},
      {1997, "104 to 109"}, {2016, "nihonium"},    {2019, "Avogadro constant"},
  };
  // clang-format on
  const std::vector<Event> list = events();
  for (const Case& c : cases) {
    const bool found = std::any_of(list.begin(), list.end(), [&](const Event& e) {
      return e.year == c.year && e.text.find(c.word) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.year << ": " << c.word;
  }
}

}  // namespace
