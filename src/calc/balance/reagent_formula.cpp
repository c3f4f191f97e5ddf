// Reading a species' formula through the formula weigher.
#include "calc/balance/reagent_formula.h"

#include <cstdio>
#include <cstring>

#include "text/characters.h"

namespace {

// Keeps the reason, cut to fit the buffer, together with the character place (from 1, 0 for the
// whole formula) that it is about.
void refuse(SpeciesFormula& species, int at, const char* why) {
  std::snprintf(species.refusal, sizeof species.refusal, "%s", why);
  species.refusalAt = at;
}

// Each call to readSpeciesFormula refills this shared buffer and reads it back, so two calls
// cannot overlap.
ParsedFormula parsed;  // 4 KB: kept off the stack

}  // namespace

bool readSpeciesFormula(std::string_view text, SpeciesFormula& species) {
  // Clears every output first, so a refused formula leaves no elements, a mass of 0 and an empty
  // weight text.
  species.elementCount = 0;
  species.molarMass = 0;
  species.molarMassText[0] = '\0';
  species.refusal[0] = '\0';
  species.refusalAt = 0;
  char line[FormulaLineBytes + 1];
  // Checked in both bytes and characters, so the memcpy below always fits `line` with room for its
  // terminator.
  if (text.size() > static_cast<std::size_t>(FormulaLineBytes) ||
      characterCount(text.data(), static_cast<int>(text.size())) > FormulaLineLength) {
    char why[64];
    std::snprintf(why, sizeof why, "a formula is at most %d characters", FormulaLineLength);
    refuse(species, 0, why);
    return false;
  }
  std::memcpy(line, text.data(), text.size());
  line[text.size()] = '\0';

  const FormulaMass mass = weighFormulaLine(line, parsed);
  // The check needs the mass: a precision of NoPrecision, meaning nothing was weighed, reports
  // NothingToWeigh.
  const FormulaCheck check = checkFormula(parsed, mass);
  char why[SpeciesRefusalBytes];
  switch (check.fault) {
    case FormulaFault::None: break;
    case FormulaFault::Refused:
      describeRefusal(parsed, why, sizeof why);
      refuse(species, parsed.refusalAt, why);
      return false;
    case FormulaFault::UnknownSymbol:
      std::snprintf(why, sizeof why, "no element has the symbol \"%s\"", check.text);
      refuse(species, 0, why);
      return false;
    case FormulaFault::TooLarge: refuse(species, 0, "a count passes 9223372036854775807"); return false;
    case FormulaFault::NothingToWeigh:
      refuse(species, 0, "no element symbol (one starts with a capital), or only counts of 0");
      return false;
  }
  // What the weigher chose or rounded is no one formula: an equation is
  // balanced in whole atoms of known elements.
  if (parsed.readingCount > 0) {
    // Only the first reading is named. Its place is counted in characters: with wholeAt at byte 3
    // of an ASCII line, the refusal points at character 4.
    const FormulaReading& r = parsed.readings[0];
    std::snprintf(why, sizeof why, "\"%.*s\" names no one formula to balance", r.wholeLength, line + r.wholeAt);
    refuse(species, characterCount(line, r.wholeAt) + 1, why);
    return false;
  }
  // A countUnit above 1 means some count is not whole. For example, Fe0.947O gives a unit of 1000.
  if (parsed.countUnit > 1) {
    // The place of the first count that is not whole: a decimal point, or a
    // fraction's stroke or sign.
    int at = 0;
    // Starts at 1 because it looks back at i - 1. With no point or stroke after a digit (a "½"
    // character), `at` stays 0 and the whole formula is named.
    for (int i = 1; line[i] != '\0' && at == 0; ++i)
      if ((line[i] == '.' || line[i] == '/') && isDigit(line[i - 1])) at = characterCount(line, i) + 1;
    refuse(species, at, "counts are whole numbers to balance: a decimal count");
    return false;
  }
  species.molarMass = static_cast<double>(mass.total) / static_cast<double>(MassScale);
  formatWeightFigure(mass, species.molarMassText, sizeof species.molarMassText);
  // Terms are stored last first, so walking down from the end lists elements in the order the
  // formula names them. Zero counts are terms already merged into another.
  for (int i = parsed.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = parsed.terms[i];
    if (t.count == 0 || t.element == 0) continue;
    int at = 0;
    // Matched on both atomic number and mass number, so an isotope stays apart from its element.
    while (at < species.elementCount &&
           (species.elements[at].atomicNumber != t.element || species.elements[at].massNumber != t.massNumber))
      ++at;
    if (at == species.elementCount) {
      // An element past MaxSpeciesElements is left out without refusal.
      if (species.elementCount == MaxSpeciesElements) continue;  // more than a line can name
      species.elements[species.elementCount++] = {t.element, t.massNumber, 0};
    }
    if (__builtin_add_overflow(species.elements[at].count, t.count, &species.elements[at].count)) {
      refuse(species, 0, "a count passes 9223372036854775807");
      return false;
    }
  }
  return true;
}

int formulaCharacterBytes(const char* line, const char* text, int available) {
  const auto c = static_cast<unsigned char>(*text);
  if (c < 0x80) {
    const bool read = isDigit(c) || isUpper(c) || isLower(c) || c == '(' || c == ')' || c == '[' || c == ']' ||
                      c == '{' || c == '}' || c == ' ' || c == '.' || c == '*' || c == ':' || c == ',';
    return read ? 1 : 0;
  }
  const int bytes = characterBytes(text, available);
  if (subscriptDigit(text, available) >= 0) return bytes;
  // The byte offset of this character's last byte, where a separator must end.
  const int end = static_cast<int>(text - line) + bytes - 1;
  // Requiring bytes > 1 makes a lone 0xB7 byte read as 0, even though the separator check counts
  // it.
  return bytes > 1 && separatorBytesEndingAt(line, end) == bytes ? bytes : 0;
}

bool isSubscriptZero(const char* text, int available) { return subscriptDigit(text, available) == 0; }
bool isSubscriptDigit(const char* text, int available) { return subscriptDigit(text, available) >= 0; }
