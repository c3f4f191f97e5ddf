// Command-line letters and long options. The letters name the switches
// differently from the keys of the main loop: w labels, x numbers, y
// configuration, z panel.
#include "shell/start_options.h"

#include <cstring>

#include "shell/version.h"

namespace {

// One row of the long-option table: the name matched after "--", the kind it yields, how many
// values it takes, and the message refusal gives when fewer values are found than it takes.
struct LongOptionName {
  const char* name;
  LongOptionKind kind;
  int values;
  const char* missing;  // what to say when its values are missing
};

// clang-format off
constexpr LongOptionName LongOptionNames[] = {
  {"element", LongOptionKind::Element, 1, "needs an element: its symbol, its name or its atomic number"},
  {"formula", LongOptionKind::Formula, 1, "needs a formula, or - to read formulas from standard input"},
  {"convert", LongOptionKind::Convert, 2, "needs a quantity with its unit, then the unit wanted"},
  {"json",    LongOptionKind::Json,    0, nullptr},
  {"help",    LongOptionKind::Help,    0, nullptr},
  {"version", LongOptionKind::Version, 0, nullptr},
};
// clang-format on

const LongOptionName* findLongOption(const char* name, std::size_t length) {
  // Lengths must be equal as well as the bytes, so neither "--elem" nor "--elements" matches
  // "element"; a name is never matched by its start.
  for (const LongOptionName& option : LongOptionNames)
    if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0) return &option;
  return nullptr;
}

// Why the option cannot be used as written, or nullptr.
const char* refusal(const LongOption& option) {
  // Checked in this order: an unknown name first, then "=value" on an option that takes none, then
  // too few values.
  if (option.kind == LongOptionKind::Unknown) return "unknown option";
  if (option.valueNotWanted) return "takes no value";
  // Only options taking one or more values can reach the lookup, since valueCount is never below
  // zero; so the nullptr messages of the zero-value rows are never returned.
  if (option.valueCount < option.valuesWanted)
    for (const LongOptionName& known : LongOptionNames)
      if (known.kind == option.kind) return known.missing;
  return nullptr;
}

}  // namespace

bool isLongOption(const char* argument) { return argument[0] == '-' && argument[1] == '-'; }

LongOption readLongOption(int argc, const char* const* argv, int index) {
  // argumentsUsed starts at 1 for the option's own argument; each value taken from the following
  // arguments adds one.
  LongOption option = {LongOptionKind::Unknown, {nullptr, nullptr}, 0, 0, 1, false};
  const char* name = argv[index] + 2;
  const char* equals = std::strchr(name, '=');
  const LongOptionName* known =
      findLongOption(name, equals ? static_cast<std::size_t>(equals - name) : std::strlen(name));
  if (!known) return option;
  option.kind = known->kind;
  option.valuesWanted = known->values;
  // A value after '=' fills the first slot without using up another argument. For "--convert=5 km"
  // "miles", valueCount becomes 1, the loop then takes "miles", and argumentsUsed ends at 2.
  if (equals) {
    if (known->values == 0)
      option.valueNotWanted = true;
    else
      option.values[option.valueCount++] = equals + 1;
  }
  // The values are the arguments that follow, whatever they look like: "-"
  // and "-40 celcius" are values here.
  while (option.valueCount < option.valuesWanted && index + option.argumentsUsed < argc)
    option.values[option.valueCount++] = argv[index + option.argumentsUsed++];
  return option;
}

StartAction applyStartOptions(int argc, const char* const* argv, DisplayToggles& toggles, CommandLineError* error) {
  bool help = false;
  bool version = false;
  bool answers = false;
  // Holds the index rather than a flag so a refusal can point at the --json argument; 0 means
  // none, since the scan starts at 1. A later --json overwrites an earlier one.
  int json = 0;  // the argument of a --json, if any
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (isLongOption(arg)) {
      const LongOption option = readLongOption(argc, argv, i);
      // Refusal returns at once; letters from earlier arguments have already been applied to
      // toggles.
      if (const char* reason = refusal(option)) {
        if (error) *error = {i, reason};
        return StartAction::Refuse;
      }
      switch (option.kind) {
        case LongOptionKind::Element:
        case LongOptionKind::Formula:
        case LongOptionKind::Convert: answers = true; break;
        case LongOptionKind::Json: json = i; break;
        case LongOptionKind::Help: help = true; break;
        case LongOptionKind::Version: version = true; break;
        case LongOptionKind::Unknown: break;
      }
      // Skips the values just read. For "--convert" "5 km" "miles" at i = 1, argumentsUsed is 3,
      // so i becomes 3 and the loop's ++i moves on to 4.
      i += option.argumentsUsed - 1;
      continue;
    }
    // Every argument that is not a long option is searched, with or without a leading dash. The h
    // test comes first, so "-wh" returns ShowUsage before w is applied.
    if (std::strchr(arg, 'h')) return StartAction::ShowUsage;
    if (std::strchr(arg, 'w')) toggles.showGroupLabels = 0;
    if (std::strchr(arg, 'x')) toggles.showAtomicNumbers = 0;
    if (std::strchr(arg, 'y')) toggles.showConfiguration = 0;
    if (std::strchr(arg, 'z')) toggles.showExpandedView = 0;
  }
  // Reached only when no argument held an h and no long option was refused; help, then version,
  // then answers. --json with no answer option is refused here, pointing at the last --json.
  if (help) return StartAction::ShowHelp;
  if (version) return StartAction::ShowVersion;
  if (answers) return StartAction::Answer;
  if (json != 0) {
    if (error) *error = {json, "goes with --element, --formula or --convert"};
    return StartAction::Refuse;
  }
  return StartAction::Run;
}

// Lists only the letters; programRoot is printed as given.
void printUsage(std::FILE* out, const char* programRoot) {
  std::fputs(
      "The Quillane Periodic Table of the Elements\n"
      "Start Options: -wxyz\n"
      " w: Turn off Group Labels headers on the table\n"
      " x: Turn off Atomic Numbers on the table\n"
      " y: Turn off Electronic Configuration\n"
      " z: Turn off Expanded View of Current Element\n"
      "\n",
      out);
  std::fprintf(out, " program root = %s\n", programRoot);
}

void printHelp(std::FILE* out) {
  std::fputs(
      "Usage: quillane [-wxyz] [-h]\n"
      "       quillane [--json] --element WHAT | --formula FORMULA | --formula - |\n"
      "                         --convert 'QUANTITY UNIT' UNIT ...\n"
      "       quillane --help | --version\n"
      "\n"
      "The Quillane Periodic Table of the Elements: a periodic table and chemistry\n"
      "reference for a terminal of 80x24 or more.\n"
      "\n"
      "Without long options it runs full-screen. Letters, anywhere in an argument:\n"
      "  w  group and period labels off      y  electron configuration off\n"
      "  x  atomic numbers off               z  element panel off\n"
      "  h  print the start options and exit with status 1\n"
      "\n"
      "With long options it answers on standard output, as plain text for a pipe,\n"
      "and needs no terminal. Each may be given more than once; the answers come\n"
      "in order.\n"
      "  --element WHAT        an element's data as on its detail page, by symbol,\n"
      "                        name (or the start of one) or atomic number\n"
      "  --formula FORMULA     formula weight, empirical formula and percentages\n"
      "                        by weight, as on the formula weight calculator\n"
      "  --formula -           one formula a line from standard input, written\n"
      "                        back as formula<TAB>weight\n"
      "  --convert 'Q UNIT' TO a quantity in another unit of its domain, by the\n"
      "                        unit converter's factors: --convert '5 km' miles\n"
      "  --json                the answers as JSON objects, one a line\n"
      "  --help                this text\n"
      "  --version             the version\n"
      "\n"
      "Errors go to standard error. Exit status: 0 when every answer was given,\n"
      "1 after h, 2 after an error.\n",
      out);
}

void printVersion(std::FILE* out) { std::fprintf(out, "quillane %s\n", ProgramVersion); }

void printCommandLineError(std::FILE* out, const char* const* argv, const CommandLineError& error) {
  // Shows the whole argument at error.index, including any "=value" part, not just the option's
  // name.
  std::fprintf(out, "quillane: %s: %s\nTry quillane --help.\n", argv[error.index], error.reason);
}
