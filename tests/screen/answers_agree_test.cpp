// The answers on the command line and the screens never disagree: the same
// element, formula or conversion, once on the screen a person sees and once
// from "quillane --element/--formula/--convert/--glossary/--group" through a
// pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"
#include "screens.h"

namespace {

using namespace keys;

// The answer's "field: value" lines; repeated fields (isotope) in order.
struct Answer {
  std::map<std::string, std::string> fields;
  std::vector<std::string> isotopes;
  std::vector<std::pair<std::string, std::string>> percents;  // symbol, percent
};

Answer answerFor(const std::vector<std::string>& args) {
  const ProgramRun run = runProgram(QUILLANE_BINARY, args, "", {{"TERM", "dumb"}});
  EXPECT_EQ(run.status, 0) << run.errors;
  Answer answer;
  for (const std::string& line : linesOf(run.output)) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string field = line.substr(0, colon), value = line.substr(colon + 2);
    if (field == "isotope")
      answer.isotopes.push_back(value);
    else if (value.ends_with(" % by weight"))
      answer.percents.emplace_back(field, value.substr(0, value.size() - 12));
    else
      answer.fields[field] = value;
  }
  return answer;
}

std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  std::string digits;
  for (char c : text + " ") {
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
      digits += c;
    } else if (!digits.empty()) {
      numbers.push_back(std::stoi(digits));
      digits.clear();
    }
  }
  return numbers;
}

// Whether `page` shows the figure that `value` starts with (written as the
// JSON writes it: "1553" for the page's "1553.", "8.5e-07" for its
// "0.000001") and each word after it (its unit, a note). A value that is no
// figure is found as it stands; "N.A." stands for any of the page's ways of
// saying there is none.
bool showsFigure(const std::string& page, const std::string& value) {
  if (value == "N.A.") return true;
  char* end = nullptr;
  const double figure = std::strtod(value.c_str(), &end);
  if (end == value.c_str() || (*end != '\0' && *end != ' ')) return page.find(value) != std::string::npos;
  const std::string rest = std::string(end) + " ";
  for (std::size_t at = 0, blank; (blank = rest.find(' ', at)) != std::string::npos; at = blank + 1)
    if (blank > at && page.find(rest.substr(at, blank - at)) == std::string::npos) return false;
  for (std::size_t at = 0; at < page.size(); ++at) {
    const char c = page[at];
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.') || (at > 0 && page[at - 1] != ' ')) continue;
    char* stop = nullptr;
    const double shown = std::strtod(page.c_str() + at, &stop);
    if (stop == page.c_str() + at) continue;
    // The page rounds a small abundance to six decimals.
    if (shown == figure || std::abs(shown - figure) < 5e-7) return true;
  }
  return false;
}

TEST(AnswersAgree, ElementsWithTheirDetailPages) {
  // Many isotopes, none, a gas, one state, none, an abundance below six decimals.
  for (const char* symbol : {"Fe", "Sn", "Tc", "O", "Na", "He", "U", "Pa"}) {
    SCOPED_TRACE(symbol);
    const Answer answer = answerFor({"--element", symbol});
    TableSession s;
    s.press("/");
    s.type(symbol);
    s.press(Enter);
    s.press(Enter);
    ASSERT_EQ(s.trimmedText(1), DetailSession::titleFor(answer.fields.at("name"))) << s.screenDump();

    std::string properties;  // rows 1 to 9, where the properties stand
    for (int row = 1; row <= 9; ++row) properties += s.text(row) + "\n";
    for (const auto& [field, value] : answer.fields) {
      if (field == "isotopes" || field == "oxidation states" || field == "description") continue;
      if (field == "natural abundance") {  // its "%" stands at a column of its own
        EXPECT_DOUBLE_EQ(std::strtod(s.text(7, 60, 8).c_str(), nullptr), std::strtod(value.c_str(), nullptr));
        continue;
      }
      // The page shows the covalent radius bare; the answer gives its unit.
      const std::string shown =
          field == "covalent radius" && value.ends_with(" Ang.") ? value.substr(0, value.size() - 5) : value;
      EXPECT_TRUE(showsFigure(properties, shown)) << field << ": " << value << "\n" << s.screenDump();
    }

    const int isotopes = std::stoi(answer.fields.at("isotopes"));
    ASSERT_EQ(static_cast<int>(answer.isotopes.size()), isotopes);
    for (int i = 0; i < isotopes; ++i) {
      // "mass M a.m.u., abundance A %" against "A percent of isotope mass: M (a.m.u.)"
      const std::string& isotope = answer.isotopes[static_cast<std::size_t>(i)];
      const std::string mass = isotope.substr(5, isotope.find(" a.m.u.") - 5);
      const std::size_t a = isotope.find("abundance ") + 10;
      const std::string abundance = isotope.substr(a, isotope.size() - 2 - a);
      const std::string line = s.trimmedText(12 + i, 0, 50);
      const std::size_t massAt = line.find("mass: ") + 6;
      EXPECT_EQ(std::strtod(line.c_str(), nullptr), std::strtod(abundance.c_str(), nullptr)) << line;
      EXPECT_EQ(std::strtod(line.c_str() + massAt, nullptr), std::strtod(mass.c_str(), nullptr)) << line;
    }
    const std::string states = answer.fields.at("oxidation states");
    if (states == "none") {
      EXPECT_EQ(s.trimmedText(12 + isotopes, 0, 50), "");
    } else {
      EXPECT_EQ(numbersIn(s.trimmedText(13 + isotopes, 0, 50)), numbersIn(states));
    }

    std::string description;
    for (int row = 11; row <= 23; ++row) {
      const std::string line = s.trimmedText(row, 50);
      if (!line.empty()) description += (description.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(description, answer.fields.at("description"));
  }
}

TEST(AnswersAgree, FormulasWithTheCalculator) {
  for (const char* formula : {"H2O", "CuSO4.5H2O", "C(C(CH3)3)4", "K4[Fe(CN)6]", "Fe2O3 3NH3", "UF6", "F2"}) {
    SCOPED_TRACE(formula);
    const Answer answer = answerFor({"--formula", formula});
    FormulaSession s;
    s.type(formula);
    s.press(Enter);
    ASSERT_EQ(s.trimmedText(16, 13), FormulaSession::ResultPrompt) << s.screenDump();
    const std::string weight = s.trimmedText(3, 60);
    EXPECT_EQ(weight.substr(weight.find_first_not_of(' ')), answer.fields.at("formula weight"));
    // The collected formula: symbols on row 5, their counts on row 6.
    std::string collected;
    for (int column = 20; column < ScreenColumns; ++column) {
      const std::string symbol = s.text(5, column, 1), count = s.text(6, column, 1);
      collected += symbol != " " ? symbol : count != " " ? count : "";
    }
    EXPECT_EQ(collected, answer.fields.at("empirical formula"));
    std::vector<std::pair<std::string, std::string>> percents;
    for (int column : {2, 40})
      for (int row = 10; row <= 21; ++row) {
        const std::string line = s.trimmedText(row, column, 38);
        if (!line.ends_with(" by weight")) continue;  // the prompt of row 16
        // "11.19 % H by weight"
        const std::size_t percent = line.find(" % ");
        percents.emplace_back(line.substr(percent + 3, line.find(" by weight") - percent - 3), line.substr(0, percent));
      }
    EXPECT_EQ(percents, answer.percents);
  }
}

TEST(AnswersAgree, ConversionsWithTheConverter) {
  struct Case {
    int domain;  // entries below Distance in the menu
    const char* quantity;
    int source, target;  // places in the unit list
    const char* sourceTyped;
    const char* targetTyped;
  };
  // clang-format off
  const Case cases[] = {
    {0, "5.0000", 1, 0, "km",      "miles"},
    {0, "1.0000", 5, 11, "in",     "ft"},
    {1, "1.0000", 6, 1, "lb",      "g"},
    {1, "2.5000", 0, 9, "kg",      "u"},
    {4, "3.7000", 0, 2, "C",       "F"},
    {4, "-4.0000", 2, 1, "F",      "K"},
    {2, "1.0000", 0, 2, "years",   "days"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quantity) + " " + c.sourceTyped + " to " + c.targetTyped);
    const ProgramRun run =
        runProgram(QUILLANE_BINARY, {"--convert", std::string(c.quantity) + " " + c.sourceTyped, c.targetTyped}, "",
                   {{"TERM", "dumb"}});
    ASSERT_EQ(run.status, 0) << run.errors;
    ConverterSession s;
    s.convert(c.domain, c.quantity, c.source, c.target);
    // The screen keeps its own spelling of a unit; the answers spell it right.
    std::string screen = trimmed(s.result());
    if (const std::size_t celcius = screen.find("celcius"); celcius != std::string::npos)
      screen.replace(celcius, 7, "celsius");
    ASSERT_NE(screen.find("="), std::string::npos) << s.screenDump();
    // "5.0000 kilometers      =     3.1069e+00 miles" and "5.0000 kilometers = 3.1069 miles"
    const std::string line = linesOf(run.output).at(0);
    const std::string screenValue = screen.substr(screen.find('=') + 1);
    const std::string lineValue = line.substr(line.find('=') + 1);
    EXPECT_NE(std::strtod(lineValue.c_str(), nullptr), 0) << line;
    EXPECT_EQ(std::strtod(screenValue.c_str(), nullptr), std::strtod(lineValue.c_str(), nullptr)) << screen << "\n"
                                                                                                  << line;
    // The same quantity and units, named alike.
    EXPECT_EQ(line.substr(0, line.find(" =")), screen.substr(0, screen.find("      =")));
    EXPECT_EQ(line.substr(line.rfind(' ')), screen.substr(screen.rfind(' ')));
  }
}

// The text of `text` with every blank and line break taken out: what a
// definition says, wherever the screen wraps it.
std::string withoutBlanksAgree(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '\n') kept += c;
  return kept;
}

// The first five terms of the glossary's menu: each answer says what the
// entry screen shows.
TEST(AnswersAgree, GlossaryWithItsEntries) {
  for (int item = 0; item < 5; ++item) {
    GlossarySession s;
    for (int i = 0; i < item; ++i) s.press("j");
    const std::string term = s.label(3 + item, 0);
    SCOPED_TRACE(term);
    s.press(Enter);
    ASSERT_TRUE(s.onEntry()) << s.screenDump();
    std::string shown;
    for (int row = 4; row < 18; ++row) shown += s.text(row);
    const ProgramRun run = runProgram(QUILLANE_BINARY, {"--glossary", term}, "", {{"TERM", "dumb"}});
    ASSERT_EQ(run.status, 0) << run.errors;
    // The answer spells right a term the menu misspells; the definition is
    // the screen's.
    const std::string spelt = term == "Absorption Sepctrum" ? "Absorption Spectrum" : term;
    EXPECT_TRUE(run.output.starts_with(spelt + " := ")) << run.output;
    const std::string answered = withoutBlanksAgree(run.output), onScreen = withoutBlanksAgree(shown);
    EXPECT_EQ(answered.substr(answered.find(":=")), onScreen.substr(onScreen.find(":="))) << s.screenDump();
  }
}

// `text` without the blanks at either end.
std::string blanksCutAgree(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

// The first groups the groups page lights: the answer names the same
// group and the same members, whose symbols the page shows in reverse.
TEST(AnswersAgree, GroupsWithTheGroupsPage) {
  ReferenceSession s("g");
  for (int group = 0; group < 4; ++group) {
    if (group > 0) s.press("l");
    const std::string name = blanksCutAgree(s.text(8, 20, 24));
    SCOPED_TRACE(name);
    // The symbols in reverse video: each a run of three reverse cells on a
    // row of the table, the name's place aside.
    std::set<std::string> lit;
    for (int row = 2; row < ScreenRows; ++row) {
      for (int column = 0; column + 3 <= ScreenColumns; ++column) {
        if (row == 8 && column >= 20 && column < 44) continue;
        if (!s.cell(row, column).reverse) continue;
        lit.insert(blanksCutAgree(s.text(row, column, 3)));
        column += 3;
      }
    }
    const ProgramRun run = runProgram(QUILLANE_BINARY, {"--group", name}, "", {{"TERM", "dumb"}});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "group: " + name);
    std::set<std::string> members;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      // "  9  F   Fluorine       18.998403": the symbol after the number
      const std::size_t start = lines[i].find_first_not_of(' ', lines[i].find_first_of(' ', 3));
      members.insert(lines[i].substr(start, lines[i].find(' ', start) - start));
    }
    EXPECT_EQ(members.size() + 2, lines.size());
    EXPECT_EQ(members, lit) << s.screenDump();
  }
}

}  // namespace
