// The screens' tables as answers: each finds what its value names in the
// table its screen draws, and writes it as text lines or one JSON object.
#include "answers/answer_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "answers/answer_json.h"
#include "answers/answer_matching.h"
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

int sizeOf(const auto& table) { return static_cast<int>(std::size(table)); }

void printView(std::FILE* out, std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); }

// "--glossary: no term matches "xyz"".
void reportNothing(const AnswerContext& context, const char* option, const char* what, const char* asked) {
  reportError(context, "--%s: no %s matches \"%s\"", option, what, asked);
}

// Why a value names no one entry: nothing, or the start of several, which
// are listed one a line.
template <typename NameOf>
void reportMatches(const AnswerContext& context, const char* option, const char* what, const char* asked,
                   const NameMatches& found, NameOf nameOf) {
  if (found.count == 0) return reportNothing(context, option, what, asked);
  reportError(context, "--%s: \"%s\" starts %d names; give more of one:", option, asked, found.count);
  for (int i = 0; i < found.count && i < MatchCapacity; ++i) {
    const std::string_view name = nameOf(found.entries[i]);
    std::fprintf(context.err, "  %.*s\n", static_cast<int>(name.size()), name.data());
  }
}

// Entries of one name: every whole match, or a start that is one name's only.
bool oneOrWhole(const NameMatches& found) { return found.count > 0 && (found.whole || found.count == 1); }

// Answers the entries of a table that `asked` names (`names` of them,
// `nameOf` each one's name) with `write`, or says why there is none to
// answer.
template <typename NameOf, typename Write>
bool answerNamed(const AnswerContext& context, const char* option, const char* what, const char* asked, int names,
                 NameOf nameOf, Write write) {
  const NameMatches found = findNamed(names, asked, nameOf);
  if (!oneOrWhole(found)) {
    reportMatches(context, option, what, asked, found, nameOf);
    return false;
  }
  for (int i = 0; i < found.count && i < MatchCapacity; ++i) write(found.entries[i]);
  return true;
}

// ----- the elements

void elementListLine(std::FILE* out, const ElementRecord& e) {
  char weight[PlacedTextCapacity];
  formatPropertyValue(elementPropertyValue(e, ElementProperty::AtomicWeight), weight, sizeof weight);
  std::fprintf(out, "%3d  %-2s  %-13s  %s\n", e.atomicNumber, e.symbol, e.name, weight);
}

void elementListObject(JsonWriter& json, const ElementRecord& e) {
  json.beginObject();
  json.key("atomic_number");
  json.integer(e.atomicNumber);
  json.key("symbol");
  json.string(e.symbol);
  json.key("name");
  json.string(e.name);
  json.key("atomic_weight");
  const PropertyValue weight = elementPropertyValue(e, ElementProperty::AtomicWeight);
  if (weight.kind == ValueKind::Number)
    json.number(weight.number);
  else
    json.null();
  json.endObject();
}

// ----- the glossary

std::string_view termOf(int entry) { return entryTerm(DefinitionList[static_cast<std::size_t>(entry)]); }

std::string_view definitionOf(int entry) { return entryDefinition(DefinitionList[static_cast<std::size_t>(entry)]); }

// Calls `each` with every line of the definition, as its line feeds break
// it, without the blanks that end the line.
void forEachDefinitionLine(std::string_view definition, auto each) {
  while (!definition.empty()) {
    const std::size_t feed = definition.find('\n');
    const std::size_t end = feed == std::string_view::npos ? definition.size() : feed;
    each(withoutTrailing(std::string_view(definition.data(), end), isSpace));
    definition = feed == std::string_view::npos
                     ? std::string_view()
                     : std::string_view(definition.data() + feed + 1, definition.size() - feed - 1);
  }
}

void writeDefinition(AnswerContext& context, int entry) {
  const std::string_view term = termOf(entry);
  const std::string_view definition = definitionOf(entry);
  std::FILE* out = context.out;
  beginAnswer(context, !context.json);
  if (!context.json) {
    printView(out, term);
    std::fputs(" := ", out);
    forEachDefinitionLine(definition, [out](std::string_view line) {
      printView(out, line);
      std::fputc('\n', out);
    });
    return;
  }
  // One line: the screen's line breaks are blanks.
  char joined[EntryLimit + 1];
  std::size_t used = 0;
  forEachDefinitionLine(definition, [&joined, &used](std::string_view line) {
    if (used > 0 && used < sizeof joined - 1) joined[used++] = ' ';
    const std::size_t room = sizeof joined - 1 - used;
    const std::size_t length = line.size() < room ? line.size() : room;
    std::memcpy(joined + used, line.data(), length);
    used += length;
  });
  JsonWriter json(out);
  json.beginObject();
  json.key("term");
  json.string(term);
  json.key("definition");
  json.string(std::string_view(joined, used));
  json.endObject();
  std::fputc('\n', out);
}

// ----- the groups

std::string_view groupNameOf(int group) { return trimmed(ElementGroups[group].name, isSpace); }

void writeGroup(AnswerContext& context, int group) {
  // Each member once, by atomic number: the list lights some twice and in
  // an order of its own.
  bool member[ModernElementCount + 1] = {};
  int members = 0;
  for (const int z : ElementGroups[group].members)
    if (z >= 1 && z <= elementsOnTable() && !member[z]) member[z] = true, ++members;
  const std::string_view name = groupNameOf(group);
  std::FILE* out = context.out;
  beginAnswer(context, !context.json);
  if (!context.json) {
    std::fprintf(out, "group: %.*s\nmembers: %d\n", static_cast<int>(name.size()), name.data(), members);
    for (int z = 1; z <= elementsOnTable(); ++z)
      if (member[z]) elementListLine(out, ElementTable[static_cast<std::size_t>(z)]);
    return;
  }
  JsonWriter json(out);
  json.beginObject();
  json.key("group");
  json.string(name);
  json.key("members");
  json.beginArray();
  for (int z = 1; z <= elementsOnTable(); ++z)
    if (member[z]) elementListObject(json, ElementTable[static_cast<std::size_t>(z)]);
  json.endArray();
  json.endObject();
  std::fputc('\n', out);
}

// ----- the minerals

FormulaResult weighed;  // 8 KB: kept off the stack

void writeMineral(AnswerContext& context, int entry) {
  const MineralRecord& mineral = Minerals[entry];
  // Weighed as the formula calculator weighs what is typed; a formula it
  // cannot weigh whole has no weight here rather than a smaller one.
  weighFormula(mineral.formula, weighed);
  const bool weighs = checkFormula(weighed.formula, weighed.mass).fault == FormulaFault::None;
  char figure[64] = "";
  if (weighs) formatWeightFigure(weighed.mass, figure, sizeof figure);
  // A substitution set weighs as its first member: the answer says so.
  char readings[PlacedTextCapacity] = "";
  if (weighs) describeReadings(weighed.formula, mineral.formula, readings, sizeof readings);
  std::FILE* out = context.out;
  beginAnswer(context, !context.json);
  if (!context.json) {
    std::fprintf(out, "mineral: %s\ncrystal system: %s\nformula: %s\n", mineral.name, mineral.form, mineral.formula);
    if (weighs) {
      std::fprintf(out, "formula weight: %s a.m.u.\n", figure);
      if (readings[0] != '\0') std::fprintf(out, "weighed as: %s\n", readings);
    } else
      std::fputs("formula weight: none (the formula weigher does not read this formula)\n", out);
    return;
  }
  JsonWriter json(out);
  json.beginObject();
  json.key("mineral");
  json.string(mineral.name);
  json.key("crystal_system");
  json.string(mineral.form);
  json.key("formula");
  json.string(mineral.formula);
  json.key("formula_weight");
  if (weighs)
    json.number(figure);
  else
    json.null();
  json.key("unit");
  json.string("a.m.u.");
  if (readings[0] != '\0') {
    json.key("weighed_as");
    json.string(readings);
  }
  json.endObject();
  std::fputc('\n', out);
}

// ----- the ions: the cations, then the anions

constexpr int CationCount = static_cast<int>(std::size(Cations));
constexpr int IonCount = CationCount + static_cast<int>(std::size(Anions));

const IonRecord& ionOf(int entry) { return entry < CationCount ? Cations[entry] : Anions[entry - CationCount]; }
int signedCharge(int entry) { return entry < CationCount ? ionOf(entry).charge : -ionOf(entry).charge; }

void writeIon(AnswerContext& context, int entry) {
  const IonRecord& ion = ionOf(entry);
  const int charge = signedCharge(entry);
  beginAnswer(context, false);
  if (!context.json) {
    std::fprintf(context.out, "%s: %s %d%c\n", ion.name, ion.formula, charge < 0 ? -charge : charge,
                 charge < 0 ? '-' : '+');
    return;
  }
  JsonWriter json(context.out);
  json.beginObject();
  json.key("name");
  json.string(ion.name);
  json.key("formula");
  json.string(ion.formula);
  json.key("charge");
  json.integer(charge);
  json.endObject();
  std::fputc('\n', context.out);
}

// ----- the bonds

int bondOrder(char order) { return order == '#' ? 3 : order == '=' ? 2 : 1; }

void writeBond(AnswerContext& context, const BondEnergy& bond) {
  beginAnswer(context, false);
  if (!context.json) {
    std::fprintf(context.out, "%s%c%s: %s kJ/mol\n", bond.first, bond.order, bond.second, bond.energy);
    return;
  }
  char name[16];
  std::snprintf(name, sizeof name, "%s%c%s", bond.first, bond.order, bond.second);
  JsonWriter json(context.out);
  json.beginObject();
  json.key("bond");
  json.string(name);
  json.key("atoms");
  json.beginArray();
  json.string(bond.first);
  json.string(bond.second);
  json.endArray();
  json.key("order");
  json.integer(bondOrder(bond.order));
  json.key("energy");
  json.number(std::strtod(bond.energy, nullptr));
  json.key("unit");
  json.string("kJ/mol");
  json.endObject();
  std::fputc('\n', context.out);
}

// ----- the electrochemical series

// Whether `species` stands in `reaction` as one of its terms, its count
// before it aside ("2Cl(-)"), and its state after it too ("Cu" is "Cu(s)").
bool reactionHolds(std::string_view reaction, std::string_view species) {
  while (!reaction.empty()) {
    std::size_t end = reaction.find(' ');
    if (end == std::string_view::npos) end = reaction.size();
    std::string_view term(reaction.data(), end);
    reaction = end == reaction.size() ? std::string_view()
                                      : std::string_view(reaction.data() + end + 1, reaction.size() - end - 1);
    while (!term.empty() && isDigit(term.front())) term = std::string_view(term.data() + 1, term.size() - 1);
    if (term == species) return true;
    for (const std::string_view state : {"(s)", "(l)", "(g)", "(aq)"})
      if (term.ends_with(state) && std::string_view(term.data(), term.size() - state.size()) == species) return true;
  }
  return false;
}

void writeHalfReaction(AnswerContext& context, const HalfReaction& half) {
  beginAnswer(context, false);
  if (!context.json) {
    std::fprintf(context.out, "%s  %s V%s\n", half.reaction, half.potential, half.secondSource ? " *" : "");
    return;
  }
  JsonWriter json(context.out);
  json.beginObject();
  json.key("reaction");
  json.string(half.reaction);
  json.key("potential");
  json.number(half.potential);
  json.key("unit");
  json.string("V");
  json.key("second_source");
  json.boolean(half.secondSource);
  json.endObject();
  std::fputc('\n', context.out);
}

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

void writeSolubilityProduct(AnswerContext& context, const SolubilityProduct& product) {
  beginAnswer(context, false);
  if (!context.json) {
    std::fprintf(context.out, "%s: %s\n", product.compound, product.ksp);
    return;
  }
  char number[48];
  JsonWriter json(context.out);
  json.beginObject();
  json.key("compound");
  json.string(product.compound);
  json.key("ksp");
  if (kspNumber(product.ksp, number, sizeof number))
    json.number(number);
  else
    json.null();
  json.endObject();
  std::fputc('\n', context.out);
}

// ----- the physical constants

void writeConstant(AnswerContext& context, const PhysicalConstantBlock& block) {
  std::FILE* out = context.out;
  beginAnswer(context, !context.json);
  if (!context.json) {
    // The page's own lines: the exponents stand raised as there.
    for (int i = 0; i < block.lineCount; ++i) {
      printView(out, withoutTrailing(PhysicalConstants[block.firstLine + i], isSpace));
      std::fputc('\n', out);
    }
    return;
  }
  JsonWriter json(out);
  json.beginObject();
  json.key("name");
  json.string(block.name);
  json.key("symbol");
  json.string(block.symbol);
  json.key("values");
  json.beginArray();
  for (int i = 0; i < block.valueCount; ++i) {
    const ConstantValue& value = block.values[i];
    json.beginObject();
    json.key("value");
    json.number(std::strtod(value.number, nullptr));
    json.key("unit");
    json.string(value.unit);
    const bool exact = std::strcmp(value.uncertainty, "exact") == 0;
    json.key("exact");
    json.boolean(exact);
    json.key("uncertainty_ppm");
    if (exact)
      json.null();
    else
      json.number(std::strtod(value.uncertainty, nullptr));
    json.endObject();
  }
  json.endArray();
  json.endObject();
  std::fputc('\n', out);
}

}  // namespace

bool answerElementList(AnswerContext& context) {
  beginAnswer(context, !context.json);
  if (!context.json) {
    for (int z = 1; z <= elementsOnTable(); ++z)
      elementListLine(context.out, ElementTable[static_cast<std::size_t>(z)]);
    return true;
  }
  JsonWriter json(context.out);
  json.beginObject();
  json.key("elements");
  json.beginArray();
  for (int z = 1; z <= elementsOnTable(); ++z) elementListObject(json, ElementTable[static_cast<std::size_t>(z)]);
  json.endArray();
  json.endObject();
  std::fputc('\n', context.out);
  return true;
}

bool answerGlossary(AnswerContext& context, const char* term) {
  return answerNamed(context, "glossary", "term", term, static_cast<int>(DefinitionList.size()), termOf,
                     [&context](int entry) { writeDefinition(context, entry); });
}

bool answerGroup(AnswerContext& context, const char* name) {
  return answerNamed(context, "group", "group", name, ElementGroupCount, groupNameOf,
                     [&context](int group) { writeGroup(context, group); });
}

bool answerMineral(AnswerContext& context, const char* name) {
  const auto nameOf = [](int entry) { return std::string_view(Minerals[entry].name); };
  return answerNamed(context, "mineral", "mineral", name, sizeOf(Minerals), nameOf,
                     [&context](int entry) { writeMineral(context, entry); });
}

bool answerIon(AnswerContext& context, const char* name) {
  // A formula names every ion it is written as ("Fe": iron(II) and
  // iron(III)); else the name, in either case.
  const std::string_view asked = withoutBlanks(name);
  bool any = false;
  for (int entry = 0; entry < IonCount; ++entry)
    if (!asked.empty() && asked == ionOf(entry).formula) writeIon(context, entry), any = true;
  if (any) return true;
  const auto nameOf = [](int entry) { return std::string_view(ionOf(entry).name); };
  const NameMatches found = findNamed(IonCount, name, nameOf);
  if (found.count == 0) {
    reportNothing(context, "ion", "ion's name or formula", name);
    return false;
  }
  // The start of a name answers every ion of it: "iron" is iron(II) and
  // iron(III), as they stand one under the other on the page.
  for (int i = 0; i < found.count && i < MatchCapacity; ++i) writeIon(context, found.entries[i]);
  return true;
}

bool answerBond(AnswerContext& context, const char* bond) {
  const std::string_view asked = withoutBlanks(bond);
  const std::size_t at = asked.find_first_of("-=#", 1);
  if (at == std::string_view::npos) {
    reportError(context, "--bond: \"%s\": write a bond as two atoms' symbols joined by -, = or #, as C-H", bond);
    return false;
  }
  const std::string_view first = withoutBlanks(std::string_view(asked.data(), at));
  const std::string_view second = withoutBlanks(std::string_view(asked.data() + at + 1, asked.size() - at - 1));
  bool any = false;
  for (const BondEnergy& known : BondEnergies) {
    if (known.order != asked[at]) continue;
    const bool forward = sameIgnoringCase(known.first, first) && sameIgnoringCase(known.second, second);
    const bool backward = sameIgnoringCase(known.first, second) && sameIgnoringCase(known.second, first);
    if (forward || backward) writeBond(context, known), any = true;
  }
  if (!any) reportNothing(context, "bond", "bond of the table", bond);
  return any;
}

bool answerPotential(AnswerContext& context, const char* species) {
  const std::string_view asked = withoutBlanks(species);
  bool any = false;
  for (const HalfReaction& half : ElectrochemicalSeries)
    if (!asked.empty() && reactionHolds(half.reaction, asked)) writeHalfReaction(context, half), any = true;
  if (!any) reportNothing(context, "potential", "half reaction's species", species);
  return any;
}

bool answerSolubilityProduct(AnswerContext& context, const char* compound) {
  // The formula as written, or else in either case.
  const std::string_view asked = withoutBlanks(compound);
  for (const bool exact : {true, false}) {
    bool any = false;
    for (const SolubilityProduct& product : SolubilityProducts)
      if (exact ? asked == product.compound : sameIgnoringCase(asked, product.compound))
        writeSolubilityProduct(context, product), any = true;
    if (any) return true;
  }
  reportNothing(context, "ksp", "compound of the table", compound);
  return false;
}

bool answerConstant(AnswerContext& context, const char* name) {
  const std::span<const PhysicalConstantBlock> blocks = physicalConstantBlocks();
  // A symbol names every constant written with it, with its subscript or
  // without ("mu": the magnetons and moments); else the name.
  const std::string_view asked = withoutBlanks(name);
  for (const bool whole : {true, false}) {
    bool any = false;
    for (const PhysicalConstantBlock& block : blocks) {
      const std::string_view symbol = block.symbol;
      const std::string_view base(symbol.data(), std::min(symbol.size(), symbol.find('_')));
      if (!asked.empty() && asked == (whole ? symbol : base)) writeConstant(context, block), any = true;
    }
    if (any) return true;
  }
  const auto nameOf = [&blocks](int entry) { return std::string_view(blocks[static_cast<std::size_t>(entry)].name); };
  return answerNamed(
      context, "constant", "constant's name or symbol", name, static_cast<int>(blocks.size()), nameOf,
      [&context, &blocks](int entry) { writeConstant(context, blocks[static_cast<std::size_t>(entry)]); });
}
