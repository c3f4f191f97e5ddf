// --plot on the command line: the plot as text in 80 columns, braille in a
// UTF-8 locale and "*" in any other, no colour; with --json one record an
// element that says where its point stands; following --modern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_parser.h"
#include "run_program.h"

#ifndef QUILLANE_BINARY
// Used when the build names no binary; the path is then relative to the directory where the tests
// run.
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

ProgramRun plotRun(std::vector<std::string> args, const char* locale) {
  // LC_ALL overrides any locale the test process has, so it alone picks braille or '*'. TERM names
  // a colour terminal, so the escape-byte checks hold even where TERM would allow colour.
  return runProgram(QUILLANE_BINARY, args, "", {{"TERM", "xterm-256color"}, {"LC_ALL", locale}});
}

// Characters on a line: a UTF-8 character counts once.
std::size_t plotLineWidth(const std::string& line) {
  std::size_t width = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a three-byte braille
  // character adds 1.
  for (const char c : line) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

TEST(PlotAnswer, TextFitsEightyColumnsWithoutColourInEitherLocale) {
  struct Case {
    const char* locale;
    bool braille;
  };
  // C.UTF-8 expects braille; C and POSIX both expect plain ASCII, with '*' for points.
  for (const Case c : {Case{"C.UTF-8", true}, Case{"C", false}, Case{"POSIX", false}}) {
    SCOPED_TRACE(c.locale);
    const ProgramRun run = plotRun({"--plot", "ionization-energy"}, c.locale);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::vector<std::string> lines = linesOf(run.output);
    // 21 lines: the title, the plot rows led by their axis labels (24.6 on top), and a last line
    // naming the range of atomic numbers.
    ASSERT_EQ(lines.size(), 21u) << run.output;
    EXPECT_EQ(lines[0], "first ionization energy (eV) against atomic number");
    EXPECT_EQ(lines[1].substr(0, 10), "    24.6 +");
    EXPECT_EQ(lines[20].substr(0, 8), "Z 1-109 ");
    bool anyBraille = false;
    for (const std::string& line : lines) {
      EXPECT_LE(plotLineWidth(line), 80u) << line;
      EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;  // no colour, no terminal sequences
      // In UTF-8 every braille character starts with one of these four byte pairs.
      anyBraille = anyBraille || line.find("\xe2\xa0") != std::string::npos ||
                   line.find("\xe2\xa1") != std::string::npos || line.find("\xe2\xa2") != std::string::npos ||
                   line.find("\xe2\xa3") != std::string::npos;
      if (c.braille) continue;
      for (const char b : line) EXPECT_LT(static_cast<unsigned char>(b), 0x80) << line;
    }
    EXPECT_EQ(anyBraille, c.braille);
    EXPECT_EQ(run.output.find('*') != std::string::npos, !c.braille);
  }
}

TEST(PlotAnswer, JsonGivesARecordAnElementFollowingTheTable) {
  for (const bool modern : {false, true}) {
    std::vector<std::string> args = {"--json", "--plot", "ionization-energy"};
    if (modern) args.insert(args.begin(), "--modern");
    const ProgramRun run = plotRun(args, "C");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(lines.size(), 1u);  // one object an answer
    std::string error;
    const auto answer = JsonParser::parse(lines[0], &error);
    ASSERT_TRUE(answer) << error << "\n" << lines[0];
    const JsonValue& a = *answer;
    EXPECT_EQ(a["property"].text, "ionization-energy");
    EXPECT_EQ(a["label"].text, "first ionization energy");
    EXPECT_EQ(a["unit"].text, "eV");
    EXPECT_EQ(a["log_scale"].kind, JsonValue::Kind::Bool);
    EXPECT_EQ(a["greatest"].number, 24.5874);
    const std::vector<JsonValue>& elements = a["elements"].items;
    // 109 elements on the classic table, 118 with --modern.
    ASSERT_EQ(elements.size(), modern ? 118u : 109u);
    int highest = 0;
    // 99 starts above any row, and strict < keeps the first element on a tie; the test expects the
    // smallest row, the highest point, to be helium.
    double highestRow = 99;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const JsonValue& r = elements[i];
      EXPECT_EQ(r["atomic_number"].number, static_cast<double>(i + 1));
      EXPECT_EQ(r["column"].kind, JsonValue::Kind::Number);
      // A point where there is a value, none where there is not.
      EXPECT_EQ(r["row"].kind == JsonValue::Kind::Null, r["value"].kind == JsonValue::Kind::Null) << i + 1;
      if (r["row"].kind == JsonValue::Kind::Number && r["row"].number < highestRow) {
        highestRow = r["row"].number;
        highest = static_cast<int>(i + 1);
      }
    }
    EXPECT_EQ(highest, 2);  // helium
    // elements[1] is Z 2, so the greatest value must be helium's own.
    EXPECT_EQ(elements[1]["value"].number, a["greatest"].number);
  }
}

TEST(PlotAnswer, AnUnknownPropertyIsRefusedWithTheNames) {
  const ProgramRun run = plotRun({"--plot", "colour"}, "C");
  // Nothing on standard output; standard error names the bad property and lists the known ones,
  // indented by two spaces.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("--plot: no property matches \"colour\""), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("  electronegativity\n"), std::string::npos) << run.errors;
}

}  // namespace
