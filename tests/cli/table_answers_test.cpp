// The screens' tables on the command line: every entry of every table is
// answered, as JSON that parses, with what the screens draw from the same
// data; and an answer whose output cannot be written says so and fails.
#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "glossary/definition_list.h"
#include "json_parser.h"
#include "reference/anions.h"
#include "reference/bond_energies.h"
#include "reference/cations.h"
#include "reference/electrochemical_series.h"
#include "reference/element_groups.h"
#include "reference/minerals.h"
#include "reference/physical_constant_blocks.h"
#include "reference/solubility_products.h"
#include "run_program.h"

#ifndef QUILLANE_BINARY
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

// Every line of the answer to `args` with --json, parsed; the run must
// answer all with status 0.
std::vector<JsonValue> tableAnswers(std::vector<std::string> args) {
  args.insert(args.begin(), "--json");
  const ProgramRun run = runProgram(QUILLANE_BINARY, args, "", {{"TERM", "dumb"}});
  EXPECT_EQ(run.status, 0) << run.errors.substr(0, 2000);
  EXPECT_EQ(run.errors, "");
  std::vector<JsonValue> values;
  for (const std::string& line : linesOf(run.output)) {
    std::string error;
    const auto value = JsonParser::parse(line, &error);
    EXPECT_TRUE(value) << error << "\n" << line;
    if (value) values.push_back(*value);
  }
  return values;
}

std::string trimmedText(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

TEST(TableAnswers, TheElementList) {
  const std::vector<JsonValue> answers = tableAnswers({"--list"});
  ASSERT_EQ(answers.size(), 1u);
  const std::vector<JsonValue>& elements = answers[0]["elements"].items;
  ASSERT_EQ(elements.size(), static_cast<std::size_t>(ElementCount));
  for (int z = 1; z <= ElementCount; ++z) {
    const JsonValue& e = elements[static_cast<std::size_t>(z - 1)];
    EXPECT_EQ(e["atomic_number"].number, z);
    EXPECT_EQ(e["symbol"].text, ElementTable[static_cast<std::size_t>(z)].symbol);
    EXPECT_EQ(e["name"].text, ElementTable[static_cast<std::size_t>(z)].name);
    EXPECT_EQ(e["atomic_weight"].number, std::strtod(ElementTable[static_cast<std::size_t>(z)].weightText, nullptr));
  }
}

// All 192 terms, each by its whole name, in one run: each answered once
// with its own definition, the screen's lines joined by blanks.
TEST(TableAnswers, EveryGlossaryTerm) {
  std::vector<std::string> args = {"--glossary"};
  std::vector<std::string> terms, definitions;
  for (const char* entry : DefinitionList) {
    const std::string text = entry;
    const std::size_t mark = text.find(" := ");
    ASSERT_NE(mark, std::string::npos) << text;
    terms.push_back(text.substr(0, mark));
    std::string joined, line;
    for (const char c : text.substr(mark + 4) + "\n") {
      if (c != '\n') {
        line += c;
        continue;
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
      line.clear();
    }
    definitions.push_back(joined);
    args.push_back(terms.back());
  }
  ASSERT_EQ(terms.size(), 192u);
  const std::vector<JsonValue> answers = tableAnswers(args);
  ASSERT_EQ(answers.size(), terms.size());
  // The answers spell right what the menu misspells.
  const std::map<std::string, std::string> respelt = {
      {"Absorption Sepctrum", "Absorption Spectrum"},
      {"Avogadros number", "Avogadro's number"},
      {"Boyles' Law", "Boyle's Law"},
      {"Bronstead Acid", "Bronsted Acid"},
      {"Bronstead Base", "Bronsted Base"},
      {"Celcuis", "Celsius"},
      {"Guy-Lussac's Law of Combining Volumes", "Gay-Lussac's Law of Combining Volumes"},
      {"Le Chatelier's Principal", "Le Chatelier's Principle"},
  };
  for (std::size_t i = 0; i < terms.size(); ++i) {
    EXPECT_EQ(answers[i]["query"].text, terms[i]);
    EXPECT_EQ(answers[i]["name"].text, respelt.contains(terms[i]) ? respelt.at(terms[i]) : terms[i]);
    EXPECT_EQ(answers[i]["definition"].text, definitions[i]) << terms[i];
  }
}

// All 37 groups: the members the groups screen lights, each once.
TEST(TableAnswers, EveryGroup) {
  std::vector<std::string> args = {"--group"};
  for (const ElementGroup& group : ElementGroups) args.push_back(trimmedText(group.name));
  const std::vector<JsonValue> answers = tableAnswers(args);
  ASSERT_EQ(answers.size(), std::size(ElementGroups));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const ElementGroup& group = ElementGroups[i];
    EXPECT_EQ(answers[i]["name"].text, trimmedText(group.name));
    // The classic table is shown: members past 109 are not on it.
    std::set<int> lit;
    for (const int z : group.members)
      if (z <= ElementCount) lit.insert(z);
    std::vector<int> members;
    for (const JsonValue& member : answers[i]["elements"].items)
      members.push_back(static_cast<int>(member["atomic_number"].number));
    EXPECT_EQ(members, std::vector<int>(lit.begin(), lit.end())) << group.name;
  }
}

// Every mineral: its system and formula as the page shows them, and the
// weight the formula weigher gives its formula (null where it refuses).
TEST(TableAnswers, EveryMineral) {
  std::vector<std::string> args = {"--mineral"};
  for (const MineralRecord& mineral : Minerals) args.push_back(mineral.name);
  const std::vector<JsonValue> answers = tableAnswers(args);
  ASSERT_EQ(answers.size(), std::size(Minerals));
  int weighed = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const MineralRecord& mineral = Minerals[i];
    SCOPED_TRACE(mineral.name);
    EXPECT_EQ(answers[i]["name"].text, mineral.name);
    EXPECT_EQ(answers[i]["crystal_system"].text, mineral.form);
    EXPECT_EQ(answers[i]["formula"].text, mineral.formula);
    static FormulaResult result;
    weighFormula(mineral.formula, result);
    if (checkFormula(result.formula, result.mass).fault != FormulaFault::None) {
      EXPECT_EQ(answers[i]["formula_weight"].kind, JsonValue::Kind::Null);
      continue;
    }
    char figure[64];
    formatWeightFigure(result.mass, figure, sizeof figure);
    EXPECT_EQ(answers[i]["formula_weight"].numberText, figure);
    ++weighed;
  }
  EXPECT_GT(weighed, 300);  // nearly all weigh
}

// A mineral written with a substitution set weighs as its first member, and
// its answer says so, as the calculator does; one without says nothing.
TEST(TableAnswers, AMineralsEndMemberIsNamed) {
  // Ca2Mg5Si8O22(OH)2: 2 x 40.08 + 5 x 24.305 + 8 x 28.0855 + 24 x 15.9994
  // + 2 x 1.0079 = 812.37
  const std::vector<JsonValue> answers = tableAnswers({"--mineral", "Actinolite", "Quartz"});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["formula_weight"].numberText.substr(0, 6), "812.37");
  EXPECT_EQ(answers[0]["weighed_as"].text, "end member Mg");
  const std::vector<std::string>& names = answers[1].names;
  EXPECT_EQ(std::count(names.begin(), names.end(), "weighed_as"), 0);
}

// Every constant by its name: its symbol and values as the page's columns
// give them, the values as numbers.
TEST(TableAnswers, EveryPhysicalConstant) {
  std::vector<std::string> args = {"--constant"};
  for (const PhysicalConstantBlock& block : physicalConstantBlocks()) args.push_back(block.name);
  const std::vector<JsonValue> answers = tableAnswers(args);
  ASSERT_EQ(answers.size(), physicalConstantBlocks().size());
  for (const JsonValue& constant : answers) {
    SCOPED_TRACE(constant["name"].text);
    EXPECT_FALSE(constant["symbol"].text.empty());
    ASSERT_FALSE(constant["values"].items.empty());
    for (const JsonValue& value : constant["values"].items) EXPECT_EQ(value["value"].kind, JsonValue::Kind::Number);
  }
  // Figures typed again from the page: c, h, R three ways, G with its
  // uncertainty.
  const auto named = [&answers](const std::string& name) {
    for (const JsonValue& constant : answers)
      if (constant["name"].text == name) return constant;
    return JsonValue();
  };
  EXPECT_EQ(named("Speed of light in vacuum")["values"].items[0]["value"].number, 299792458.0);
  EXPECT_EQ(named("Speed of light in vacuum")["values"].items[0]["unit"].text, "m s^-1");
  EXPECT_EQ(named("Planck constant (quantum of action)")["values"].items[0]["value"].number, 6.62607015e-34);
  const JsonValue gas = named("Molar gas constant");
  ASSERT_EQ(gas["values"].items.size(), 3u);
  EXPECT_EQ(gas["values"].items[1]["value"].number, 8.205736608e-2);
  EXPECT_EQ(gas["values"].items[1]["unit"].text, "L atm mol^-1 K^-1");
  const JsonValue gravitation = named("Newtonian constant of gravitation");
  EXPECT_EQ(gravitation["symbol"].text, "G");
  EXPECT_EQ(gravitation["values"].items[0]["unit"].text, "m^3 kg^-1 s^-2");
  EXPECT_EQ(gravitation["values"].items[0]["uncertainty_ppm"].number, 22);
  EXPECT_EQ(named("Avogadro constant")["symbol"].text, "N_A");
}

// Every ion, bond and solubility product of the pages, and for each half
// reaction the species it starts with finds it.
TEST(TableAnswers, EveryIonBondPotentialAndSolubilityProduct) {
  std::vector<std::string> ions = {"--ion"};
  std::vector<int> charges;
  for (const IonRecord& ion : Cations) ions.push_back(ion.name), charges.push_back(ion.charge);
  for (const IonRecord& ion : Anions) ions.push_back(ion.name), charges.push_back(-ion.charge);
  const std::vector<JsonValue> ionAnswers = tableAnswers(ions);
  ASSERT_EQ(ionAnswers.size(), charges.size());
  for (std::size_t i = 0; i < charges.size(); ++i) {
    EXPECT_EQ(ionAnswers[i]["name"].text, ions[i + 1]);
    EXPECT_EQ(ionAnswers[i]["charge"].number, charges[i]) << ions[i + 1];
  }

  std::vector<std::string> bonds = {"--bond"};
  for (const BondEnergy& bond : BondEnergies) bonds.push_back(std::string(bond.first) + bond.order + bond.second);
  const std::vector<JsonValue> bondAnswers = tableAnswers(bonds);
  ASSERT_EQ(bondAnswers.size(), std::size(BondEnergies));
  for (std::size_t i = 0; i < bondAnswers.size(); ++i) {
    EXPECT_EQ(bondAnswers[i]["name"].text, bonds[i + 1]);
    EXPECT_EQ(bondAnswers[i]["energy"].number, std::strtod(BondEnergies[i].energy, nullptr)) << bonds[i + 1];
  }

  std::vector<std::string> compounds = {"--ksp"};
  for (const SolubilityProduct& product : SolubilityProducts) compounds.push_back(product.compound);
  const std::vector<JsonValue> kspAnswers = tableAnswers(compounds);
  ASSERT_EQ(kspAnswers.size(), std::size(SolubilityProducts));
  for (std::size_t i = 0; i < kspAnswers.size(); ++i) {
    const std::string shown = SolubilityProducts[i].ksp;  // "5.40 X 10 -12"
    const double expected = std::strtod(shown.c_str(), nullptr) *
                            std::pow(10.0, std::strtod(shown.substr(shown.find(" X 10 ") + 6).c_str(), nullptr));
    EXPECT_NEAR(kspAnswers[i]["ksp"].number / expected, 1.0, 1e-12) << shown;
  }

  std::vector<std::string> species = {"--potential"};
  for (const HalfReaction& half : ElectrochemicalSeries) {
    const std::string reaction = half.reaction;
    std::string first = reaction.substr(0, reaction.find(' '));
    while (!first.empty() && first[0] >= '0' && first[0] <= '9') first.erase(0, 1);
    species.push_back(first);
  }
  std::set<std::pair<std::string, double>> found;
  for (const JsonValue& answer : tableAnswers(species))
    found.emplace(answer["reaction"].text, answer["potential"].number);
  for (const HalfReaction& half : ElectrochemicalSeries)
    EXPECT_TRUE(found.count({half.reaction, std::strtod(half.potential, nullptr)})) << half.reaction;
}

// A write that fails (a full disk, a reader that has gone) stops the
// answers at once and gives status 3, even for an input that never ends. A
// full disk is said on standard error; a reader that has gone wants no word.
TEST(TableAnswers, AFailedWriteStopsTheAnswersAndSaysSo) {
  struct Case {
    const char* shell;   // run by bash with the program as $0; echoes its status
    const char* reason;  // nullptr: nothing said
  };
  const Case cases[] = {
      {"\"$0\" --version >/dev/full; echo $?", "No space left on device"},
      {"\"$0\" -h >/dev/full; echo $?", "No space left on device"},
      {"\"$0\" --help >/dev/full; echo $?", "No space left on device"},
      {"\"$0\" --list >/dev/full; echo $?", "No space left on device"},
      {"\"$0\" --json --element Fe >/dev/full; echo $?", "No space left on device"},
      {"yes H2O 2>/dev/null | \"$0\" --formula - >/dev/full; echo $?", "No space left on device"},
      {"yes H2O 2>/dev/null | \"$0\" --json --formula - >/dev/full; echo $?", "No space left on device"},
      {"yes H2O 2>/dev/null | \"$0\" --formula - | head -c1 >/dev/null; echo ${PIPESTATUS[1]}", nullptr},
      // 700 KB: more than a pipe holds, so a write meets the closed pipe.
      {"\"$0\" $(printf -- '--list %.0s' {1..200}) | head -c1 >/dev/null; echo ${PIPESTATUS[0]}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shell);
    const ProgramRun run = runProgram("/bin/bash", {"-c", c.shell, QUILLANE_BINARY});
    EXPECT_EQ(run.output, "3\n");
    EXPECT_EQ(run.errors,
              c.reason ? std::string("quillane: standard output could not be written: ") + c.reason + "\n" : "");
  }
}

// Exit statuses as grep has them: standard input that cannot be read is an
// input error (2), not a value unanswered (1).
TEST(TableAnswers, StandardInputThatCannotBeReadIsAnInputError) {
  const ProgramRun run = runProgram("/bin/bash", {"-c", "\"$0\" --formula - < /; echo $?", QUILLANE_BINARY});
  EXPECT_EQ(run.output, "2\n");
  EXPECT_NE(run.errors.find("quillane: --formula -: standard input could not be read"), std::string::npos)
      << run.errors;
}

}  // namespace
