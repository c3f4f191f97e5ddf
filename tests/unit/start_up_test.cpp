// Command-line letters and long options, the program root and the files
// found from it.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/start_options.h"
#include "platform/data_files.h"
#include "platform/program_root.h"
#include "support/written.h"

namespace {

// The root and the search as strings, for comparing.
std::string rootFor(const char* invocationName, const char* searchPath) {
  // Returns the root as the text up to its first terminator, so programRootFor must end its answer
  // inside the buffer even when it finds nothing; the tests then read that case as the empty
  // string.
  char root[ProgramRootCapacity];
  std::memset(root, 'x', sizeof root);  // no terminator left over from before
  programRootFor(invocationName, searchPath, root);
  return root;
}

// Checks that the result and the buffer agree: success leaves a non-empty path, and failure leaves
// an empty string in a buffer that was all 'x'. The path is returned for comparison whatever the
// result.
std::string foundOnSearchPath(const char* name, const char* searchPath) {
  char path[PATH_MAX];
  std::memset(path, 'x', sizeof path);
  const bool found = findOnSearchPath(name, searchPath, path, sizeof path);
  EXPECT_EQ(found, path[0] != '\0') << name;
  return path;
}

// The four toggles are expected as 1 (shown) or 0 (turned off), in the order of the letters w, x,
// y and z.
struct OptionCase {
  std::vector<const char*> args;
  StartAction action;
  int labels, numbers, configuration, panel;
};

// A letter counts wherever it stands in any argument, with or without a dash. So "yellow" holds y
// and w and turns off the configuration and the labels (0, 1, 0, 1), while "abc" holds none of w,
// x, y or z. An h asks for the usage, yet the other letters still count in either order: "-x -h"
// and "-h -x" both clear the numbers.
TEST(StartOptions, LettersAnywhereInAnyArgument) {
  // clang-format off
  const OptionCase cases[] = {
    {{},               StartAction::Run,       1, 1, 1, 1},
    {{"-wz"},          StartAction::Run,       0, 1, 1, 0},
    {{"wz"},           StartAction::Run,       0, 1, 1, 0},
    {{"z-w"},          StartAction::Run,       0, 1, 1, 0},
    {{"-x"},           StartAction::Run,       1, 0, 1, 1},
    {{"-y"},           StartAction::Run,       1, 1, 0, 1},
    {{"-w", "-x", "-y", "-z"}, StartAction::Run, 0, 0, 0, 0},
    {{"yellow"},       StartAction::Run,       0, 1, 0, 1},
    {{"abc"},          StartAction::Run,       1, 1, 1, 1},
    {{"-h"},           StartAction::ShowUsage, 1, 1, 1, 1},
    {{"help"},         StartAction::ShowUsage, 1, 1, 1, 1},
    {{"-x", "-h"},     StartAction::ShowUsage, 1, 0, 1, 1},
    {{"-h", "-x"},     StartAction::ShowUsage, 1, 0, 1, 1},
  };
  // clang-format on
  for (const OptionCase& c : cases) {
    // argv[0] is the program name, so each case lists only what follows it.
    std::vector<const char*> argv = {"quillane"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // The first argument names the failing case in the message.
    std::string what = argv.size() > 1 ? argv[1] : "(none)";
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    const DisplayToggles t = line.toggles;
    EXPECT_EQ(line.action, c.action) << what;
    EXPECT_EQ(t.showGroupLabels, c.labels) << what;
    EXPECT_EQ(t.showAtomicNumbers, c.numbers) << what;
    EXPECT_EQ(t.showConfiguration, c.configuration) << what;
    EXPECT_EQ(t.showExpandedView, c.panel) << what;
  }
}

// Long options begin with "--"; neither they nor their values are read for
// letters.
TEST(StartOptions, LongOptionsAndTheirValuesAreNoLetters) {
  // These reasons are compared byte for byte with EXPECT_STREQ, so each must match the text
  // readCommandLine gives.
  const char* const LeftOver = "left over: no option takes it (a value follows its option, as --element Fe Cu)";
  const char* const OneDash = "unknown option: a long option begins with two dashes (--json, --element Fe)";
  const char* const DashValue =
      "is no option: a value that begins with - follows \"--\" (--formula -- -OOC-COO-), and the letters are w, x, y "
      "and z";
  // errorAt counts argv with the program name as 0. In {"--element", "Fe", "--version"},
  // "--version" sits at 3. Cases that are not refused expect 0 and "".
  struct Case {
    std::vector<const char*> args;
    StartAction action;
    int errorAt;  // the argument refused, for Refuse
    const char* reason;
    int labels, numbers, configuration, panel;
  };
  // clang-format off
  const Case cases[] = {
    {{"--element", "hydrogen"},            StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--element=hydrogen"},               StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--formula", "-"},                   StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--convert", "5 hours", "weeks"},    StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--convert=5 hours", "why"},         StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--json", "--formula", "-x"},        StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"-x", "--formula", "H2O", "-w"},     StartAction::Answer,      0, "", 0, 0, 1, 1},
    {{"--version"},                        StartAction::ShowVersion, 0, "", 1, 1, 1, 1},
    {{"--help", "--version"},              StartAction::ShowHelp,    0, "", 1, 1, 1, 1},
    {{"--element", "Fe", "--version"},     StartAction::Refuse,      3, "prints the version alone: it goes with no answer option", 1, 1, 1, 1},
    {{"--element", "Fe", "-h"},            StartAction::Refuse,      3, "holds h, which prints the start options instead of the screens: it goes with no answer", 1, 1, 1, 1},
    {{"--list", "hydrogen"},               StartAction::Refuse,      2, LeftOver, 1, 1, 0, 1},
    {{"--element", "Fe", "-json"},         StartAction::Refuse,      3, OneDash, 1, 1, 1, 1},
    {{"-element", "Fe"},                   StartAction::Refuse,      1, OneDash, 1, 1, 1, 1},
    {{"-modern"},                          StartAction::Refuse,      1, OneDash, 1, 1, 1, 1},
    {{"--formula", "H2O", "-OOC-COO-"},    StartAction::Refuse,      3, DashValue, 1, 1, 1, 1},
    {{"--formula", "--", "-OOC-COO-"},     StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--convert", "--", "-40 C", "F"},    StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"-abc"},                             StartAction::Run,         0, "", 1, 1, 1, 1},
    {{"-h", "--bogus"},                    StartAction::ShowUsage,   0, "", 1, 1, 1, 1},
    {{"--bogus", "-h"},                    StartAction::Refuse,      1, "unknown option", 1, 1, 1, 1},
    {{"--"},                               StartAction::Run,         0, "", 1, 1, 1, 1},
    {{"--", "--element", "Fe"},            StartAction::Run,         0, "", 1, 1, 1, 1},
    {{"--element", "Fe", "--", "-h"},      StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--element", "Fe", "Cu"},            StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--element", "Fe", "--json", "Cu"},  StartAction::Refuse,      4, LeftOver, 1, 1, 1, 1},
    {{"--list"},                           StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--list", "Fe"},                     StartAction::Refuse,      2, LeftOver, 1, 1, 1, 1},
    {{"--json", "wz", "--element", "Fe"},  StartAction::Refuse,      2, LeftOver, 0, 1, 1, 0},
    {{"--ksp", "AgCl", "-wz"},             StartAction::Answer,      0, "", 0, 1, 1, 0},
    {{"--Element", "Fe"},                  StartAction::Refuse,      1, "unknown option", 1, 1, 1, 1},
    {{"--elem", "Fe"},                     StartAction::Refuse,      1, "unknown option", 1, 1, 1, 1},
    {{"-x", "--element"},                  StartAction::Refuse,      2, "needs an element: its symbol, its name or its atomic number", 1, 0, 1, 1},
    {{"--formula"},                        StartAction::Refuse,      1, "needs a formula, or - to read formulas from standard input", 1, 1, 1, 1},
    {{"--convert", "5 km"},                StartAction::Refuse,      1, "needs a quantity with its unit, then the unit wanted", 1, 1, 1, 1},
    {{"--convert=5 km"},                   StartAction::Refuse,      1, "needs a quantity with its unit, then the unit wanted", 1, 1, 1, 1},
    {{"--json=no", "--element", "Fe"},     StartAction::Refuse,      1, "takes no value", 1, 1, 1, 1},
    {{"--version=2"},                      StartAction::Refuse,      1, "takes no value", 1, 1, 1, 1},
    {{"-z", "--json"},                     StartAction::Refuse,      2, "goes with an answer option, such as --element, --formula or --list", 1, 1, 1, 0},
    {{"--element", "Fe", "--bogus"},       StartAction::Refuse,      3, "unknown option", 1, 1, 1, 1},
    {{"-"},                                StartAction::Run,         0, "", 1, 1, 1, 1},
    {{"--color=never", "-x"},              StartAction::Run,         0, "", 1, 0, 1, 1},
    {{"--color", "always", "-y"},          StartAction::Run,         0, "", 1, 1, 0, 1},
    {{"--mouse", "--no-mouse", "-z"},      StartAction::Run,         0, "", 1, 1, 1, 0},
    {{"--color=never", "--element", "Fe"}, StartAction::Answer,      0, "", 1, 1, 1, 1},
    {{"--color"},                          StartAction::Refuse,      1, "needs auto, always or never", 1, 1, 1, 1},
    {{"--color=yes"},                      StartAction::Refuse,      1, "needs auto, always or never", 1, 1, 1, 1},
    {{"--color", "-x"},                    StartAction::Refuse,      1, "needs auto, always or never", 1, 1, 1, 1},
    {{"--colour=never"},                   StartAction::Refuse,      1, "unknown option", 1, 1, 1, 1},
    {{"--mouse=yes"},                      StartAction::Refuse,      1, "takes no value", 1, 1, 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"quillane"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string what;
    for (const char* a : c.args) what += std::string(a) + " ";
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    const DisplayToggles t = line.toggles;
    // An error is compared only when the line is refused. Otherwise it stands as {0, ""}, so what
    // line.error holds then does not matter.
    const CommandLineError error = line.action == StartAction::Refuse ? line.error : CommandLineError{0, ""};
    // In these cases an option's own value is taken whatever it holds: "--json --formula -x"
    // answers, with x left on. A further value starting with "-" is refused unless "--" comes
    // first ("--formula H2O -OOC-COO-" at 3). The one-dash cases refused as OneDash ("-json",
    // "-element", "-modern") name a long option, while "-abc" names none and is read for letters.
    // A left-over word is still read for letters: "--list hydrogen" clears the configuration
    // through its y.
    EXPECT_EQ(line.action, c.action) << what;
    EXPECT_EQ(error.index, c.errorAt) << what;
    EXPECT_STREQ(error.reason, c.reason) << what;
    EXPECT_EQ(t.showGroupLabels, c.labels) << what;
    EXPECT_EQ(t.showAtomicNumbers, c.numbers) << what;
    EXPECT_EQ(t.showConfiguration, c.configuration) << what;
    EXPECT_EQ(t.showExpandedView, c.panel) << what;
  }
}

// readLongOption reads at index 1 the option and the two values --convert takes, even "--json". So
// argumentsUsed is 1 + 2 = 3. At index 4, --formula is the last argument: valueCount 0 against
// valuesWanted 1 lets a caller tell a missing value from a given one.
TEST(StartOptions, ALongOptionTakesItsValuesWhateverTheyLookLike) {
  const char* argv[] = {"quillane", "--convert", "-40 C", "--json", "--formula"};
  const LongOption convert = readLongOption(5, argv, 1);
  EXPECT_EQ(convert.row, findLongOption("convert"));
  EXPECT_EQ(convert.valueCount, 2);
  EXPECT_STREQ(convert.values[0], "-40 C");
  EXPECT_STREQ(convert.values[1], "--json");  // a value, not an option
  EXPECT_EQ(convert.argumentsUsed, 3);
  const LongOption formula = readLongOption(5, argv, 4);
  EXPECT_EQ(formula.valueCount, 0);
  EXPECT_EQ(formula.valuesWanted, 1);
  EXPECT_EQ(formula.argumentsUsed, 1);
  EXPECT_TRUE(isLongOption("--x"));
  EXPECT_FALSE(isLongOption("-x"));
  EXPECT_FALSE(isLongOption("x--"));
}

// The start options: the last of each kind wins; neither is a letter.
TEST(StartOptions, ColourAndMouseAsAskedTheLastWinning) {
  // Only start options appear here, so every case must still just run.
  struct Case {
    std::vector<const char*> args;
    ColourChoice colour;
    bool mouse;
  };
  // clang-format off
  const Case cases[] = {
    {{},                                        ColourChoice::Auto,   false},
    {{"--color=never"},                         ColourChoice::Never,  false},
    {{"--color", "always"},                     ColourChoice::Always, false},
    {{"--color=never", "--color=auto"},         ColourChoice::Auto,   false},
    {{"--mouse"},                               ColourChoice::Auto,   true},
    {{"--mouse", "--no-mouse"},                 ColourChoice::Auto,   false},
    {{"--no-mouse", "--mouse", "--color=never"}, ColourChoice::Never,  true},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"quillane"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.action, StartAction::Run);
    // The count of arguments is the only label a failing case gets.
    EXPECT_EQ(line.colour, c.colour) << c.args.size();
    EXPECT_EQ(line.mouse, c.mouse) << c.args.size();
  }
}

// The answers are read once, in the order given, with their values, and
// the letters among them still count.
TEST(StartOptions, TheAnswersComeInTheOrderGiven) {
  // Nine entries give three answers; --json answers nothing itself but sets line.json. "-x"
  // between answers still turns off the atomic numbers, and "--formula=H2O" carries its value
  // after the '='.
  const char* argv[] = {"quillane", "--element", "Fe", "-x", "--convert", "5 km", "mi", "--formula=H2O", "--json"};
  const CommandLine line = readCommandLine(9, argv);
  ASSERT_EQ(line.action, StartAction::Answer);
  EXPECT_TRUE(line.json);
  EXPECT_EQ(line.toggles.showAtomicNumbers, 0);
  ASSERT_EQ(line.answers.size(), 3u);
  // Each answer points at its option's row, which is checked here by name.
  EXPECT_STREQ(line.answers[0].option->name, "element");
  EXPECT_STREQ(line.answers[0].values[0], "Fe");
  EXPECT_STREQ(line.answers[1].option->name, "convert");
  EXPECT_STREQ(line.answers[1].values[0], "5 km");
  EXPECT_STREQ(line.answers[1].values[1], "mi");
  EXPECT_STREQ(line.answers[2].option->name, "formula");
  EXPECT_STREQ(line.answers[2].values[0], "H2O");
}

// The table edition: the start options of QUILLANE_OPTIONS first, then
// those of the command line, the last one given winning; a word of the
// variable that is not a start option refuses the start, named.
TEST(StartOptions, TheTableEditionFromTheVariableAndTheCommandLine) {
  // standing is the text of QUILLANE_OPTIONS, passed as a third argument to readCommandLine.
  struct Case {
    const char* standing;  // nullptr: the variable is not set
    std::vector<const char*> args;
    StartAction action;
    TableEdition edition;
    const char* refused;  // the word of the variable named, or nullptr
  };
  // For refused rows the edition column is never checked (see the continue below), so C there is
  // only filler.
  const auto M = TableEdition::Modern, C = TableEdition::Classic;
  // clang-format off
  const Case cases[] = {
    {nullptr,                  {},                             StartAction::Run,    C, nullptr},
    {nullptr,                  {"--modern"},                   StartAction::Run,    M, nullptr},
    {nullptr,                  {"--modern", "--classic"},      StartAction::Run,    C, nullptr},
    {nullptr,                  {"--classic", "-x", "--modern"}, StartAction::Run,   M, nullptr},
    {nullptr,                  {"--modern", "--element", "118"}, StartAction::Answer, M, nullptr},
    {"--modern",               {},                             StartAction::Run,    M, nullptr},
    {"  --modern\t\n",          {"--element", "Og"},            StartAction::Answer, M, nullptr},
    {"--modern",               {"--classic"},                  StartAction::Run,    C, nullptr},  // the command line wins
    {"--classic",              {"--modern"},                   StartAction::Run,    M, nullptr},
    {"--modern --classic",     {},                             StartAction::Run,    C, nullptr},
    {"",                       {},                             StartAction::Run,    C, nullptr},
    {"--modern --bogus",       {},                             StartAction::Refuse, C, "--bogus"},
    {"--element Fe",           {"--modern"},                   StartAction::Refuse, C, "--element"},
    {"--json",                 {},                             StartAction::Refuse, C, "--json"},
    {"modern",                 {},                             StartAction::Refuse, C, "modern"},
    {"-x",                     {},                             StartAction::Refuse, C, "-x"},
    {"--modern=yes",           {},                             StartAction::Refuse, C, "--modern=yes"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"quillane"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Each case is named by the variable's text and the count of arguments.
    const std::string what = std::string(c.standing ? c.standing : "(unset)") + " / " + std::to_string(c.args.size());
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data(), c.standing);
    EXPECT_EQ(line.action, c.action) << what;
    // A refused case checks only the word named; spaces, tabs and newlines in the variable just
    // part words, and "" reads as unset. An answer option, a letter, a bare word, or a start
    // option given a value is each refused in the variable.
    if (c.refused) {
      ASSERT_EQ(line.action, StartAction::Refuse) << what;
      ASSERT_NE(line.error.standing, nullptr) << what;
      EXPECT_STREQ(line.error.standing, c.refused) << what;
      continue;
    }
    EXPECT_EQ(line.edition, c.edition) << what;
  }
  // A refused word is named with the variable, so a user knows where to look.
  const char* argv[] = {"quillane"};
  // written captures what the lambda prints to its FILE*. The message names the program from
  // argv[0], then the variable, then the word, and ends with a hint line.
  const CommandLine line = readCommandLine(1, argv, "--modern --element Fe");
  EXPECT_EQ(
      written([&line, &argv](FILE* out) { printCommandLineError(out, argv, line.error); }),
      "quillane: QUILLANE_OPTIONS: --element: is not a start option (such as --modern, --color=never or --mouse)\n"
      "Try quillane --help.\n");
}

// The colour and mouse choices stand in the variable as the table edition
// does, and the command line wins over them.
TEST(StartOptions, TheColourAndMouseFromTheVariableAndTheCommandLine) {
  // The colour and mouse columns hold only for cases that run or answer.
  struct Case {
    const char* standing;
    std::vector<const char*> args;
    StartAction action;
    ColourChoice colour;
    bool mouse;
  };
  // N is never, Y always, A auto.
  const auto A = ColourChoice::Auto, N = ColourChoice::Never, Y = ColourChoice::Always;
  // clang-format off
  const Case cases[] = {
    {nullptr,                     {},                           StartAction::Run,    A, false},
    {"--color=never --mouse",     {},                           StartAction::Run,    N, true},
    {"--color never",             {},                           StartAction::Run,    N, false},
    {"--color=never --mouse",     {"--color=always", "--no-mouse"}, StartAction::Run, Y, false},
    {"--mouse --modern",          {"--element", "Fe"},          StartAction::Answer, A, true},
    {"--color=sometimes",         {},                           StartAction::Refuse, A, false},
    {"--color",                   {},                           StartAction::Refuse, A, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"quillane"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // As on the command line, "--color never" in the variable takes its value as the next word,
    // while "--color" alone or with an unknown value refuses.
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data(), c.standing);
    EXPECT_EQ(line.action, c.action) << (c.standing ? c.standing : "(unset)");
    // A refused start has no colour or mouse to compare.
    if (c.action == StartAction::Refuse) continue;
    EXPECT_EQ(line.colour, c.colour) << (c.standing ? c.standing : "(unset)");
    EXPECT_EQ(line.mouse, c.mouse) << (c.standing ? c.standing : "(unset)");
  }
}

// Values after an answer's own are answered one by one, each as its own
// answer; --convert's are more units wanted for the same quantity. After
// "--", whatever follows is a value, even what looks like an option.
TEST(StartOptions, MoreValuesAreMoreAnswers) {
  // "Cu" after --element's "Fe" makes a second element answer. "ft" after --convert's "5 km" and
  // "mi" makes another conversion of the same quantity. After "--", "--help" and "--list" are two
  // more units, giving 2 + 4 = 6 answers.
  const char* argv[] = {"quillane", "--element", "Fe", "Cu", "--convert", "5 km", "mi", "ft", "--", "--help", "--list"};
  const CommandLine line = readCommandLine(static_cast<int>(std::size(argv)), argv);
  ASSERT_EQ(line.action, StartAction::Answer);
  ASSERT_EQ(line.answers.size(), 6u);
  // Each answer is listed as its option's name and the values it carries.
  const std::pair<std::string, std::vector<std::string>> expected[] = {
      {"element", {"Fe"}},
      {"element", {"Cu"}},
      {"convert", {"5 km", "mi"}},
      {"convert", {"5 km", "ft"}},
      {"convert", {"5 km", "--help"}},
      {"convert", {"5 km", "--list"}},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(line.answers[i].option->name, expected[i].first) << i;
    for (std::size_t v = 0; v < expected[i].second.size(); ++v)
      EXPECT_EQ(line.answers[i].values[v], expected[i].second[v]) << i;
  }
}

TEST(StartOptions, UsageText) {
  // The root given is printed as it stands after "program root = ", with no trailing slash added
  // or removed.
  EXPECT_EQ(written([](FILE* out) { printUsage(out, "/usr/local/bin/"); }),
            "The Quillane Periodic Table of the Elements\n"
            "Start Options: -wxyz\n"
            " w: Turn off Group Labels headers on the table\n"
            " x: Turn off Atomic Numbers on the table\n"
            " y: Turn off Electronic Configuration\n"
            " z: Turn off Expanded View of Current Element\n"
            "\n"
            " program root = /usr/local/bin/\n");
}

// A scratch directory with executables and non-executables for PATH lookups.
class SearchPath : public ::testing::Test {
 protected:
  // Of the three entries, only b/prog is a regular executable file: a/prog lacks the execute bits
  // and c/prog is a directory. A search must pass over both to reach b.
  void SetUp() override {
    char pattern[] = "/tmp/quillane-root-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array and not a
    // literal.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    mkdir((dir_ + "/a").c_str(), 0755);
    mkdir((dir_ + "/b").c_str(), 0755);
    mkdir((dir_ + "/c").c_str(), 0755);
    mkdir((dir_ + "/c/prog").c_str(), 0755);  // a directory is no program
    file("/a/prog", 0644);                    // not executable
    file("/b/prog", 0755);
  }
  // The whole scratch tree goes, with whatever a test added to it.
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  void file(const std::string& name, mode_t mode) {
    // The temporary stream is closed at the end of this statement, so the file exists before chmod
    // sets its mode.
    std::ofstream(dir_ + name) << "#!/bin/sh\n";
    chmod((dir_ + name).c_str(), mode);
  }
  std::string dir_;
};

TEST_F(SearchPath, FirstExecutableFileWins) {
  // The search runs c, then a, then b, but only b's prog qualifies. The root is its directory with
  // the trailing slash kept.
  const std::string path = dir_ + "/c:" + dir_ + "/a:" + dir_ + "/b";
  EXPECT_EQ(foundOnSearchPath("prog", path.c_str()), dir_ + "/b/prog");
  EXPECT_EQ(rootFor("prog", path.c_str()), dir_ + "/b/");
  // An absent name, a null search path and an empty one all give the empty root.
  EXPECT_EQ(rootFor("absent", path.c_str()), "");
  EXPECT_EQ(rootFor("prog", nullptr), "");
  EXPECT_EQ(rootFor("prog", ""), "");
}

TEST_F(SearchPath, ACandidateThatDoesNotFitIsPassedOver) {
  const std::string found = dir_ + "/b/prog";
  const std::string path = dir_ + "/b";
  // found.size() + 1 bytes hold the path and its terminator exactly.
  std::vector<char> buffer(found.size() + 1, 'x');
  EXPECT_TRUE(findOnSearchPath("prog", path.c_str(), buffer.data(), buffer.size()));
  EXPECT_EQ(std::string(buffer.data()), found);
  // One byte short: no room for the terminator, so nothing is found and
  // nothing is written past the buffer.
  std::vector<char> shorter(found.size() + 1, 'x');
  // The same buffer is passed with size found.size(), one byte short.
  EXPECT_FALSE(findOnSearchPath("prog", path.c_str(), shorter.data(), found.size()));
  EXPECT_EQ(shorter[0], '\0');
  EXPECT_EQ(shorter[found.size()], 'x');
  // A long entry first does not stop the search at the ones after it.
  const std::string longEntry = "/" + std::string(PATH_MAX, 'd');
  EXPECT_EQ(foundOnSearchPath("prog", (longEntry + ":" + path).c_str()), found);
  EXPECT_EQ(rootFor("prog", (longEntry + ":" + path).c_str()), dir_ + "/b/");
  // With size 0 nothing is written, not even a terminator, so none[0] keeps its 'x'.
  char none[1] = {'x'};
  EXPECT_FALSE(findOnSearchPath("prog", path.c_str(), none, 0));
  EXPECT_EQ(none[0], 'x');
}

TEST_F(SearchPath, EmptyEntryIsTheCurrentDirectory) {
  // The old directory is restored at the end; a failing EXPECT does not return, so that restore
  // still runs.
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir((dir_ + "/b").c_str()), 0);
  // An empty entry, between two colons or after a final one, is the current directory. The root is
  // then "./", not an absolute path.
  EXPECT_EQ(rootFor("prog", ("/nonexistent::" + dir_ + "/a").c_str()), "./");
  EXPECT_EQ(rootFor("prog", "/nonexistent:"), "./");
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(SearchPath, NamesAreNotShellWords) {
  // A name a shell would run as a command is only a file name here.
  file("/b/a;touch x", 0755);
  const std::string path = dir_ + "/b";
  EXPECT_EQ(rootFor("a;touch x", path.c_str()), dir_ + "/b/");
  // No file by this name exists, so nothing is found, and b must hold no file named x afterwards.
  EXPECT_EQ(rootFor("$(touch y)", path.c_str()), "");
  EXPECT_NE(access((dir_ + "/b/x").c_str(), F_OK), 0);
}

TEST(ProgramRoot, NamesWithASlash) {
  // A name with a slash gives its part up to the last slash, without searching; "dir/" stays
  // "dir/". An empty or null name gives "" even with a search path.
  EXPECT_EQ(rootFor("/usr/local/bin/prog", nullptr), "/usr/local/bin/");
  EXPECT_EQ(rootFor("./prog", nullptr), "./");
  EXPECT_EQ(rootFor("build/quillane", nullptr), "build/");
  EXPECT_EQ(rootFor("/prog", nullptr), "/");
  EXPECT_EQ(rootFor("dir/", nullptr), "dir/");
  EXPECT_EQ(rootFor("", "/bin"), "");
  EXPECT_EQ(rootFor(nullptr, "/bin"), "");
}

TEST(ProgramRoot, TooLongForTheBufferIsEmptyNotOverflowing) {
  const std::string longDirectory(2000, 'd');
  EXPECT_EQ(rootFor((longDirectory + "/prog").c_str(), nullptr), "");
  // ProgramRootCapacity - 2 d's, one slash and a terminator fill the capacity exactly. The
  // 2000-character directory is expected not to fit and gives "".
  const std::string justFits(ProgramRootCapacity - 2, 'd');
  EXPECT_EQ(rootFor((justFits + "/prog").c_str(), nullptr), justFits + "/");
  // resolveProgramRoot keeps its answer in the global ProgramRoot and follows the same rule for a
  // root that does not fit.
  resolveProgramRoot((longDirectory + "/prog").c_str());
  EXPECT_STREQ(ProgramRoot, "");
  resolveProgramRoot((justFits + "/prog").c_str());
  EXPECT_EQ(std::string(ProgramRoot), justFits + "/");
  // A 100000-character name cannot fit with any entry, so every candidate is passed over and the
  // root is empty.
  const std::string longName(100000, 'n');
  EXPECT_EQ(rootFor(longName.c_str(), "/bin:/usr/bin"), "");
}

}  // namespace

namespace {

// The sound clips beside the program (the build directory) or where an
// installation puts them.
TEST_F(SearchPath, DataFilesBesideTheProgramOrInstalled) {
  // Like foundOnSearchPath: the result must agree with whether the buffer starts with a
  // terminator.
  const auto find = [](const std::string& root, const char* relative) {
    char path[PATH_MAX];
    std::memset(path, 'x', sizeof path);
    const bool found = dataFileFor(root.c_str(), relative, path, sizeof path);
    EXPECT_EQ(found, path[0] != '\0') << relative;
    return std::string(path);
  };
  // An installation: prefix/bin/quillane and prefix/share/quillane/sounds.
  mkdir((dir_ + "/bin").c_str(), 0755);
  mkdir((dir_ + "/share").c_str(), 0755);
  mkdir((dir_ + "/share/quillane").c_str(), 0755);
  mkdir((dir_ + "/share/quillane/sounds").c_str(), 0755);
  file("/share/quillane/sounds/iron.au", 0644);
  const std::string installed = dir_ + "/bin/";
  // The installed path is joined as text, with the "../" kept rather than resolved. A directory
  // such as "sounds/" is found as well as a file, and an absent clip gives "".
  EXPECT_EQ(find(installed, "sounds/"), installed + "../share/quillane/sounds/");
  EXPECT_EQ(find(installed, "sounds/iron.au"), installed + "../share/quillane/sounds/iron.au");
  EXPECT_EQ(find(installed, "sounds/gold.au"), "");
  // A build directory: the clips beside the program come first.
  mkdir((dir_ + "/bin/sounds").c_str(), 0755);
  file("/bin/sounds/iron.au", 0644);
  EXPECT_EQ(find(installed, "sounds/iron.au"), installed + "sounds/iron.au");
  // A path that does not fit is not found, and nothing is written past it.
  char shortPath[8];
  // Eight bytes cannot hold either candidate path, so the result is false and the buffer holds
  // only an empty string.
  EXPECT_FALSE(dataFileFor(installed.c_str(), "sounds/", shortPath, sizeof shortPath));
  EXPECT_STREQ(shortPath, "");
  // With no program root, relative to the current directory.
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // With an empty root the relative path is returned as given, so it is found from the current
  // directory, here bin/.
  ASSERT_EQ(chdir(installed.c_str()), 0);
  EXPECT_EQ(find("", "sounds/iron.au"), "sounds/iron.au");
  ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
