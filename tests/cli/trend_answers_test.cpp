// The trends on the command line: --trend, --states and --known-by as a
// script reads them, in text and in JSON, following the table shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "json_parser.h"
#include "run_program.h"

#ifndef QUILLANE_BINARY
// Used only when the build does not define QUILLANE_BINARY itself; the path is relative, so it
// depends on the directory the tests run from.
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

ProgramRun runTrend(const std::vector<std::string>& args) {
  return runProgram(QUILLANE_BINARY, args, "", {{"TERM", "dumb"}});
}

// One element row of text output: the atomic number, the symbol, and everything after the symbol
// with leading blanks removed.
struct Line {
  int z;
  std::string symbol;
  std::string rest;
};

// "  9  F   3.98" as its three parts.
std::vector<Line> elementLines(const std::string& output) {
  std::vector<Line> lines;
  for (const std::string& text : linesOf(output)) {
    std::istringstream in(text);
    Line line;
    // Any line that does not begin with an integer and a word is skipped, which drops headings,
    // but a line such as "62 elements known by 1869" still parses as a row.
    if (!(in >> line.z >> line.symbol)) continue;
    // std::ws drops the blanks after the symbol, so "  9  F   3.98" gives z 9, symbol "F" and rest
    // "3.98".
    std::getline(in >> std::ws, line.rest);
    lines.push_back(line);
  }
  return lines;
}

// Prepends --json, expects exit status 0 and exactly one output line, and parses that line; on any
// failure it records the EXPECT and returns a default JsonValue instead of aborting the test.
JsonValue onlyJson(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--json"};
  all.insert(all.end(), args.begin(), args.end());
  const ProgramRun run = runTrend(all);
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> lines = linesOf(run.output);
  EXPECT_EQ(lines.size(), 1u);
  std::string error;
  // The emptiness guard keeps an empty output from indexing past the vector after the size check
  // has already failed.
  const auto value = JsonParser::parse(lines.empty() ? "" : lines[0], &error);
  EXPECT_TRUE(value) << error;
  return value ? *value : JsonValue{};
}

TEST(TrendAnswers, ElectronegativityHighestForFluorineLowestForAnAlkaliMetal) {
  const ProgramRun run = runTrend({"--trend", "electronegativity"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<Line> lines = elementLines(run.output);
  // 109 rows matches the --known-by 2026 count without --modern, checked in FollowTheTableShown.
  ASSERT_EQ(lines.size(), 109u);
  std::vector<Line> figures;
  // "N.A." rows are dropped first because std::stod throws on text with no leading number.
  for (const Line& line : lines)
    if (line.rest != "N.A.") figures.push_back(line);
  // std::stod reads only the leading figure, so a unit after the value would not stop the
  // comparison.
  const auto byValue = [](const Line& a, const Line& b) { return std::stod(a.rest) < std::stod(b.rest); };
  EXPECT_EQ(std::max_element(figures.begin(), figures.end(), byValue)->symbol, "F");
  const std::string lowest = std::min_element(figures.begin(), figures.end(), byValue)->symbol;
  EXPECT_TRUE(lowest == "Fr" || lowest == "Cs") << lowest;
  // The second row is helium, which has no electronegativity figure.
  EXPECT_EQ(lines[1].symbol, "He");
  EXPECT_EQ(lines[1].rest, "N.A.");
}

TEST(TrendAnswers, EachValueWithItsUnitAndTheJsonAlike) {
  const ProgramRun run = runTrend({"--trend", "dens"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<Line> lines = elementLines(run.output);
  ASSERT_GE(lines.size(), 26u);
  // Row 25 is iron (Z 26), the same element the JSON item 25 names below.
  EXPECT_EQ(lines[25].rest, "7.86 g/cm3");
  EXPECT_EQ(lines[0].rest, "8.988e-05 g/cm3");  // hydrogen's 0.08988 g/l
  const JsonValue json = onlyJson({"--trend", "density"});
  EXPECT_EQ(json["property"].text, "density");
  EXPECT_EQ(json["unit"].text, "g/cm3");
  ASSERT_EQ(json["elements"].items.size(), 109u);
  EXPECT_DOUBLE_EQ(json["elements"].items[25]["value"].number, 7.86);
  EXPECT_EQ(json["elements"].items[25]["symbol"].text, "Fe");
  EXPECT_EQ(json["elements"].items[25]["since_antiquity"].kind, JsonValue::Kind::Null);  // not a year
  const JsonValue years = onlyJson({"--trend", "discovery"});
  EXPECT_EQ(years["elements"].items[25]["value"].kind, JsonValue::Kind::Null);
  EXPECT_TRUE(years["elements"].items[25]["since_antiquity"].boolean);
  // Item 83 is Z 84.
  EXPECT_EQ(years["elements"].items[83]["value"].number, 1898);  // polonium
}

TEST(TrendAnswers, FollowTheTableShown) {
  const ProgramRun run = runTrend({"--modern", "--trend", "atomic-weight"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<Line> lines = elementLines(run.output);
  ASSERT_EQ(lines.size(), 118u);
  EXPECT_EQ(lines[0].rest, "1.008 a.m.u.");  // the weight of 2021
  // With --modern the states table also lists 118 elements, so the switch applies to every answer,
  // not only --trend.
  EXPECT_EQ(elementLines(runTrend({"--modern", "--states", "25C"}).output).size(), 118u);
  EXPECT_EQ(onlyJson({"--modern", "--known-by", "2026"})["count"].number, 118);
  EXPECT_EQ(onlyJson({"--known-by", "2026"})["count"].number, 109);
}

TEST(TrendAnswers, StatesAtTwentyFiveCelsius) {
  const ProgramRun run = runTrend({"--states", "25C"});
  ASSERT_EQ(run.status, 0) << run.errors;
  std::string liquids;
  for (const Line& line : elementLines(run.output))
    if (line.rest == "liquid") liquids += line.symbol + " ";
  // Symbols are joined in row order, so bromine (35) must come before mercury (80).
  EXPECT_EQ(liquids, "Br Hg ");
  // The same temperature in kelvins and in Fahrenheit answers the same.
  EXPECT_EQ(runTrend({"--states", "298.15K"}).output, run.output);
  EXPECT_EQ(runTrend({"--states", "77F"}).output, run.output);
  const JsonValue json = onlyJson({"--states", "30C"});
  // 30 + 273.15 = 303.15.
  EXPECT_DOUBLE_EQ(json["kelvin"].number, 303.15);
  EXPECT_EQ(json["elements"].items[30]["symbol"].text, "Ga");
  EXPECT_EQ(json["elements"].items[30]["state"].text, "liquid");
}

TEST(TrendAnswers, KnownBy1869) {
  const ProgramRun run = runTrend({"--known-by", "1869"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesOf(run.output)[0], "62 elements known by 1869");
  // The heading line is cut off first because elementLines would otherwise read "62 elements ..."
  // as a row.
  const std::vector<Line> lines = elementLines(run.output.substr(run.output.find('\n') + 1));
  EXPECT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines[1].symbol, "Li");
  // The rest keeps the padded name followed by the year of discovery.
  EXPECT_EQ(lines[1].rest, "Lithium        1817");
  const JsonValue json = onlyJson({"--known-by", "1869"});
  EXPECT_EQ(json["count"].number, 62);
  EXPECT_EQ(json["year"].number, 1869);
  EXPECT_EQ(json["elements"].items.size(), 62u);
}

TEST(TrendAnswers, RefuseWhatNamesNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Each case must exit with status 1, write nothing to standard output, and contain its message
  // on standard error.
  const Case cases[] = {
      {{"--trend", "colour"}, "no property matches \"colour\""},
      {{"--trend", "d"}, "no property matches \"d\""},  // density and discovery
      {{"--states", "warm"}, "\"warm\" is no temperature"},
      {{"--states", "-300C"}, "\"-300C\" is no temperature"},
      {{"--known-by", "long ago"}, "\"long ago\" is no year"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runTrend(c.args);
    // args[1] is the rejected value, which labels which case failed.
    EXPECT_EQ(run.status, 1) << c.args[1];
    EXPECT_EQ(run.output, "") << c.args[1];
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

}  // namespace
