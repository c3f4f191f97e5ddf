// --element: an element's data as its detail page shows it, as "field:
// value" lines or one JSON object.
#include "answers/answer_element.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "answers/answer_json.h"
#include "detail/element_page.h"
#include "detail/ionic_radius_rows.h"
#include "elements/element_lookup.h"
#include "elements/element_record.h"
#include "text/characters.h"

namespace {

// "7.86 kg/l": the value and its unit as one text, as the page shows them.
void valueWithUnit(const DetailProperty& property, char* out, std::size_t size) {
  const bool unit = property.value[0] != '\0' && property.unit[0] != '\0';
  std::snprintf(out, size, "%s%s%s", property.value, unit ? " " : "", unit ? property.unit : "");
}

void isotopeTexts(const ElementRecord& e, int i, char (&mass)[48], char (&abundance)[48]) {
  std::snprintf(mass, sizeof mass, "%s a.m.u.", e.isotopeMass[i]);
  std::snprintf(abundance, sizeof abundance, "%s %%", e.isotopeAbundance[i]);
}

void writeText(std::FILE* out, const ElementRecord& e, const DetailProperties& properties, const char* paragraph) {
  for (const DetailProperty& property : properties) {
    char value[PlacedTextCapacity + 16];
    valueWithUnit(property, value, sizeof value);
    std::fprintf(out, "%s:%s%s\n", property.name, value[0] != '\0' ? " " : "", value);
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

void writeJson(std::FILE* out, const ElementRecord& e, const char* paragraph) {
  JsonWriter json(out);
  json.beginObject();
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
    const char* unit = propertyUnit(key, e);
    if (unit[0] == '\0') continue;
    json.key(propertyInfo(key).jsonName);
    json.string(unit);
  }
  json.key("isotope_mass");
  json.string("a.m.u.");
  json.key("isotope_abundance");
  json.string("%");
  json.key("crystal_radius");
  json.string("Ang.");
  json.key("ionic_radius");
  json.string("Ang.");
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

}  // namespace

bool answerElement(AnswerContext& context, const char* what) {
  const int z = lookUpElement(what);
  if (z == 0) {
    reportError(context, "--element: no element matches \"%s\" (give a symbol, a name or an atomic number)", what);
    return false;
  }
  const ElementRecord& e = ElementTable[z];
  DetailProperties properties;
  listDetailProperties(e, properties);
  char paragraph[DescriptionParagraphCapacity];
  joinDescription(ElementDescription[z], paragraph, sizeof paragraph);
  beginAnswer(context, true);
  if (context.json)
    writeJson(context.out, e, paragraph);
  else
    writeText(context.out, e, properties, paragraph);
  return true;
}
