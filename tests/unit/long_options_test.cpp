// The table of the long options against what people read: every option of
// it is named by --help, the manual page's OPTIONS and the README's command
// line; and every answer of it answers, with output for a value that names
// something and with an error, never a silent success, for one that names
// nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer_output.h"
#include "answers/long_options.h"
#include "app/start_options.h"
#include "support/written.h"

namespace {

namespace fs = std::filesystem;

std::string projectFile(const char* name) {
  std::ifstream in(fs::path(__FILE__).parent_path() / ".." / ".." / name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of `text` from the line `heading` to the next line that starts
// as it does (".SH ", "## ").
std::string partUnder(const std::string& text, const std::string& heading, const std::string& next) {
  const std::size_t start = text.find("\n" + heading + "\n");
  if (start == std::string::npos) return "";
  const std::size_t end = text.find("\n" + next, start + heading.size() + 2);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Whether `text` holds `written` as a whole option: not the start of a
// longer name ("--mouse" is not in "--mouse-x"; "--no" is not in
// "--no-mouse", nor "\-\-no" in "\-\-no\-mouse").
bool namesOption(std::string_view text, std::string_view written) {
  for (std::size_t at = text.find(written); at != std::string_view::npos; at = text.find(written, at + 1)) {
    const std::string_view after = text.substr(at + written.size());
    const bool longer = !after.empty() && ((after[0] >= 'a' && after[0] <= 'z') || after[0] == '-' ||
                                           (after.starts_with("\\-") && after.size() > 2 && after[2] != ' '));
    if (!longer) return true;
  }
  return false;
}

// "--no-mouse" as the manual page writes it: "\-\-no\-mouse".
std::string inManualPage(std::string_view name) {
  std::string out = "\\-\\-";
  for (const char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

TEST(LongOptions, HelpNamesEveryOption) {
  const std::string help = written([](FILE* out) { printHelp(out); });
  const std::string usage = help.substr(0, help.find("\n\n"));
  for (const LongOptionRow& row : longOptionTable()) {
    const std::string option = std::string("--") + row.name;
    EXPECT_TRUE(namesOption(help, option)) << "--help does not name " << option;
    if (row.usage) {
      EXPECT_TRUE(namesOption(usage, option)) << "the usage of --help does not name " << option;
    }
  }
}

// The terminal is 80 columns wide; a line of 80 would wrap on some.
TEST(LongOptions, HelpLinesFitTheTerminal) {
  std::istringstream help(written([](FILE* out) { printHelp(out); }));
  for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(LongOptions, ManualPageOptionsNameEveryOption) {
  const std::string options = partUnder(projectFile("docs/quillane.1"), ".SH OPTIONS", ".SH ");
  ASSERT_FALSE(options.empty()) << "no OPTIONS section in docs/quillane.1";
  for (const LongOptionRow& row : longOptionTable())
    EXPECT_TRUE(namesOption(options, inManualPage(row.name))) << "the manual's OPTIONS do not name --" << row.name;
}

TEST(LongOptions, ReadmeCommandLineNamesEveryOption) {
  const std::string part = partUnder(projectFile("README.md"), "## Command line", "## ");
  ASSERT_FALSE(part.empty()) << "no section \"## Command line\" in README.md";
  for (const LongOptionRow& row : longOptionTable())
    EXPECT_TRUE(namesOption(part, std::string("--") + row.name))
        << "the README's command line does not name --" << row.name;
}

// What an answer function gave: whether it answered, and what it wrote.
struct Given {
  bool answered;
  std::string out, err;
};

Given giveOne(const LongOptionRow& row, std::vector<const char*> values, bool json, const std::string& input) {
  values.resize(MaxOptionValues, nullptr);
  const AnswerRequest request = {&row, {values[0], values[1]}};
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::string inText = input + " ";  // fmemopen wants a buffer of at least a byte
  FILE* in = fmemopen(inText.data(), input.size(), "r");
  FILE* out = open_memstream(&outText, &outSize);
  FILE* err = open_memstream(&errText, &errSize);
  AnswerContext context = {in, out, err, json};
  const bool answered = row.answer.function(context, request);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  Given given = {answered, std::string(outText, outSize), std::string(errText, errSize)};
  std::free(outText);
  std::free(errText);
  return given;
}

// A value that names something, for each answer of the table: a row added
// without its case here fails below.
struct AnswerCase {
  const char* option;
  std::vector<const char*> values;
  const char* input;  // standard input
};
const AnswerCase AnswerCases[] = {
    {"element", {"Fe"}, ""},
    {"formula", {"H2O"}, ""},
    {"formula", {"-"}, "H2O\nNaCl\n"},
    {"convert", {"5 km", "miles"}, ""},
    {"list", {}, ""},
    {"glossary", {"absolute zero"}, ""},
    {"group", {"halogens"}, ""},
    {"mineral", {"quartz"}, ""},
    {"constant", {"c"}, ""},
    {"ion", {"nitrate"}, ""},
    {"bond", {"C-H"}, ""},
    {"potential", {"Cu(2+)"}, ""},
    {"ksp", {"AgCl"}, ""},
    // The equation balancer.
    {"balance", {"Fe + O2 = Fe2O3"}, ""},
    {"balance", {"-"}, "H2 + O2 = H2O\nFe + O2 = Fe2O3\n"},
    {"given", {"10 g Fe"}, ""},
    {"trend", {"electronegativity"}, ""},
    {"states", {"25C"}, ""},
    {"known-by", {"1869"}, ""},
    // A property plotted against atomic number.
    {"plot", {"ionization-energy"}, ""},
};

TEST(LongOptions, EveryAnswerAnswersAValueThatNamesSomething) {
  for (const LongOptionRow& row : longOptionTable()) {
    if (optionRole(row) != OptionRole::Answer) continue;
    int cases = 0;
    for (const AnswerCase& c : AnswerCases) {
      if (std::string_view(c.option) != row.name) continue;
      ++cases;
      ASSERT_EQ(static_cast<int>(c.values.size()), valuesTaken(row)) << row.name;
      for (const bool json : {false, true}) {
        const Given given = giveOne(row, c.values, json, c.input);
        EXPECT_TRUE(given.answered) << row.name << (json ? " (json)" : "") << ": " << given.err;
        EXPECT_NE(given.out, "") << row.name << (json ? " (json)" : "");
        EXPECT_EQ(given.err, "") << row.name << (json ? " (json)" : "");
      }
    }
    EXPECT_GT(cases, 0) << "--" << row.name << " has no case in AnswerCases";
  }
}

// The same value in every place the option takes one: no row may answer it
// with success and nothing written.
TEST(LongOptions, EveryAnswerRefusesAValueThatNamesNothing) {
  for (const LongOptionRow& row : longOptionTable()) {
    if (optionRole(row) != OptionRole::Answer || valuesTaken(row) == 0) continue;
    const std::vector<const char*> nothing(static_cast<std::size_t>(valuesTaken(row)), "qxzzy");
    for (const bool json : {false, true}) {
      const Given given = giveOne(row, nothing, json, "qxzzy\n");
      EXPECT_FALSE(given.answered) << row.name << (json ? " (json)" : "");
      EXPECT_EQ(given.out, "") << row.name << (json ? " (json)" : "");
      EXPECT_NE(given.err, "") << row.name << (json ? " (json)" : "");
    }
  }
}

// A word after an option's values is another of its last value: the
// --convert's unit, the --element's element.
TEST(LongOptions, MoreWordsReplaceTheLastValue) {
  for (const LongOptionRow& row : longOptionTable()) {
    if (optionRole(row) != OptionRole::Answer || valuesTaken(row) == 0) continue;
    std::vector<const char*> argv = {"quillane", "--"};
    const std::string option = std::string("--") + row.name;
    argv[1] = option.c_str();
    for (int v = 0; v < valuesTaken(row); ++v) argv.push_back("first");
    argv.push_back("second");
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(line.action, StartAction::Answer) << row.name;
    ASSERT_EQ(line.answers.size(), 2u) << row.name;
    for (int v = 0; v + 1 < valuesTaken(row); ++v) EXPECT_STREQ(line.answers[1].values[v], "first") << row.name;
    EXPECT_STREQ(line.answers[1].values[valuesTaken(row) - 1], "second") << row.name;
    EXPECT_EQ(line.answers[1].option, &row);
  }
}

}  // namespace
