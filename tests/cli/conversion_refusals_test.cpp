// What --convert refuses rather than guess: a quantity it cannot read whole,
// and unit texts that name units of several domains equally well. Refused
// means no answer on standard output, a message, and a non-zero exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

#ifndef QUILLANE_BINARY
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

ProgramRun runConversion(const std::string& quantity, const std::string& target) {
  return runProgram(QUILLANE_BINARY, {"--convert", quantity, target}, "", {{"TERM", "dumb"}});
}

TEST(ConvertRefusals, AQuantityIsReadWholeOrRefused) {
  for (const char* quantity : {"5-3 km", "1e5e5 km", "1.2.3 km", "--5 km", "- km", ". km", "+ km", "2.5 -3 km"}) {
    SCOPED_TRACE(quantity);
    const ProgramRun run = runConversion(quantity, "miles");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("is not a quantity"), std::string::npos) << run.errors;
  }
  // What a person writes is still read.
  const struct {
    const char* quantity;
    const char* line;
  } read[] = {
      {"1 000 m", "1 000 meters = 1000 meters\n"},
      {"2.3 e -6 km", "2.3 e -6 kilometers = 0.0023 meters\n"},
      {"-.5 km", "-.5 kilometers = -500 meters\n"},
  };
  for (const auto& r : read) {
    const ProgramRun run = runConversion(r.quantity, "m");
    EXPECT_EQ(run.status, 0) << r.quantity << ": " << run.errors;
    EXPECT_EQ(run.output, r.line);
  }
}

// Two unit symbols of different domains are refused, not read as the
// starts of names in a third ("s" is seconds, not slugs; "m" meters, not
// milligrams; "d" days, not decimeters).
TEST(ConvertRefusals, SymbolsOfNoCommonDomainAreRefused) {
  const struct {
    const char* quantity;
    const char* target;
    const char* domains;
  } refused[] = {
      {"1 s", "m", "s (Time) and m (Distance)"},
      {"1 m", "s", "m (Distance) and s (Time)"},
      {"1 d", "m", "d (Time) and m (Distance)"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(std::string(r.quantity) + " -> " + r.target);
    const ProgramRun run = runConversion(r.quantity, r.target);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find(std::string(r.domains) + " are not of one domain"), std::string::npos) << run.errors;
  }
  const ProgramRun run = runConversion("1 d", "s");
  EXPECT_EQ(run.output, "1 days = 86400 seconds\n") << run.errors;
}

// A result shows no digit past those a double holds of a decimal number:
// rounded there, trailing zeros dropped.
TEST(ConvertRefusals, NoDigitsPastADoublesPrecision) {
  const struct {
    const char* quantity;
    const char* line;
  } cases[] = {
      {"99999999999999999999999999999999999 km", "99999999999999999999999999999999999 kilometers = 1e+38 meters\n"},
      {"0.30000000000000004 km", "0.30000000000000004 kilometers = 300 meters\n"},
      {"1.23456789012345 km", "1.23456789012345 kilometers = 1234.56789012345 meters\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runConversion(c.quantity, "m");
    EXPECT_EQ(run.status, 0) << c.quantity << ": " << run.errors;
    EXPECT_EQ(run.output, c.line);
  }
}

TEST(ConvertRefusals, UnitTextsOfSeveralDomainsAreListedNotChosen) {
  const ProgramRun run = runConversion("5 c", "f");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors,
            "quillane: --convert: \"c\" and \"f\" name units of more than one domain; write one of:\n"
            "quillane:   centimeters to feet (Distance)\n"
            "quillane:   celsius to fahrenheit (Temperature)\n"
            "quillane:   calories to foot-pounds (Work, Energy, Heat)\n"
            "quillane:   calories, grams/hour to foot-pounds/minute (Power)\n"
            "quillane:   coulombs to faradays (Quantity of Electricity)\n");

  // An abbreviation or a whole name decides where a start would not.
  const struct {
    const char* quantity;
    const char* target;
    const char* line;
  } decided[] = {
      {"5 C", "F", "5 celsius = 41 fahrenheit\n"},
      {"5 cm", "f", "5 centimeters = 0.16404 feet\n"},
      {"1 pounds", "dynes", "1 pounds = 4.4482e+05 dynes\n"},
  };
  for (const auto& d : decided) {
    const ProgramRun decidedRun = runConversion(d.quantity, d.target);
    EXPECT_EQ(decidedRun.status, 0) << d.quantity << ": " << decidedRun.errors;
    EXPECT_EQ(decidedRun.output, d.line);
  }

  // A slip of a letter from units of several domains: those units are named.
  const ProgramRun slip = runConversion("5 lbz", "furlongs");
  EXPECT_NE(slip.status, 0);
  EXPECT_EQ(slip.errors,
            "quillane: --convert: unknown unit \"lbz\"\n"
            "quillane: spelt as near: lb (Mass or Weight), lbs (Mass or Weight), lbf (Force)\n");

  // A unit text of several domains beside a unit of none of them names them all.
  const ProgramRun apart = runConversion("5 C", "kg");
  EXPECT_NE(apart.status, 0);
  EXPECT_NE(apart.errors.find("C (Temperature; Quantity of Electricity) and kg (Mass or Weight) are not of one domain"),
            std::string::npos)
      << apart.errors;
}

}  // namespace
