// --element: an element's data as its detail page shows it, as "field:
// value" lines or one JSON object.
#include "answers/answer_element.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "answers/answer_json.h"
#include "answers/answer_matching.h"
#include "detail/element_page.h"
#include "detail/ionic_radius_rows.h"
#include "elements/element_lookup.h"
#include "elements/element_record.h"
#include "text/characters.h"

namespace {

// The unit of a property in the answers: the page's, and for the covalent
// radius, which the page shows bare, the angstroms of the ionic radii.
const char* answerUnit(ElementProperty key, const ElementRecord& e) {
  return key == ElementProperty::CovalentRadius ? "Ang." : propertyUnit(key, e);
}

// The one token of the text answers for a figure no one has: the page's
// other forms ("N/A", ".....", "Not Available", "Unknown") and an empty
// field read as it, so a script tests for one word.
constexpr const char* NotAvailable = "N.A.";

bool notAvailable(const char* text) {
  const std::string_view kept = trimmed(text, isSpace);
  return kept.empty() || kept == "Unknown" || isNotAvailableForm(kept);
}

// "7.86 kg/l": the value and its unit as one text; "N.A." alone where there
// is no figure. A figure is written as the JSON writes it, so that the text
// reads back to the same number ("8.5e-07", not the page's "0.000001"), with
// the page's note after it ("2700 (est.)").
void valueWithUnit(const DetailProperty& property, const PropertyValue& typed, const char* unitText, char* out,
                   std::size_t size) {
  if (notAvailable(property.value)) {
    std::snprintf(out, size, "%s", NotAvailable);
    return;
  }
  char shortest[48];
  const char* figure = property.value;
  if (typed.kind == ValueKind::Number) {
    formatShortest(shortest, sizeof shortest, typed.number);
    figure = shortest;
  }
  const bool noted = typed.kind == ValueKind::Number && !typed.note.empty();
  const bool unit = unitText[0] != '\0';
  // A mass number in brackets, as the page shows it: no measured weight.
  const bool bracketed = typed.kind == ValueKind::Number && typed.massNumber;
  std::snprintf(out, size, "%s%s%s%s%s%s%.*s%s", bracketed ? "[" : "", figure, bracketed ? "]" : "", unit ? " " : "",
                unit ? unitText : "", noted ? " (" : "", noted ? static_cast<int>(typed.note.size()) : 0,
                typed.note.data(), noted ? ")" : "");
}

// An isotope's figure and its unit as the JSON has the figure, or "N.A.".
void isotopeText(const char* figure, const char* unit, char (&out)[48]) {
  char* end = nullptr;
  const double value = std::strtod(figure, &end);
  if (notAvailable(figure) || end == figure || *skipBlanks(end) != '\0') {
    std::snprintf(out, sizeof out, "%s", NotAvailable);
    return;
  }
  char shortest[32];
  formatShortest(shortest, sizeof shortest, value);
  std::snprintf(out, sizeof out, "%s %s", shortest, unit);
}

void isotopeTexts(const ElementRecord& e, int i, char (&mass)[48], char (&abundance)[48]) {
  isotopeText(e.isotopeMass[i], "a.m.u.", mass);
  isotopeText(e.isotopeAbundance[i], "%", abundance);
}

void writeText(std::FILE* out, const ElementRecord& e, const DetailProperties& properties, const char* paragraph) {
  for (int i = 0; i < DetailPropertyCount; ++i) {
    const DetailProperty& property = properties[i];
    char value[PlacedTextCapacity + 16];
    const auto key = static_cast<ElementProperty>(i);
    valueWithUnit(property, elementPropertyValue(e, key), answerUnit(key, e), value, sizeof value);
    std::fprintf(out, "%s: %s\n", property.name, value);
  }
  const int isotopes = listedIsotopes(e);
  std::fprintf(out, "isotopes: %d\n", isotopes);
  for (int i = 0; i < isotopes; ++i) {
    char mass[48], abundance[48];
    isotopeTexts(e, i, mass, abundance);
    std::fprintf(out, "isotope: mass %s, abundance %s\n", mass, abundance);
  }
  const int states = listedOxidationStates(e);
  std::fputs("oxidation states:", out);
  for (int i = 0; i < states; ++i)
    std::fprintf(out, "%s%d", i == 0 ? " " : ", ", static_cast<int>(e.oxidationStates[i]));
  std::fputs(states == 0 ? " none\n" : "\n", out);
  std::fprintf(out, "description: %s\n", paragraph);
}

// A figure of the record ("53.9396") as a JSON number, or null when it
// reads as none.
void figure(JsonWriter& json, const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *skipBlanks(end) != '\0')
    json.null();
  else
    json.number(value);
}

// A property's typed value: a number, a text, a list as an array, or null
// where the record gives no figure. A figure the record writes in a form
// that reads as no number is null too: a script reading a number must not
// meet a text.
// A list's note: a last item in parentheses, such as the "(predicted)" of a
// superheavy element's configuration, is no member of the list but a note
// on it ("predicted"); empty when there is none.
std::string_view listNote(const PropertyValue& value) {
  if (value.kind != ValueKind::List) return {};
  std::string_view items[64];
  const int count = splitListItems(value.text, items);
  if (count == 0) return {};
  const std::string_view last = items[count - 1];
  if (last.size() < 2 || last.front() != '(' || last.back() != ')') return {};
  return std::string_view(last.data() + 1, last.size() - 2);
}

// What stands beside a value: the words in parentheses on the page
// ("est."), what a weight in brackets is (a mass number), or a list's note
// ("predicted"); empty when there is none.
std::string_view valueNote(const PropertyValue& value) {
  if (value.kind != ValueKind::Number) return listNote(value);
  return value.massNumber ? std::string_view(MassNumberNote) : value.note;
}

void typedValue(JsonWriter& json, ElementProperty key, const PropertyValue& value) {
  switch (value.kind) {
    case ValueKind::Integer: json.integer(value.integer); return;
    case ValueKind::Number: json.number(value.number); return;
    case ValueKind::Text:
      if (propertyInfo(key).kind == ValueKind::Number)
        json.null();
      else
        json.string(value.text);
      return;
    case ValueKind::List: {
      std::string_view items[64];
      const int count = splitListItems(value.text, items) - (listNote(value).empty() ? 0 : 1);
      json.beginArray();
      for (int i = 0; i < count && i < static_cast<int>(std::size(items)); ++i) json.string(items[i]);
      json.endArray();
      return;
    }
    case ValueKind::NotAvailable: json.null(); return;
  }
}

void writeJson(const AnswerContext& context, const ElementRecord& e, const char* paragraph) {
  std::FILE* out = context.out;
  JsonWriter json(out);
  beginJsonRecord(json, context);
  bool noted = false;
  for (int i = 0; i < ElementPropertyCount; ++i) {
    const auto key = static_cast<ElementProperty>(i);
    const PropertyValue value = elementPropertyValue(e, key);
    json.key(propertyInfo(key).jsonName);
    typedValue(json, key, value);
    noted = noted || !valueNote(value).empty();
  }
  // Each number's unit, by the name of its member.
  json.key("units");
  json.beginObject();
  for (int i = 0; i < ElementPropertyCount; ++i) {
    const auto key = static_cast<ElementProperty>(i);
    const char* unit = answerUnit(key, e);
    if (unit[0] == '\0') continue;
    json.key(propertyInfo(key).jsonName);
    json.string(unit);
  }
  // A list's units under the list's name, by its items' members.
  json.key("isotopes");
  json.beginObject();
  json.key("mass");
  json.string("a.m.u.");
  json.key("abundance");
  json.string("%");
  json.endObject();
  json.key("ionic_radii");
  json.beginObject();
  json.key("crystal_radius");
  json.string("Ang.");
  json.key("ionic_radius");
  json.string("Ang.");
  json.endObject();
  json.endObject();
  // What stands beside a figure on the page ("est.", "[252]"), only where
  // one does.
  if (noted) {
    json.key("notes");
    json.beginObject();
    for (int i = 0; i < ElementPropertyCount; ++i) {
      const auto key = static_cast<ElementProperty>(i);
      const PropertyValue value = elementPropertyValue(e, key);
      const std::string_view note = valueNote(value);
      if (note.empty()) continue;
      json.key(propertyInfo(key).jsonName);
      json.string(note);
    }
    json.endObject();
  }
  json.key("isotopes");
  json.beginArray();
  for (int i = 0; i < listedIsotopes(e); ++i) {
    json.beginObject();
    json.key("mass");
    figure(json, e.isotopeMass[i]);
    json.key("abundance");
    figure(json, e.isotopeAbundance[i]);
    json.endObject();
  }
  json.endArray();
  json.key("oxidation_states");
  json.beginArray();
  for (int i = 0; i < listedOxidationStates(e); ++i) json.integer(e.oxidationStates[i]);
  json.endArray();
  json.key("ionic_radii");
  json.beginArray();
  for (int i = 0; i < listedIonicRadii(e); ++i) {
    // An element with no radius listed has one row that says so: no radius.
    if (isNotAvailableForm(e.ionicRadius[i])) continue;
    json.beginObject();
    json.key("charge");
    json.integer(e.ionicCharge[i]);
    json.key("coordination");
    json.integer(e.coordinationNumber[i]);
    json.key("crystal_radius");
    figure(json, e.ionicRadius[i]);
    json.key("ionic_radius");
    figure(json, e.effectiveIonicRadius[i]);
    json.endObject();
  }
  json.endArray();
  json.key("description");
  json.string(paragraph);
  json.endObject();
  std::fputc('\n', out);
}

// The elements a value names, by the rule of every answer: an atomic
// number, a symbol or a name (the table's, or another a reader knows) named
// whole wins; else the names it starts or whose words it fits. `beyond` is
// an element of the larger table named whole while the smaller one is shown.
struct ElementsNamed {
  int z[ModernElementCount + 1];
  const char* otherName[ModernElementCount + 1];  // the other name it was found by, or nullptr
  int count = 0;
  int beyond = 0;
};

void addNamed(ElementsNamed& found, int z, const char* otherName) {
  for (int i = 0; i < found.count; ++i)
    if (found.z[i] == z) return;
  found.otherName[found.count] = otherName;
  found.z[found.count++] = z;
}

int atomicNumberOfSymbol(const char* symbol) {
  for (int z = 1; z <= ModernElementCount; ++z)
    if (std::string_view(ElementTable[z].symbol) == symbol) return z;
  return 0;
}

ElementsNamed findElements(std::string_view typed) {
  ElementsNamed found;
  const std::string_view text = withoutBlanks(typed);
  if (text.empty()) return found;
  const int shown = elementsOnTable();
  // Whole: the number, a symbol or a name of either table.
  int whole = 0;
  if (isDigit(text.front())) {
    int number = 0;
    for (const char c : text) {
      if (!isDigit(c) || number > ModernElementCount) return found;
      number = number * 10 + digitValue(c);
    }
    whole = number <= ModernElementCount ? number : 0;
    if (whole == 0) return found;
  }
  for (int z = 1; z <= ModernElementCount && whole == 0; ++z)
    if (sameIgnoringCase(ElementTable[z].symbol, text) || sameIgnoringCase(ElementTable[z].name, text)) whole = z;
  for (const OtherElementName& other : otherElementNames())
    if (whole == 0 && sameIgnoringCase(other.name, text)) whole = atomicNumberOfSymbol(other.symbol);
  if (whole > shown) found.beyond = whole;
  if (whole != 0) {
    if (whole <= shown) addNamed(found, whole, nullptr);
    return found;
  }
  const auto fits = [text](std::string_view name) {
    return matchName(name, text) != NameMatch::None || wordsFit(name, text);
  };
  for (int z = 1; z <= shown; ++z)
    if (fits(ElementTable[z].name)) addNamed(found, z, nullptr);
  for (const OtherElementName& other : otherElementNames()) {
    const int z = atomicNumberOfSymbol(other.symbol);
    if (z <= shown && fits(other.name)) addNamed(found, z, other.name);
  }
  return found;
}

// Why a value names no one element.
void reportElements(const AnswerContext& context, const char* what, const ElementsNamed& found) {
  if (found.beyond != 0) {
    const ElementRecord& e = ElementTable[found.beyond];
    char name[sizeof e.name];
    for (std::size_t i = 0; i < sizeof name; ++i) name[i] = lowerCase(e.name[i]);
    reportError(context, "--element: %s (%s) is on the 118-element table: use --modern", e.symbol, name);
    return;
  }
  if (found.count == 0) {
    reportError(context, "--element: no element matches \"%s\" (give a symbol, a name or an atomic number)",
                quoteInput(what).text);
    return;
  }
  reportError(context, "--element: \"%s\" fits %d names; give more of one:", quoteInput(what).text, found.count);
  for (int i = 0; i < found.count; ++i) {
    if (found.otherName[i] != nullptr)
      reportError(context, "  %s (%s)", ElementTable[found.z[i]].name, found.otherName[i]);
    else
      reportError(context, "  %s", ElementTable[found.z[i]].name);
  }
}

}  // namespace

bool answerElement(AnswerContext& context, const char* what) {
  const ElementsNamed found = findElements(what);
  if (found.count != 1) {
    reportElements(context, what, found);
    return false;
  }
  const int z = found.z[0];
  const ElementRecord& e = ElementTable[z];
  DetailProperties properties;
  listDetailProperties(e, properties);
  char paragraph[DescriptionParagraphCapacity];
  joinDescription(ElementDescription[z], paragraph, sizeof paragraph);
  beginAnswer(context, true);
  if (context.json)
    writeJson(context, e, paragraph);
  else
    writeText(context.out, e, properties, paragraph);
  return true;
}
