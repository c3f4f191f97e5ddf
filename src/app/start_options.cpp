// Command-line letters and long options. The letters name the switches
// differently from the keys of the main loop: w labels, x numbers, y
// configuration, z panel.
#include "app/start_options.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "answers/answer_output.h"
#include "platform/version.h"
#include "text/characters.h"

namespace {

// The answers of the last command line read.
AnswerRequest Requests[MaxAnswerRequests];

// The standing options split into words, each ended by a NUL.
constexpr int StandingCapacity = 1024;
constexpr int MaxStandingWords = StandingCapacity / 2;
char StandingText[StandingCapacity];
const char* StandingWords[MaxStandingWords];

// One function a start option.
void takeModern(CommandLine& line) { line.edition = TableEdition::Modern; }
void takeClassic(CommandLine& line) { line.edition = TableEdition::Classic; }

// --color WHEN: the colour choice, or false for a WHEN that names none.
bool readColourOption(const LongOption& option, CommandLine& line) {
  for (const ColourChoiceName& known : ColourChoiceNames)
    if (std::strcmp(option.values[0], known.name) == 0) {
      line.colour = known.choice;
      return true;
    }
  return false;
}

// --background dark|light, or false for a word that names neither.
bool readBackgroundOption(const LongOption& option, CommandLine& line) {
  for (const BackgroundChoiceName& known : BackgroundChoiceNames)
    if (std::strcmp(option.values[0], known.name) == 0) {
      line.background = known.choice;
      return true;
    }
  return false;
}

// --mouse and --no-mouse.
void readMouseOption(const LongOption& option, CommandLine& line) {
  line.mouse = option.row->kind == LongOptionKind::Mouse;
}

// Applies a start option to `line`; why it cannot, or nullptr. Every kind
// is named, so that a start option added without its effect does not
// compile; the others set nothing here.
const char* applyStartOption(const LongOption& option, CommandLine& line) {
  switch (option.row->kind) {
    case LongOptionKind::Modern: takeModern(line); break;
    case LongOptionKind::Classic: takeClassic(line); break;
    case LongOptionKind::Color:
      if (!readColourOption(option, line)) return option.row->missing;
      break;
    case LongOptionKind::Mouse:
    case LongOptionKind::NoMouse: readMouseOption(option, line); break;
    case LongOptionKind::Background:
      if (!readBackgroundOption(option, line)) return option.row->missing;
      break;
    case LongOptionKind::Answer:
    case LongOptionKind::Json:
    case LongOptionKind::PrintHelp:
    case LongOptionKind::PrintVersion: break;
  }
  return nullptr;
}

// Blanks and line ends part the words of the variable, as a shell would.
bool partsStandingWords(char c) { return isBlank(c) || c == '\n'; }

// Splits `text` into StandingWords; -1 when it does not fit.
int splitStandingWords(const char* text) {
  if (std::strlen(text) >= sizeof StandingText) return -1;
  std::strcpy(StandingText, text);
  int count = 0;
  for (char* p = StandingText; *p != '\0';) {
    while (partsStandingWords(*p)) *p++ = '\0';
    if (*p == '\0') break;
    StandingWords[count++] = p;
    while (*p != '\0' && !partsStandingWords(*p)) ++p;
  }
  return count;
}

// Reads the standing options into `line`; false, with the error set, when a
// word is not a start option as written.
bool readStandingOptions(const char* standing, CommandLine& line) {
  const auto refuse = [&line](const char* word, const char* reason) {
    line.action = StartAction::Refuse;
    line.error = {0, reason, word};
    return false;
  };
  const int count = splitStandingWords(standing);
  if (count < 0) return refuse(standing, "too long");
  for (int i = 0; i < count; ++i) {
    const char* word = StandingWords[i];
    if (!isLongOption(word)) return refuse(word, "is not a start option (such as --modern, --color=never or --mouse)");
    const LongOption option = readLongOption(count, StandingWords, i);
    if (const char* reason = longOptionRefusal(option)) return refuse(word, reason);
    if (optionRole(*option.row) != OptionRole::Start)
      return refuse(word, "is not a start option (such as --modern, --color=never or --mouse)");
    if (const char* reason = applyStartOption(option, line)) return refuse(word, reason);
    i += option.argumentsUsed - 1;
  }
  return true;
}

// The start letters of one argument.
void readLetters(const char* arg, DisplayToggles& toggles) {
  if (std::strchr(arg, 'w')) toggles.showGroupLabels = 0;
  if (std::strchr(arg, 'x')) toggles.showAtomicNumbers = 0;
  if (std::strchr(arg, 'y')) toggles.showConfiguration = 0;
  if (std::strchr(arg, 'z')) toggles.showExpandedView = 0;
}

// The letters of the start, each meaning something: "-wz", "-h".
bool isLetters(const char* arg) {
  if (arg[0] != '-' || arg[1] == '\0') return false;
  for (const char* c = arg + 1; *c != '\0'; ++c)
    if (std::strchr("hwxyz", *c) == nullptr) return false;
  return true;
}

// A long option's name written after one dash ("-json", "-element=Fe"):
// a slip of the hand, never letters meant for the screens.
bool isOneDashOption(const char* arg) {
  if (arg[0] != '-' || arg[1] == '-' || arg[1] == '\0') return false;
  const char* equals = std::strchr(arg + 1, '=');
  const std::size_t length = equals ? static_cast<std::size_t>(equals - arg - 1) : std::strlen(arg + 1);
  return findLongOption(std::string_view(arg + 1, length)) != nullptr;
}

// The widest line of --help.
constexpr int HelpWidth = 79;

// Writes the words of a usage line, each after a blank, or, where it would
// pass HelpWidth, on a line of its own under the first word.
struct UsageWriter {
  std::FILE* out;
  int indent;  // the column of the first word
  int column;  // where the next blank or word goes
  bool first;  // no word written yet
  void put(std::string_view word, const char* after) {
    const int width = static_cast<int>(word.size() + std::strlen(after));
    if (!first && column + 1 + width > HelpWidth) {
      std::fprintf(out, "\n%*s", indent, "");
      column = indent;
    } else if (!first) {
      std::fputc(' ', out);
      ++column;
    }
    std::fprintf(out, "%.*s%s", static_cast<int>(word.size()), word.data(), after);
    column += width;
    first = false;
  }
};

// The part of `rest` before `cut` (all of it for npos), taking it and the
// `apart` characters at the cut off `rest`. Without substr, which may throw
// and so would bring in the C++ library.
std::string_view firstPart(std::string_view& rest, std::size_t cut, std::size_t apart) {
  if (cut == std::string_view::npos) return std::exchange(rest, std::string_view());
  const std::string_view part(rest.data(), cut);
  rest.remove_prefix(cut + apart);
  return part;
}

// Calls `each` with every alternative of the usage words of the options of
// `role` (parted by " | "), and whether it is the last.
void forEachAlternative(OptionRole role, auto each) {
  constexpr std::string_view Between = " | ";
  std::string_view pending;
  bool any = false;
  for (const LongOptionRow& row : longOptionTable()) {
    if (optionRole(row) != role || !row.usage) continue;
    for (std::string_view rest = row.usage; !rest.empty();) {
      const std::size_t cut = rest.find(Between);
      if (any) each(pending, false);
      pending = firstPart(rest, cut, Between.size());
      any = true;
    }
  }
  if (any) each(pending, true);
}

// One usage line of the options of `role`: `lead` after "quillane ", the
// alternatives parted by `between`, and `end` after the last.
void printUsageLine(std::FILE* out, OptionRole role, std::string_view lead, const char* between, const char* end) {
  std::fprintf(out, "       quillane %.*s", static_cast<int>(lead.size()), lead.data());
  UsageWriter writer = {out, 16 + static_cast<int>(lead.size()), 16 + static_cast<int>(lead.size()), true};
  forEachAlternative(role, [&](std::string_view word, bool last) { writer.put(word, last ? end : between); });
  std::fputc('\n', out);
}

// The usage of the long options, from the table: the answers with how to
// write them, the start options, and what prints instead.
void printUsageLines(std::FILE* out) {
  char lead[128] = "";
  for (const LongOptionRow& row : longOptionTable())
    if (optionRole(row) == OptionRole::HowToAnswer && row.usage)
      std::snprintf(lead + std::strlen(lead), sizeof lead - std::strlen(lead), "%s ", row.usage);
  printUsageLine(out, OptionRole::Answer, lead, " |", " ...");
  printUsageLine(out, OptionRole::Start, "", "", "");
  printUsageLine(out, OptionRole::PrintInstead, "", " |", "");
}

// The lines of --help of the options listed in `list`, what each does
// starting at `column`.
void printHelpList(std::FILE* out, HelpList list, int column) {
  for (const LongOptionRow& row : longOptionTable()) {
    if (row.helpList != list || !row.help) continue;
    for (std::string_view rest = row.help; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = firstPart(rest, end, 1);
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) {
        std::fprintf(out, "%*s%.*s\n", column, "", static_cast<int>(line.size()), line.data());
        continue;
      }
      const int termWidth = static_cast<int>(tab) + 2;
      const int pad = termWidth < column ? column - termWidth : 1;
      std::fprintf(out, "  %.*s%*s%.*s\n", static_cast<int>(tab), line.data(), pad, "",
                   static_cast<int>(line.size() - tab - 1), line.data() + tab + 1);
    }
  }
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, const char* standing) {
  CommandLine line = {StartAction::Run,
                      DisplayToggles{},
                      {},
                      false,
                      {0, "", nullptr},
                      TableEdition::Classic,
                      ColourChoice::Auto,
                      false,
                      BackgroundChoice::Find};
  if (standing && !readStandingOptions(standing, line)) return line;
  bool help = false;
  int version = 0;  // the argument of a --version, if any
  int json = 0;     // the argument of a --json, if any
  int requests = 0;
  bool optionsEnded = false;  // after "--"
  // The first argument holding an h: the usage, unless answers are asked,
  // which it would silently drop.
  int usage = 0;
  const auto refuse = [&line, &usage, &requests](int index, const char* reason) {
    // An h before the refused option asked for the usage and gets it, as
    // when the h alone stopped the reading.
    if (usage != 0 && usage < index && requests == 0) {
      line.action = StartAction::ShowUsage;
      return line;
    }
    line.action = StartAction::Refuse;
    line.error = {index, reason, nullptr};
    return line;
  };
  // The answer whose option came last and takes values: an argument after
  // its values that is no option is another of its last value, answered in
  // turn ("--element Fe Cu"; for --convert another unit wanted).
  const AnswerRequest* taking = nullptr;
  int leftOver = 0;   // the first argument that no option takes, if any
  int strayDash = 0;  // the first argument after one dash that holds more than the letters
  const auto request = [&](const AnswerRequest& asked) {
    if (requests == MaxAnswerRequests) return false;
    Requests[requests++] = asked;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!optionsEnded && isEndOfOptions(arg)) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && isLongOption(arg)) {
      const LongOption option = readLongOption(argc, argv, i, optionsEnded);
      if (const char* reason = longOptionRefusal(option)) return refuse(i, reason);
      optionsEnded = optionsEnded || option.endedOptions;
      taking = nullptr;
      switch (option.row->kind) {
        case LongOptionKind::Answer:
          if (!request({option.row, {option.values[0], option.values[1]}}))
            return refuse(i, "too many answers asked at once");
          if (option.valuesWanted > 0) taking = &Requests[requests - 1];
          break;
        case LongOptionKind::Json: json = i; break;
        case LongOptionKind::PrintHelp: help = true; break;
        case LongOptionKind::PrintVersion: version = i; break;
        case LongOptionKind::Modern:
        case LongOptionKind::Classic:
        case LongOptionKind::Color:
        case LongOptionKind::Mouse:
        case LongOptionKind::NoMouse:
        case LongOptionKind::Background:
          if (const char* reason = applyStartOption(option, line)) return refuse(i, reason);
          break;
      }
      i += option.argumentsUsed - 1;
      continue;
    }
    if (!optionsEnded && isOneDashOption(arg))
      return refuse(i, "unknown option: a long option begins with two dashes (--json, --element Fe)");
    // A value of the answer before, unless it starts with "-" (the letters'
    // "-wz"): "-" alone is standard input's values, after "--" anything.
    const bool value = optionsEnded || arg[0] != '-' || arg[1] == '\0';
    if (taking && value) {
      AnswerRequest next = *taking;
      next.values[valuesTaken(*next.option) - 1] = arg;
      if (!request(next)) return refuse(i, "too many answers asked at once");
      continue;
    }
    if (!optionsEnded) {
      if (usage == 0 && std::strchr(arg, 'h')) usage = i;
      if (strayDash == 0 && arg[0] == '-' && !isLetters(arg)) strayDash = i;
    }
    if (leftOver == 0 && (optionsEnded || arg[0] != '-')) leftOver = i;
    readLetters(arg, line.toggles);
  }
  line.answers = std::span<const AnswerRequest>(Requests, static_cast<std::size_t>(requests));
  line.json = json != 0;
  // Start letters mean nothing to the answers: a word among them was meant
  // for one, and a silent answer without it would mislead; so would the
  // usage instead of the answers.
  if (requests > 0 && leftOver != 0)
    return refuse(leftOver, "left over: no option takes it (a value follows its option, as --element Fe Cu)");
  if (requests > 0 && strayDash != 0)
    return refuse(strayDash,
                  "is no option: a value that begins with - follows \"--\" (--formula -- -OOC-COO-), and the letters "
                  "are w, x, y and z");
  if (requests > 0 && usage != 0)
    return refuse(usage, "holds h, which prints the start options instead of the screens: it goes with no answer");
  if (usage != 0)
    line.action = StartAction::ShowUsage;
  else if (help)
    line.action = StartAction::ShowHelp;
  else if (version != 0 && requests > 0)
    return refuse(version, "prints the version alone: it goes with no answer option");
  else if (version != 0)
    line.action = StartAction::ShowVersion;
  else if (requests > 0)
    line.action = StartAction::Answer;
  else if (json != 0)
    return refuse(json, "goes with an answer option, such as --element, --formula or --list");
  return line;
}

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
  std::fputs("Usage: quillane [-wxyz] [-h]\n", out);
  printUsageLines(out);
  std::fputs(
      "\n"
      "The Quillane Periodic Table of the Elements: a periodic table and chemistry\n"
      "reference for a terminal of 80x24 or more.\n"
      "\n"
      "Without long options it runs full-screen. Letters, anywhere in an argument:\n"
      "  w  group and period labels off      y  electron configuration off\n"
      "  x  atomic numbers off               z  element panel off\n"
      "  h  print the start options and exit with status 1\n"
      "\n"
      "Start options, long options that change how the screens start:\n",
      out);
  printHelpList(out, HelpList::ScreenStart, 16);
  std::fputs(
      "\n"
      "With long options it answers on standard output, as plain text for a pipe,\n"
      "and needs no terminal. Each may be given more than once; the answers come\n"
      "in order.\n",
      out);
  printHelpList(out, HelpList::LongOptions, 24);
  std::fputs(
      "\n"
      "Words after an option's value are more values, answered one by one\n"
      "(--element Fe Cu); - as a value reads one value a line from standard input;\n"
      "-- ends the options, and stands before a value that begins with a dash.\n"
      "A whole name, symbol or formula wins; a start that fits several names lists\n"
      "them on standard error.\n"
      "QUILLANE_OPTIONS holds start options to use always, such as --modern; the\n"
      "command line wins where they differ.\n"
      "\n"
      "Errors go to standard error. Exit status: 0 when every answer was given,\n"
      "1 when a value had no answer (and after h), 2 when the command line was\n"
      "refused or standard input could not be read, 3 when standard output could\n"
      "not be written.\n",
      out);
}

void printVersion(std::FILE* out) { std::fprintf(out, "quillane %s\n", ProgramVersion); }

void printCommandLineError(std::FILE* out, const char* const* argv, const CommandLineError& error) {
  // The word as typed, but a line's worth at most and its control bytes
  // escaped: it may be anything.
  if (error.standing)
    std::fprintf(out, "quillane: %s: %s: %s\nTry quillane --help.\n", StandingOptionsVariable,
                 quoteInput(error.standing).text, error.reason);
  else
    std::fprintf(out, "quillane: %s: %s\nTry quillane --help.\n", quoteInput(argv[error.index]).text, error.reason);
}
