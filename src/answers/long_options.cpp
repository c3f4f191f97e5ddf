// The table of the long options, reading one with its values, and why one
// is refused.
#include "answers/long_options.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "answers/answer_balance.h"
#include "answers/answer_conversion.h"
#include "answers/answer_element.h"
#include "answers/answer_formula.h"
#include "answers/answer_plot.h"
#include "answers/answer_tables.h"
#include "answers/answer_trends.h"

namespace {

// The answer functions take the values they need; these give them the
// request's.
template <bool (*Give)(AnswerContext&)>
bool withNoValue(AnswerContext& context, const AnswerRequest&) {
  // The request's values are ignored. The template binds the answer function, so each row holds a
  // function of the common signature.
  return Give(context);
}
template <bool (*Give)(AnswerContext&, const char*)>
bool withOneValue(AnswerContext& context, const AnswerRequest& request) {
  // This reads only values[0], so it suits a row that takes one value.
  return Give(context, request.values[0]);
}
template <bool (*Give)(AnswerContext&, const char*, const char*)>
bool withTwoValues(AnswerContext& context, const AnswerRequest& request) {
  return Give(context, request.values[0], request.values[1]);
}

// "--formula -" weighs the lines of standard input.
bool formulaOrLines(AnswerContext& context, const AnswerRequest& request) {
  const char* formula = request.values[0];
  // Only the exact text "-" reads standard input. "-x" or " -" is weighed as a formula.
  return std::strcmp(formula, "-") == 0 ? answerFormulaLines(context) : answerFormula(context, formula);
}

// --balance with the quantities of the --given options right after it; a
// --given there has been answered with it, and one elsewhere stands alone.
bool isRequestFor(const AnswerRequest& request, const char* name) {
  // Names are compared in full, so "give" is not "given".
  return std::strcmp(request.option->name, name) == 0;
}

// The place of `request` among the command line's, or -1 outside it.
int placeOf(const AnswerContext& context, const AnswerRequest& request) {
  // The search compares addresses, so it finds a request only if it is itself an element of
  // context.requests. answerLines hands over a local copy, and that gives -1.
  for (int i = 0; i < context.requestCount; ++i)
    if (&context.requests[i] == &request) return i;
  return -1;
}

bool balanceWithGivens(AnswerContext& context, const AnswerRequest& request) {
  // One past the most, so that too many are refused, not cut short.
  constexpr int MaxAnswerGivens = MaxGivenQuantities + 1;
  // The array is static and reused on every call. It holds pointers to the requests' own values,
  // nothing copied.
  static const char* givens[MaxAnswerGivens];
  const int place = placeOf(context, request);
  int count = 0;
  // This gathers the run of --given requests right after this one. With "--balance E --given A
  // --given B --list", place 0 gives count 2, ending at --list. With place -1, for a copy, nothing
  // is gathered.
  while (place >= 0 && place + 1 + count < context.requestCount && count < MaxAnswerGivens &&
         isRequestFor(context.requests[place + 1 + count], "given")) {
    givens[count] = context.requests[place + 1 + count].values[0];
    ++count;
  }
  return answerBalance(context, request.values[0], givens, count);
}

bool givenAlone(AnswerContext& context, const AnswerRequest& request) {
  // This walks back over the --given requests just before this one. If a --balance starts the run,
  // that --balance has answered this one already, so it returns true without writing. For requests
  // balance, given, given, the second given sees a given and then the balance. From a copy, i
  // starts at -2 and the request is answered alone.
  for (int i = placeOf(context, request) - 1; i >= 0; --i) {
    if (isRequestFor(context.requests[i], "balance")) return true;
    if (!isRequestFor(context.requests[i], "given")) break;
  }
  return answerGiven(context, request.values[0]);
}

using enum OptionRole;
using enum OptionValue;
using Kind = LongOptionKind;
// Screens rows are listed with the options for starting the screens, Listed rows with the long
// options.
constexpr HelpList Screens = HelpList::ScreenStart;
constexpr HelpList Listed = HelpList::LongOptions;

// clang-format off
constexpr LongOptionRow LongOptionTable[] = {
  {"element", Kind::Answer, {Element}, "--element WHAT", Listed,
   "--element WHAT\tan element's data as on its detail page, by symbol,\n"
   "name (or the start of one) or atomic number\n",
   "needs an element: its symbol, its name or its atomic number", AnswerWith<withOneValue<answerElement>>},
  {"formula", Kind::Answer, {Formula}, "--formula FORMULA | --formula -", Listed,
   "--formula FORMULA\tformula weight, empirical formula and percentages\n"
   "by weight, as on the formula weight calculator\n"
   "--formula -\tone formula a line from standard input, written\n"
   "back as formula<TAB>weight\n",
   "needs a formula, or - to read formulas from standard input", AnswerWith<formulaOrLines>, true},
  {"convert", Kind::Answer, {FreeText, Unit}, "--convert 'QUANTITY UNIT' UNIT", Listed,
   "--convert 'Q UNIT' TO\ta quantity in another unit of its domain, by the\n"
   "unit converter's factors: --convert '5 km' miles\n",
   "needs a quantity with its unit, then the unit wanted", AnswerWith<withTwoValues<answerConversion>>},
  {"list", Kind::Answer, {}, "--list", Listed,
   "--list\tevery element: number, symbol, name and weight\n",
   nullptr, AnswerWith<withNoValue<answerElementList>>},
  {"glossary", Kind::Answer, {GlossaryTerm}, "--glossary TERM", Listed,
   "--glossary TERM\ta definition of the glossary; case and blanks do not\n"
   "count, and a start or words of one term only are enough\n",
   "needs a term of the glossary, or the start of one", AnswerWith<withOneValue<answerGlossary>>},
  {"group", Kind::Answer, {Group}, "--group NAME", Listed,
   "--group NAME\ta named group's elements, as the groups page shows them\n",
   "needs the name of a group of elements, or the start of one", AnswerWith<withOneValue<answerGroup>>},
  {"mineral", Kind::Answer, {Mineral}, "--mineral NAME", Listed,
   "--mineral NAME\ta mineral's crystal system, formula and formula weight\n",
   "needs the name of a mineral, or the start of one", AnswerWith<withOneValue<answerMineral>>},
  {"constant", Kind::Answer, {Constant}, "--constant NAME", Listed,
   "--constant NAME\ta physical constant, by its name or its symbol\n",
   "needs the name or the symbol of a physical constant", AnswerWith<withOneValue<answerConstant>>},
  {"ion", Kind::Answer, {Ion}, "--ion NAME", Listed,
   "--ion NAME\ta common ion by its name or formula, with its charge\n",
   "needs the name or the formula of a common ion", AnswerWith<withOneValue<answerIon>>},
  {"bond", Kind::Answer, {Bond}, "--bond A-B", Listed,
   "--bond A-B\ta bond's energy: C-H, C=O, N#N\n",
   "needs a bond between two atoms, as C-H, C=O or N#N", AnswerWith<withOneValue<answerBond>>},
  {"potential", Kind::Answer, {Species}, "--potential SPECIES", Listed,
   "--potential SPECIES\tthe half reactions that hold it, with their potentials\n",
   "needs a species of a half reaction, as Cu(2+) or Cl2", AnswerWith<withOneValue<answerPotential>>},
  {"ksp", Kind::Answer, {Compound}, "--ksp COMPOUND", Listed,
   "--ksp COMPOUND\ta compound's solubility product\n",
   "needs a compound's formula, as AgCl", AnswerWith<withOneValue<answerSolubilityProduct>>},
  // Balancing equations, and the amounts they imply.
  {"balance", Kind::Answer, {FreeText}, "--balance EQUATION | --balance -", Listed,
   "--balance EQUATION\tthe equation balanced in whole numbers, with each\n"
   "species' molar mass: --balance 'Fe + O2 = Fe2O3'\n"
   "--balance -\tone equation a line from standard input, written\n"
   "back as equation<TAB>balanced equation\n",
   "needs an equation, as 'Fe + O2 = Fe2O3', or - to read equations from standard input",
   AnswerWith<balanceWithGivens>, true},
  {"given", Kind::Answer, {FreeText}, "[--given 'QUANTITY UNIT SPECIES']...", Listed,
   "--given QUANTITY\tafter --balance, the moles and grams of every\n"
   "species for a quantity of one, as '10 g Fe' (g, mg,\n"
   "kg, mol, mmol); given for two reactants or more, the\n"
   "limiting reagent too. Alone, the moles and grams of\n"
   "its formula\n",
   "needs a quantity, a unit and a species, as '10 g Fe'", AnswerWith<givenAlone>},
  // The trends: the figures of the maps of the table.
  {"trend", Kind::Answer, {Property}, "--trend PROPERTY", Listed,
   "--trend PROPERTY\tevery element's value of a property, as the map of\n"
   "the table shows it: electronegativity, density, ...\n",
   "needs a property, as electronegativity or density", AnswerWith<withOneValue<answerTrend>>},
  {"states", Kind::Answer, {FreeText}, "--states TEMPERATURE", Listed,
   "--states TEMPERATURE\tevery element's state (solid, liquid, gas) at a\n"
   "temperature: 25C, 298.15K, 77F\n",
   "needs a temperature, as 25C, 298.15K or 77F", AnswerWith<withOneValue<answerStates>>},
  {"known-by", Kind::Answer, {Number}, "--known-by YEAR", Listed,
   "--known-by YEAR\tthe elements known by the end of a year\n",
   "needs a year, as 1869", AnswerWith<withOneValue<answerKnownBy>>},
  // A property plotted against atomic number.
  {"plot", Kind::Answer, {Property}, "--plot PROPERTY", Listed,
   "--plot PROPERTY\ta property against atomic number, as the plot screen\n"
   "draws it: braille dots in a UTF-8 locale, else *\n",
   "needs a property, as density or ionization-energy", AnswerWith<withOneValue<answerPlot>>},
  {"json", Kind::Json, {}, "[--json]", Listed,
   "--json\tthe answers as JSON objects, one a line\n", nullptr, {}},
  {"modern", Kind::Modern, {}, "[--modern|--classic]", Listed,
   "--modern\tthe table of all 118 elements, weighed with the\n"
   "atomic weights of 2021; the answers follow it\n", nullptr, {}},
  {"classic", Kind::Classic, {}, nullptr, Listed,
   "--classic\tthe table of 109 elements (the default)\n", nullptr, {}},
  {"help", Kind::PrintHelp, {}, "--help", Listed,
   "--help\tthis text\n", nullptr, {}},
  {"version", Kind::PrintVersion, {}, "--version", Listed,
   "--version\tthe version\n", nullptr, {}},
  {"color", Kind::Color, {ColourMode}, "[--color=auto|always|never]", Screens,
   "--color=WHEN\tcolour the elements by category: auto (where the terminal\n"
   "has colours and NO_COLOR is unset or empty), always, never\n",
   "needs auto, always or never", {}},
  {"mouse", Kind::Mouse, {}, "[--mouse]", Screens,
   "--mouse\ta click moves to an element, on the selected one opens its\n"
   "page; the wheel turns pages (--no-mouse: none, the default)\n", nullptr, {}},
  {"no-mouse", Kind::NoMouse, {}, nullptr, Screens, nullptr, nullptr, {}},
  // The background the colours are chosen for.
  {"background", Kind::Background, {BackgroundMode}, "[--background=dark|light]", Screens,
   "--background=dark|light\tchoose the colours for this background instead\n"
   "of asking the terminal (then COLORFGBG; dark if neither tells)\n",
   "needs dark or light", {}},
};
// clang-format on

constexpr bool sameText(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// What the table must hold for the reader, the answers and --help to be
// right: an answer gives its answer by its function and nothing else has
// one; an option taking values says what to say when they are missing;
// names are unique; each kind other than Answer stands once.
constexpr bool rowIsWhole(const LongOptionRow& row) {
  if (row.name == nullptr || row.name[0] == '\0') return false;
  // A row has an answer function exactly when its role is Answer.
  if ((optionRole(row) == Answer) != row.answer.given) return false;
  // An option that takes values must have a missing text, because longOptionRefusal returns it as
  // the refusal.
  if ((valuesTaken(row) > 0) != (row.missing != nullptr)) return false;
  for (int i = valuesTaken(row); i < MaxOptionValues; ++i)
    if (row.values[i] != None) return false;  // no value after a None
  return true;
}

// Each row is compared with every row, itself included, when compiling, so a unique name counts
// exactly 1. Answer rows may share a kind; every other kind, such as Json or Modern, must stand on
// one row only.
constexpr bool tableIsWhole() {
  for (const LongOptionRow& row : LongOptionTable) {
    if (!rowIsWhole(row)) return false;
    int sameName = 0;
    int sameKind = 0;
    for (const LongOptionRow& other : LongOptionTable) {
      sameName += sameText(row.name, other.name) ? 1 : 0;
      sameKind += row.kind == other.kind ? 1 : 0;
    }
    if (sameName != 1 || (row.kind != Kind::Answer && sameKind != 1)) return false;
  }
  return true;
}
static_assert(tableIsWhole(), "a long option's row is not whole: see rowIsWhole and tableIsWhole");

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const LongOptionRow> longOptionTable() { return LongOptionTable; }

// The name must match in full. There is no matching by a start, so "elem" finds nothing and gives
// nullptr.
const LongOptionRow* findLongOption(std::string_view name) {
  for (const LongOptionRow& row : LongOptionTable)
    if (name == row.name) return &row;
  return nullptr;
}

// The && stops after the first character, so a one-character argument never has its second
// character read. Any argument beginning "--" counts, "--" itself included.
bool isLongOption(const char* argument) { return argument[0] == '-' && argument[1] == '-'; }

bool isEndOfOptions(const char* argument) { return std::strcmp(argument, "--") == 0; }

// The order matters: an unknown option has no row to read, and a value given after '=' to an
// option taking none is refused before any count. nullptr means the option is accepted.
const char* longOptionRefusal(const LongOption& option) {
  if (!option.row) return "unknown option";
  if (option.valueNotWanted) return "takes no value";
  // A valued row always has a missing text, as rowIsWhole requires, so this returns a message, not
  // nullptr.
  if (option.valueCount < option.valuesWanted) return option.row->missing;
  return nullptr;
}

// argumentsUsed starts at 1 for the option's own argument, so argv[index + argumentsUsed] is the
// next one. For "--convert" "5 km" "miles", two values are read and argumentsUsed ends at 3.
LongOption readLongOption(int argc, const char* const* argv, int index, bool optionsEnded) {
  LongOption option = {nullptr, {nullptr, nullptr}, 0, 0, 1, false, false};
  const char* name = argv[index] + 2;
  // The name ends at the first '='. "--color=auto" looks up "color", and "auto" becomes its first
  // value.
  const char* equals = std::strchr(name, '=');
  const LongOptionRow* known =
      findLongOption(std::string_view(name, equals ? static_cast<std::size_t>(equals - name) : std::strlen(name)));
  // An unknown name keeps row as nullptr, which longOptionRefusal reports as "unknown option". Its
  // argument alone is used.
  if (!known) return option;
  option.row = known;
  option.valuesWanted = valuesTaken(*known);
  if (equals) {
    // For an option that takes no value, the text after '=' is dropped and only flagged.
    if (option.valuesWanted == 0)
      option.valueNotWanted = true;
    else
      option.values[option.valueCount++] = equals + 1;
  }
  // The values are the arguments that follow, whatever they look like: "-"
  // and "-40 celcius" are values here; a first "--" among them is not.
  while (option.valueCount < option.valuesWanted && index + option.argumentsUsed < argc) {
    const char* value = argv[index + option.argumentsUsed++];
    // Only the first "--" is skipped, and it still counts as used. In "--element -- 26" the value
    // is "26" and three arguments are used. After options have ended, "--" is taken as a value.
    if (!optionsEnded && !option.endedOptions && isEndOfOptions(value)) {
      option.endedOptions = true;
      continue;
    }
    option.values[option.valueCount++] = value;
  }
  return option;
}
