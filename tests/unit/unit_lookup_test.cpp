// Units found from what is typed on the command line, quantities split from
// their units, and values shown with their significant digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/unit_abbreviations.h"
#include "calc/unit_conversion.h"
#include "calc/unit_lookup.h"
#include "calc/unit_tables.h"
#include "support/plain_spelling_distance.h"
#include "text/characters.h"

#include "support/conversion_domains.h"

namespace {

struct PairCase {
  const char* source;
  const char* target;
  const char* domain;  // nullptr: none
  const char* sourceName;
  const char* targetName;
};

// clang-format off
const PairCase PairCases[] = {
  {"km",          "miles",      "Distance",          "kilometers",      "miles"},
  {"KILOMETERS",  "Miles",      "Distance",          "kilometers",      "miles"},     // names in any case
  {"kilo",        "mile",       "Distance",          "kilometers",      "miles"},     // starts of names
  {"m",           "ft",         "Distance",          "meters",          "feet"},
  {"foot",        "inch",       "Distance",          "feet",            "inches"},
  {"mi",          "km",         "Distance",          "miles",           "kilometers"}, // "mi" starts three names
  {"C",           "F",          "Temperature",       "celcius",         "fahrenheit"}, // C is also a coulomb
  {"celsius",     "kelvin",     "Temperature",       "celcius",         "kelvin"},
  {"°C",          "K",          "Temperature",       "celcius",         "kelvin"},
  {"C",           "faradays",   "Quantity of Electricity", "coulumbs",  "faradays"},
  {"coulombs",    "Ah",         "Quantity of Electricity", "coulumbs",  "ampere-hours"},
  {"dynes",       "newtons",    "Force",             "dynes",           "newtons"},
  {"dynes",       "grams",      "Mass or Weight",    "dynes",           "grams"},
  {"lb",          "kg",         "Mass or Weight",    "pounds (avdp)",   "kilograms"},
  {"lbf",         "N",          "Force",             "pounds",          "newtons"},
  {"ounces",      "liters",     "Volume",            "ounces",          "liters"},
  {"oz",          "g",          "Mass or Weight",    "ounces (avdp)",   "grams"},
  {"ounces",      "grams",      "Mass or Weight",    "ounces (avdp)",   "grams"},     // the start of "ounces (avdp)"
  {"MHz",         "mHz",        "Frequency",         "megahertz",       "millihertz"}, // case tells these apart
  {"mph",         "km/h",       "Velocity",          "miles/hour",      "kilometers/hour"},
  {"psi",         "Pa",         "Pressure",          "pounds/sq.inch",  "Pascals"},
  {"pascals",     "torr",       "Pressure",          "Pascals",         "torr"},
  {"kWh",         "J",          "Work, Energy, Heat", "kilowatt-hours", "joules"},
  {"hp",          "W",          "Power",             "horsepower",      "Watts"},
  {"mA",          "A",          "Electric Current",  "milliamperes",    "amperes"},
  {"h",           "min",        "Time",              "hours",           "minutes"},
  {"femtoseconds", "s",         "Time",              "femptoseconds",   "seconds"},
  {"ha",          "acres",      "Area",              "hectares",        "acres"},
  {"g/cm3",       "kg/m3",      "Density",           "grams/cu.centimeter", "kilograms/cu.meter"},
  // none
  {"km",          "kg",         nullptr,             nullptr,           nullptr},     // two domains
  {"furlongs",    "m",          nullptr,             nullptr,           nullptr},
  {"sq",          "acres",      nullptr,             nullptr,           nullptr},     // starts seven area names
  {"",            "m",          nullptr,             nullptr,           nullptr},
  {"Exit",        "Exit",       nullptr,             nullptr,           nullptr},
  // a unit's symbol is that unit, not the start of a name in another domain
  {"s",           "m",          nullptr,             nullptr,           nullptr},     // not slugs to milligrams
  {"m",           "s",          nullptr,             nullptr,           nullptr},
  {"d",           "m",          nullptr,             nullptr,           nullptr},     // days, not decimeters
  {"s",           "h",          "Time",              "seconds",         "hours"},
  {"d",           "s",          "Time",              "days",            "seconds"},
  {"dec",         "m",          "Distance",          "decimeters",      "meters"},    // a start that is no symbol
};
// clang-format on

TEST(UnitLookup, BothUnitsNameUnitsOfOneDomain) {
  // Each row is checked on its own, and SCOPED_TRACE puts the pair into any failure message, so
  // one test reports every row that goes wrong.
  for (const PairCase& c : PairCases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    // findConversionUnits gets both typed texts together, because whether a text like "C" names a
    // temperature or a charge depends on the other text. Example: with "F" it gives Temperature,
    // with "faradays" it gives Quantity of Electricity.
    const ConversionUnits units = findConversionUnits(c.source, c.target);
    // When a row expects no conversion, only the domain pointer is checked, and the source and
    // target fields of the result are never read.
    if (!c.domain) {
      EXPECT_EQ(units.domain, nullptr);
      continue;
    }
    // ASSERT rather than EXPECT, because the next lines dereference units.domain, source and
    // target. A failure here ends the whole test, so rows after it go unchecked until it passes.
    ASSERT_NE(units.domain, nullptr);
    EXPECT_STREQ(units.domain->name, c.domain);
    EXPECT_STREQ(units.source->name, c.sourceName);
    EXPECT_STREQ(units.target->name, c.targetName);
  }
}

// Runs findUnitIn against a single domain. A whole name or abbreviation gives Whole, and blanks
// around it are ignored. A start of exactly one name gives Start. A start shared by two names, a
// text in the wrong case for an abbreviation, or a unit of another domain gives a null unit.
TEST(UnitLookup, WholeNamesBeforeStartsAndSharedStartsNameNothing) {
  const ConversionDomain& distance = domainNamed("Distance");
  EXPECT_EQ(findUnitIn(distance, "meters").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "  meters ").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "km").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "yar").match, UnitMatch::Start);
  // "mi" is an abbreviation, so it names miles whole even though it also starts three names; "mil"
  // only starts names, and because it starts two of them it names nothing.
  EXPECT_EQ(findUnitIn(distance, "mi").match, UnitMatch::Whole);  // an abbreviation before three starts
  EXPECT_EQ(findUnitIn(distance, "mil").unit, nullptr);           // miles, millimeters
  EXPECT_EQ(findUnitIn(distance, "KM").unit, nullptr);            // abbreviations keep their case
  EXPECT_EQ(findUnitIn(distance, "kg").unit, nullptr);
  // The Exit domain has no unit that "e" names, whole or as a start.
  EXPECT_EQ(findUnitIn(domainNamed("Exit"), "e").unit, nullptr);
}

// Every abbreviation names a unit, and within a domain no written form
// names two units.
TEST(UnitLookup, EveryAbbreviationNamesAUnit) {
  // For each abbreviation, counts across every domain the units whose name is the abbreviation's
  // unitName. The count may be at most one per domain and must be at least one in total.
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations) {
    int domains = 0;
    for (const ConversionDomain& domain : ConversionDomains) {
      int units = 0;
      // The comparison adds 1 for a match and 0 otherwise.
      for (const UnitRecord& unit : domain.units) units += std::string_view(unit.name) == abbreviation.unitName;
      EXPECT_LE(units, 1) << abbreviation.unitName;
      domains += units;
      // forms counts the pairs of an abbreviation entry with this written form and a unit of this
      // domain that it names. More than one means the same text would name two units here, or a
      // duplicated entry would name one unit twice.
      int forms = 0;
      for (const UnitAbbreviation& other : UnitAbbreviations)
        for (const UnitRecord& unit : domain.units)
          forms +=
              std::string_view(other.written) == abbreviation.written && std::string_view(unit.name) == other.unitName;
      EXPECT_LE(forms, 1) << abbreviation.written << " in " << domain.name;
    }
    EXPECT_GE(domains, 1) << abbreviation.written << " -> " << abbreviation.unitName;
  }
}

// Misspelled unit texts still give a domain through nearestDomain. domainOfUnit, by contrast,
// gives null for a text that names no unit, as "furlongs" shows, and does not fall back to the
// nearest domain.
TEST(UnitLookup, NearestDomainOfAnUnknownUnit) {
  const struct {
    const char* typed;
    const char* domain;
  } cases[] = {
      {"kilometres", "Distance"},   {"milimeters", "Distance"}, {"gramms", "Mass or Weight"},    {"secs", "Time"},
      {"farenheit", "Temperature"}, {"hertzz", "Frequency"},    {"jouls", "Work, Energy, Heat"}, {"watt", "Power"},
  };
  for (const auto& c : cases) EXPECT_STREQ(nearestDomain(c.typed).name, c.domain) << c.typed;
  EXPECT_STREQ(domainOfUnit("km")->name, "Distance");
  EXPECT_EQ(domainOfUnit("furlongs"), nullptr);
}

// ----- the spelling distance and the nearest domain

// The nearest domain the plain way: every unit name of each domain, then
// the abbreviations of its units, the first of the nearest winning.
std::string plainNearestDomain(const std::string& typed) {
  // Built once, on first call, through a static lambda. The order is each domain in table order,
  // its unit names, then the abbreviations whose unit is in that domain, in the abbreviation
  // table's order. That order decides ties.
  static const std::vector<std::pair<const ConversionDomain*, std::string>> spellings = [] {
    std::vector<std::pair<const ConversionDomain*, std::string>> all;
    for (const ConversionDomain& domain : ConversionDomains) {
      for (const UnitRecord& unit : domain.units) all.emplace_back(&domain, unit.name);
      for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
        for (const UnitRecord& unit : domain.units)
          if (std::string_view(unit.name) == abbreviation.unitName) all.emplace_back(&domain, abbreviation.written);
    }
    return all;
  }();
  // Only the typed text goes through withoutBlanks; the spellings are compared as they are stored.
  const std::string_view trimmedTyped = withoutBlanks(typed);
  // A distance of -1 marks that nothing has been compared yet. The starting domain is only
  // returned if there are no spellings at all.
  const ConversionDomain* nearest = &ConversionDomains[0];
  int nearestDistance = -1;
  for (const auto& [domain, spelling] : spellings) {
    const int distance = plainSpellingDistance(trimmedTyped, spelling);
    // The strict < keeps the first spelling seen at the least distance. Example: a Distance name
    // at distance 1 listed before a Mass name also at 1 makes Distance win.
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = domain;
      nearestDistance = distance;
    }
  }
  return nearest->name;
}

// Every unit name and abbreviation.
std::vector<std::string> everySpelling() {
  // Unit names of every domain come first, then every abbreviation. A text found in two places is
  // kept twice, so it is tested twice.
  std::vector<std::string> spellings;
  for (const ConversionDomain& domain : ConversionDomains)
    for (const UnitRecord& unit : domain.units) spellings.emplace_back(unit.name);
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations) spellings.emplace_back(abbreviation.written);
  return spellings;
}

// Near misses of a spelling: each byte dropped, each changed to the next
// byte at every third place, each swapped with the next, and the whole in
// capitals.
std::vector<std::string> nearMissesOf(const std::string& spelling) {
  // Example for "km": "m", "lm" and "mk" at the first place, "k" at the second, then "KM", five
  // misses in all. The change step only runs where i % 3 == 0, so there is no "kn".
  std::vector<std::string> misses;
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    misses.push_back(spelling.substr(0, i) + spelling.substr(i + 1));
    if (i % 3 == 0) {
      std::string changed = spelling;
      // Adds one to the byte, so a letter can become a non-letter ('z' becomes '{'), and a byte of
      // a multibyte character can become a byte that is not valid text. Both still have a
      // distance.
      ++changed[i];
      misses.push_back(changed);
    }
    if (i + 1 < spelling.size()) {
      std::string swapped = spelling;
      std::swap(swapped[i], swapped[i + 1]);
      misses.push_back(swapped);
    }
  }
  std::string upper = spelling;
  // Only ASCII a to z are raised. Other bytes, including those of "°" or "µ", stay as they are.
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  misses.push_back(upper);
  return misses;
}

// Checks spellingDistance against plainSpellingDistance on every spelling paired with four fixed
// texts: a misspelling, the empty text, one capital, and the eighth spelling in everySpelling's
// order, which needs at least eight spellings. After that it checks 20000 random pairs.
TEST(SpellingDistance, AgreesWithTheWholeTable) {
  const std::vector<std::string> spellings = everySpelling();
  for (const std::string& a : spellings)
    for (const std::string& b : {std::string("kilometres"), std::string(""), std::string("C"), spellings[7]})
      ASSERT_EQ(spellingDistance(a, b), plainSpellingDistance(a, b)) << a << " / " << b;
  // Random texts of a small alphabet (many equal letters) and of any byte,
  // up to past the length compared.
  std::mt19937 random(30);
  const auto text = [&random](bool anyByte) {
    // The length runs from 0 to SpellingCompared + 11, so some texts are longer than
    // SpellingCompared and some are empty.
    std::string t(random() % (SpellingCompared + 12), ' ');
    // The small alphabet has six characters, among them a blank and both cases of two letters, so
    // equal letters are frequent. Any-byte texts can hold zero bytes and bytes above 127, and
    // std::string keeps those.
    for (char& c : t) c = anyByte ? static_cast<char>(random() % 256) : "aAbB c"[random() % 6];
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    // Even rounds use any byte and odd rounds the small alphabet, 10000 each.
    const bool anyByte = i % 2 == 0;
    const std::string a = text(anyByte);
    const std::string b = text(anyByte);
    ASSERT_EQ(spellingDistance(a, b), plainSpellingDistance(a, b)) << '"' << a << "\" / \"" << b << '"';
  }
}

// The nearest domain of every name, every abbreviation and their near
// misses is the one the plain way finds.
TEST(SpellingDistance, NearestDomainAsThePlainWayFindsIt) {
  // Only near misses are counted. The floor of 3000 makes the test fail if the tables shrink or
  // nearMissesOf stops producing enough cases, rather than pass on little input.
  int compared = 0;
  for (const std::string& spelling : everySpelling()) {
    // nearestDomain gives a C string name and plainNearestDomain a std::string, so EXPECT_EQ
    // compares their contents, not pointers.
    EXPECT_EQ(nearestDomain(spelling).name, plainNearestDomain(spelling)) << spelling;
    for (const std::string& miss : nearMissesOf(spelling)) {
      EXPECT_EQ(nearestDomain(miss).name, plainNearestDomain(miss)) << miss;
      ++compared;
    }
  }
  EXPECT_GT(compared, 3000);
}

// All the spellings at the least distance, in order, each with its domain.
TEST(SpellingDistance, NearestSpellingsAllAtTheLeastDistance) {
  // Each found spelling is turned into "text (domain)" and paired with the distance, so one
  // EXPECT_EQ checks the distance, the members and their order together.
  const auto near = [](const char* typed) {
    std::vector<std::string> found;
    const NearSpellings spellings = nearestSpellings(typed);
    for (int i = 0; i < spellings.count; ++i)
      found.push_back(std::string(spellings.found[i].text) + " (" + spellings.found[i].domain->name + ")");
    return std::make_pair(spellings.distance, found);
  };
  // "lbz" is one edit from three spellings, and the expected order puts the two of Mass or Weight
  // before the one of Force.
  EXPECT_EQ(near("lbz"),
            std::make_pair(1, std::vector<std::string>{"lb (Mass or Weight)", "lbs (Mass or Weight)", "lbf (Force)"}));
  EXPECT_EQ(near("kilometres"), std::make_pair(2, std::vector<std::string>{"kilometers (Distance)"}));
  EXPECT_EQ(near("km"), std::make_pair(0, std::vector<std::string>{"km (Distance)"}));
  // For texts that name nothing, the first spelling found must lie in the domain nearestDomain
  // picks. Every spelling found must have exactly the reported distance when measured by
  // plainSpellingDistance.
  for (const char* typed : {"lbz", "kilometres", "xyz", "furlongs", "cms"}) {
    const NearSpellings spellings = nearestSpellings(typed);
    ASSERT_GT(spellings.count, 0) << typed;
    EXPECT_EQ(spellings.found[0].domain, &nearestDomain(typed)) << typed;
    for (int i = 0; i < spellings.count; ++i)
      EXPECT_EQ(plainSpellingDistance(typed, spellings.found[i].text), spellings.distance) << typed;
  }
}

// Texts typed and the domain they were found nearest before the lookup was
// made bit-parallel, written down from that build.
TEST(SpellingDistance, NearestDomainsAsBefore) {
  // Each row pins the nearest domain of one text, so any change in distances, in the order of
  // spellings or in tie breaking shows up here as a changed domain.
  const struct {
    const char* typed;
    const char* domain;
  } before[] = {
      // clang-format off
  {"kilometres", "Distance"},
  {"milimeters", "Distance"},
  {"gramms", "Mass or Weight"},
  {"secs", "Time"},
  {"farenheit", "Temperature"},
  {"hertzz", "Frequency"},
  {"jouls", "Work, Energy, Heat"},
  {"watt", "Power"},
  {"furlong", "Volume"},
  {"stone", "Mass or Weight"},
  {"fathoms", "Pressure"},
  {"leagues", "Time"},
  {"parsec", "Time"},
  {"lightyear", "Volume"},
  {"celsus", "Temperature"},
  {"kelvins", "Temperature"},
  {"calorie", "Work, Energy, Heat"},
  {"btu", "Work, Energy, Heat"},
  {"newton", "Force"},
  {"pascal", "Pressure"},
  {"bar", "Pressure"},
  {"atmosphere", "Electric Current"},
  {"psig", "Pressure"},
  {"knots", "Distance"},
  {"mph2", "Velocity"},
  {"hectare", "Area"},
  {"acre", "Area"},
  {"liter", "Volume"},
  {"litre", "Volume"},
  {"gallon", "Volume"},
  {"pint", "Volume"},
  {"cup", "Distance"},
  {"tablespoon", "Distance"},
  {"teaspoon", "Mass or Weight"},
  {"ampere", "Electric Current"},
  {"amp", "Mass or Weight"},
  {"volt", "Distance"},
  {"ohm", "Distance"},
  {"coulomb", "Quantity of Electricity"},
  {"farad", "Distance"},
  {"tesla", "Distance"},
  {"gauss", "Distance"},
  {"weber", "Distance"},
  {"henry", "Time"},
  {"mole", "Distance"},
  {"candela", "Work, Energy, Heat"},
  {"lux", "Distance"},
  {"lumen", "Distance"},
  {"becquerel", "Area"},
  {"gray", "Mass or Weight"},
  {"sievert", "Distance"},
  {"rad", "Distance"},
  {"rem", "Distance"},
  {"curie", "Distance"},
  {"", "Distance"},
  {"x", "Distance"},
  {"c", "Temperature"},
  {"f", "Temperature"},
  {"kk", "Distance"},
  {"zzzzzzzz", "Mass or Weight"},
  {"sq miles", "Area"},
  {"cu feet", "Volume"},
  {"kilometers per hour", "Velocity"},
  {"miles per hour", "Velocity"},
  {"horse power", "Power"},
  {"electronvolt", "Work, Energy, Heat"},
  {"ev", "Work, Energy, Heat"},
  {"kwh", "Work, Energy, Heat"},
  {"btus", "Work, Energy, Heat"},
  {"calories per hour", "Power"},
  {"feet per second", "Velocity"},
  {"grams per cc", "Mass or Weight"},
  {"MPa", "Velocity"},
  {"kPa", "Velocity"},
  {"hPa", "Area"},
  {"mbar", "Pressure"},
  {"Torr", "Pressure"},
  {"inHg", "Distance"},
  {"GW", "Mass or Weight"},
  {"MW", "Distance"},
  {"mW", "Distance"},
  {"TJ", "Work, Energy, Heat"},
  {"kJ", "Distance"},
  {"MJ", "Distance"},
  {"kcal", "Work, Energy, Heat"},
  {"Cal", "Work, Energy, Heat"},
  {"Gs", "Mass or Weight"},
  {"yrs", "Time"},
  {"wk", "Temperature"},
  {"week", "Distance"},
  {"fortnight", "Distance"},
  {"decade", "Mass or Weight"},
  {"century", "Distance"},
  {"ly", "Mass or Weight"},
  {"au", "Mass or Weight"},
  {"AU", "Mass or Weight"},
  {"nmi", "Distance"},
  {"Ym", "Distance"},
  {"angstrom", "Distance"},
  {"micron", "Time"},
  {"mil", "Distance"},
  {"thou", "Mass or Weight"},
  {"ounce", "Volume"},
  {"pound", "Force"},
  {"tonne", "Mass or Weight"},
  {"ton", "Mass or Weight"},
  {"stones", "Mass or Weight"},
  {"carat", "Distance"},
  {"hundredweight", "Temperature"},
  {"quintal", "Volume"},
  {"°K", "Temperature"},
  {"°R", "Temperature"},
  {"rankine", "Mass or Weight"},
  {"réaumur", "Mass or Weight"},
  {"µ", "Distance"},
  {"Ω", "Distance"},
      // clang-format on
  };
  // An exact comparison of the domain name for every recorded text.
  for (const auto& b : before) EXPECT_STREQ(nearestDomain(b.typed).name, b.domain) << b.typed;
}

// ----- unit texts of more than one domain

TEST(UnitLookup, TextsOfSeveralDomainsAreCandidatesNotAChoice) {
  // findConversionCandidates lists each domain where both texts name a unit. findConversionUnits
  // gives a conversion only when exactly one candidate remains.
  const struct {
    const char* source;
    const char* target;
    std::vector<std::string> domains;  // of the candidates, in the menu's order
  } cases[] = {
      {"c", "f", {"Distance", "Temperature", "Work, Energy, Heat", "Power", "Quantity of Electricity"}},
      {"C", "f", {"Temperature", "Quantity of Electricity"}},  // "f" starts fahrenheit and faradays
      {"C", "C", {"Temperature", "Quantity of Electricity"}},
      {"dynes", "dynes", {"Mass or Weight", "Force"}},
      {"C", "F", {"Temperature"}},  // F is fahrenheit's alone
      {"C", "faradays", {"Quantity of Electricity"}},
      {"pounds", "dynes", {"Force"}},  // a whole name before the start of "pounds (avdp)"
      {"kilo", "mile", {"Distance"}},  // "kilo" starts two velocities, and so names none
      {"cent", "in", {"Distance"}},
      {"km", "kg", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    // The number of candidates is read from count, and only the first count entries of found are
    // looked at.
    const ConversionCandidates candidates = findConversionCandidates(c.source, c.target);
    std::vector<std::string> domains;
    // Every candidate must carry both units, not just a domain.
    for (int i = 0; i < candidates.count; ++i) {
      domains.emplace_back(candidates.found[i].domain->name);
      EXPECT_NE(candidates.found[i].source, nullptr);
      EXPECT_NE(candidates.found[i].target, nullptr);
    }
    EXPECT_EQ(domains, c.domains);
    // Only one candidate is a conversion.
    EXPECT_EQ(findConversionUnits(c.source, c.target).domain != nullptr, c.domains.size() == 1);
  }
}

// The domains a message names for one unit text: where it names a unit best.
TEST(UnitLookup, DomainsOfAUnitTextWhereItNamesAUnitBest) {
  // Collects the domain names domainsOfUnit gives, in its order, so order is compared too.
  const auto domainsOf = [](const char* typed) {
    std::vector<std::string> names;
    const UnitDomains domains = domainsOfUnit(typed);
    for (int i = 0; i < domains.count; ++i) names.emplace_back(domains.found[i]->name);
    return names;
  };
  EXPECT_EQ(domainsOf("km"), (std::vector<std::string>{"Distance"}));
  EXPECT_EQ(domainsOf("C"), (std::vector<std::string>{"Temperature", "Quantity of Electricity"}));  // not centimeters
  EXPECT_EQ(domainsOf("dynes"), (std::vector<std::string>{"Mass or Weight", "Force"}));
  EXPECT_EQ(domainsOf("hert"), (std::vector<std::string>{"Frequency"}));
  EXPECT_EQ(domainsOf("furlongs"), std::vector<std::string>{});
  // Where a text names units of several domains, domainOfUnit agrees with the first domain of
  // domainsOf("C"), Temperature.
  EXPECT_STREQ(domainOfUnit("C")->name, "Temperature");
}

// The number part keeps its inner blanks and its exponent as typed, and outer blanks are dropped.
// An "e" followed by no digits, or by letters as in "ergs", stays with the unit. Digits inside the
// unit, as in "0C", do not start a new number.
TEST(SplitQuantity, NumberThenUnit) {
  const struct {
    const char* text;
    const char* number;
    const char* unit;
  } cases[] = {
      {"5 km", "5", "km"},
      {"5km", "5", "km"},
      {" -40 C ", "-40", "C"},
      {"2.3E-6 m", "2.3E-6", "m"},
      {"2.3 e -6 m", "2.3 e -6", "m"},
      {"5 ergs", "5", "ergs"},
      {"1e3 ergs", "1e3", "ergs"},
      {"1 000 m", "1 000", "m"},
      {"2.5 3 m", "2.5 3", "m"},
      {"+5 mm of Hg at 0C", "+5", "mm of Hg at 0C"},
      {"5", "5", ""},
      {"km", "", "km"},
      {"5 e", "5", "e"},
      {"", "", ""},
      {"5 °C", "5", "°C"},
  };
  for (const auto& c : cases) {
    // Both parts are compared with EXPECT_EQ against C strings, so their contents are compared.
    const QuantityText split = splitQuantity(c.text);
    EXPECT_EQ(split.number, c.number) << c.text;
    EXPECT_EQ(split.unit, c.unit) << c.text;
  }
}

// On the command line a quantity is read whole or not at all; the screen
// reads what it can (parseQuantity).
TEST(WholeQuantity, ReadWholeOrRefused) {
  // readWholeQuantity returns true only when the whole text is one number. A sign may stand apart
  // from its digits ("+ 12.5"), blanks between digit groups are allowed, and a second sign, point
  // or exponent, or a trailing letter, refuses the text.
  const struct {
    const char* text;
    bool whole;
    double value;  // when whole
  } cases[] = {
      {"5", true, 5},
      {"-2.5", true, -2.5},
      {"+ 12.5", true, 12.5},
      {"2.3E-6", true, 2.3e-6},
      {"2.3 e -6", true, 2.3e-6},
      {"1 000", true, 1000},
      {"2.5 3", true, 2500},
      {".5", true, 0.5},
      {"100.", true, 100},
      {"1e+3", true, 1000},
      {" 7 ", true, 7},
      {"0", true, 0},
      {"5-3", false, 0},
      {"1e5e5", false, 0},
      {"1.2.3", false, 0},
      {"--5", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"+", false, 0},
      {"", false, 0},
      {"1e", false, 0},
      {"1e+-3", false, 0},
      {"2.5 -3", false, 0},
      {"5 e- 3", false, 0},
      {"5x", false, 0},
      {"e5", false, 0},
  };
  for (const auto& c : cases) {
    // Starting from -1 means a whole read has to write the value; "0" would otherwise pass on a
    // leftover zero.
    Quantity quantity{-1, -1, false};
    EXPECT_EQ(readWholeQuantity(c.text, quantity), c.whole) << '"' << c.text << '"';
    if (!c.whole) continue;
    // EXPECT_DOUBLE_EQ allows a few units in the last place, while the next check demands the
    // exact value that parseQuantity reads.
    EXPECT_DOUBLE_EQ(quantity.value, c.value) << c.text;
    // The same value as the screen reads.
    EXPECT_EQ(quantity.value, parseQuantity(c.text).value) << c.text;
  }
  // The screen keeps reading up to the first character that ends a number.
  EXPECT_EQ(parseQuantity("5-3").value, 5);
  // 1.2 must equal the literal bit for bit, so parseQuantity's rounding has to match the
  // compiler's reading of "1.2".
  EXPECT_EQ(parseQuantity("1.2.3").value, 1.2);
}

// typedSignificantDigits counts from the first nonzero digit, and zeros after a point count:
// "5.000" gives 4 and "0.0250" gives 3. Blanks inside are skipped ("1 000" gives 4), exponent
// digits are not counted ("2.3E-6" gives 2), and a zero value gives 0.
TEST(SignificantDigits, TypedAndShown) {
  const struct {
    const char* text;
    int digits;
  } typed[] = {{"5", 1},   {"5.000", 4},  {"0.0250", 3}, {"1 000", 4}, {"-40", 2}, {"0", 0},
               {"0.0", 0}, {"2.3E-6", 2}, {"+ 12.5", 3}, {"", 0},      {".5", 1},  {"100.", 3}};
  // One check per typed text, with the text in the message.
  for (const auto& t : typed) EXPECT_EQ(typedSignificantDigits(t.text), t.digits) << t.text;

  const struct {
    double value;
    int digits;
    const char* shown;
  } shown[] = {
      {3.1068559611866697, 5, "3.1069"},
      {5000, 5, "5000"},
      {1e24, 5, "1e+24"},
      {-40, 5, "-40"},
      {0.000621371, 5, "0.00062137"},
      {123456, 6, "123456"},
      {123456, 5, "1.2346e+05"},
      {9.80665, 5, "9.8067"},  // a tie rounds away from zero, as on the screen
      {0.1 + 0.2, 17, "0.30000000000000004"},
      {2.5, 0, "3"},
      {2.5, 40, "2.5"},
  };
  // The expected forms show the digits counted from the first nonzero digit. Trailing zeros are
  // dropped (2.5 with 40 digits shows "2.5"), zero digits still give one digit (2.5 shows "3"),
  // and an exponent appears once the integer part has more digits than asked for (123456 with 5).
  for (const auto& s : shown) {
    // 64 bytes, with sizeof out passed on so formatSignificant knows the room it has.
    char out[64];
    formatSignificant(out, sizeof out, s.value, s.digits);
    // EXPECT_STREQ compares text, so a changed exponent form such as "e+5" instead of "e+05"
    // fails.
    EXPECT_STREQ(out, s.shown) << s.value << " with " << s.digits;
  }
}

}  // namespace
