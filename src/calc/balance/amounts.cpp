// Amounts from given quantities.
#include "calc/balance/amounts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/characters.h"

namespace {

// A unit's written name and the factor that brings a value in it to the base of its kind, so 250
// mg becomes 0.25 g and 40 mmol becomes 0.04 mol.
struct UnitName {
  const char* name;
  AmountUnit unit;
  double factor;  // to grams or to moles
};
// readAmountText compares the unit word with these names exactly, so case counts: "G" or "Mol"
// names no unit.
constexpr UnitName Units[] = {
    {"g", AmountUnit::Gram, 1},   {"mg", AmountUnit::Milligram, 1e-3},   {"kg", AmountUnit::Kilogram, 1e3},
    {"mol", AmountUnit::Mole, 1}, {"mmol", AmountUnit::Millimole, 1e-3},
};

// A linear search; a unit absent from Units falls back to grams with factor 1.
const UnitName& unitName(AmountUnit unit) {
  for (const UnitName& u : Units)
    if (u.unit == unit) return u;
  return Units[0];
}

// A mass is divided by the species' molar mass, while a mole amount only has its factor applied:
// 10 g of a species of molar mass 55.845 gives about 0.179 mol.
double molesOf(const Equation& e, const GivenQuantity& g) {
  const double amount = inGramsOrMoles(g.value, g.unit);
  return isMassUnit(g.unit) ? amount / molarMass(e.species[g.species]) : amount;
}

// Writes the reason, cut to `size` bytes, and returns false so a caller can return its result
// directly.
bool refuse(char* why, int size, const char* text) {
  std::snprintf(why, static_cast<std::size_t>(size), "%s", text);
  return false;
}

// The species `name` names, or -1; -2 when its elements name more than one.
int speciesNamed(const Equation& e, std::string_view name) {
  // A name matching as written, with or without its state label, is taken before any formula is
  // read, and the first such species wins.
  for (int s = 0; s < e.speciesCount; ++s)
    if (name == speciesName(e, s) || name == speciesBareName(e, s)) return s;
  static SpeciesFormula formula;  // 6 KB: kept off the stack
  // Text that is neither a name nor a formula names no species.
  if (!readSpeciesFormula(name, formula)) return -1;
  int found = -1;
  for (int s = 0; s < e.speciesCount; ++s) {
    const Species& species = e.species[s];
    // Electrons and species with another number of elements are skipped; with equal counts, every
    // element of the formula must be found with the same atomic number, mass number and count, in
    // any order.
    if (species.electron || species.formula.elementCount != formula.elementCount) continue;
    bool same = true;
    for (int i = 0; i < formula.elementCount && same; ++i) {
      bool inIt = false;
      for (int j = 0; j < formula.elementCount; ++j)
        inIt = inIt || (species.formula.elements[j].atomicNumber == formula.elements[i].atomicNumber &&
                        species.formula.elements[j].massNumber == formula.elements[i].massNumber &&
                        species.formula.elements[j].count == formula.elements[i].count);
      same = inIt;
    }
    if (!same) continue;
    // A second species with the same elements makes the formula ambiguous, so -2 asks for the name
    // as written.
    if (found >= 0) return -2;
    found = s;
  }
  return found;
}

}  // namespace

bool isMassUnit(AmountUnit unit) {
  return unit == AmountUnit::Gram || unit == AmountUnit::Milligram || unit == AmountUnit::Kilogram;
}

double inGramsOrMoles(double value, AmountUnit unit) { return value * unitName(unit).factor; }

bool readAmountText(std::string_view text, AmountText& given, char* why, int size) {
  const auto room = static_cast<std::size_t>(size);
  text = withoutBlanks(text);
  std::size_t i = 0;
  while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
      (isDigit(text[i + 1]) ||
       ((text[i + 1] == '-' || text[i + 1] == '+') && i + 2 < text.size() && isDigit(text[i + 2])))) {
    i += 2;
    while (i < text.size() && isDigit(text[i])) ++i;
  }
  char number[64];
  // No digits at all, or too many to fit `number` with its terminating NUL, is no quantity.
  if (i == 0 || i >= sizeof number)
    return refuse(why, size, "a quantity is a number, a unit (g, mg, kg, mol, mmol) and a species: 10 g Fe");
  std::memcpy(number, text.data(), i);
  number[i] = '\0';
  char* end = nullptr;
  given.value = std::strtod(number, &end);
  // strtod must consume exactly the scanned characters: "1.2.3" stops after "1.2" and is refused,
  // as are 0 and an overflowing 1e999, which is not finite.
  if (end != number + i || !(given.value > 0) || !std::isfinite(given.value)) {
    std::snprintf(why, room, "\"%s\" is no quantity above 0", number);
    return false;
  }
  while (i < text.size() && isBlank(text[i])) ++i;
  // The unit may touch the number: in "10g Fe" it is "g", and the trimmed rest is the species.
  std::size_t unitEnd = i;
  while (unitEnd < text.size() && !isBlank(text[unitEnd])) ++unitEnd;
  const std::string_view unit(text.data() + i, unitEnd - i);
  const UnitName* found = nullptr;
  for (const UnitName& u : Units)
    if (unit == u.name) found = &u;
  if (!found) {
    std::snprintf(why, room, "\"%.*s\" is none of the units g, mg, kg, mol, mmol", static_cast<int>(unit.size()),
                  unit.data());
    return false;
  }
  given.unit = found->unit;
  given.species = withoutBlanks({text.data() + unitEnd, text.size() - unitEnd});
  if (given.species.empty()) return refuse(why, size, "a quantity names its species after its unit: 10 g Fe");
  return true;
}

bool readGivenQuantity(const Equation& e, std::string_view text, GivenQuantity& given, char* why, int size) {
  const auto room = static_cast<std::size_t>(size);
  AmountText quantity;
  if (!readAmountText(text, quantity, why, size)) return false;
  given.value = quantity.value;
  given.unit = quantity.unit;
  const std::string_view name = quantity.species;
  given.species = speciesNamed(e, name);
  // -2 and -1 from speciesNamed become separate reasons, both naming the text as given.
  if (given.species == -2) {
    std::snprintf(why, room, "\"%.*s\" has the elements of more than one species: name it as written",
                  static_cast<int>(name.size()), name.data());
    return false;
  }
  if (given.species < 0) {
    std::snprintf(why, room, "\"%.*s\" is no species of the equation", static_cast<int>(name.size()), name.data());
    return false;
  }
  return true;
}

bool computeAmounts(const Equation& e, const Coefficient* coefficients, const GivenQuantity* givens, int givenCount,
                    Amounts& amounts, char* why, int size) {
  const auto room = static_cast<std::size_t>(size);
  amounts = Amounts{};
  amounts.limiting = -1;
  // Both checks run before any amount is computed; a product is refused only beside other
  // quantities, since alone it still fixes the extent.
  for (int i = 0; i < givenCount; ++i) {
    for (int j = 0; j < i; ++j)
      if (givens[j].species == givens[i].species) {
        const std::string_view name = speciesName(e, givens[i].species);
        std::snprintf(why, room, "%.*s is given twice", static_cast<int>(name.size()), name.data());
        return false;
      }
    if (givenCount > 1 && e.species[givens[i].species].product) {
      const std::string_view name = speciesName(e, givens[i].species);
      std::snprintf(why, room, "%.*s is a product: with more than one quantity, each is of a reactant",
                    static_cast<int>(name.size()), name.data());
      return false;
    }
  }
  // The extent of the reaction: the moles of a coefficient of 1. The
  // reactant that allows the least limits it.
  double extent = 0;
  // Each given allows moles per coefficient and the smallest wins: 4 mol H2 and 1 mol O2 in 2H2 +
  // O2 allow 2 and 1, so O2 limits with extent 1.
  for (int i = 0; i < givenCount; ++i) {
    const double possible = molesOf(e, givens[i]) / static_cast<double>(coefficients[givens[i].species]);
    if (i == 0 || possible < extent) {
      extent = possible;
      amounts.limiting = givenCount > 1 ? givens[i].species : -1;
    }
  }
  // Every species, given or not, gets extent times its coefficient: with extent 1 above, 2 mol H2
  // react and 2 mol H2O form.
  for (int s = 0; s < e.speciesCount; ++s) {
    AmountRow& row = amounts.rows[s];
    row.moles = extent * static_cast<double>(coefficients[s]);
    row.grams = row.moles * molarMass(e.species[s]);
  }
  for (int i = 0; i < givenCount; ++i) {
    AmountRow& row = amounts.rows[givens[i].species];
    row.given = true;
    // Only non-limiting reactants among several givens get a leftover: H2 above keeps 4 - 2 = 2
    // mol.
    if (givenCount == 1 || givens[i].species == amounts.limiting) continue;
    row.leftOver = true;
    row.leftMoles = molesOf(e, givens[i]) - row.moles;
    // A reactant allowing the same extent as the limiting one can come out a rounding error below
    // zero, hence the clamp.
    if (row.leftMoles < 0) row.leftMoles = 0;
    row.leftGrams = row.leftMoles * molarMass(e.species[givens[i].species]);
  }
  return true;
}

int formatAmount(double value, char* out, int size) {
  const auto room = static_cast<std::size_t>(size);
  int n = 0;
  if (value == 0) {
    n = std::snprintf(out, room, "0");
  } else {
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.3e", value);
    // The exponent of the %.3e text picks the form: below -4 or above 8 stays scientific,
    // otherwise fixed with 3 - exponent decimals and none from 1000 up; 0.025 has exponent -2 and
    // prints "0.02500".
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    if (exponent < -4 || exponent > 8)
      n = std::snprintf(out, room, "%s", scientific);
    else
      n = std::snprintf(out, room, "%.*f", exponent >= 3 ? 0 : 3 - exponent, value);
  }
  // snprintf returns the length it wanted, so the result is clamped to what fit, size - 1, and a
  // negative error to 0.
  return n < 0 ? 0 : n < size ? n : size - 1;
}
