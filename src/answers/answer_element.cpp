// --element: an element's data as its detail page shows it, as "field:
// value" lines or one JSON object.
#include "answers/answer_element.h"

#include <cstdio>

#include "answers/answer_json.h"
#include "detail/element_page.h"
#include "elements/element_lookup.h"
#include "elements/element_record.h"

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

void writeJson(std::FILE* out, const ElementRecord& e, const DetailProperties& properties, const char* paragraph) {
  JsonWriter json(out);
  json.beginObject();
  for (const DetailProperty& property : properties) {
    json.key(propertyInfo(property.key).jsonName);
    if (property.key == ElementProperty::AtomicNumber) {
      json.integer(e.atomicNumber);
      continue;
    }
    char value[PlacedTextCapacity + 16];
    valueWithUnit(property, value, sizeof value);
    json.string(value);
  }
  json.key("isotopes");
  json.beginArray();
  for (int i = 0; i < listedIsotopes(e); ++i) {
    char mass[48], abundance[48];
    isotopeTexts(e, i, mass, abundance);
    json.beginObject();
    json.key("mass");
    json.string(mass);
    json.key("abundance");
    json.string(abundance);
    json.endObject();
  }
  json.endArray();
  json.key("oxidation_states");
  json.beginArray();
  for (int i = 0; i < listedOxidationStates(e); ++i) json.integer(e.oxidationStates[i]);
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
    writeJson(context.out, e, properties, paragraph);
  else
    writeText(context.out, e, properties, paragraph);
  return true;
}
