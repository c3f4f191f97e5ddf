// Writes a shell completion script from its template, with what comes from
// the program itself put in: the long options of the option table, the
// words each kind of value takes where the data has a list of them (the
// element symbols and names, the converter's units and their other
// spellings, the glossary's terms, the named groups, the minerals, the
// constants, the ions, the bonds, the species of the half reactions, the
// compounds of the solubility products, the properties of the maps, the
// colour modes), and which words
// to offer after which option. Generated at build time, so neither the
// options nor the lists ever drift from the program.
//
//   completion_script TEMPLATE OUTPUT
//   completion_script --options      the long options, one a line
//
// In the template, the line "# @WORDS@" becomes array assignments that bash
// and zsh read alike (with, for the units, an array a domain and one of
// "DOMAIN SPELLING" entries); "# @OPTION_VALUES@" becomes the arms of a
// `case` over the option whose value is being completed: each calls the
// template's own _quillane_values with how many values the option takes and,
// for each, the array of its words ("" for free text; "quoted" after it
// where a word holds a blank or a character the shell reads). A unit that
// follows a quantity of the same option offers the units of the quantity's
// domain: the array _quillane_units_of_quantity, which the template fills.
// Every other line is copied as it is.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "answers/answer_tables.h"
#include "answers/long_options.h"
#include "app/start_options.h"
#include "calc/unit_abbreviations.h"
#include "calc/unit_tables.h"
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
#include "trends/trend_properties.h"

namespace {

// One word in single quotes; a quote in it closes, escapes and reopens.
std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string assignment(const std::string& name, const std::vector<std::string>& words) {
  std::string line = name + "=(";
  for (const std::string& word : words) line += "\n  " + quoted(word);
  return line + "\n)\n";
}

// Words in order, each once.
struct WordList {
  std::vector<std::string> words;
  std::set<std::string> seen;
  void add(const std::string& word) {
    if (!word.empty() && seen.insert(word).second) words.push_back(word);
  }
};

// Every element of either table: 110 to 118 answer with --modern, which may
// stand in QUILLANE_OPTIONS where the completion cannot see it.
std::vector<std::string> elementWords() {
  WordList list;
  for (int number = 1; number <= ModernElementCount; ++number) list.add(ElementTable[number].symbol);
  for (int number = 1; number <= ModernElementCount; ++number) list.add(ElementTable[number].name);
  return list.words;
}

// Each unit once, though several domains share some ("C" is a temperature
// and a charge); in the converter's order, the other spellings after.
std::vector<std::string> unitWords() {
  WordList list;
  for (const ConversionDomain& domain : ConversionDomains)
    for (const UnitRecord& unit : domain.units) list.add(unit.name);
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations) list.add(abbreviation.written);
  return list.words;
}

std::vector<std::string> termWords() {
  WordList list;
  for (const char* entry : DefinitionList) list.add(std::string(entryTerm(entry)));
  return list.words;
}

std::string trimmedName(std::string_view name) { return std::string(trimmed(name, isSpace)); }

std::vector<std::string> groupWords() {
  WordList list;
  for (const ElementGroup& group : ElementGroups) list.add(trimmedName(group.name));
  return list.words;
}

std::vector<std::string> mineralWords() {
  WordList list;
  for (const MineralRecord& mineral : Minerals) list.add(trimmedName(mineral.name));
  return list.words;
}

// The names, then the symbols as written ("N_A").
std::vector<std::string> constantWords() {
  WordList list;
  for (const PhysicalConstantBlock& block : physicalConstantBlocks()) list.add(trimmedName(block.name));
  for (const PhysicalConstantBlock& block : physicalConstantBlocks()) list.add(block.symbol);
  return list.words;
}

// The names, then the formulas.
std::vector<std::string> ionWords() {
  WordList list;
  for (const IonRecord& ion : Cations) list.add(ion.name);
  for (const IonRecord& ion : Anions) list.add(ion.name);
  for (const IonRecord& ion : Cations) list.add(ion.formula);
  for (const IonRecord& ion : Anions) list.add(ion.formula);
  return list.words;
}

std::vector<std::string> bondWords() {
  WordList list;
  for (const BondEnergy& bond : BondEnergies) list.add(std::string(bond.first) + bond.order + bond.second);
  return list.words;
}

// The terms of the half reactions as written, their counts aside: not the
// signs, nor the electrons.
std::vector<std::string> speciesWords() {
  WordList list;
  for (const HalfReaction& half : ElectrochemicalSeries)
    for (std::string_view reaction = half.reaction; !reaction.empty();) {
      const std::string term(takeReactionTerm(reaction));
      bool letter = false;
      for (const char c : term) letter = letter || isLower(c) || isUpper(c);
      if (letter && term != "e") list.add(term);
    }
  return list.words;
}

std::vector<std::string> compoundWords() {
  WordList list;
  for (const SolubilityProduct& product : SolubilityProducts) list.add(product.compound);
  return list.words;
}

std::vector<std::string> propertyWords() {
  WordList list;
  for (const TrendPropertyInfo& property : TrendProperties) list.add(property.name);
  return list.words;
}

std::vector<std::string> colourModeWords() {
  WordList list;
  for (const ColourChoiceName& mode : ColourChoiceNames) list.add(mode.name);
  return list.words;
}

std::vector<std::string> backgroundWords() {
  WordList list;
  for (const BackgroundChoiceName& background : BackgroundChoiceNames) list.add(background.name);
  return list.words;
}

// The array that holds the words of a kind of value, or "" where there is
// no list to offer (free text, a number, a formula). Every kind is named, so
// a kind added without its words does not compile quietly.
const char* arrayOf(OptionValue kind) {
  switch (kind) {
    case OptionValue::Element: return "_quillane_elements";
    case OptionValue::Unit: return "_quillane_units";
    case OptionValue::GlossaryTerm: return "_quillane_terms";
    case OptionValue::Group: return "_quillane_groups";
    case OptionValue::Mineral: return "_quillane_minerals";
    case OptionValue::Constant: return "_quillane_constants";
    case OptionValue::Ion: return "_quillane_ions";
    case OptionValue::Bond: return "_quillane_bonds";
    case OptionValue::Species: return "_quillane_species";
    case OptionValue::Compound: return "_quillane_compounds";
    case OptionValue::ColourMode: return "_quillane_color_modes";
    case OptionValue::Property: return "_quillane_properties";
    case OptionValue::BackgroundMode: return "_quillane_backgrounds";
    case OptionValue::None:
    case OptionValue::Number:
    case OptionValue::FreeText:
    case OptionValue::Formula: return "";
  }
  return "";
}

std::vector<std::string> wordsOf(OptionValue kind) {
  switch (kind) {
    case OptionValue::Element: return elementWords();
    case OptionValue::Unit: return unitWords();
    case OptionValue::GlossaryTerm: return termWords();
    case OptionValue::Group: return groupWords();
    case OptionValue::Mineral: return mineralWords();
    case OptionValue::Constant: return constantWords();
    case OptionValue::Ion: return ionWords();
    case OptionValue::Bond: return bondWords();
    case OptionValue::Species: return speciesWords();
    case OptionValue::Compound: return compoundWords();
    case OptionValue::ColourMode: return colourModeWords();
    case OptionValue::Property: return propertyWords();
    case OptionValue::BackgroundMode: return backgroundWords();
    case OptionValue::None:
    case OptionValue::Number:
    case OptionValue::FreeText:
    case OptionValue::Formula: return {};
  }
  return {};
}

// Whether bash must quote a word it inserts: a blank, a quote, a bracket or
// another character the shell reads.
bool needsQuoting(const std::vector<std::string>& words) {
  for (const std::string& word : words)
    for (const char c : word)
      if (!isLower(c) && !isUpper(c) && !isDigit(c) && std::string_view("-_.+/,:@%").find(c) == std::string_view::npos)
        return true;
  return false;
}

// The kinds of value some option takes, in the order of their kinds.
std::set<OptionValue> kindsTaken() {
  std::set<OptionValue> kinds;
  for (const LongOptionRow& row : longOptionTable())
    for (int i = 0; i < valuesTaken(row); ++i) kinds.insert(row.values[i]);
  return kinds;
}

// The units of each domain, their names and then their other spellings, and
// each spelling of a unit after the number of every domain that has it.
std::string domainsPart() {
  std::string part;
  std::vector<std::string> spellings;
  int index = 0;
  for (const ConversionDomain& domain : ConversionDomains) {
    if (domain.units.empty()) continue;
    WordList names;
    for (const UnitRecord& unit : domain.units) {
      names.add(unit.name);
      spellings.push_back(std::to_string(index) + " " + unit.name);
    }
    for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
      for (const UnitRecord& unit : domain.units)
        if (std::string(unit.name) == abbreviation.unitName) {
          names.add(abbreviation.written);
          spellings.push_back(std::to_string(index) + " " + abbreviation.written);
        }
    part += assignment("_quillane_domain_" + std::to_string(index), names.words);
    ++index;
  }
  return part + assignment("_quillane_unit_spellings", spellings);
}

std::string wordsPart() {
  std::string part;
  for (const OptionValue kind : kindsTaken())
    if (arrayOf(kind)[0] != '\0') part += assignment(arrayOf(kind), wordsOf(kind));
  if (kindsTaken().contains(OptionValue::Unit)) part += domainsPart();
  std::vector<std::string> options;
  for (const LongOptionRow& row : longOptionTable()) options.push_back(std::string("--") + row.name);
  return part + assignment("_quillane_options", options);
}

// What _quillane_values takes for a value of `row` at `place`: its array
// and whether its words need quoting, "" for free text.
std::string valueWords(const LongOptionRow& row, int place) {
  const OptionValue kind = row.values[place];
  if (arrayOf(kind)[0] == '\0') return "''";
  std::string array = arrayOf(kind);
  if (kind == OptionValue::Unit && place > 0 && row.values[0] == OptionValue::FreeText)
    array = "_quillane_units_of_quantity";
  return "'" + array + (needsQuoting(wordsOf(kind)) ? " quoted" : "") + "'";
}

// The case arms over the option whose value is being completed, each line
// after `indent`: the options alike in their values share an arm.
std::string valueArms(const std::string& indent) {
  std::vector<std::pair<std::string, std::string>> arms;  // call, options; in the table's order
  for (const LongOptionRow& row : longOptionTable()) {
    std::string call = "_quillane_values " + std::to_string(valuesTaken(row));
    for (int place = 0; place < valuesTaken(row); ++place) call += " " + valueWords(row, place);
    auto arm = arms.begin();
    while (arm != arms.end() && arm->first != call) ++arm;
    if (arm == arms.end()) arm = arms.insert(arms.end(), {call, ""});
    arm->second += (arm->second.empty() ? "--" : " | --") + std::string(row.name);
  }
  std::string text;
  for (const auto& [call, options] : arms) text += indent + options + ") " + call + " ;;\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--options") {
    for (const LongOptionRow& row : longOptionTable()) std::printf("--%s\n", row.name);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: completion_script TEMPLATE OUTPUT\n       completion_script --options\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "completion_script: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string script;
  std::set<std::string> placed;
  for (std::string line; std::getline(in, line);) {
    const std::string indent = line.substr(0, line.find_first_not_of(' '));
    const std::string mark = line.substr(indent.size());
    if (mark == "# @WORDS@")
      script += wordsPart();
    else if (mark == "# @OPTION_VALUES@")
      script += valueArms(indent);
    else
      script += line + "\n";
    if (mark.starts_with("# @")) placed.insert(mark);
  }
  for (const char* mark : {"# @WORDS@", "# @OPTION_VALUES@"})
    if (!placed.contains(mark)) {
      std::fprintf(stderr, "completion_script: no line \"%s\" in %s\n", mark, argv[1]);
      return 1;
    }
  // Written whole under another name, then renamed: a shell never reads half.
  const std::string partial = std::string(argv[2]) + ".new";
  std::ofstream out(partial);
  out << script;
  out.close();
  if (!out || std::rename(partial.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "completion_script: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
