// The formula weigher against a corpus of 12,921 formulas as chemists write
// them (tests/data/formula_corpus.jsonl; where it comes from is in
// docs/data-sources.md): each with its atom counts, "refuse", null where the
// text reads more than one way, "isotope" or "as-typed". The expected
// weights are computed here from those counts and the weights of the table
// in use, apart from the weigher's own arithmetic.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "json_parser.h"
#include "support/table_edition.h"

namespace {

struct CorpusFormula {
  int line;
  std::string formula;
  std::string kind;
  JsonValue atoms;
};

std::vector<CorpusFormula> readCorpus() {
  std::ifstream in(std::string(QUILLANE_TEST_DATA) + "/formula_corpus.jsonl");
  std::vector<CorpusFormula> corpus;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const std::optional<JsonValue> row = JsonParser::parse(text);
    if (!row) {
      ADD_FAILURE() << "line " << line << " is no JSON";
      continue;
    }
    corpus.push_back({line, (*row)["formula"].text, (*row)["kind"].text, (*row)["atoms"]});
  }
  return corpus;
}

// The weight of the table shown of a symbol, in a.m.u., as a long double.
long double corpusWeight(const std::string& symbol) {
  const ElementRecord* e = findElementBySymbol(symbol.c_str());
  return e ? std::stold(shownWeightText(*e)) : -1.0L;
}

// Whether the formula holds a count of 0 (H0O, Fe00O): refused, since a
// count of 0 leaves nothing, where the corpus reads it as the element left
// out.
bool writesACountOfZero(const std::string& formula) {
  static const std::regex zero(R"((^|[^0-9.,/])0+($|[^0-9.,/]))");
  return std::regex_search(formula, zero);
}

void checkCorpus(const std::vector<CorpusFormula>& corpus) {
  int counted = 0, refused = 0, read = 0;
  for (const CorpusFormula& c : corpus) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " (" + c.kind + "): " + c.formula);
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(c.formula.c_str(), f);
    const FormulaCheck check = checkFormula(f, mass);
    const bool weighed = check.fault == FormulaFault::None;
    char message[160];
    if (f.refusal != FormulaRefusal::None) {
      EXPECT_GT(describeRefusal(f, message, sizeof message), 0);
    }
    char readings[2 * FormulaLineBytes];
    const bool stated = describeReadings(f, c.formula.c_str(), readings, sizeof readings) > 0;
    if (c.atoms.kind == JsonValue::Kind::Object) {
      ++counted;
      if (!weighed) {
        // The one refusal of a formula with counts: a count of 0.
        EXPECT_EQ(f.refusal, FormulaRefusal::ZeroCount);
        EXPECT_TRUE(writesACountOfZero(c.formula));
        continue;
      }
      long double expected = 0;
      for (std::size_t i = 0; i < c.atoms.names.size(); ++i)
        expected += std::stold(c.atoms.values[i].numberText) * corpusWeight(c.atoms.names[i]);
      char figure[64];
      formatWeightFigure(mass, figure, sizeof figure);
      // The figure is the exact sum rounded to the precision shown.
      long double half = 0.5L;
      for (int d = 0; d < mass.precision; ++d) half /= 10;
      const long double error = std::stold(figure) - expected;
      EXPECT_LE(error < 0 ? -error : error, half + 1e-9L) << figure << " for " << static_cast<double>(expected);
    } else if (c.atoms.kind == JsonValue::Kind::Null) {
      ++read;
      EXPECT_TRUE(!weighed || stated) << "weighed " << (weighed ? "with no reading stated" : "");
    } else if (c.atoms.text == "refuse") {
      ++refused;
      EXPECT_FALSE(weighed);
      if (f.refusal == FormulaRefusal::None) {
        EXPECT_NE(check.fault, FormulaFault::None);
      }
    } else if (c.atoms.text == "isotope") {
      // Weighed with an isotope's mass, or refused.
      bool isotope = false;
      for (int t = 0; t < f.termCount; ++t) isotope = isotope || (f.terms[t].count != 0 && f.terms[t].massNumber != 0);
      EXPECT_TRUE(!weighed || isotope);
    }
  }
  EXPECT_GT(counted, 10000);
  EXPECT_GT(refused, 1000);
  EXPECT_GT(read, 500);
}

TEST(FormulaCorpus, EveryFormulaWeighsItsCountsOrIsRefusedWithAMessage) {
  const std::vector<CorpusFormula> corpus = readCorpus();
  ASSERT_EQ(corpus.size(), 12921u);
  checkCorpus(corpus);
}

TEST(FormulaCorpus, TheSameWithTheWeightsOf2021) {
  const ShownTableEdition modern(TableEdition::Modern);
  checkCorpus(readCorpus());
}

}  // namespace
