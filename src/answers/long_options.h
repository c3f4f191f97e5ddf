// The long options: an argument that begins with "--" is one, and the
// values it takes follow it ("--element Fe", "--element=Fe"; "--convert
// '5 km' miles" takes two). They ask for answers on standard output instead
// of the screens, or, as start options (--modern, --classic, --color,
// --mouse, --no-mouse, --background), change how the screens and the answers start. A lone
// "--" ends the options: what follows it is values.
//
// Every long option is one row of one table (LongOptionTable): its name,
// its kind, its values and what they are, its lines of --help, what to say
// when its values are missing and, for an answer, the function that gives
// it. The command line's reader, the answers, --help and the completion
// scripts all read that table, so an option is added in one place.
#pragma once

#include <span>
#include <string_view>

struct AnswerContext;
struct AnswerRequest;
struct LongOptionRow;

// What an option is for.
enum class OptionRole {
  Start,         // changes how the screens and the answers start; may also stand in QUILLANE_OPTIONS
  Answer,        // asks for an answer on standard output
  HowToAnswer,   // says how the answers are written (--json)
  PrintInstead,  // prints something instead of the screens and the answers (--help, --version)
};

// The options other than the answers, each told apart by what it sets. The
// answers are all Answer, told apart by their rows' functions, so that
// adding one needs no new name here.
enum class LongOptionKind { Answer, Json, PrintHelp, PrintVersion, Modern, Classic, Color, Mouse, NoMouse, Background };

// What a value of an option is: the completion scripts offer the words of
// its kind after the option, where the data has a list of them.
enum class OptionValue {
  None,  // no value in this place
  Element,
  Unit,
  GlossaryTerm,
  Group,
  Mineral,
  Constant,
  Ion,
  Bond,
  Species,   // of a half reaction
  Compound,  // of the solubility products
  Property,  // a property the map of the table shows
  ColourMode,
  BackgroundMode,
  Number,
  FreeText,
  Formula,
};

// Where --help lists an option.
enum class HelpList {
  ScreenStart,  // among the start options that change only the screens
  LongOptions,  // in the list of long options
};

// Gives the answer that `request` asks for on the context's output, or
// reports why there is none; true when answered.
using AnswerFunction = bool(AnswerContext& context, const AnswerRequest& request);

// An answer option's function, made only by AnswerWith<function>, which
// takes no null: so the table checks at compile time that every answer has
// one without comparing a function's address with null, which is no
// constant where the compiler keeps null checks (under the sanitizers).
struct AnswerBy {
  AnswerFunction* function = nullptr;
  bool given = false;
};
template <AnswerFunction& Function>
inline constexpr AnswerBy AnswerWith = {&Function, true};

inline constexpr int MaxOptionValues = 2;

struct LongOptionRow {
  const char* name;                     // without the "--"
  LongOptionKind kind;                  // its role follows from it (optionRole)
  OptionValue values[MaxOptionValues];  // what each value is; None past the last
  // Its words in the usage at the top of --help ("--element WHAT"; "|" parts
  // alternatives), or nullptr where another row's words name it.
  const char* usage;
  HelpList helpList;
  // Its lines in --help's list: each entry's first line is the option as
  // written, a tab, and the start of what it does; the lines after an entry's
  // first carry on what it does. nullptr where another row's lines name it.
  const char* help;
  const char* missing;  // what to say when its values are missing; nullptr for none taken
  AnswerBy answer;      // for an answer, the function that gives it; otherwise none
  // Its function reads "-" itself (--formula -, a stream of its own);
  // otherwise "-" as a value is answered a line of standard input at a time.
  bool readsOwnLines = false;
};

// What an option is for, by its kind: every kind named, so a kind added
// without its role does not compile quietly.
constexpr OptionRole optionRole(const LongOptionRow& row) {
  switch (row.kind) {
    case LongOptionKind::Answer: return OptionRole::Answer;
    case LongOptionKind::Json: return OptionRole::HowToAnswer;
    case LongOptionKind::PrintHelp:
    case LongOptionKind::PrintVersion: return OptionRole::PrintInstead;
    case LongOptionKind::Modern:
    case LongOptionKind::Classic:
    case LongOptionKind::Color:
    case LongOptionKind::Mouse:
    case LongOptionKind::NoMouse:
    case LongOptionKind::Background: return OptionRole::Start;
  }
  return OptionRole::Start;
}

// How many values an option takes.
constexpr int valuesTaken(const LongOptionRow& row) {
  int count = 0;
  while (count < MaxOptionValues && row.values[count] != OptionValue::None) ++count;
  return count;
}

// Every long option, in the order --help lists them.
std::span<const LongOptionRow> longOptionTable();

// The row of the option named `name` (without "--"), or nullptr.
const LongOptionRow* findLongOption(std::string_view name);

struct LongOption {
  const LongOptionRow* row;             // nullptr for an unknown option
  const char* values[MaxOptionValues];  // into argv
  int valueCount;                       // the values found
  int valuesWanted;                     // the values the option takes
  int argumentsUsed;                    // the option's own argument and the values after it
  bool valueNotWanted;                  // "=value" given to an option that takes none
  bool endedOptions;                    // a "--" among its values ended the options, and was passed over
};

bool isLongOption(const char* argument);
// Reads the option at argv[index] and the values it takes. A "--" where a
// value would stand ends the options and is no value: the values are the
// arguments after it ("--element -- -1"), unless `optionsEnded` already.
LongOption readLongOption(int argc, const char* const* argv, int index, bool optionsEnded = false);

// Why the option cannot be used as written, or nullptr.
const char* longOptionRefusal(const LongOption& option);

// "--": the end of the options.
bool isEndOfOptions(const char* argument);

// One answer the command line asks for, in the order given: an answer
// option with its values (none for --list).
struct AnswerRequest {
  const LongOptionRow* option;
  const char* values[MaxOptionValues];  // into argv
};
