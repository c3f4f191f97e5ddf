// The screens' tables as answers: each finds what its value names in the
// table its screen draws. Each table describes its fields once, with a
// function a field that reads it from an entry, and the record writer gives
// the text lines and the JSON object both from that description.
#include "answers/answer_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "answers/answer_matching.h"
#include "answers/answer_record.h"
#include "calc/formula_weight.h"
#include "detail/element_page.h"
#include "elements/element_record.h"
#include "glossary/definition_list.h"
#include "reference/anions.h"
#include "reference/bond_energies.h"
#include "reference/cations.h"
#include "reference/electrochemical_series.h"
#include "reference/element_groups.h"
#include "reference/minerals.h"
#include "reference/physical_constant_blocks.h"
#include "reference/solubility_products.h"
#include "text/characters.h"

namespace {

// "--glossary: no term matches "xyz"".
void reportNothing(const AnswerContext& context, const char* option, const char* what, const char* asked) {
  reportError(context, "--%s: no %s matches \"%s\"", option, what, quoteInput(asked).text);
}

// Why a value names no one entry: nothing, or it fits several, which are
// listed one a line.
template <typename NameOf>
void reportMatches(const AnswerContext& context, const char* option, const char* what, const char* asked,
                   const NameMatches& found, NameOf nameOf) {
  if (found.count == 0) return reportNothing(context, option, what, asked);
  reportError(context, "--%s: \"%s\" fits %d names; give more of one:", option, quoteInput(asked).text, found.count);
  for (int i = 0; i < found.count && i < MatchCapacity; ++i) {
    const std::string_view name = nameOf(found.entries[i]);
    reportError(context, "  %.*s", static_cast<int>(name.size()), name.data());
  }
}

// Entries of one name: every whole match, or a start that is one name's only.
bool oneOrWhole(const NameMatches& found) { return found.count > 0 && (found.whole || found.count == 1); }

// Answers the entries of a table that `asked` names (`names` of them,
// `nameOf` each one's name) as `record` describes them, or says why there is
// none to answer.
template <typename NameOf>
bool answerNamed(AnswerContext& context, const char* option, const char* what, const char* asked, int names,
                 NameOf nameOf, const RecordAnswer& record) {
  const NameMatches found = findNamed(names, asked, nameOf);
  if (!oneOrWhole(found)) {
    reportMatches(context, option, what, asked, found, nameOf);
    return false;
  }
  for (int i = 0; i < found.count && i < MatchCapacity; ++i) writeRecordAnswer(context, record, found.entries[i]);
  return true;
}

// ----- the elements, one a line

const ElementRecord& elementOf(int z) { return ElementTable[static_cast<std::size_t>(z)]; }

void readAtomicNumber(int, int z, FieldValue& value) {
  showFormatted(value, "%d", elementOf(z).atomicNumber);
  value.number = value.text;
}
void readSymbol(int, int z, FieldValue& value) { value.shown = elementOf(z).symbol; }
void readElementName(int, int z, FieldValue& value) { value.shown = elementOf(z).name; }
void readAtomicWeight(int, int z, FieldValue& value) {
  const PropertyValue weight = elementPropertyValue(elementOf(z), ElementProperty::AtomicWeight);
  formatPropertyValue(weight, value.text, sizeof value.text);
  value.shown = value.text;
  if (weight.kind == ValueKind::Number) setShortestNumber(value, weight.number);
}

// clang-format off
constexpr AnswerField ElementLineFields[] = {
  {.text = nullptr, .json = "atomic_number", .kind = FieldKind::Number, .read = readAtomicNumber, .width = 3},
  {.text = "  ",    .json = "symbol",        .kind = FieldKind::Text,   .read = readSymbol,       .width = -2},
  {.text = "  ",    .json = "name",          .kind = FieldKind::Text,   .read = readElementName,  .width = -13},
  {.text = "  ",    .json = "atomic_weight", .kind = FieldKind::Number, .read = readAtomicWeight, .unit = "a.m.u.",
   .unitInText = false},
};
// clang-format on
constexpr RecordAnswer ElementLine = {ElementLineFields, TextLayout::OneLine, false};

void readEveryElement(int, int, FieldValue& value) {
  for (int z = 1; z <= elementsOnTable(); ++z) value.items[value.count++] = z;
}

constexpr AnswerField ElementListFields[] = {
    {.text = nullptr, .json = "elements", .kind = FieldKind::List, .read = readEveryElement, .items = &ElementLine},
};
constexpr RecordAnswer ElementListAnswer = {ElementListFields, TextLayout::NamedLines, true};
static_assert(ModernElementCount <= FieldItemCapacity);

// ----- the glossary

// The glossary's menu keeps the terms it has always shown; the answers,
// which scripts read and match, spell them right, and a term asked in
// either spelling is found.
struct TermSpelling {
  std::string_view screen;
  const char* answer;
};
constexpr TermSpelling TermSpellings[] = {
    {"Absorption Sepctrum", "Absorption Spectrum"},
    {"Avogadros number", "Avogadro's number"},
    {"Boyles' Law", "Boyle's Law"},
    {"Bronstead Acid", "Bronsted Acid"},
    {"Bronstead Base", "Bronsted Base"},
    {"Celcuis", "Celsius"},
    {"Guy-Lussac's Law of Combining Volumes", "Gay-Lussac's Law of Combining Volumes"},
    {"Le Chatelier's Principal", "Le Chatelier's Principle"},
};

std::string_view termOf(int entry) {
  const std::string_view term = entryTerm(DefinitionList[static_cast<std::size_t>(entry)]);
  for (const TermSpelling& spelling : TermSpellings)
    if (spelling.screen == term) return spelling.answer;
  return term;
}

// A term asked in the menu's spelling, whole, as the answers spell it.
const char* termAsked(const char* asked) {
  for (const TermSpelling& spelling : TermSpellings)
    if (matchName(spelling.screen, asked) == NameMatch::Whole) return spelling.answer;
  return asked;
}

void readTerm(int entry, int, FieldValue& value) { value.shown = termOf(entry); }

// The definition on one line, as the JSON has it: its lines, as its line
// feeds break them for the screen, each without the blanks that end it,
// joined by a blank, so no value wraps in the text answer.
void readDefinition(int entry, int, FieldValue& value) {
  std::string_view definition = entryDefinition(DefinitionList[static_cast<std::size_t>(entry)]);
  std::size_t used = 0;
  while (!definition.empty()) {
    const std::size_t feed = definition.find('\n');
    const std::size_t end = feed == std::string_view::npos ? definition.size() : feed;
    const std::string_view line = withoutTrailing(std::string_view(definition.data(), end), isSpace);
    if (used > 0 && !line.empty() && used < sizeof value.text) value.text[used++] = ' ';
    const std::size_t length = std::min(line.size(), sizeof value.text - used);
    if (length > 0) std::memcpy(value.text + used, line.data(), length);
    used += length;
    definition = feed == std::string_view::npos
                     ? std::string_view()
                     : std::string_view(definition.data() + feed + 1, definition.size() - feed - 1);
  }
  value.shown = std::string_view(value.text, used);
}

// clang-format off
constexpr AnswerField DefinitionFields[] = {
  {.text = nullptr, .json = "name",       .kind = FieldKind::Text, .read = readTerm},
  {.text = " := ",  .json = "definition", .kind = FieldKind::Text, .read = readDefinition},
};
// clang-format on
constexpr RecordAnswer DefinitionAnswer = {DefinitionFields, TextLayout::OneLine, false};
static_assert(EntryLimit < FieldTextCapacity);

// ----- the groups

std::string_view groupNameOf(int group) { return trimmed(ElementGroups[group].name, isSpace); }

void readGroupName(int group, int, FieldValue& value) { value.shown = groupNameOf(group); }

// Each member once, by atomic number: the list lights some twice and in an
// order of its own.
void readGroupMembers(int group, int, FieldValue& value) {
  bool member[ModernElementCount + 1] = {};
  for (const int z : ElementGroups[group].members)
    if (z >= 1 && z <= elementsOnTable()) member[z] = true;
  for (int z = 1; z <= elementsOnTable(); ++z)
    if (member[z]) value.items[value.count++] = z;
}

// clang-format off
constexpr AnswerField GroupFields[] = {
  {.text = "group",   .json = "name",     .kind = FieldKind::Text, .read = readGroupName},
  {.text = "members", .json = "elements", .kind = FieldKind::List, .read = readGroupMembers, .items = &ElementLine},
};
// clang-format on
constexpr RecordAnswer GroupAnswer = {GroupFields, TextLayout::NamedLines, true};

// ----- the minerals

// A mineral's formula as the formula calculator weighs what is typed; a
// formula it cannot weigh whole has no weight rather than a smaller one.
struct MineralWeight {
  bool held;  // false until the first mineral is weighed
  int entry;
  FormulaResult result;  // 8 KB: kept off the stack
  bool weighs;
};
// Zeros, set by nothing before main.
MineralWeight weighed;

const MineralWeight& weighMineral(int entry) {
  if (!weighed.held || weighed.entry != entry) {
    weighFormula(Minerals[entry].formula, weighed.result);
    weighed.weighs = checkFormula(weighed.result.formula, weighed.result.mass).fault == FormulaFault::None;
    weighed.entry = entry;
    weighed.held = true;
  }
  return weighed;
}

void readMineralName(int entry, int, FieldValue& value) { value.shown = Minerals[entry].name; }
void readCrystalSystem(int entry, int, FieldValue& value) { value.shown = Minerals[entry].form; }
void readMineralFormula(int entry, int, FieldValue& value) { value.shown = Minerals[entry].formula; }

void readFormulaWeight(int entry, int, FieldValue& value) {
  const MineralWeight& weight = weighMineral(entry);
  if (!weight.weighs) {
    value.shown = "N.A.";  // the one token of the answers for no figure
    return;
  }
  formatWeightFigure(weight.result.mass, value.text, sizeof value.text);
  value.shown = value.text;
  value.number = value.text;
}

// A substitution set weighs as its first member: the answer says so.
void readWeighedAs(int entry, int, FieldValue& value) {
  const MineralWeight& weight = weighMineral(entry);
  if (weight.weighs) describeReadings(weight.result.formula, Minerals[entry].formula, value.text, sizeof value.text);
  value.shown = weight.weighs ? value.text : "";
  value.absent = value.shown.empty();
}

// clang-format off
constexpr AnswerField MineralFields[] = {
  {.text = "mineral",        .json = "name",           .kind = FieldKind::Text,   .read = readMineralName},
  {.text = "crystal system", .json = "crystal_system", .kind = FieldKind::Text,   .read = readCrystalSystem},
  {.text = "formula",        .json = "formula",        .kind = FieldKind::Text,   .read = readMineralFormula},
  {.text = "formula weight", .json = "formula_weight", .kind = FieldKind::Number, .read = readFormulaWeight,
   .unit = "a.m.u."},
  {.text = "weighed as",     .json = "weighed_as",     .kind = FieldKind::Text,   .read = readWeighedAs},
};
// clang-format on
constexpr RecordAnswer MineralAnswer = {MineralFields, TextLayout::NamedLines, true};

// ----- the ions: the cations, then the anions

constexpr int CationCount = static_cast<int>(std::size(Cations));
constexpr int IonCount = CationCount + static_cast<int>(std::size(Anions));

const IonRecord& ionOf(int entry) { return entry < CationCount ? Cations[entry] : Anions[entry - CationCount]; }

void readIonName(int entry, int, FieldValue& value) { value.shown = ionOf(entry).name; }
void readIonFormula(int entry, int, FieldValue& value) { value.shown = ionOf(entry).formula; }

// Printed "2+", "1-"; in JSON the signed number.
void readCharge(int entry, int, FieldValue& value) {
  const int size = ionOf(entry).charge;
  const bool anion = entry >= CationCount;
  showFormatted(value, "%d%c", size, anion ? '-' : '+');
  std::snprintf(value.digits, sizeof value.digits, "%d", anion ? -size : size);
  value.number = value.digits;
}

// clang-format off
constexpr AnswerField IonFields[] = {
  {.text = nullptr, .json = "name",    .kind = FieldKind::Text,   .read = readIonName},
  {.text = ": ",    .json = "formula", .kind = FieldKind::Text,   .read = readIonFormula},
  {.text = " ",     .json = "charge",  .kind = FieldKind::Number, .read = readCharge},
};
// clang-format on
constexpr RecordAnswer IonAnswer = {IonFields, TextLayout::OneLine, false};

// ----- the bonds

const BondEnergy& bondOf(int entry) { return BondEnergies[entry]; }

void readBondName(int entry, int, FieldValue& value) {
  const BondEnergy& bond = bondOf(entry);
  showFormatted(value, "%s%c%s", bond.first, bond.order, bond.second);
}
void readAtom(int entry, int atom, FieldValue& value) {
  value.shown = atom == 0 ? bondOf(entry).first : bondOf(entry).second;
}
void readBothAtoms(int, int, FieldValue& value) { value.items[value.count++] = 0, value.items[value.count++] = 1; }
void readBondOrder(int entry, int, FieldValue& value) {
  const char order = bondOf(entry).order;
  showFormatted(value, "%d", order == '#' ? 3 : order == '=' ? 2 : 1);
  value.number = value.text;
}
void readBondEnergy(int entry, int, FieldValue& value) {
  value.shown = bondOf(entry).energy;
  setShortestNumber(value, std::strtod(bondOf(entry).energy, nullptr));
}

constexpr AnswerField AtomFields[] = {{.text = nullptr, .json = "atom", .kind = FieldKind::Text, .read = readAtom}};
constexpr RecordAnswer AtomItem = {AtomFields, TextLayout::OneLine, false, true};

// clang-format off
constexpr AnswerField BondFields[] = {
  {.text = nullptr, .json = "name",   .kind = FieldKind::Text,   .read = readBondName},
  {.text = nullptr, .json = "atoms",  .kind = FieldKind::List,   .read = readBothAtoms, .shown = FieldShown::JsonOnly,
   .items = &AtomItem},
  {.text = nullptr, .json = "order",  .kind = FieldKind::Number, .read = readBondOrder, .shown = FieldShown::JsonOnly},
  {.text = ": ",    .json = "energy", .kind = FieldKind::Number, .read = readBondEnergy, .unit = "kJ/mol"},
};
// clang-format on
constexpr RecordAnswer BondAnswer = {BondFields, TextLayout::OneLine, false};

// ----- the electrochemical series

// Whether `species` stands in `reaction` as one of its terms, its count
// before it aside ("2Cl(-)"), and its state after it too ("Cu" is "Cu(s)").
bool reactionHolds(std::string_view reaction, std::string_view species) {
  while (!reaction.empty()) {
    const std::string_view term = takeReactionTerm(reaction);
    if (term == species) return true;
    for (const std::string_view state : {"(s)", "(l)", "(g)", "(aq)"})
      if (term.ends_with(state) && std::string_view(term.data(), term.size() - state.size()) == species) return true;
  }
  return false;
}

void readReaction(int entry, int, FieldValue& value) { value.shown = ElectrochemicalSeries[entry].reaction; }
void readPotential(int entry, int, FieldValue& value) {
  value.shown = ElectrochemicalSeries[entry].potential;
  value.number = ElectrochemicalSeries[entry].potential;  // written as JSON writes a number
}
void readSecondSource(int entry, int, FieldValue& value) { value.set = ElectrochemicalSeries[entry].secondSource; }

// clang-format off
constexpr AnswerField HalfReactionFields[] = {
  {.text = nullptr, .json = "reaction",      .kind = FieldKind::Text,   .read = readReaction},
  {.text = "  ",    .json = "potential",     .kind = FieldKind::Number, .read = readPotential, .unit = "V"},
  {.text = " *",    .json = "second_source", .kind = FieldKind::Flag,   .read = readSecondSource},
};
// clang-format on
constexpr RecordAnswer HalfReactionAnswer = {HalfReactionFields, TextLayout::OneLine, false};

// ----- the solubility products

// "5.40 X 10 -12" as a JSON number, "5.40e-12", or false when it is not of
// that form.
bool kspNumber(const char* shown, char* out, std::size_t size) {
  const std::string_view text = shown;
  const std::size_t times = text.find(" X 10 ");
  if (times == std::string_view::npos || times == 0) return false;
  const std::string_view mantissa(text.data(), times);
  const std::string_view exponent(text.data() + times + 6, text.size() - times - 6);
  bool point = false;
  for (const char c : mantissa)
    if (!(isDigit(c) || (c == '.' && !point && (point = true)))) return false;
  if (!isDigit(mantissa.front()) || !isDigit(mantissa.back()) || exponent.empty()) return false;
  for (std::size_t i = exponent.front() == '-' ? 1 : 0; i < exponent.size(); ++i)
    if (!isDigit(exponent[i])) return false;
  const int written = std::snprintf(out, size, "%.*se%.*s", static_cast<int>(mantissa.size()), mantissa.data(),
                                    static_cast<int>(exponent.size()), exponent.data());
  return written > 0 && static_cast<std::size_t>(written) < size;
}

void readCompound(int entry, int, FieldValue& value) { value.shown = SolubilityProducts[entry].compound; }
// The figure as the JSON has it, on one line ("1.77e-10"), not the page's
// exponent on a line of its own.
void readKsp(int entry, int, FieldValue& value) {
  value.shown = SolubilityProducts[entry].ksp;
  if (kspNumber(SolubilityProducts[entry].ksp, value.digits, sizeof value.digits)) {
    value.number = value.digits;
    value.shown = value.digits;
  }
}

// clang-format off
constexpr AnswerField SolubilityProductFields[] = {
  {.text = nullptr, .json = "name",     .kind = FieldKind::Text,   .read = readCompound},
  {.text = ": ",    .json = "ksp",      .kind = FieldKind::Number, .read = readKsp},
};
// clang-format on
constexpr RecordAnswer SolubilityProductAnswer = {SolubilityProductFields, TextLayout::OneLine, false};

// ----- the physical constants

const PhysicalConstantBlock& constantOf(int entry) { return physicalConstantBlocks()[static_cast<std::size_t>(entry)]; }
const ConstantValue& constantValueOf(int entry, int item) { return constantOf(entry).values[item]; }

// One line that reads back: "Speed of light in vacuum (c): 2.99792458e8
// m s^-1 exact", each value with its unit and uncertainty, "; " between.
void readConstantLine(int entry, int, FieldValue& value) {
  const PhysicalConstantBlock& block = constantOf(entry);
  std::size_t used = 0;
  const auto add = [&value, &used](const char* format, auto... parts) {
    if (used >= sizeof value.text) return;
    const int written = std::snprintf(value.text + used, sizeof value.text - used, format, parts...);
    if (written > 0) used = std::min(used + static_cast<std::size_t>(written), sizeof value.text - 1);
  };
  add("%s (%s): ", block.name, block.symbol);
  for (int i = 0; i < block.valueCount; ++i) {
    const ConstantValue& figure = block.values[i];
    const bool exact = std::strcmp(figure.uncertainty, "exact") == 0;
    add("%s%s%s%s %s%s", i == 0 ? "" : "; ", figure.number, figure.unit[0] != '\0' ? " " : "", figure.unit,
        figure.uncertainty, exact ? "" : " ppm");
  }
  value.shown = std::string_view(value.text, used);
}
void readConstantName(int entry, int, FieldValue& value) { value.shown = constantOf(entry).name; }
void readConstantSymbol(int entry, int, FieldValue& value) { value.shown = constantOf(entry).symbol; }
void readConstantValues(int entry, int, FieldValue& value) {
  for (int i = 0; i < constantOf(entry).valueCount; ++i) value.items[value.count++] = i;
}

void readConstantFigure(int entry, int item, FieldValue& value) {
  setShortestNumber(value, std::strtod(constantValueOf(entry, item).number, nullptr));
}
void readConstantUnit(int entry, int item, FieldValue& value) { value.shown = constantValueOf(entry, item).unit; }
void readExact(int entry, int item, FieldValue& value) {
  value.set = std::strcmp(constantValueOf(entry, item).uncertainty, "exact") == 0;
}
void readUncertainty(int entry, int item, FieldValue& value) {
  const char* uncertainty = constantValueOf(entry, item).uncertainty;
  if (std::strcmp(uncertainty, "exact") != 0) setShortestNumber(value, std::strtod(uncertainty, nullptr));
}

// clang-format off
constexpr AnswerField ConstantValueFields[] = {
  {.text = nullptr, .json = "value",           .kind = FieldKind::Number, .read = readConstantFigure},
  {.text = nullptr, .json = "unit",            .kind = FieldKind::Text,   .read = readConstantUnit},
  {.text = nullptr, .json = "exact",           .kind = FieldKind::Flag,   .read = readExact},
  {.text = nullptr, .json = "uncertainty_ppm", .kind = FieldKind::Number, .read = readUncertainty},
};
// clang-format on
constexpr RecordAnswer ConstantValueItem = {ConstantValueFields, TextLayout::OneLine, false};
static_assert(ConstantValueCapacity <= FieldItemCapacity);

// The text answer is one line of the page's columns read back, as the JSON
// answer has them.
// clang-format off
constexpr AnswerField ConstantFields[] = {
  {.text = nullptr, .json = "line",   .kind = FieldKind::Text, .read = readConstantLine,   .shown = FieldShown::TextOnly},
  {.text = nullptr, .json = "name",   .kind = FieldKind::Text, .read = readConstantName,   .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "symbol", .kind = FieldKind::Text, .read = readConstantSymbol, .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "values", .kind = FieldKind::List, .read = readConstantValues, .shown = FieldShown::JsonOnly,
   .items = &ConstantValueItem},
};
// clang-format on
constexpr RecordAnswer ConstantAnswer = {ConstantFields, TextLayout::NamedLines, false};

static_assert(wellDescribed(ElementListAnswer) && wellDescribed(DefinitionAnswer) && wellDescribed(GroupAnswer) &&
              wellDescribed(MineralAnswer) && wellDescribed(IonAnswer) && wellDescribed(BondAnswer) &&
              wellDescribed(HalfReactionAnswer) && wellDescribed(SolubilityProductAnswer) &&
              wellDescribed(ConstantAnswer));

}  // namespace

bool answerElementList(AnswerContext& context) {
  writeRecordAnswer(context, ElementListAnswer, 0);
  return true;
}

bool answerGlossary(AnswerContext& context, const char* term) {
  return answerNamed(context, "glossary", "term", termAsked(term), static_cast<int>(DefinitionList.size()), termOf,
                     DefinitionAnswer);
}

bool answerGroup(AnswerContext& context, const char* name) {
  return answerNamed(context, "group", "group", name, ElementGroupCount, groupNameOf, GroupAnswer);
}

bool answerMineral(AnswerContext& context, const char* name) {
  const auto nameOf = [](int entry) { return std::string_view(Minerals[entry].name); };
  return answerNamed(context, "mineral", "mineral", name, MineralCount, nameOf, MineralAnswer);
}

bool answerIon(AnswerContext& context, const char* name) {
  // A formula names every ion it is written as ("Fe": iron(II) and
  // iron(III)); else the name, in either case, by the rule of every name.
  const std::string_view asked = withoutBlanks(name);
  bool any = false;
  for (int entry = 0; entry < IonCount; ++entry)
    if (!asked.empty() && asked == ionOf(entry).formula) writeRecordAnswer(context, IonAnswer, entry), any = true;
  if (any) return true;
  const auto nameOf = [](int entry) { return std::string_view(ionOf(entry).name); };
  return answerNamed(context, "ion", "ion's name or formula", name, IonCount, nameOf, IonAnswer);
}

bool answerBond(AnswerContext& context, const char* bond) {
  const std::string_view asked = withoutBlanks(bond);
  const std::size_t at = asked.find_first_of("-=#", 1);
  if (at == std::string_view::npos) {
    reportError(context, "--bond: \"%s\": write a bond as two atoms' symbols joined by -, = or #, as C-H",
                quoteInput(bond).text);
    return false;
  }
  const std::string_view first = withoutBlanks(std::string_view(asked.data(), at));
  const std::string_view second = withoutBlanks(std::string_view(asked.data() + at + 1, asked.size() - at - 1));
  bool any = false;
  for (int entry = 0; entry < BondEnergyCount; ++entry) {
    const BondEnergy& known = bondOf(entry);
    if (known.order != asked[at]) continue;
    const bool forward = sameIgnoringCase(known.first, first) && sameIgnoringCase(known.second, second);
    const bool backward = sameIgnoringCase(known.first, second) && sameIgnoringCase(known.second, first);
    if (forward || backward) writeRecordAnswer(context, BondAnswer, entry), any = true;
  }
  if (!any) reportNothing(context, "bond", "bond of the table", bond);
  return any;
}

bool answerPotential(AnswerContext& context, const char* species) {
  const std::string_view asked = withoutBlanks(species);
  bool any = false;
  for (int entry = 0; entry < HalfReactionCount; ++entry)
    if (!asked.empty() && reactionHolds(ElectrochemicalSeries[entry].reaction, asked))
      writeRecordAnswer(context, HalfReactionAnswer, entry), any = true;
  if (!any) reportNothing(context, "potential", "half reaction's species", species);
  return any;
}

bool answerSolubilityProduct(AnswerContext& context, const char* compound) {
  // The formula as written wins; else in either case, or its start.
  const std::string_view asked = withoutBlanks(compound);
  bool any = false;
  for (int entry = 0; entry < SolubilityProductCount; ++entry)
    if (!asked.empty() && asked == SolubilityProducts[entry].compound)
      writeRecordAnswer(context, SolubilityProductAnswer, entry), any = true;
  if (any) return true;
  const auto nameOf = [](int entry) { return std::string_view(SolubilityProducts[entry].compound); };
  return answerNamed(context, "ksp", "compound of the table", compound, SolubilityProductCount, nameOf,
                     SolubilityProductAnswer);
}

bool answerConstant(AnswerContext& context, const char* name) {
  const std::span<const PhysicalConstantBlock> blocks = physicalConstantBlocks();
  const int count = static_cast<int>(blocks.size());
  // A symbol names every constant written with it, with its subscript or
  // without ("mu": the magnetons and moments); else the name.
  // One symbol written whole wins; a symbol without its subscript that
  // several share lists them, as the start of several names does.
  const std::string_view asked = withoutBlanks(name);
  const auto nameOf = [](int entry) { return std::string_view(constantOf(entry).name); };
  for (const bool whole : {true, false}) {
    NameMatches found{};
    for (int entry = 0; entry < count; ++entry) {
      const std::string_view symbol = constantOf(entry).symbol;
      const std::string_view base(symbol.data(), std::min(symbol.size(), symbol.find('_')));
      if (!asked.empty() && asked == (whole ? symbol : base) && found.count < MatchCapacity)
        found.entries[found.count++] = entry;
    }
    found.whole = whole;
    if (found.count == 0) continue;
    if (!oneOrWhole(found)) {
      reportMatches(context, "constant", "constant's name or symbol", name, found, nameOf);
      return false;
    }
    for (int i = 0; i < found.count; ++i) writeRecordAnswer(context, ConstantAnswer, found.entries[i]);
    return true;
  }
  return answerNamed(context, "constant", "constant's name or symbol", name, count, nameOf, ConstantAnswer);
}

std::string_view takeReactionTerm(std::string_view& reaction) {
  std::size_t end = reaction.find(' ');
  if (end == std::string_view::npos) end = reaction.size();
  std::string_view term(reaction.data(), end);
  reaction = end == reaction.size() ? std::string_view()
                                    : std::string_view(reaction.data() + end + 1, reaction.size() - end - 1);
  while (!term.empty() && isDigit(term.front())) term = std::string_view(term.data() + 1, term.size() - 1);
  return term;
}
