// The element detail page's model: typed property values read from the
// record, their printed texts, and the page laid out as placed texts.
#include "detail/element_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/characters.h"

namespace {

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// The characters from `start` to `end` of `text`, which hold them: unlike
// substr, it has no range check that would bring in the C++ library.
std::string_view slice(std::string_view text, std::size_t start, std::size_t end) {
  return std::string_view(text.data() + start, end - start);
}

// A double reproduces any decimal of this many significant digits, so a
// figure printed again with its written decimals reads as written.
constexpr int ExactDigits = 15;

// "-259.14", "1553.", "2700 (est.)": a decimal figure, optionally followed
// by one blank and a note in parentheses. Anything else is no figure.
bool readFigure(std::string_view text, PropertyValue& value) {
  std::string_view figure = text;
  std::string_view note;
  if (const std::size_t open = text.find(" ("); open != std::string_view::npos) {
    if (text.back() != ')' || open + 3 > text.size()) return false;
    figure = slice(text, 0, open);
    note = slice(text, open + 2, text.size() - 1);
    if (note.empty() || note.find_first_of("()") != std::string_view::npos) return false;
  }
  std::size_t i = figure.starts_with('-') ? 1 : 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (; i < figure.size(); ++i) {
    if (figure[i] == '.' && !point) {
      point = true;
    } else if (isDigit(figure[i])) {
      ++digits;
      decimals += point;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > ExactDigits) return false;
  // ".5" would print again as "0.5": a figure starts with a digit.
  if (!isDigit(figure[figure.starts_with('-') ? 1 : 0])) return false;
  // The program changes LC_CTYPE alone, so strtod and printf both read and
  // write the point as ".".
  char copy[ExactDigits + 3];  // sign, digits, point
  std::memcpy(copy, figure.data(), figure.size());
  copy[figure.size()] = '\0';
  value.kind = ValueKind::Number;
  value.number = std::strtod(copy, nullptr);
  value.decimals = decimals;
  value.trailingPoint = point && decimals == 0;
  value.note = note;
  return true;
}

// A property written as text in the record: missing, a figure, or as given.
PropertyValue recordValue(const char* written, ValueKind kind) {
  PropertyValue value{};
  value.text = written;
  if (isNotAvailableForm(value.text)) {
    value.kind = ValueKind::NotAvailable;
  } else if (kind == ValueKind::Number) {
    if (!readFigure(value.text, value)) value.kind = ValueKind::Text;
  } else {
    value.kind = kind;
  }
  return value;
}

// Adds texts to a page. A text placed where another already starts takes
// its place, as on a grid of cells.
class Placer {
 public:
  explicit Placer(DetailPage& page) : page_(page) { page_.count = 0; }

  void text(int row, int column, const char* text) {
    if (PlacedText* t = at(row, column)) std::snprintf(t->text, sizeof t->text, "%s", text);
  }
  void integer(int row, int column, int value) {
    if (PlacedText* t = at(row, column)) std::snprintf(t->text, sizeof t->text, "%d", value);
  }

 private:
  PlacedText* at(int row, int column) {
    if (row < 0 || row >= DetailPageRows || column < 0 || column >= DetailPageColumns) return nullptr;
    for (int i = 0; i < page_.count; ++i)
      if (page_.texts[i].row == row && page_.texts[i].column == column) return &page_.texts[i];
    if (page_.count >= DetailPageCapacity) std::abort();  // the capacity counts every text a page can have
    PlacedText& t = page_.texts[page_.count++];
    t.row = row;
    t.column = column;
    return &t;
  }
  DetailPage& page_;
};

// Where the page puts each property of listDetailProperties, in its order:
// the label, then the value, then the unit one blank after the value or at a
// column of its own.
struct PropertyPlace {
  int labelRow;
  int labelColumn;
  const char* label;  // nullptr: none
  int valueRow;
  int valueColumn;
  int unitColumn;  // 0: one blank after the value
};

// clang-format off
constexpr PropertyPlace PropertyPlaces[DetailPropertyCount] = {
  // label row, column, text                  value row, column  unit column
  {1, 0,  nullptr,                                 1, 32, 0},   // name, as the title
  {2, 0,  "Atomic Symbol :",                       2, 17, 0},
  {3, 0,  "Atomic Number :",                       3, 17, 0},
  {2, 40, "Atomic Weight    :",                    2, 60, 0},
  {3, 40, "Natural State    :",                    3, 60, 0},
  {4, 0,  "Melting Point :",                       4, 17, 0},
  {5, 0,  "Boiling Point :",                       5, 17, 0},
  {4, 40, "Density          :",                    4, 60, 0},
  {5, 40, "Ionization Energy:",                    5, 60, 0},
  {6, 0,  "Covalent Rad. :",                       6, 17, 0},
  {6, 40, "Specific Heat    :",                    6, 60, 0},
  {7, 0,  "Cryst. Struct.:",                       7, 17, 0},
  {7, 40, "Nat. Rel. Abund. :",                    7, 60, 68},  // "%" at 68 whatever the figure's width
  {8, 0,  "Electron Configuration:",               9, 0,  0},
};
// clang-format on

void placeProperties(Placer& put, const ElementRecord& e) {
  DetailProperties properties;
  listDetailProperties(e, properties);
  for (int i = 0; i < DetailPropertyCount; ++i) {
    const PropertyPlace& place = PropertyPlaces[i];
    const DetailProperty& property = properties[i];
    if (place.label) put.text(place.labelRow, place.labelColumn, place.label);
    put.text(place.valueRow, place.valueColumn, property.value);
    if (property.unit[0] == '\0') continue;
    const int unitColumn =
        place.unitColumn != 0 ? place.unitColumn : place.valueColumn + textLength(property.value) + 1;
    put.text(place.valueRow, unitColumn, property.unit);
  }
}

// Returns the number of isotope lines placed below the heading.
int placeIsotopes(Placer& put, const ElementRecord& e) {
  const int n = listedIsotopes(e);
  if (n == 0) {
    put.text(11, 1, "There are no naturally occuring isotopes.");
  } else if (n == 1) {
    put.text(11, 1, "There is 1 naturally occuring isotope:");
  } else {
    put.text(11, 1, "There are ");
    put.integer(11, 11, n);
    put.text(11, 14, "naturally occuring isotopes:");
  }
  for (int i = 0; i < n; ++i) {
    const int row = 12 + i;
    const int a = textLength(e.isotopeAbundance[i]);
    put.text(row, 0, e.isotopeAbundance[i]);
    put.text(row, a + 1, "percent of isotope mass:");
    put.text(row, a + 26, e.isotopeMass[i]);
    put.text(row, a + 27 + textLength(e.isotopeMass[i]), "(a.m.u.)");
  }
  return n;
}

void placeOxidationStates(Placer& put, const ElementRecord& e, int row) {
  const int k = listedOxidationStates(e);
  if (k == 0) return;
  const int l = textLength(e.name);
  put.text(row, 0, e.name);
  put.text(row, l + 1, "has");
  if (k == 1) {
    put.integer(row, l + 5, 1);
    put.text(row, l + 7, "common oxidation state:");
  } else {
    put.integer(row, l + 6, k);
    // A two-digit count needs the blank after it too.
    put.text(row, k >= 10 ? l + 9 : l + 8, "common oxidation states:");
  }
  for (int i = 0; i < k; ++i) {
    put.integer(row + 1, 4 * i, e.oxidationStates[i]);
    if (i < k - 1) put.text(row + 1, 4 * i + 2, ",");
  }
}

void placeDescription(Placer& put, const DescriptionParagraph& description) {
  for (int line = 0; line < DescriptionLines; ++line) put.text(11 + line, DetailDescriptionColumn, description[line]);
}

bool drawnBefore(const PlacedText& a, const PlacedText& b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

const char* propertyUnit(ElementProperty property, const ElementRecord& e) {
  const PropertyInfo& info = propertyInfo(property);
  return info.gasUnit != nullptr && e.naturalState == NaturalState::Gas ? info.gasUnit : info.unit;
}

bool isNotAvailableForm(std::string_view text) {
  constexpr std::string_view Forms[] = {"N.A.", "N/A", ".....", "....", "Not Available"};
  return std::ranges::find(Forms, withoutTrailing(text, isSpace)) != std::end(Forms);
}

PropertyValue elementPropertyValue(const ElementRecord& e, ElementProperty property) {
  const ValueKind kind = propertyInfo(property).kind;
  switch (property) {
    case ElementProperty::Name: return recordValue(e.name, kind);
    case ElementProperty::Symbol: return recordValue(e.symbol, kind);
    case ElementProperty::AtomicNumber: {
      PropertyValue value{};
      value.kind = ValueKind::Integer;
      value.integer = e.atomicNumber;
      value.number = e.atomicNumber;
      return value;
    }
    case ElementProperty::AtomicWeight: {
      PropertyValue value = recordValue(shownWeightText(e), kind);
      value.massNumber = shownWeightIsMassNumber(e);
      return value;
    }
    case ElementProperty::NaturalState: return recordValue(naturalStateName(e.naturalState), kind);
    case ElementProperty::MeltingPoint: return recordValue(e.meltingPoint, kind);
    case ElementProperty::BoilingPoint: return recordValue(e.boilingPoint, kind);
    case ElementProperty::Density: return recordValue(e.density, kind);
    case ElementProperty::IonizationEnergy: return recordValue(e.ionizationEnergy, kind);
    case ElementProperty::CovalentRadius: return recordValue(e.covalentRadius, kind);
    case ElementProperty::SpecificHeat: return recordValue(e.specificHeat, kind);
    case ElementProperty::CrystalStructure: return recordValue(e.crystalStructure, kind);
    case ElementProperty::NaturalAbundance: {
      // A number in the record, printed as "%f" prints it.
      PropertyValue value{};
      value.kind = ValueKind::Number;
      value.number = e.naturalAbundance;
      value.decimals = 6;
      value.traceInExponent = true;
      return value;
    }
    case ElementProperty::ElectronConfiguration: return recordValue(shownConfiguration(e), kind);
  }
  std::abort();  // every property has its case above
}

void formatPropertyValue(const PropertyValue& value, char* out, std::size_t size) {
  const int length = static_cast<int>(std::min<std::size_t>(value.text.size(), size));
  switch (value.kind) {
    case ValueKind::Integer: std::snprintf(out, size, "%ld", value.integer); return;
    case ValueKind::Number: {
      char figure[32];  // the longest figure has ExactDigits digits, a sign and two points
      std::snprintf(figure, sizeof figure, "%.*f%s", value.decimals, value.number, value.trailingPoint ? "." : "");
      // Six decimals would show a trace figure with one digit or none
      // (protactinium's 1.4e-10 as "0.000000"): every trace figure shows two
      // significant figures instead, so that traces compare at a glance.
      if (value.traceInExponent && value.number != 0 && std::fabs(value.number) < TraceFigure)
        std::snprintf(figure, sizeof figure, "%.1e", value.number);
      const bool note = !value.note.empty();
      std::snprintf(out, size, "%s%s%s%s%.*s%s", value.massNumber ? "[" : "", figure, value.massNumber ? "]" : "",
                    note ? " (" : "", static_cast<int>(value.note.size()), note ? value.note.data() : "",
                    note ? ")" : "");
      return;
    }
    case ValueKind::Text:
    case ValueKind::List:
    case ValueKind::NotAvailable: std::snprintf(out, size, "%.*s", length, value.text.data()); return;
  }
}

int splitListItems(std::string_view list, std::span<std::string_view> items) {
  int count = 0;
  for (std::size_t start = list.find_first_not_of(' '); start != std::string_view::npos;) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    if (static_cast<std::size_t>(count) < items.size())
      items[static_cast<std::size_t>(count)] = slice(list, start, end);
    ++count;
    start = list.find_first_not_of(' ', end);
  }
  return count;
}

void listDetailProperties(const ElementRecord& e, DetailProperties& properties) {
  for (int i = 0; i < DetailPropertyCount; ++i) {
    const auto key = static_cast<ElementProperty>(i);
    DetailProperty& property = properties[i];
    property.key = key;
    property.name = propertyInfo(key).words;
    formatPropertyValue(elementPropertyValue(e, key), property.value, sizeof property.value);
    property.unit = propertyUnit(key, e);
  }
}

int listedIsotopes(const ElementRecord& e) { return listedInGroup(e.isotopeCount); }

int listedOxidationStates(const ElementRecord& e) { return listedInGroup(e.oxidationStateCount); }

void joinDescription(const DescriptionParagraph& description, char* out, int size) {
  int used = 0;
  out[0] = '\0';
  for (const char* line : description) {
    const std::string_view kept = withoutTrailing(line, isSpace);
    const int length = static_cast<int>(kept.size());
    if (length == 0) continue;
    const bool joined = used == 0 || out[used - 1] == '-';
    const int wanted = used + (joined ? 0 : 1) + length;
    if (wanted >= size) break;
    if (!joined) out[used++] = ' ';
    std::memcpy(out + used, line, static_cast<std::size_t>(length));
    used += length;
    out[used] = '\0';
  }
}

void composeDetailPage(DetailPage& page, const ElementRecord& e, const DescriptionParagraph& description) {
  Placer put(page);
  placeProperties(put, e);
  const int isotopeLines = placeIsotopes(put, e);
  placeOxidationStates(put, e, 12 + isotopeLines);
  placeDescription(put, description);
  // No two texts share a place (the Placer sees to it), so the order is
  // total and a plain sort, which needs no buffer, keeps it.
  std::sort(page.texts, page.texts + page.count, drawnBefore);
}
