// Builds the constant ElementTable from the per-field source tables.
//
// The compiler assembles the records: a text that does not fit its field, a
// weight that is not a number, or rows out of order stop the build instead of
// reaching a user. It also builds the index that finds a record by symbol.
#include "elements/element_configurations.h"
#include "elements/element_electronegativities.h"
#include "elements/element_identities.h"
#include "elements/element_ionic_radii.h"
#include "elements/element_isotopes.h"
#include "elements/element_oxidation_states.h"
#include "elements/element_properties.h"
#include "elements/element_record.h"
#include "text/characters.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

// Stops the build: a call of a function that is not constexpr ends the
// constant evaluation of a table, and the compiler's message shows the call
// with its reason. Nothing calls it at run time; the program is built
// without exceptions, so a throw cannot serve.
[[noreturn]] void stopTableBuild(const char* /* reason */) { std::abort(); }

constexpr int textLength(const char* s) {
  int n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

template <std::size_t N>
constexpr void copyText(char (&field)[N], const char* text) {
  const int n = textLength(text);
  if (n >= static_cast<int>(N)) stopTableBuild("text longer than its field");
  for (int i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}

// The value of a decimal text such as "55.847": one division of two exact
// doubles, so it is the correctly rounded value, the same as strtod's.
constexpr double decimalValue(const char* text) {
  double mantissa = 0.0;
  double scale = 1.0;
  bool afterPoint = false;
  if (*text == '\0') return 0.0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.') {
      if (afterPoint) stopTableBuild("two decimal points");
      afterPoint = true;
    } else if (isDigit(*p)) {
      mantissa = mantissa * 10.0 + digitValue(*p);
      if (afterPoint) scale *= 10.0;
    } else {
      stopTableBuild("not a decimal number");
    }
  }
  return mantissa / scale;
}

// A mass number in brackets, "[252]", as the identities write the weight of
// an element without a standard atomic weight; its figure goes to `field`.
template <std::size_t N>
constexpr bool copyMassNumber(char (&field)[N], const char* text) {
  if (text[0] != '[') return false;
  const int n = textLength(text);
  if (n < 3 || text[n - 1] != ']') stopTableBuild("a bracket without its mass number");
  if (n - 2 >= static_cast<int>(N)) stopTableBuild("text longer than its field");
  for (int i = 1; i < n - 1; ++i) {
    if (!isDigit(text[i])) stopTableBuild("a mass number is a whole number");
    field[i - 1] = text[i];
  }
  field[n - 2] = '\0';
  return true;
}

constexpr bool sameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr NaturalState naturalStateOf(const char* text) {
  for (NaturalState state : {NaturalState::Solid, NaturalState::Liquid, NaturalState::Gas, NaturalState::NotKnown})
    if (sameText(text, naturalStateName(state))) return state;
  stopTableBuild("not a natural state");
}

// Grouped rows must name an element, come in ascending atomic number and fill
// at most GroupSlots entries of one element; returns the slot for this row.
constexpr int nextSlot(int z, int& previousZ, int32_t& count) {
  if (z < 1 || z > ModernElementCount) stopTableBuild("row names no element");
  if (z < previousZ) stopTableBuild("rows out of atomic-number order");
  previousZ = z;
  if (count >= GroupSlots) stopTableBuild("more rows than an element holds");
  return count++;
}

using Table = std::array<ElementRecord, ModernElementCount + 1>;

constexpr void loadIdentities(Table& table) {
  static_assert(std::size(ElementIdentities) == ModernElementCount + 1);
  for (int z = 1; z <= ModernElementCount; ++z) {
    ElementRecord& e = table[z];
    const ElementIdentity& id = ElementIdentities[z];
    e.atomicNumber = z;
    copyText(e.symbol, id.symbol);
    copyText(e.name, id.name);
    copyText(e.weightText, id.weightText);
    e.weight = decimalValue(id.weightText);
    e.massNumber2021 = copyMassNumber(e.weightText2021, id.weightText2021);
    if (!e.massNumber2021) copyText(e.weightText2021, id.weightText2021);
    e.weight2021 = decimalValue(e.weightText2021);
  }
}

constexpr void loadProperties(Table& table) {
  static_assert(std::size(ElementPropertyTable) == ModernElementCount + 1);
  for (int z = 1; z <= ModernElementCount; ++z) {
    ElementRecord& e = table[z];
    const ElementProperties& p = ElementPropertyTable[z];
    e.naturalState = naturalStateOf(p.naturalState);
    copyText(e.density, p.density);
    copyText(e.specificHeat, p.specificHeat);
    copyText(e.boilingPoint, p.boilingPoint);
    copyText(e.meltingPoint, p.meltingPoint);
    copyText(e.ionizationEnergy, p.ionizationEnergy);
    copyText(e.covalentRadius, p.covalentRadius);
    copyText(e.crystalStructure, p.crystalStructure);
    e.naturalAbundance = p.naturalAbundance;
  }
}

constexpr void loadIsotopes(Table& table) {
  int previousZ = 0;
  for (const IsotopeRow& row : IsotopeRows) {
    ElementRecord& e = table[row.z < 0 || row.z > ModernElementCount ? 0 : row.z];
    const int slot = nextSlot(row.z, previousZ, e.isotopeCount);
    copyText(e.isotopeMass[slot], row.mass);
    copyText(e.isotopeAbundance[slot], row.abundance);
  }
}

constexpr void loadOxidationStates(Table& table) {
  int previousZ = 0;
  for (const OxidationStateRow& row : OxidationStateRows) {
    ElementRecord& e = table[row.z < 0 || row.z > ModernElementCount ? 0 : row.z];
    e.oxidationStates[nextSlot(row.z, previousZ, e.oxidationStateCount)] = row.state;
  }
}

constexpr void loadIonicRadii(Table& table) {
  int previousZ = 0;
  for (const IonicRadiusRow& row : IonicRadiusRows) {
    ElementRecord& e = table[row.z < 0 || row.z > ModernElementCount ? 0 : row.z];
    const int slot = nextSlot(row.z, previousZ, e.ionicRadiusCount);
    e.ionicCharge[slot] = row.charge;
    e.coordinationNumber[slot] = row.coordinationNumber;
    copyText(e.ionicRadius[slot], row.crystalRadius);
    copyText(e.effectiveIonicRadius[slot], row.effectiveIonicRadius);
  }
}

constexpr void loadConfigurations(Table& table) {
  static_assert(std::size(ElectronConfigurations) == ModernElementCount + 1);
  for (int z = 1; z <= ModernElementCount; ++z) {
    copyText(table[z].electronConfiguration, ElectronConfigurations[z]);
    copyText(table[z].electronConfiguration2021, ElectronConfigurations[z]);
  }
  for (const ModernConfiguration& m : ModernConfigurations) copyText(table[m.z].electronConfiguration2021, m.text);
}

constexpr void loadElectronegativities(Table& table) {
  static_assert(std::size(Electronegativities) == ModernElementCount + 1);
  for (int z = 1; z <= ModernElementCount; ++z) {
    ElementRecord& e = table[z];
    const Electronegativity& en = Electronegativities[z];
    copyText(e.electronegativityLabel, en.label);
    copyText(e.electronegativityPauling, en.pauling);
    copyText(e.electronegativitySanderson, en.sanderson);
    copyText(e.electronegativityAllredRochow, en.allredRochow);
  }
}

// One loader per source table; each field of each record is written by
// exactly one of them.
constexpr Table loadElementTable() {
  Table table{};
  loadIdentities(table);
  loadProperties(table);
  loadIsotopes(table);
  loadOxidationStates(table);
  loadIonicRadii(table);
  loadConfigurations(table);
  loadElectronegativities(table);
  return table;
}

}  // namespace

constinit const std::array<ElementRecord, ModernElementCount + 1> ElementTable = loadElementTable();

namespace {

TableEdition ShownEdition = TableEdition::Classic;

}  // namespace

void chooseTableEdition(TableEdition edition) { ShownEdition = edition; }

TableEdition tableEdition() { return ShownEdition; }

int elementsOnTable() { return ShownEdition == TableEdition::Modern ? ModernElementCount : ElementCount; }

const char* shownWeightText(const ElementRecord& e) {
  return ShownEdition == TableEdition::Modern ? e.weightText2021 : e.weightText;
}

const char* shownConfiguration(const ElementRecord& e) {
  return ShownEdition == TableEdition::Modern ? e.electronConfiguration2021 : e.electronConfiguration;
}

bool shownWeightIsMassNumber(const ElementRecord& e) {
  return ShownEdition == TableEdition::Modern && e.massNumber2021;
}

namespace {

// Symbols are a capital alone or a capital and a small letter: 26 rows of
// 27 slots, slot 0 of a row for the capital alone. -1 for any other text.
constexpr int SymbolSlots = 26 * 27;
constexpr int symbolSlot(const char* symbol) {
  const char capital = symbol[0];
  if (!isUpper(capital)) return -1;
  const char small = symbol[1];
  if (small == '\0') return (capital - 'A') * 27;
  if (!isLower(small) || symbol[2] != '\0') return -1;
  return (capital - 'A') * 27 + 1 + (small - 'a');
}

struct SymbolIndex {
  uint8_t atomicNumber[SymbolSlots];  // 0: no element
};
static_assert(ModernElementCount <= UINT8_MAX);

constexpr SymbolIndex indexSymbols() {
  SymbolIndex index{};
  for (int z = 1; z <= ModernElementCount; ++z) {
    const int slot = symbolSlot(ElementIdentities[z].symbol);
    if (slot < 0) stopTableBuild("a symbol is not a capital with at most one small letter");
    if (index.atomicNumber[slot] != 0) stopTableBuild("two elements share a symbol");
    index.atomicNumber[slot] = static_cast<uint8_t>(z);
  }
  return index;
}

// A lookup is one or two comparisons and one read, where a scan of the
// records compared up to 118 texts.
constexpr SymbolIndex ElementsBySymbol = indexSymbols();

}  // namespace

const ElementRecord* findElementBySymbol(const char* symbol) {
  const int slot = symbolSlot(symbol);
  if (slot < 0) return nullptr;
  const int z = ElementsBySymbol.atomicNumber[slot];
  return z != 0 && z <= elementsOnTable() ? &ElementTable[z] : nullptr;
}
