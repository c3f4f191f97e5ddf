// Balancing equations on the command line, and the amounts they imply.
//
// An equation that cannot be read or balanced is an error with its reason,
// and so is a --given that names no species of it; nothing is written for
// them on standard output.
#include "answers/answer_balance.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "answers/answer_json.h"
#include "calc/balance/amounts.h"
#include "calc/balance/balancer.h"
#include "text/characters.h"

namespace {

Equation equation;  // 20 KB: kept off the stack
// Each species gets its formula's bytes plus 16 more for what is written around it, and 8 bytes
// are added for the whole line; balancedText is filled to this size by writeBalancedEquation.
constexpr int EquationTextBytes = MaxEquationSpecies * (SpeciesFormulaBytes + 16) + 8;
char balancedText[EquationTextBytes];

// The result of the last readAndBalance, shared by every writer below. `why` has room for a
// species refusal, 64 bytes of wording and a whole written equation.
struct Outcome {
  Balance balance;
  // Points into `balance.coefficients` of this same struct. It is set only after a balance
  // succeeds, and entry s belongs to `equation.species[s]`.
  const Coefficient* coefficients;
  char why[SpeciesRefusalBytes + 64 + EquationTextBytes];
};
Outcome outcome;

// Reads and balances `text`; false with `outcome.why` set when it cannot.
bool readAndBalance(std::string_view text) {
  // On failure `equation.refusal` holds the reason. The position is put in front only when it is
  // known (refusalAt > 0) and the reason does not already name a character. For example, refusalAt
  // 5 with "unknown element" gives "at character 5: unknown element".
  if (!readEquation(text, equation)) {
    if (equation.refusalAt > 0 && std::strstr(equation.refusal, "character") == nullptr)
      std::snprintf(outcome.why, sizeof outcome.why, "at character %d: %s", equation.refusalAt, equation.refusal);
    else
      std::snprintf(outcome.why, sizeof outcome.why, "%s", equation.refusal);
    return false;
  }
  outcome.balance = balanceEquation(equation);
  // Every outcome other than Balanced is a refusal here, and describeBalanceFault writes its
  // reason into `why`.
  if (outcome.balance.outcome != BalanceOutcome::Balanced) {
    describeBalanceFault(equation, outcome.balance, outcome.why, sizeof outcome.why);
    return false;
  }
  outcome.coefficients = outcome.balance.coefficients;
  // The text is written once here and then reused by the plain and JSON writers and by
  // balanceLine.
  writeBalancedEquation(equation, outcome.coefficients, balancedText, sizeof balancedText);
  return true;
}

// Writes one array for one side of the equation, in the order the species were typed, keeping only
// those whose product flag matches. It is called twice, reactants first.
void writeSpeciesJson(JsonWriter& json, bool products) {
  json.beginArray();
  for (int s = 0; s < equation.speciesCount; ++s) {
    const Species& species = equation.species[s];
    if (species.product != products) continue;
    json.beginObject();
    json.key("species");
    json.string(speciesName(equation, s));
    json.key("coefficient");
    json.integer(outcome.coefficients[s]);
    json.key("charge");
    json.integer(species.charge);
    json.key("molar_mass");
    char mass[64];
    formatMolarMass(species, mass, sizeof mass);
    json.number(mass);
    json.endObject();
  }
  json.endArray();
}

// Adds keys to an object that beginJsonRecord has already opened; the caller closes it.
void writeBalanceJson(JsonWriter& json) {
  json.key("equation");
  json.string(balancedText);
  json.key("reactants");
  writeSpeciesJson(json, false);
  json.key("products");
  writeSpeciesJson(json, true);
  json.key("balanced_as_written");
  json.boolean(outcome.balance.balancedAsWritten);
}

// Filled by answerBalance, and read only after readGivenQuantity and computeAmounts have succeeded
// for the current equation.
GivenQuantity givens[MaxGivenQuantities];
Amounts amounts;

// Echoes each given without blanks, then writes one row per species with its moles, its grams and
// "react" or "form". A limiting reagent is named only when computeAmounts found one, that is when
// limiting >= 0.
void writeAmountsText(std::FILE* out, const char* const* givenTexts, int givenCount) {
  for (int i = 0; i < givenCount; ++i) {
    const std::string_view given = withoutBlanks(givenTexts[i]);
    std::fprintf(out, "given: %.*s\n", static_cast<int>(given.size()), given.data());
  }
  for (int s = 0; s < equation.speciesCount; ++s) {
    const AmountRow& row = amounts.rows[s];
    const std::string_view name = speciesName(equation, s);
    char moles[32], grams[32];
    formatAmount(row.moles, moles, sizeof moles);
    formatAmount(row.grams, grams, sizeof grams);
    std::fprintf(out, "%.*s: %s mol, %s g %s", static_cast<int>(name.size()), name.data(), moles, grams,
                 equation.species[s].product ? "form" : "react");
    // The amounts left over are added to the line only for rows that have some.
    if (row.leftOver) {
      formatAmount(row.leftMoles, moles, sizeof moles);
      formatAmount(row.leftGrams, grams, sizeof grams);
      std::fprintf(out, "; %s mol, %s g left", moles, grams);
    }
    std::fputc('\n', out);
  }
  if (amounts.limiting >= 0) {
    const std::string_view name = speciesName(equation, amounts.limiting);
    std::fprintf(out, "limiting reagent: %.*s\n", static_cast<int>(name.size()), name.data());
  }
}

// Mirrors writeAmountsText. The left_moles and left_grams keys appear only on rows with a
// leftover, and limiting_reagent is null when there is none.
void writeAmountsJson(JsonWriter& json, const char* const* givenTexts, int givenCount) {
  json.key("given");
  json.beginArray();
  for (int i = 0; i < givenCount; ++i) json.string(withoutBlanks(givenTexts[i]));
  json.endArray();
  json.key("amounts");
  json.beginArray();
  for (int s = 0; s < equation.speciesCount; ++s) {
    const AmountRow& row = amounts.rows[s];
    char figure[32];
    json.beginObject();
    json.key("species");
    json.string(speciesName(equation, s));
    json.key("moles");
    formatAmount(row.moles, figure, sizeof figure);
    json.number(figure);
    json.key("grams");
    formatAmount(row.grams, figure, sizeof figure);
    json.number(figure);
    if (row.leftOver) {
      json.key("left_moles");
      formatAmount(row.leftMoles, figure, sizeof figure);
      json.number(figure);
      json.key("left_grams");
      formatAmount(row.leftGrams, figure, sizeof figure);
      json.number(figure);
    }
    json.endObject();
  }
  json.endArray();
  json.key("limiting_reagent");
  if (amounts.limiting >= 0)
    json.string(speciesName(equation, amounts.limiting));
  else
    json.null();
}

void writeMolarMassLines(std::FILE* out) {
  for (int s = 0; s < equation.speciesCount; ++s) {
    char mass[64];
    formatMolarMass(equation.species[s], mass, sizeof mass);
    const std::string_view name = speciesName(equation, s);
    std::fprintf(out, "%.*s: %s g/mol\n", static_cast<int>(name.size()), name.data(), mass);
  }
}

// One line of standard input: its balanced equation, or why there is none.
bool balanceLine(AnswerContext& context, long number, std::string_view line) {
  // A NUL byte refuses the line before any reading, with its own message.
  if (line.find('\0') != std::string_view::npos) {
    reportError(context, "--balance -: line %ld: holds a NUL byte", number);
    return false;
  }
  // `number` counts every line read, blank ones included, so it names the line as it stands in the
  // input.
  if (!readAndBalance(line)) {
    reportError(context, "--balance -: line %ld: \"%s\": %s", number, quoteInput(line).text, outcome.why);
    return false;
  }
  beginAnswer(context, false);
  if (!context.json) {
    // Plain output is the line as read, a tab, then the balanced equation.
    std::fprintf(context.out, "%.*s\t%s\n", static_cast<int>(line.size()), line.data(), balancedText);
    return true;
  }
  JsonWriter json(context.out);
  beginJsonRecord(json, context);
  writeBalanceJson(json);
  json.endObject();
  std::fputc('\n', context.out);
  return true;
}

// One line of standard input, its own query: a refused line has its JSON
// error record.
bool answerLine(AnswerContext& context, long number, std::string_view line) {
  // A line that is empty once its blanks are gone returns true before beginQuery. It writes
  // nothing and does not make the run fail.
  line = withoutBlanks(line);
  if (line.empty()) return true;  // a blank line asks nothing
  beginQuery(context, line);
  const bool answered = balanceLine(context, number, line);
  endQuery(context, answered);
  return answered;
}

bool answerLines(AnswerContext& context) {
  static char line[MaxEquationBytes + 2];
  bool everyLine = true;
  long number = 0;
  int length = 0;
  bool tooLong = false;
  bool afterReturn = false;
  for (;;) {
    const int c = std::getc(context.in);
    // The \n right after a \r belongs to the same line end, so it is skipped.
    if (afterReturn && c == '\n') {
      afterReturn = false;
      continue;
    }
    afterReturn = false;
    if (c == EOF || c == '\n' || c == '\r') {
      // At EOF, an empty last line is not counted, so input ending in a newline gains no extra
      // line. A last line that was too long is still reported.
      if (c != EOF || length > 0 || tooLong) {
        ++number;
        // An over-long line is never answered, but it still takes a line number.
        if (tooLong) {
          reportError(context, "--balance -: line %ld: longer than %d bytes", number, MaxEquationBytes);
          everyLine = false;
        } else {
          // answerLine comes before the &&, so every line is answered even after an earlier
          // failure; everyLine keeps any failure.
          everyLine = answerLine(context, number, {line, static_cast<std::size_t>(length)}) && everyLine;
        }
      }
      length = 0;
      tooLong = false;
      afterReturn = c == '\r';
      // A failed write stops the reading at once, ahead of the remaining lines.
      if (outputFailed(context, true)) return false;
      if (c == EOF) break;
      continue;
    }
    // Bytes past MaxEquationBytes are dropped, and the line is refused when it ends.
    if (length < MaxEquationBytes)
      line[length++] = static_cast<char>(c);
    else
      tooLong = true;
  }
  // getc returns EOF both at the end of input and on a read error, and only ferror tells the two
  // apart.
  if (std::ferror(context.in)) {
    reportError(context, "--balance -: standard input could not be read");
    return false;
  }
  return everyLine;
}

}  // namespace

bool answerBalance(AnswerContext& context, const char* text, const char* const* givenTexts, int givenCount) {
  // "-" means equations come from standard input. --given is refused there because the amounts
  // belong to one equation.
  if (std::strcmp(text, "-") == 0) {
    if (givenCount > 0) {
      reportError(context, "--given goes with one equation, not with --balance -");
      return false;
    }
    return answerLines(context);
  }
  // The equation is read first because readGivenQuantity needs its species to match each given
  // against.
  if (!readAndBalance(text)) {
    reportError(context, "--balance \"%s\": %s", quoteInput(text).text, outcome.why);
    return false;
  }
  // The count is checked before the loop fills `givens`, which holds MaxGivenQuantities entries.
  if (givenCount > MaxGivenQuantities) {
    reportError(context, "--given: more than %d quantities for one equation", MaxGivenQuantities);
    return false;
  }
  // Givens are read in order, and the first refusal ends the answer with that given quoted.
  for (int i = 0; i < givenCount; ++i) {
    char why[AmountRefusalBytes];
    const char* given = givenTexts[i];
    if (!readGivenQuantity(equation, given, givens[i], why, sizeof why)) {
      reportError(context, "--given \"%s\": %s", quoteInput(given).text, why);
      return false;
    }
  }
  // Amounts are computed only when quantities were given, and only then are they written.
  if (givenCount > 0) {
    char why[AmountRefusalBytes];
    if (!computeAmounts(equation, outcome.coefficients, givens, givenCount, amounts, why, sizeof why)) {
      reportError(context, "--given: %s", why);
      return false;
    }
  }
  beginAnswer(context, !context.json);
  std::FILE* out = context.out;
  if (!context.json) {
    std::fprintf(out, "%s\n", balancedText);
    // Said when it was balanced as written, or when coefficients were
    // written that did not balance it.
    if (outcome.balance.balancedAsWritten || equation.coefficientsWritten)
      std::fprintf(out, "%s\n", outcome.balance.balancedAsWritten ? "balanced as written" : "not balanced as written");
    writeMolarMassLines(out);
    if (givenCount > 0) writeAmountsText(out, givenTexts, givenCount);
    return true;
  }
  JsonWriter json(out);
  beginJsonRecord(json, context);
  writeBalanceJson(json);
  if (givenCount > 0) writeAmountsJson(json, givenTexts, givenCount);
  json.endObject();
  std::fputc('\n', out);
  return true;
}

// Answers a quantity of one species with no equation. inGramsOrMoles brings the value to grams or
// to moles, and isMassUnit says which. A mass is divided by the formula's molar mass, while moles
// are taken as they are.
bool answerGiven(AnswerContext& context, const char* text) {
  AmountText quantity;
  char why[AmountRefusalBytes];
  if (!readAmountText(text, quantity, why, sizeof why)) {
    reportError(context, "--given \"%s\": %s", quoteInput(text).text, why);
    return false;
  }
  // Being static, the formula is reused and overwritten by every call.
  static SpeciesFormula formula;  // 6 KB: kept off the stack
  if (!readSpeciesFormula(quantity.species, formula)) {
    reportError(context, "--given \"%s\": %s", quoteInput(text).text, formula.refusal);
    return false;
  }
  const double molar = formula.molarMass;
  const double amount = inGramsOrMoles(quantity.value, quantity.unit);
  const double moles = isMassUnit(quantity.unit) ? amount / molar : amount;
  const char* mass = formula.molarMassText;
  char molesText[32], grams[32];
  formatAmount(moles, molesText, sizeof molesText);
  // Grams are worked out again from the moles, so an answer given in moles gets its mass. For
  // example, 2 mol at 18 g/mol gives 36 g.
  formatAmount(moles * molar, grams, sizeof grams);
  beginAnswer(context, false);
  const std::string_view name = quantity.species;
  if (!context.json) {
    const std::string_view given = withoutBlanks(text);
    std::fprintf(context.out, "%.*s: %s mol, %s g (%s g/mol)\n", static_cast<int>(given.size()), given.data(),
                 molesText, grams, mass);
    return true;
  }
  JsonWriter json(context.out);
  beginJsonRecord(json, context);
  json.key("given");
  json.string(withoutBlanks(text));
  json.key("species");
  json.string(name);
  json.key("molar_mass");
  json.number(mass);
  json.key("moles");
  json.number(molesText);
  json.key("grams");
  json.number(grams);
  json.endObject();
  std::fputc('\n', context.out);
  return true;
}
