// The trends' answers, each a record of the record writer: a head that JSON
// names and a list of the elements, one line an element in the text.
#include "answers/answer_trends.h"

#include <cstddef>
#include <cstdio>
#include <optional>

#include "answers/answer_record.h"
#include "elements/element_record.h"
#include "trends/discovery.h"
#include "trends/discovery_years.h"
#include "trends/matter_states.h"
#include "trends/trend_properties.h"

namespace {

// ElementTable is indexed by the atomic number itself, with no bounds check. The list readers
// below hand over only numbers from 1 through elementsOnTable().
const ElementRecord& elementOf(int z) { return ElementTable[static_cast<std::size_t>(z)]; }

// What the answer being written was asked for: the record writer hands its
// readers an entry number alone.
double askedKelvin = 0;
// answerStates and answerKnownBy set these before they call writeRecordAnswer, and the readers
// read them during that call. A reader that runs without such a call sees the value of the last
// answer, or 0.
int askedYear = 0;

// The JSON number reuses the text just printed, so both forms match: z = 26 gives "26" in each.
void readAtomicNumber(int, int z, FieldValue& value) {
  showFormatted(value, "%d", z);
  value.number = value.text;
}
void readSymbol(int, int z, FieldValue& value) { value.shown = elementOf(z).symbol; }
void readName(int, int z, FieldValue& value) { value.shown = elementOf(z).name; }

// The items are every atomic number from 1 up to the current table's count, in order. The
// static_assert after it checks that ModernElementCount items fit in FieldItemCapacity.
void readEveryElement(int, int, FieldValue& value) {
  for (int z = 1; z <= elementsOnTable(); ++z) value.items[value.count++] = z;
}
static_assert(ModernElementCount <= FieldItemCapacity);

// answerTrend passes its TrendProperty as the entry number, cast to int, and this undoes that
// cast. The states and known-by records pass 0, and their readers ignore it.
TrendProperty propertyOf(int entry) { return static_cast<TrendProperty>(entry); }

// The figure and its unit in the text ("7.86 g/cm3", "N.A."); in JSON the
// figure alone, the unit once in the head.
void readTrendValue(int entry, int z, FieldValue& value) {
  const TrendProperty property = propertyOf(entry);
  const std::optional<double> figure = trendValue(elementOf(z), property);
  // With no figure, only the shown text is set, so no number is given for that element.
  if (!figure) {
    value.shown = "N.A.";
    return;
  }
  char printed[32];
  formatTrendValue(property, *figure, printed, sizeof printed);
  const char* unit = trendPropertyInfo(property).unit;
  // The space goes in only when there is a unit. A figure printed as "7.86" with unit "g/cm3"
  // reads "7.86 g/cm3", and a unitless figure stays "7.86".
  showFormatted(value, "%s%s%s", printed, unit[0] != '\0' ? " " : "", unit);
  // The Antiquity year of discovery gets no JSON number; the since_antiquity flag beside it says
  // so instead. Every other figure gives its shortest number.
  if (property != TrendProperty::DiscoveryYear || *figure != Antiquity) setShortestNumber(value, *figure);
}
// Only for the year of discovery, where a year is no figure.
void readTrendAntiquity(int entry, int z, FieldValue& value) {
  // For any property but the year of discovery the field is marked absent, so the flag stands only
  // where it means something. It reads DiscoveryYears directly, not the trend figure.
  value.absent = propertyOf(entry) != TrendProperty::DiscoveryYear;
  value.set = DiscoveryYears[static_cast<std::size_t>(z)] == Antiquity;
}

// clang-format off
constexpr AnswerField TrendLineFields[] = {
  {.text = nullptr, .json = "atomic_number",   .kind = FieldKind::Number, .read = readAtomicNumber, .width = 3},
  {.text = "  ",    .json = "symbol",          .kind = FieldKind::Text,   .read = readSymbol,       .width = -2},
  {.text = "  ",    .json = "value",           .kind = FieldKind::Number, .read = readTrendValue},
  {.text = nullptr, .json = "since_antiquity", .kind = FieldKind::Flag,   .read = readTrendAntiquity, .shown = FieldShown::JsonOnly},
};
// clang-format on
constexpr RecordAnswer TrendLine = {TrendLineFields, TextLayout::OneLine, false};

// These head readers ignore z and describe the property alone; they are written once per answer,
// in JSON only.
void readPropertyName(int entry, int, FieldValue& value) { value.shown = trendPropertyInfo(propertyOf(entry)).name; }
void readPropertyLabel(int entry, int, FieldValue& value) { value.shown = trendPropertyInfo(propertyOf(entry)).label; }
void readPropertyUnit(int entry, int, FieldValue& value) { value.shown = trendPropertyInfo(propertyOf(entry)).unit; }
void readLogScale(int entry, int, FieldValue& value) { value.set = trendPropertyInfo(propertyOf(entry)).logScale; }

// clang-format off
constexpr AnswerField TrendFields[] = {
  {.text = nullptr, .json = "property",  .kind = FieldKind::Text, .read = readPropertyName,  .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "label",     .kind = FieldKind::Text, .read = readPropertyLabel, .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "unit",      .kind = FieldKind::Text, .read = readPropertyUnit,  .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "log_scale", .kind = FieldKind::Flag, .read = readLogScale,      .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "elements",  .kind = FieldKind::List, .read = readEveryElement,  .items = &TrendLine},
};
// clang-format on
constexpr RecordAnswer TrendAnswer = {TrendFields, TextLayout::NamedLines, true};

// The state comes from stateAt, which the states map also calls, at the temperature the answer was
// asked for.
void readState(int, int z, FieldValue& value) { value.shown = matterStateName(stateAt(elementOf(z), askedKelvin)); }

// clang-format off
constexpr AnswerField StateLineFields[] = {
  {.text = nullptr, .json = "atomic_number", .kind = FieldKind::Number, .read = readAtomicNumber, .width = 3},
  {.text = "  ",    .json = "symbol",        .kind = FieldKind::Text,   .read = readSymbol,       .width = -2},
  {.text = "  ",    .json = "state",         .kind = FieldKind::Text,   .read = readState},
};
// clang-format on
constexpr RecordAnswer StateLine = {StateLineFields, TextLayout::OneLine, false};

// The text keeps two decimals, while JSON gets the shortest form of the same double. Celsius and
// Fahrenheit below are derived from askedKelvin on each read.
void readKelvin(int, int, FieldValue& value) {
  showFormatted(value, "%.2f", askedKelvin);
  setShortestNumber(value, askedKelvin);
}
void readCelsius(int, int, FieldValue& value) {
  showFormatted(value, "%.2f", celsiusOf(askedKelvin));
  setShortestNumber(value, celsiusOf(askedKelvin));
}
void readFahrenheit(int, int, FieldValue& value) {
  showFormatted(value, "%.2f", fahrenheitOf(askedKelvin));
  setShortestNumber(value, fahrenheitOf(askedKelvin));
}

// clang-format off
constexpr AnswerField StatesFields[] = {
  {.text = nullptr, .json = "kelvin",     .kind = FieldKind::Number, .read = readKelvin,       .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "celsius",    .kind = FieldKind::Number, .read = readCelsius,      .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "fahrenheit", .kind = FieldKind::Number, .read = readFahrenheit,   .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "elements",   .kind = FieldKind::List,   .read = readEveryElement, .items = &StateLine},
};
// clang-format on
constexpr RecordAnswer StatesAnswer = {StatesFields, TextLayout::NamedLines, true};

void readDiscovered(int, int z, FieldValue& value) {
  const int year = DiscoveryYears[static_cast<std::size_t>(z)];
  // For an Antiquity year the text is "antiquity" and no number is set; JSON carries the fact in
  // since_antiquity.
  if (year == Antiquity) {
    value.shown = "antiquity";
    return;
  }
  showFormatted(value, "%d", year);
  value.number = value.text;
}
void readSinceAntiquity(int, int z, FieldValue& value) {
  value.set = DiscoveryYears[static_cast<std::size_t>(z)] == Antiquity;
}

// clang-format off
constexpr AnswerField KnownLineFields[] = {
  {.text = nullptr, .json = "atomic_number",   .kind = FieldKind::Number, .read = readAtomicNumber, .width = 3},
  {.text = "  ",    .json = "symbol",          .kind = FieldKind::Text,   .read = readSymbol,       .width = -2},
  {.text = "  ",    .json = "name",            .kind = FieldKind::Text,   .read = readName,         .width = -13},
  {.text = "  ",    .json = "discovered",      .kind = FieldKind::Number, .read = readDiscovered},
  {.text = nullptr, .json = "since_antiquity", .kind = FieldKind::Flag,   .read = readSinceAntiquity, .shown = FieldShown::JsonOnly},
};
// clang-format on
constexpr RecordAnswer KnownLine = {KnownLineFields, TextLayout::OneLine, false};

void readKnownCount(int, int, FieldValue& value) {
  const int count = countKnownBy(askedYear);
  // The noun follows the count: a count of 1 in 1869 gives "1 element known by 1869", any other
  // count the plural.
  showFormatted(value, "%d element%s known by %d", count, count == 1 ? "" : "s", askedYear);
}
void readYearAsked(int, int, FieldValue& value) {
  showFormatted(value, "%d", askedYear);
  value.number = value.text;
}
void readKnownNumber(int, int, FieldValue& value) {
  showFormatted(value, "%d", countKnownBy(askedYear));
  value.number = value.text;
}
// Only the elements knownBy the asked year are listed, in order of atomic number; the rest are
// skipped, not marked.
void readKnownElements(int, int, FieldValue& value) {
  for (int z = 1; z <= elementsOnTable(); ++z)
    if (knownBy(z, askedYear)) value.items[value.count++] = z;
}

// clang-format off
constexpr AnswerField KnownByFields[] = {
  {.text = nullptr, .json = "summary",  .kind = FieldKind::Text,   .read = readKnownCount,    .shown = FieldShown::TextOnly},
  {.text = nullptr, .json = "year",     .kind = FieldKind::Number, .read = readYearAsked,     .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "count",    .kind = FieldKind::Number, .read = readKnownNumber,   .shown = FieldShown::JsonOnly},
  {.text = nullptr, .json = "elements", .kind = FieldKind::List,   .read = readKnownElements, .items = &KnownLine},
};
// clang-format on
constexpr RecordAnswer KnownByAnswer = {KnownByFields, TextLayout::NamedLines, true};

// Each record is checked by wellDescribed when compiling, so a faulty field table stops the build
// instead of writing a wrong answer.
static_assert(wellDescribed(TrendAnswer) && wellDescribed(StatesAnswer) && wellDescribed(KnownByAnswer));

}  // namespace

bool answerTrend(AnswerContext& context, const char* name) {
  const std::optional<TrendProperty> property = findTrendProperty(name);
  if (!property) {
    reportError(context, "--trend: no property matches \"%s\"; the properties are:", quoteInput(name).text);
    // The property names go straight to the error stream, one per line, after the error line from
    // reportError.
    for (const TrendPropertyInfo& info : TrendProperties) std::fprintf(context.err, "  %s\n", info.name);
    return false;
  }
  // The enum value becomes the entry number, which propertyOf turns back into the property for
  // each reader.
  writeRecordAnswer(context, TrendAnswer, static_cast<int>(*property));
  return true;
}

bool answerStates(AnswerContext& context, const char* temperature) {
  // readTemperature turns the typed text, in any of the three scales, into kelvin. askedKelvin
  // changes only when it succeeds.
  const std::optional<double> kelvin = readTemperature(temperature);
  if (!kelvin) {
    reportError(context, "--states: \"%s\" is no temperature (give one as 25C, 298.15K or 77F)",
                quoteInput(temperature).text);
    return false;
  }
  askedKelvin = *kelvin;
  // The entry is 0 because the readers take the temperature from askedKelvin.
  writeRecordAnswer(context, StatesAnswer, 0);
  return true;
}

bool answerKnownBy(AnswerContext& context, const char* year) {
  // readYear writes straight into askedYear. On failure the function returns before anything is
  // written on the output.
  if (!readYear(year, askedYear)) {
    reportError(context, "--known-by: \"%s\" is no year (give one as 1869)", quoteInput(year).text);
    return false;
  }
  writeRecordAnswer(context, KnownByAnswer, 0);
  return true;
}
