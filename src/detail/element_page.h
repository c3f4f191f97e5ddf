// The element detail page's model: an element's properties as typed values
// (each with its kind, unit and names), the texts the page prints derived
// from them, and the page composed as placed texts. Nothing here draws or
// reads keys, so the page and the command-line answers share it.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "elements/element_record.h"
#include "ui/placed_text.h"

// The properties the page shows, in the order the page and the answers list
// them.
enum class ElementProperty {
  Name,
  Symbol,
  AtomicNumber,
  AtomicWeight,
  NaturalState,
  MeltingPoint,
  BoilingPoint,
  Density,
  IonizationEnergy,
  CovalentRadius,
  SpecificHeat,
  CrystalStructure,
  NaturalAbundance,
  ElectronConfiguration,
};
inline constexpr int ElementPropertyCount = 14;

// What a value is. A property has one of the first four; an element's value
// of it is that kind or NotAvailable where its record gives no figure. A
// figure that does not read as a number stays Text, shown as written.
enum class ValueKind { Integer, Number, Text, List, NotAvailable };

struct PropertyInfo {
  const char* jsonName;  // "atomic_weight"
  const char* words;     // "atomic weight"
  const char* unit;      // "a.m.u.", or "" for none
  const char* gasUnit;   // a gas's unit where it differs from `unit`, else nullptr
  ValueKind kind;
};

// clang-format off
inline constexpr PropertyInfo PropertyTable[] = {
  // JSON name                 words                     unit        gas unit  kind
  {"name",                   "name",                   "",         nullptr, ValueKind::Text},
  {"symbol",                 "symbol",                 "",         nullptr, ValueKind::Text},
  {"atomic_number",          "atomic number",          "",         nullptr, ValueKind::Integer},
  {"atomic_weight",          "atomic weight",          "a.m.u.",   nullptr, ValueKind::Number},
  {"natural_state",          "natural state",          "",         nullptr, ValueKind::Text},
  {"melting_point",          "melting point",          "C",        nullptr, ValueKind::Number},
  {"boiling_point",          "boiling point",          "C",        nullptr, ValueKind::Number},
  {"density",                "density",                "kg/l",     "g/l",   ValueKind::Number},
  {"ionization_energy",      "ionization energy",      "volts",    nullptr, ValueKind::Number},
  {"covalent_radius",        "covalent radius",        "",         nullptr, ValueKind::Number},
  {"specific_heat",          "specific heat",          "cal/gm K", nullptr, ValueKind::Number},
  {"crystal_structure",      "crystal structure",      "",         nullptr, ValueKind::Text},
  {"natural_abundance",      "natural abundance",      "%",        nullptr, ValueKind::Number},
  {"electron_configuration", "electron configuration", "",         nullptr, ValueKind::List},
};
// clang-format on
static_assert(std::size(PropertyTable) == ElementPropertyCount);

inline constexpr const PropertyInfo& propertyInfo(ElementProperty property) {
  return PropertyTable[static_cast<int>(property)];
}

// The unit of `property` for element `e`: the density's is grams per litre
// for a gas and kilograms per litre (grams per cubic centimetre) otherwise.
const char* propertyUnit(ElementProperty property, const ElementRecord& e);

// An element's value of a property. Texts view the record (or constant
// text), so the value lives no longer than the record it came from.
struct PropertyValue {
  ValueKind kind;
  long integer;           // Integer
  double number;          // Number, and Integer as a double
  int decimals;           // Number: digits after the point, as written
  bool trailingPoint;     // Number: a point with no digits after it ("1553.")
  std::string_view note;  // Number: the words in parentheses after it ("est." of "2700 (est.)"), or empty
  bool traceInExponent;   // Number: a figure below TraceFigure prints in exponent form ("8.5e-07")
  bool massNumber;        // Number: a mass number standing for a weight, printed in brackets ("[252]")
  std::string_view text;  // Text and List as they stand; NotAvailable as the record writes it ("N/A ")
};

PropertyValue elementPropertyValue(const ElementRecord& e, ElementProperty property);

// The ways the records say that no figure is given, trailing blanks aside:
// "N.A.", "N/A", ".....", "...." and "Not Available".
bool isNotAvailableForm(std::string_view text);

// What a weight in brackets is, for a reader of the answers who sees only
// the number.
inline constexpr const char* MassNumberNote = "mass number of the longest-lived isotope";

// Below this a natural abundance has too few digits in six decimals to be
// read: 1.5e-6 would show as "0.000002" beside 1e-7's "0.000000".
inline constexpr double TraceFigure = 0.0001;

// The value as the page prints it: a figure with its written decimals and
// note ("2700 (est.)"), the natural abundance with six decimals
// ("4.700000"), a mass number in brackets ("[252]"), a text or a missing
// figure as written. A trace figure (an abundance that is not zero but below
// TraceFigure) is printed with two significant figures in exponent form
// ("8.5e-07", "1.0e-07"), in fewer characters than its six decimals.
// Truncated to `size`.
void formatPropertyValue(const PropertyValue& value, char* out, std::size_t size);

// The items of a List value (the subshells of "1s2 2s2 2p1"), separated by
// blanks; returns how many there are, filling at most `items.size()`.
int splitListItems(std::string_view list, std::span<std::string_view> items);

// The page's properties, each as the page prints it, in the order answers
// outside the page list them: the page and those answers take their values
// from here, so they cannot differ.
inline constexpr int DetailPropertyCount = ElementPropertyCount;
struct DetailProperty {
  ElementProperty key;
  const char* name;                // what it is, in words: "atomic weight"
  char value[PlacedTextCapacity];  // as printed: "55.847"
  const char* unit;                // "a.m.u.", or "" for none
};
using DetailProperties = DetailProperty[DetailPropertyCount];
void listDetailProperties(const ElementRecord& e, DetailProperties& properties);

// Room for every text of the fullest page: the properties, the isotope
// heading and four texts a line for a full group, the oxidation heading and
// two texts a state, and the description lines.
inline constexpr int DetailPropertyTexts = 34;
inline constexpr int DetailPageCapacity =
    DetailPropertyTexts + 3 + 4 * GroupSlots + 4 + 2 * GroupSlots + DescriptionLines;
inline constexpr int DetailPageRows = 24;
inline constexpr int DetailPageColumns = 80;
// The description stands in rows 11 to 23 from this column to the screen's
// edge; everything to its left in those rows must end before it.
inline constexpr int DetailDescriptionColumn = 50;

struct DetailPage {
  PlacedText texts[DetailPageCapacity];
  int count;
};

// The page of element `e` with its description: numbers already in their
// printed form, texts in the order they are drawn (row by row, left to
// right, so a long text that wraps is overwritten by what follows it).
// Texts that would start off the 80x24 screen are left out.
void composeDetailPage(DetailPage& page, const ElementRecord& e, const DescriptionParagraph& description);

// The isotopes and oxidation states that the page lists: the record's
// counts, never past its slots.
int listedIsotopes(const ElementRecord& e);
int listedOxidationStates(const ElementRecord& e);

// The description as one paragraph: its lines joined by one blank, or by
// nothing after a line that ends in a hyphen. `out` holds at least
// DescriptionParagraphCapacity bytes.
inline constexpr int DescriptionParagraphCapacity = DescriptionLines * 32;
void joinDescription(const DescriptionParagraph& description, char* out, int size);
