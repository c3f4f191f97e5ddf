// The answers on the command line as a script sees them: the real program
// run through pipes, with no terminal (TERM=dumb), its standard output
// compared line by line, its errors and its exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/formula_weight.h"
#include "json_parser.h"
#include "run_program.h"

#ifndef QUILLANE_BINARY
// When the build gives no QUILLANE_BINARY, runs use the relative path build/quillane, so the tests
// depend on the directory they start in.
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

using Lines = std::vector<std::string>;

// Run as a script would, where no terminal is to be had.
ProgramRun quillane(const std::vector<std::string>& args, const std::string& input = "") {
  // Adds only TERM=dumb to the environment; the case's input, possibly empty, becomes standard
  // input.
  return runProgram(QUILLANE_BINARY, args, input, {{"TERM", "dumb"}});
}

// The full text answer for iron, one entry per printed line in order. The description is a single
// entry built from adjacent literals. Index 12, natural abundance, is the line the abundance test
// reads by position.
const Lines IronLines = {
    "name: Iron",
    "symbol: Fe",
    "atomic number: 26",
    "atomic weight: 55.847 a.m.u.",
    "natural state: Solid",
    "melting point: 1553 C",
    "boiling point: 2750 C",
    "density: 7.86 kg/l",
    "ionization energy: 7.87 volts",
    "covalent radius: 1.27 Ang.",
    "specific heat: 0.106 cal/gm K",
    "crystal structure: cubic, body centered",
    "natural abundance: 4.7 %",
    "electron configuration: 1s2 2s2 2p6 3s2 3p6 3d6 4s2",
    "isotopes: 4",
    "isotope: mass 53.9396 a.m.u., abundance 5.82 %",
    "isotope: mass 55.9349 a.m.u., abundance 91.66 %",
    "isotope: mass 56.9354 a.m.u., abundance 2.19 %",
    "isotope: mass 57.9333 a.m.u., abundance 0.33 %",
    "oxidation states: 6, 3, 2, 0, -2",
    "description: Iron was known to the ancients and is used commercially on a vast scale.  The core of the "
    "earth is thought to be composed of iron and iron is fourth most abundant element in the earth's crust.  "
    "Iron is commonly found in materials which are magnetic, such as magnetite (Fe3O4).  Pig and wrought iron "
    "are compounds of iron and carbon and traces of S, Si, Mn and P.",
};

// 2 × 1.0079 + 15.9994 = 18.0152, and hydrogen's share is 2.0158 / 18.0152 = 11.19 %.
const Lines WaterLines = {
    "formula: H2O",         "formula weight: 18.0152 a.m.u.", "empirical formula: H2O",
    "H: 11.19 % by weight", "O: 88.81 % by weight",
};

// The water of the hydrate counts in the empirical formula: CuSO4 plus 5 H2O is Cu S O9 H10. The
// four percentages sum to 100.00.
const Lines BlueVitriolLines = {
    "formula: CuSO4.5H2O",  "formula weight: 249.68 a.m.u.", "empirical formula: CuSO9H10", "Cu: 25.45 % by weight",
    "S: 12.84 % by weight", "O: 57.67 % by weight",          "H: 4.04 % by weight",
};

// A definition on one line, as the JSON has it: no value wraps.
const std::string AbsoluteZeroLine =
    "Absolute Zero := The lowest possible temperature: 0 K, which is -273.15 degrees Celsius or -459.67 degrees "
    "Fahrenheit. There a substance is in its lowest energy state; by the third law of thermodynamics it can be "
    "approached but never reached.";

// H\u2082O `n` times: three characters, five bytes each.
std::string subscriptWaters(int n) {
  // 26 waters and a final H make 79 characters in 131 bytes, the longest formula the table's cases
  // accept whole.
  std::string s;
  for (int i = 0; i < n; ++i) s += "H\u2082O";
  return s;
}

// Concatenates the blocks in order into one expected output. The "answers in order" case puts
// empty strings between blocks for the blank lines around a multi-line answer.
Lines joined(std::initializer_list<Lines> blocks) {
  Lines all;
  for (const Lines& block : blocks) all.insert(all.end(), block.begin(), block.end());
  return all;
}

// One run and what it must give. output is compared line by line. errors must appear somewhere in
// standard error, or, when empty, standard error must be empty. head limits the comparison to the
// leading lines.
struct CommandLineCase {
  const char* what;
  std::vector<std::string> args;
  std::string input;
  Lines output;        // standard output, line by line
  int status;          // exit status
  std::string errors;  // a text standard error holds ("" when it must be empty)
  bool head = false;   // `output` is only the first lines
};
// Passed as a case's last field so the table reads Head instead of a bare true; a case that omits
// it must match its whole output.
constexpr bool Head = true;

// clang-format off
const CommandLineCase Cases[] = {
  // elements: by symbol, name, number, the start of a name, in any case
  {"symbol", {"--element", "Fe"}, "", IronLines, 0, ""},
  {"symbol in capitals", {"--element", "FE"}, "", IronLines, 0, ""},
  {"name", {"--element", "iron"}, "", IronLines, 0, ""},
  {"number", {"--element", "26"}, "", IronLines, 0, ""},
  {"value after =", {"--element=Fe"}, "", IronLines, 0, ""},
  {"a name holding an h is no letter", {"--element", "hydrogen"}, "",
   {"name: Hydrogen"}, 0, "", Head},
  {"start of a name", {"--element", "magn"}, "", {"name: Magnesium"}, 0, "", Head},
  {"no isotopes", {"--element", "Tc"}, "", {"name: Technetium"}, 0, "", Head},
  {"a British spelling", {"--element", "caesium"}, "", {"name: Cesium"}, 0, "", Head},
  {"a Latin name", {"--element", "Stannum"}, "", {"name: Tin"}, 0, "", Head},
  {"no element", {"--element", "xyz"}, "", {}, 1, "--element: no element matches \"xyz\""},
  {"no element 119", {"--element", "119"}, "", {}, 1, "no element matches \"119\""},
  // one rule for a value that fits several names, or none on this table
  {"the start of two names", {"--element", "ma"}, "", {}, 1,
   "quillane: --element: \"ma\" fits 2 names; give more of one:\nquillane:   Magnesium\nquillane:   Manganese\n"},
  {"a symbol wins over the names it starts", {"--element", "co"}, "", {"name: Cobalt"}, 0, "", Head},
  {"the start of one name", {"--element", "mag"}, "", {"name: Magnesium"}, 0, "", Head},
  {"a symbol of the larger table", {"--element", "Fl"}, "", {}, 1,
   "quillane: --element: Fl (flerovium) is on the 118-element table: use --modern"},
  {"a symbol of the larger table in any case", {"--element", "fl"}, "", {}, 1, "Fl (flerovium) is on the 118-element"},
  {"a number of the larger table", {"--element", "110"}, "", {}, 1, "Ds (darmstadtium) is on the 118-element table"},
  {"a name of the larger table", {"--element", "oganesson"}, "", {}, 1, "Og (oganesson) is on the 118-element table"},
  {"a Latin name's start beside a name's", {"--element", "arg"}, "", {}, 1,
   "quillane:   Argon\nquillane:   Silver (argentum)\n"},
  // formulas
  {"formula", {"--formula", "H2O"}, "", WaterLines, 0, ""},
  {"hydrate", {"--formula", "CuSO4.5H2O"}, "", BlueVitriolLines, 0, ""},
  {"nested groups", {"--formula", "C(C(CH3)3)4"}, "",
   {"formula: C(C(CH3)3)4", "formula weight: 240.471 a.m.u.", "empirical formula: C17H36",
    "C: 84.91 % by weight", "H: 15.09 % by weight"}, 0, ""},
  {"subscript digits", {"--formula", "H\u2082O"}, "",
   {"formula: H\u2082O", "formula weight: 18.0152 a.m.u."}, 0, "", Head},
  {"unknown symbol", {"--formula", "CuXx2"}, "", {}, 1,
   "--formula: \"CuXx2\": no element has the symbol \"Xx\""},
  {"a third letter", {"--formula", "Uue"}, "", {}, 1, "the small letter \"e\" at character 3 belongs to no symbol"},
  {"a small letter of no symbol", {"--formula", "Nacl"}, "", {}, 1,
   "\"Nacl\": the small letter \"c\" at character 3 belongs to no symbol"},
  {"no capital", {"--formula", "h2o"}, "", {}, 1, "\"h2o\": the small letter \"h\" at character 1 belongs to no symbol"},
  {"nothing but blanks", {"--formula", "\u00A0"}, "", {}, 1, "nothing to weigh"},
  {"a count of 0", {"--formula", "(H2O)0"}, "", {}, 1, "\"(H2O)0\": a count of 0 leaves nothing: \"0\" at character 6"},
  {"a character of no formula", {"--formula", "CuSO4\u00F75H2O"}, "", {}, 1,
   "\"CuSO4\u00F75H2O\": \"\u00F7\" at character 6 is no part of a formula"},
  {"a ligand abbreviation", {"--formula", "Fe(acac)3"}, "", {}, 1,
   "\"Fe(acac)3\": ligand abbreviation \"acac\" is not a formula: write it out (C5H7O2)"},
  {"a number that multiplies nothing", {"--formula", "H2O 5"}, "", {}, 1,
   "\"H2O 5\": the number \"5\" at character 5 multiplies nothing"},
  {"count too large", {"--formula", "C99999999999999999999"}, "", {}, 1, "a count passes 9223372036854775807"},
  {"longer than a line", {"--formula", std::string(40, 'C') + std::string(40, 'O')}, "", {}, 1,
   "longer than 79 characters"},
  // formulas from standard input
  {"formula lines", {"--formula", "-"}, "H2O\nNaCl\n\n  C6H12O6  \r\nCuSO4.5H2O",
   {"H2O\t18.0152", "NaCl\t58.443", "C6H12O6\t180.157", "CuSO4.5H2O\t249.68"}, 0, ""},
  {"a bad line among good ones", {"--formula", "-"}, "H2O\nXx2\nNacl\nNaCl\n",
   {"H2O\t18.0152", "NaCl\t58.443"}, 1, "--formula -: line 2: \"Xx2\": no element has the symbol \"Xx\""},
  {"a line too long", {"--formula", "-"}, std::string(200000, 'C') + "\nH2O\n",
   {"H2O\t18.0152"}, 1, "--formula -: line 1: "},
  {"no lines", {"--formula", "-"}, "", {}, 0, ""},
  // what chemists write
  {"Prussian blue", {"--formula", "Fe4[Fe(CN)6]3"}, "",
   {"formula: Fe4[Fe(CN)6]3", "formula weight: 859.248 a.m.u.", "empirical formula: Fe7C18N18"}, 0, "", Head},
  {"a hydrate with a bullet", {"--formula", "CuSO4\u20225H2O"}, "",
   {"formula: CuSO4\u20225H2O", "formula weight: 249.68 a.m.u.", "empirical formula: CuSO9H10"}, 0, "", Head},
  {"a hydrate with a dot operator", {"--formula", "CuSO4\u22C55H2O"}, "",
   {"formula: CuSO4\u22C55H2O", "formula weight: 249.68 a.m.u."}, 0, "", Head},
  {"a hydrate with a colon", {"--formula", "CaSO4:2H2O"}, "",
   {"formula: CaSO4:2H2O", "formula weight: 172.17 a.m.u.", "empirical formula: CaSO6H4"}, 0, "", Head},
  {"a state label", {"--formula", "C(s)"}, "", {"formula: C(s)", "formula weight: 12.011 a.m.u."}, 0, "", Head},
  {"a substitution set", {"--formula", "(Mg,Fe)7Si8O22(OH)2"}, "",
   {"formula: (Mg,Fe)7Si8O22(OH)2", "formula weight: 780.820 a.m.u.", "empirical formula: Mg7Si8O24H2",
    "weighed as: end member Mg"}, 0, "", Head},
  {"a decimal count", {"--formula", "Fe0.947O"}, "",
   {"formula: Fe0.947O", "formula weight: 68.887 a.m.u.", "empirical formula: Fe0.947O"}, 0, "", Head},
  {"a decimal comma", {"--formula", "YBa2Cu3O6,5"}, "", {}, 1,
   "--formula: \"YBa2Cu3O6,5\": \"6,5\" at character 10: write a decimal count with a point"},
  {"a hydrate count apart", {"--formula", "CuSO4 \u00B7 5 H2O"}, "",
   {"formula: CuSO4 \u00B7 5 H2O", "formula weight: 249.68 a.m.u.", "empirical formula: CuSO9H10"}, 0, "", Head},
  {"deuterium", {"--formula", "D2O"}, "", {"formula: D2O", "formula weight: 20.0274 a.m.u.", "empirical formula: D2O"},
   0, "", Head},
  {"a bracket's separator parts within it", {"--formula", "Ca(SO4\u20222H2O)Mg"}, "",
   {"formula: Ca(SO4\u20222H2O)Mg", "formula weight: 196.47 a.m.u.", "empirical formula: CaSO6H4Mg"}, 0, "", Head},
  {"a nuclide the isotope table gives no mass", {"--formula", "U-235"}, "", {}, 1,
   "\"U-235\": the isotope table has no mass for U-235 (character 1)"},
  {"a count or a charge", {"--formula", "Fe(CN)63-"}, "",
   {"formula: Fe(CN)63-", "formula weight: 211.953 a.m.u.", "empirical formula: FeC6N6",
    "weighed as: Fe(CN)6, charge 3-"}, 0, "", Head},
  {"a bracket left open", {"--formula", "Fe4[Fe(CN)6"}, "", {}, 1,
   "\"Fe4[Fe(CN)6\": the \"[\" at character 4 is never closed"},
  {"a letter apart from its capital", {"--formula", "N2a"}, "", {}, 1,
   "\"N2a\": the small letter \"a\" at character 3 belongs to no symbol"},
  // 53 x 1.0079 + 26 x 15.9994 = 469.4031
  {"79 characters of 131 bytes", {"--formula", subscriptWaters(26) + "H"}, "",
   {"formula: " + subscriptWaters(26) + "H", "formula weight: 469.4031 a.m.u."}, 0, "", Head},
  {"80 characters, cut whole", {"--formula", subscriptWaters(27)}, "", {}, 1,
   "\"" + subscriptWaters(26) + "H...\": longer than 79 characters"},
  {"a line of 80 characters", {"--formula", "-"}, subscriptWaters(27) + "\nH2O\n", {"H2O\t18.0152"}, 1,
   "--formula -: line 1: \"" + subscriptWaters(26) + "H...\": longer than 79 characters"},
  // lines of standard input: any line end, and no NUL taken for an end
  {"a NUL byte in a line", {"--formula", "-"}, std::string("H2\0O\nNaCl\n", 11),
   {"NaCl\t58.443"}, 1, "--formula -: line 1: holds a NUL byte"},
  {"lone carriage returns", {"--formula", "-"}, "H2O\rNaCl\r", {"H2O\t18.0152", "NaCl\t58.443"}, 0, ""},
  {"every line end", {"--formula", "-"}, "H2O\r\nNaCl\rKCl\n\r\nC(s)", {"H2O\t18.0152", "NaCl\t58.443", "KCl\t74.551", "C(s)\t12.011"}, 0, ""},
  {"a set noted on standard error", {"--formula", "-"}, "H2O\n(Mg,Fe)2SiO4\n", {"H2O\t18.0152", "(Mg,Fe)2SiO4\t140.693"}, 0,
   "--formula -: line 2: \"(Mg,Fe)2SiO4\": weighed as end member Mg"},
  {"a refused line among good ones", {"--formula", "-"}, "H2O\nH0O\nNaCl\n", {"H2O\t18.0152", "NaCl\t58.443"}, 1,
   "--formula -: line 2: \"H0O\": a count of 0 leaves nothing"},
  // conversions
  {"distance", {"--convert", "5 km", "miles"}, "", {"5 kilometers = 3.1069 miles"}, 0, ""},
  {"more digits typed, more shown", {"--convert", "5.000000 km", "miles"}, "",
   {"5.000000 kilometers = 3.106856 miles"}, 0, ""},
  {"unit names and their starts", {"--convert", "100 kilo", "mile"}, "",
   {"100 kilometers = 62.137 miles"}, 0, ""},
  {"temperature", {"--convert", "-40 C", "F"}, "", {"-40 celsius = -40 fahrenheit"}, 0, ""},
  // unit names spelt right in the answers, and read in either spelling
  {"coulombs", {"--convert", "5 coulumbs", "faradays"}, "", {"5 coulombs = 5.1821e-05 faradays"}, 0, ""},
  {"femtoseconds", {"--convert", "1 s", "femptoseconds"}, "", {"1 seconds = 1e+15 femtoseconds"}, 0, ""},
  {"newton-meters", {"--convert", "1 J", "newton-meters"}, "", {"1 joules = 1 newton-meters"}, 0, ""},
  {"kilograms", {"--convert", "1 Pa", "kilgrams/sq.meter"}, "", {"1 Pascals = 0.10197 kilograms/sq.meter"}, 0, ""},
  {"body temperature", {"--convert", "98.6 fahrenheit", "celsius"}, "",
   {"98.6 fahrenheit = 37 celsius"}, 0, ""},
  {"exponent", {"--convert", "1E12 m", "pm"}, "", {"1E12 meters = 1e+24 picometers"}, 0, ""},
  {"an e that starts the unit", {"--convert", "5 ergs", "J"}, "", {"5 ergs = 5e-07 joules"}, 0, ""},
  {"the other unit picks the domain", {"--convert", "1 dynes", "newtons"}, "",
   {"1 dynes = 1e-05 newtons"}, 0, ""},
  {"mass", {"--convert", "1 lb", "g"}, "", {"1 pounds (avdp) = 453.59 grams"}, 0, ""},
  {"pressure", {"--convert", "1 atm", "psi"}, "", {"1 atms = 14.696 pounds/sq.inch"}, 0, ""},
  {"unknown unit", {"--convert", "5 furlongs", "m"}, "", {}, 1,
   "--convert: unknown unit \"furlongs\"\nquillane: the units of Distance are: miles, kilometers,"},
  {"unknown target", {"--convert", "5 kg", "stone"}, "", {}, 1,
   "unknown unit \"stone\"\nquillane: the units of Mass or Weight are: kilograms,"},
  {"both unknown: the nearest domain", {"--convert", "5 kilometres", "furlongs"}, "", {}, 1,
   "the units of Distance are:"},
  {"two domains", {"--convert", "5 km", "kg"}, "", {}, 1, "km (Distance) and kg (Mass or Weight) are not of one domain"},
  {"below absolute zero", {"--convert", "-300 C", "K"}, "", {}, 1,
   "--convert: -300 celsius is below absolute zero (-273.15 celsius)"},
  {"too large", {"--convert", "1E308 km", "pm"}, "", {}, 1, "is too large to show"},
  {"no unit", {"--convert", "5", "miles"}, "", {}, 1, "give a quantity with its unit"},
  {"no number", {"--convert", "km", "miles"}, "", {}, 1, "give a quantity with its unit"},
  // several answers, in order; a blank line around a block
  {"answers in order", {"--convert", "1 m", "cm", "--formula", "H2O", "--convert", "2 m", "cm", "--convert", "3 m", "cm"},
   "", joined({{"1 meters = 100 centimeters", ""}, WaterLines, {"", "2 meters = 200 centimeters",
   "3 meters = 300 centimeters"}}), 0, ""},
  {"an error does not stop the rest", {"--element", "xyz", "--formula", "H2O"}, "", WaterLines, 1,
   "no element matches \"xyz\""},
  {"letters beside answers", {"-x", "--formula", "H2O", "-wz"}, "", WaterLines, 0, ""},
  // more values, each answered; a word no option takes is refused
  {"several values", {"--ksp", "AgCl", "AgBr"}, "", {"AgCl: 1.77e-10", "AgBr: 5.35e-13"}, 0, ""},
  {"a second value with no answer", {"--element", "Fe", "shine"}, "", {"name: Iron"}, 1,
   "--element: no element matches \"shine\"", Head},
  {"more units wanted", {"--convert", "5 km", "miles", "m"}, "",
   {"5 kilometers = 3.1069 miles", "5 kilometers = 5000 meters"}, 0, ""},
  {"-- ends the options", {"--ksp", "AgCl", "--", "--help"}, "", {"AgCl: 1.77e-10"}, 1,
   "--ksp: no compound of the table matches \"--help\""},
  {"a word left over", {"--json", "wz", "--element", "Fe"}, "", {}, 2, "quillane: wz: left over: no option takes it"},
  // "-": a value a line of standard input, for every answer
  {"compounds from standard input", {"--ksp", "-"}, "AgCl\nagbr\n\n  \r\nXx\r\nBaSO4", {"AgCl: 1.77e-10",
   "AgBr: 5.35e-13", "BaSO4: 1.08e-10"}, 1, "--ksp: no compound of the table matches \"Xx\""},
  {"units wanted from standard input", {"--convert", "5 km", "-"}, "miles\nm\n",
   {"5 kilometers = 3.1069 miles", "5 kilometers = 5000 meters"}, 0, ""},
  {"quantities from standard input", {"--convert", "-", "m"}, "5 km\n2 cm\n",
   {"5 kilometers = 5000 meters", "2 centimeters = 0.02 meters"}, 0, ""},
  {"a NUL byte in a value's line", {"--ion", "-"}, std::string("nit\0rate\nammonium\n", 18), {"ammonium: NH4 1+"}, 1,
   "--ion -: line 1: holds a NUL byte"},
  // the tables
  {"list", {"--list"}, "", {"  1  H   Hydrogen       1.0079", "  2  He  Helium         4.00260"}, 0, "", Head},
  {"glossary, a unique start", {"--glossary", "absolute z"}, "",
   {AbsoluteZeroLine}, 0, ""},
  {"glossary, case and blanks aside", {"--glossary", "ABSOLUTEZERO"}, "",
   {AbsoluteZeroLine}, 0, ""},
  {"glossary, several starts", {"--glossary", "abs"}, "", {}, 1,
   "--glossary: \"abs\" fits 4 names; give more of one:\nquillane:   Absolute Entropy\nquillane:   Absolute Uncertainty\n"},
  {"glossary, a word of one term", {"--glossary", "zero"}, "",
   {AbsoluteZeroLine}, 0, ""},
  {"group, words with a plural", {"--group", "rare earths"}, "", {"group: Rare Earth Metals"}, 0, "", Head},
  {"group, words of two", {"--group", "earth"}, "", {}, 1,
   "quillane:   Alkaline Earths metals\nquillane:   Rare Earth Metals\n"},
  {"constant, a symbol several share", {"--constant", "m"}, "", {}, 1, "--constant: \"m\" fits 4 names"},
  {"ion, the start of several names", {"--ion", "C"}, "", {}, 1, "--ion: \"C\" fits"},
  {"ksp, the start of several compounds", {"--ksp", "Ag"}, "", {}, 1, "quillane:   AgCl\n"},
  {"glossary, nothing", {"--glossary", "phlogiston"}, "", {}, 1, "--glossary: no term matches \"phlogiston\""},
  {"a term spelt right", {"--glossary", "celsius"}, "",
   {"Celsius := Celsius: the temperature scale on which water freezes at 0 and boils at "
    "about 100 degrees at 1 atm. A temperature in degrees Celsius is the kelvin "
    "temperature less 273.15, so a step of one degree Celsius equals one kelvin. Named "
    "after Anders Celsius, whose scale of 1742 ran the other way."}, 0, ""},
  {"a term in the menu's spelling", {"--glossary", "le chatelier's principal"}, "",
   {"Le Chatelier's Principle := Le Chatelier's principle: when a system at equilibrium is "
    "disturbed by a change of concentration, pressure or temperature, the equilibrium "
    "shifts so as to partly undo the change. So raising the pressure on N2 + 3H2 <=> 2NH3 "
    "gives more ammonia."}, 0, ""},
  {"group", {"--group", "halogens"}, "",
   {"group: Halogens", "members: 5", "  9  F   Fluorine       18.998403", " 17  Cl  Chlorine       35.453",
    " 35  Br  Bromine        79.904", " 53  I   Iodine         126.9045", " 85  At  Astatine       210.0"}, 0, ""},
  {"mineral", {"--mineral", "albite"}, "",
   {"mineral: Albite", "crystal system: Triclinic", "formula: NaAlSi3O8", "formula weight: 262.2230 a.m.u."}, 0, ""},
  {"constant by symbol, on one line", {"--constant", "c"}, "",
   {"Speed of light in vacuum (c): 2.99792458e8 m s^-1 exact"}, 0, ""},
  {"a constant of three values", {"--constant", "R"}, "",
   {"Molar gas constant (R): 8.314462618 J mol^-1 K^-1 exact; 8.205736608e-2 L atm mol^-1 K^-1 exact; "
    "1.987204259 cal mol^-1 K^-1 exact"}, 0, ""},
  {"ion by formula", {"--ion", "Fe"}, "", {"iron(II): Fe 2+", "iron(III): Fe 3+"}, 0, ""},
  {"ion by name", {"--ion", "ammonium"}, "", {"ammonium: NH4 1+"}, 0, ""},
  {"bond either way round", {"--bond", "C-H"}, "", {"H-C: 411 kJ/mol"}, 0, ""},
  {"bond of no table", {"--bond", "C#H"}, "", {}, 1, "--bond: no bond of the table matches \"C#H\""},
  {"bond without its order", {"--bond", "CH"}, "", {}, 1, "write a bond as two atoms' symbols"},
  {"potential", {"--potential", "Cu(2+)"}, "",
   {"Cu(2+) + 2e <=> Cu(s)  0.342 V", "Cu(2+) + e <=> Cu(+)  0.153 V"}, 0, ""},
  {"ksp in either case", {"--ksp", "agcl"}, "", {"AgCl: 1.77e-10"}, 0, ""},
  // the command line itself
  {"version", {"--version"}, "", {"quillane 2.0"}, 0, ""},
  {"help before answers", {"--formula", "H2O", "--help"}, "", {"Usage: quillane [-wxyz] [-h]"}, 0, "", Head},
  {"the old h letter", {"-h"}, "", {"The Quillane Periodic Table of the Elements", "Start Options: -wxyz"}, 1, "", Head},
  {"h before a long option", {"help", "--bogus"}, "", {"The Quillane Periodic Table of the Elements"}, 1, "", Head},
  {"unknown option", {"--bogus"}, "", {}, 2, "quillane: --bogus: unknown option\nTry quillane --help."},
  {"-- before an answer", {"--", "--version"}, "", {}, 1, "standard output is not a terminal"},
  {"missing value", {"--element"}, "", {}, 2, "--element: needs an element"},
  {"missing target", {"--convert", "5 km"}, "", {}, 2, "--convert: needs a quantity with its unit, then the unit wanted"},
  {"value not wanted", {"--json=yes", "--element", "Fe"}, "", {}, 2, "--json=yes: takes no value"},
  {"json alone", {"--json"}, "", {}, 2, "--json: goes with an answer option"},
  // a word or a letter that would drop the answers, or one of them, is refused
  {"a word holding an h", {"--list", "hydrogen"}, "", {}, 2, "quillane: hydrogen: left over: no option takes it"},
  {"the h letter beside answers", {"--element", "Fe", "-h"}, "", {}, 2,
   "quillane: -h: holds h, which prints the start options"},
  {"the h letter before answers", {"-h", "--list"}, "", {}, 2, "quillane: -h: holds h"},
  {"h after -- is a value", {"--element", "--", "hydrogen"}, "", {"name: Hydrogen"}, 0, "", Head},
  {"-- right after an option", {"--element", "--", "-1"}, "", {}, 1, "no element matches \"-1\""},
  {"-- before a quantity below zero", {"--convert", "--", "-40 C", "F"}, "", {"-40 celsius = -40 fahrenheit"}, 0, ""},
  {"-- between a quantity and its unit", {"--convert", "-40 C", "--", "F"}, "",
   {"-40 celsius = -40 fahrenheit"}, 0, ""},
  {"-- taken once", {"--element", "--", "--"}, "", {}, 1, "no element matches \"--\""},
  {"a long option with one dash", {"--element", "Fe", "-json"}, "", {}, 2,
   "quillane: -json: unknown option: a long option begins with two dashes"},
  {"a start option with one dash", {"--element", "Fe", "-modern"}, "", {}, 2, "-modern: unknown option"},
  {"an answer option with one dash", {"-element", "Fe"}, "", {}, 2, "-element: unknown option"},
  {"one dash and a value", {"-element=Fe"}, "", {}, 2, "-element=Fe: unknown option"},
  {"a value that begins with a dash", {"--json", "--formula", "H2O", "-OOC-CHOH-CHOH-COO-", "NaCl"}, "", {}, 2,
   "quillane: -OOC-CHOH-CHOH-COO-: is no option: a value that begins with - follows \"--\""},
  // Read as the formula, which the weigher refuses for its leading sign.
  {"a value that begins with a dash after --", {"--formula", "--", "-OOC-CHOH-CHOH-COO-"}, "", {}, 1,
   "quillane: --formula: \"-OOC-CHOH-CHOH-COO-\": \"-\" at character 1"},
  {"version with answers", {"--version", "--element", "Fe"}, "", {}, 2,
   "quillane: --version: prints the version alone"},
};
// clang-format on

TEST(CommandLine, AnswersErrorsAndExitStatus) {
  // Each case runs the real binary once, in table order. A failed EXPECT does not end the loop, so
  // one run reports every broken case.
  for (const CommandLineCase& c : Cases) {
    // Puts the case's description into every failure message of this iteration.
    SCOPED_TRACE(c.what);
    const ProgramRun run = quillane(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << run.errors;
    Lines lines = linesOf(run.output);
    // With head set, extra output lines are cut before the comparison. Fewer lines than expected
    // are not padded, so a short output still fails.
    if (c.head && lines.size() > c.output.size()) lines.resize(c.output.size());
    // An empty expected list demands no standard output at all, as every refused case has.
    EXPECT_EQ(lines, c.output);
    // A non-empty errors field need only be a substring, so a case may quote just the part of the
    // message that matters.
    if (c.errors.empty())
      EXPECT_EQ(run.errors, "");
    else
      EXPECT_NE(run.errors.find(c.errors), std::string::npos) << run.errors;
    // Nothing of curses: no escape sequence in either stream.
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.errors.find('\x1b'), std::string::npos);
  }
}

// ----- JSON

// Every line of `output` is one JSON object; returns them.
std::vector<JsonValue> jsonLines(const std::string& output) {
  // Each line must parse as JSON. A line that fails is reported and left out, so a caller that
  // checks the count fails too. A value that parses but is not an object is reported and still
  // kept.
  std::vector<JsonValue> values;
  for (const std::string& line : linesOf(output)) {
    std::string error;
    // On failure the parser's reason goes into error, which is printed with the offending line.
    const auto value = JsonParser::parse(line, &error);
    EXPECT_TRUE(value) << error << "\n" << line;
    if (!value) continue;
    EXPECT_EQ(value->kind, JsonValue::Kind::Object) << line;
    values.push_back(*value);
  }
  return values;
}

// Four answers from one run, in the order asked: iron, the hydrate, the distance and helium. The
// answers vector is indexed in that order.
TEST(CommandLineJson, OneObjectPerAnswerWithTheSameAnswers) {
  const ProgramRun run = quillane(
      {"--json", "--element", "Fe", "--formula", "CuSO4.5H2O", "--convert", "5 km", "miles", "--element", "He"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<JsonValue> answers = jsonLines(run.output);
  ASSERT_EQ(answers.size(), 4u) << run.output;

  const JsonValue& iron = answers[0];
  EXPECT_EQ(iron["name"].text, "Iron");
  EXPECT_EQ(iron["symbol"].text, "Fe");
  // The number must have kind Number, not a string that happens to read as 26.
  EXPECT_EQ(iron["atomic_number"].kind, JsonValue::Kind::Number);
  EXPECT_EQ(iron["atomic_number"].number, 26);
  // Typed: numbers as numbers with their units apart, lists as arrays.
  EXPECT_EQ(iron["atomic_weight"].kind, JsonValue::Kind::Number);
  // The figure is compared as its written digits, so the exact text 55.847 must appear, not merely
  // a double of that value.
  EXPECT_EQ(iron["atomic_weight"].numberText, "55.847");
  // Units sit apart in a units object keyed by the field's name. For lists they are nested per
  // list, as isotopes and ionic_radii show below.
  EXPECT_EQ(iron["units"]["atomic_weight"].text, "a.m.u.");
  EXPECT_EQ(iron["melting_point"].numberText, "1553");
  EXPECT_EQ(iron["units"]["melting_point"].text, "C");
  EXPECT_EQ(iron["density"].numberText, "7.86");
  EXPECT_EQ(iron["units"]["density"].text, "kg/l");
  EXPECT_EQ(iron["natural_abundance"].numberText, "4.7");
  EXPECT_EQ(iron["crystal_structure"].text, "cubic, body centered");
  std::vector<std::string> subshells;
  // Gathers the array's strings, which must be the same subshells, in order, as the text line
  // lists.
  for (const JsonValue& subshell : iron["electron_configuration"].items) subshells.push_back(subshell.text);
  EXPECT_EQ(subshells, (std::vector<std::string>{"1s2", "2s2", "2p6", "3s2", "3p6", "3d6", "4s2"}));
  ASSERT_EQ(iron["isotopes"].items.size(), 4u);
  // Item 1 is the second isotope, matching the text answer's second isotope line.
  EXPECT_EQ(iron["isotopes"].items[1]["mass"].numberText, "55.9349");
  EXPECT_EQ(iron["isotopes"].items[1]["abundance"].numberText, "91.66");
  EXPECT_EQ(iron["units"]["isotopes"]["mass"].text, "a.m.u.");
  EXPECT_EQ(iron["units"]["isotopes"]["abundance"].text, "%");
  // Each radius column has its own unit entry under units.ionic_radii.
  EXPECT_EQ(iron["units"]["ionic_radii"]["crystal_radius"].text, "Ang.");
  EXPECT_EQ(iron["units"]["ionic_radii"]["ionic_radius"].text, "Ang.");
  ASSERT_FALSE(iron["ionic_radii"].items.empty());
  // The first entry has charge 2 and coordination 4.
  EXPECT_EQ(iron["ionic_radii"].items[0]["charge"].number, 2);
  EXPECT_EQ(iron["ionic_radii"].items[0]["coordination"].number, 4);
  // Both columns of Shannon's table: Fe(+2) in four-fold coordination has
  // the crystal radius 0.77 and the effective ionic radius 0.63.
  EXPECT_EQ(iron["ionic_radii"].items[0]["crystal_radius"].numberText, "0.77");
  EXPECT_EQ(iron["ionic_radii"].items[0]["ionic_radius"].numberText, "0.63");
  // The single radius field is null when both columns are given.
  EXPECT_EQ(iron["ionic_radii"].items[0]["radius"].kind, JsonValue::Kind::Null);
  std::vector<double> states;
  // Oxidation states are numbers, the negative one included, in the text answer's order.
  for (const JsonValue& state : iron["oxidation_states"].items) states.push_back(state.number);
  EXPECT_EQ(states, (std::vector<double>{6, 3, 2, 0, -2}));
  // The JSON description must equal the text line without its 13-character "description: " prefix.
  EXPECT_EQ(iron["description"].text, IronLines.back().substr(std::string("description: ").size()));
  // The same fields as the text answer, in its order.
  ASSERT_GE(iron.names.size(), 14u);
  // query comes first and the text answer's fields follow. electron_configuration, index 13 among
  // the text lines, therefore sits at index 14.
  EXPECT_EQ(iron.names[0], "query");
  EXPECT_EQ(iron["query"].text, "Fe");
  EXPECT_EQ(iron.names[1], "name");
  EXPECT_EQ(iron.names[14], "electron_configuration");
  EXPECT_EQ(iron["units"]["covalent_radius"].text, "Ang.");

  const JsonValue& vitriol = answers[1];
  // The formula is echoed as typed, hydrate dot included.
  EXPECT_EQ(vitriol["formula"].text, "CuSO4.5H2O");
  EXPECT_EQ(vitriol["formula_weight"].numberText, "249.68");
  EXPECT_EQ(vitriol["units"]["formula_weight"].text, "a.m.u.");
  // The weight unit appears both under units and as a top-level unit field.
  EXPECT_EQ(vitriol["unit"].text, "a.m.u.");
  EXPECT_EQ(vitriol["empirical_formula"].text, "CuSO9H10");
  const JsonValue& percents = vitriol["percent_by_weight"];
  // Four elements, in the text answer's order: Cu, S, O, H.
  ASSERT_EQ(percents.names.size(), 4u);
  EXPECT_EQ(percents.names[0], "Cu");
  EXPECT_EQ(percents["Cu"].numberText, "25.45");
  EXPECT_EQ(percents["H"].numberText, "4.04");

  const JsonValue& distance = answers[2];
  // The result as every answer names its number, the quantity asked apart.
  EXPECT_EQ(distance["value"].numberText, "3.1069");
  EXPECT_EQ(distance["unit"].text, "miles");
  // The quantity asked stays apart under from. Its value is the number 5, and its unit is the
  // spelled-out name, not km.
  EXPECT_EQ(distance["from"]["value"].number, 5);
  EXPECT_EQ(distance["from"]["unit"].text, "kilometers");
  // Names the domain the units belong to, as the error messages name it.
  EXPECT_EQ(distance["domain"].text, "Distance");

  // Helium's lists are arrays even when empty. The kind check after them rules out null.
  EXPECT_TRUE(answers[3]["oxidation_states"].items.empty());
  EXPECT_TRUE(answers[3]["ionic_radii"].items.empty());  // helium: the radii page says none
  EXPECT_EQ(answers[3]["oxidation_states"].kind, JsonValue::Kind::Array);
}

// Every JSON record names the value it answers, and a value with no answer
// has a record of its own with the error, so that a script reads one record
// a value, in order, and joins each to its question.
TEST(CommandLineJson, EveryRecordNamesItsQuery) {
  // For each record in order, a case lists its query as raw JSON text, so a string, null or array
  // differ in the characters themselves, and whether that record is an error.
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::vector<std::string> queries;  // each record's query, as JSON writes it
    std::vector<bool> errors;          // whether each record is an error record
  } cases[] = {
      {"elements in order",
       {"--element", "Fe", "Xx", "Cu"},
       "",
       1,
       {"\"Fe\"", "\"Xx\"", "\"Cu\""},
       {false, true, false}},
      {"a bond asked either way round", {"--bond", "C-H"}, "", 0, {"\"C-H\""}, {false}},
      {"a list asks no value", {"--list"}, "", 0, {"null"}, {false}},
      {"a conversion's two values", {"--convert", "5 km", "miles"}, "", 0, {"[\"5 km\",\"miles\"]"}, {false}},
      {"every record of one value",
       {"--ion", "Fe", "--glossary", "phlogiston"},
       "",
       1,
       {"\"Fe\"", "\"Fe\"", "\"phlogiston\""},
       {false, false, true}},
      {"lines of standard input",
       {"--formula", "-"},
       "H2O\nXx2\n\nNaCl\n",
       1,
       {"\"H2O\"", "\"Xx2\"", "\"NaCl\""},
       {false, true, false}},
      {"several names fit", {"--element", "ma"}, "", 1, {"\"ma\""}, {true}},
      {"values from standard input", {"--element", "-"}, "Fe\nXx\n", 1, {"\"Fe\"", "\"Xx\""}, {false, true}},
  };
  // Each case is run with --json before its own arguments.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = quillane(args, c.input);
    EXPECT_EQ(run.status, c.status) << run.errors;
    const std::vector<JsonValue> records = jsonLines(run.output);
    // One record per answer or error. --ion Fe gives two records, iron(II) and iron(III), both
    // with the query "Fe". The blank line of standard input gives none.
    ASSERT_EQ(records.size(), c.queries.size()) << run.output;
    const Lines lines = linesOf(run.output);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].names.at(0), "query");
      // 9 is the length of {"query": so the prefix covers the key and the whole query. For "Fe"
      // that is 9 + 4 = 13 characters, {"query":"Fe".
      EXPECT_EQ(lines[i].substr(0, 9 + c.queries[i].size()), "{\"query\":" + c.queries[i]) << lines[i];
      // A record counts as an error exactly when its error field is a string.
      EXPECT_EQ(records[i]["error"].kind == JsonValue::Kind::String, c.errors[i]) << lines[i];
      // The error record holds the message of standard error, without its prefix.
      if (c.errors[i]) {
        // The error text with the "quillane: " prefix must appear on standard error, so both
        // streams carry the same message.
        EXPECT_NE(run.errors.find("quillane: " + records[i]["error"].text), std::string::npos);
      }
    }
  }
}

// A message quotes what was typed with its control bytes escaped, and a
// line's worth of it at most: an escape sequence typed or piped in never
// reaches the terminal, nor does a whole 100 kB argument.
TEST(CommandLine, MessagesQuoteInputEscaped) {
  // A value holding the control bytes ESC and BEL. It is split into two literals so the b is not
  // read as a third hex digit of \x07.
  const std::string title =
      "a\x1b]0;pwned\x07"
      "b";
  // The form messages must show: each control byte as a backslash, x and two hex digits, and
  // printable bytes as they are.
  const std::string shown = "a\\x1b]0;pwned\\x07b";
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string errors;
  } cases[] = {
      {"an element", {"--element", title}, "", {}, "no element matches \"" + shown + "\""},
      {"a glossary term", {"--glossary", title}, "", {}, "no term matches \"" + shown + "\""},
      {"a quantity", {"--convert", title, "m"}, "", {}, shown},
      {"a unit", {"--convert", "5 " + title, "m"}, "", {}, shown},
      {"a line of standard input", {"--formula", "-"}, "H2\x1b]0;pwned\x07O(\n", {}, "H2\\x1b]0;pwned\\x07O("},
      {"a formula", {"--formula", "H2\x1b]0;pwned\x07O("}, "", {}, "H2\\x1b]0;pwned\\x07O("},
      {"an unknown option", {"--" + title}, "", {}, "quillane: --" + shown + ": unknown option"},
      {"a word left over", {"--list", title}, "", {}, "quillane: " + shown + ": left over"},
      {"a word of the standing options", {"--list"}, "", {{"QUILLANE_OPTIONS", title}}, "QUILLANE_OPTIONS: " + shown},
      {"a C1 control in UTF-8",
       {"--element",
        "a\xc2\x9b"
        "2Jb"},
       "",
       {},
       "\"a\\xc2\\x9b2Jb\""},
      {"a byte of no UTF-8 character",
       {"--element",
        "a\x9b"
        "2Jb"},
       "",
       {},
       "\"a\\x9b2Jb\""},
      {"a long value", {"--element", std::string(100000, 'x')}, "", {}, "\"" + std::string(79, 'x') + "...\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // TERM=dumb comes first and each case's own variables follow, which is how the
    // standing-options case adds QUILLANE_OPTIONS.
    std::vector<std::pair<std::string, std::string>> environment = {{"TERM", "dumb"}};
    environment.insert(environment.end(), c.environment.begin(), c.environment.end());
    const ProgramRun run = runProgram(QUILLANE_BINARY, c.args, c.input, environment);
    // Only a non-zero status is required, because a bad value gives 1 and a bad option gives 2.
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(c.errors), std::string::npos) << run.errors;
    // Every byte of standard error must be a newline or printable: at least 0x20, neither DEL
    // (0x7f) nor 0x9b, the byte the C1 and lone-byte cases carry.
    for (const char c0 : run.errors) {
      const auto byte = static_cast<unsigned char>(c0);
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7f && byte != 0x9b)) << run.errors;
    }
    // A 100,000-byte argument is quoted as 79 characters and "...", so the whole message stays
    // under 1000 bytes.
    EXPECT_LT(run.errors.size(), 1000u);
  }
}

// An abundance below a ten-thousandth of a per cent is never shown as
// 0.000001 (nor as none): the text shows the figure as the JSON has it, in
// exponent form (the page two significant figures), the JSON the number
// itself. Gold, platinum and helium had no figure at all before.
TEST(CommandLine, AnAbundanceBelowATenThousandthShowsTwoSignificantFigures) {
  // Each case holds the symbol asked, the text expected after "natural abundance: ", and the
  // double the JSON must hold.
  struct AbundanceCase {
    const char* symbol;
    const char* shown;
    double figure;  // the JSON's number: the figure itself, not the text shown
  };
  const AbundanceCase cases[] = {{"Pa", "1.4e-10 %", 1.4e-10}, {"Ru", "1e-07 %", 1e-7},     {"Os", "1.5e-07 %", 1.5e-7},
                                 {"Bi", "8.5e-07 %", 8.5e-7},  {"Pd", "1.5e-06 %", 1.5e-6}, {"Se", "5e-06 %", 5e-6},
                                 {"Au", "4e-07 %", 4e-7},      {"Pt", "5e-07 %", 5e-7},     {"He", "8e-07 %", 8e-7}};
  for (const auto& [symbol, shown, figure] : cases) {
    SCOPED_TRACE(symbol);
    const ProgramRun text = quillane({"--element", symbol});
    ASSERT_EQ(text.status, 0) << text.errors;
    const Lines lines = linesOf(text.output);
    // Index 12 is the natural abundance line, as in IronLines. With fewer than 13 lines the test
    // stops instead of indexing past the end.
    ASSERT_GE(lines.size(), 13u);
    // The text is in exponent form, as 1.4e-10 and 1e-07 show. A single significant figure is
    // written without a point.
    EXPECT_EQ(lines[12], std::string("natural abundance: ") + shown);
    const ProgramRun json = quillane({"--json", "--element", symbol});
    ASSERT_EQ(json.status, 0) << json.errors;
    const std::vector<JsonValue> answers = jsonLines(json.output);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["natural_abundance"].kind, JsonValue::Kind::Number);
    // Compared within a few units in the last place, so the JSON must carry 1.4e-10 itself, not a
    // figure rounded to fixed decimals.
    EXPECT_DOUBLE_EQ(answers[0]["natural_abundance"].number, figure);
    EXPECT_EQ(answers[0]["units"]["natural_abundance"].text, "%");
  }
}

// Every element's answer is valid JSON, its own, whatever its texts hold.
TEST(CommandLineJson, EveryElement) {
  // One run asks for all 109 classic elements by number: --json followed by one --element pair
  // each, 218 arguments.
  std::vector<std::string> args = {"--json"};
  for (int z = 1; z <= 109; ++z) {
    args.push_back("--element");
    args.push_back(std::to_string(z));
  }
  const ProgramRun run = quillane(args);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<JsonValue> answers = jsonLines(run.output);
  // One object per element in the order asked, so answers[z - 1] is element z.
  ASSERT_EQ(answers.size(), 109u);
  for (int z = 1; z <= 109; ++z) {
    const JsonValue& e = answers[static_cast<std::size_t>(z - 1)];
    EXPECT_EQ(e["atomic_number"].number, z);
    EXPECT_FALSE(e["name"].text.empty()) << z;
    EXPECT_FALSE(e["description"].text.empty()) << z;
    // A figure is a number or null, never a text; a unit stands apart.
    for (const char* figure : {"atomic_weight", "melting_point", "boiling_point", "density", "ionization_energy",
                               "covalent_radius", "specific_heat", "natural_abundance"}) {
      const JsonValue::Kind kind = e[figure].kind;
      EXPECT_TRUE(kind == JsonValue::Kind::Number || kind == JsonValue::Kind::Null) << z << " " << figure;
    }
    // Lists are arrays for every element, never null, even when empty.
    EXPECT_EQ(e["electron_configuration"].kind, JsonValue::Kind::Array) << z;
    for (const char* list : {"isotopes", "oxidation_states", "ionic_radii"})
      EXPECT_EQ(e[list].kind, JsonValue::Kind::Array) << z << " " << list;
  }
  // Not available is null: meitnerium's melting point.
  EXPECT_EQ(answers[108]["melting_point"].kind, JsonValue::Kind::Null);
  // Hydrogen's weight is a number, so the figure check above cannot be met by answers that are
  // null everywhere.
  EXPECT_EQ(answers[0]["atomic_weight"].kind, JsonValue::Kind::Number);
}

// Formulas of UTF-8 and of the Latin-1 middle dot are valid JSON, and read
// back as written, except that the Latin-1 dot, which the weigher takes for
// the part separator, reads as the UTF-8 one: the formula the JSON names
// weighs what the answer weighed. Quotes, backslashes, controls and bytes of
// no UTF-8 character have no place in a formula and are refused.
TEST(CommandLineJson, FormulasOfAnyBytes) {
  // formula is what is sent, and readBack is what the JSON's formula field must hold.
  struct Case {
    std::string formula, readBack;
  };
  // The second case sends the Latin-1 byte 0xB7 alone, split from the 5 so the hex escape ends
  // there. It must read back as the UTF-8 middle dot U+00B7.
  const Case cases[] = {
      {"CuSO4\u00b75H2O", "CuSO4\u00b75H2O"},
      {"CuSO4\xb7"
       "5H2O",
       "CuSO4\u00b75H2O"},
      {"H\u2082O", "H\u2082O"},
      {"CuSO4\u00d75H2O", "CuSO4\u00d75H2O"},
      {"CO\u2083\u00b2\u207b", "CO\u2083\u00b2\u207b"},
  };
  // Each of these must give status 1 and "is no part of a formula": a quote, a backslash, the
  // control byte 0x01, a 0xE2 lead byte followed by a byte that does not continue it, a three-byte
  // sequence cut after two bytes, and a lone 0xD7 lead byte at the end.
  for (const char* refused : {"H2O\"", "H2O\\", "H2O\x01",
                              "CuSO4\xe2\xb7"
                              "5H2O",
                              "H2O\xe2\x82", "H2O\xd7"}) {
    const ProgramRun run = quillane({"--json", "--formula", refused}, "");
    EXPECT_EQ(run.status, 1) << refused;
    EXPECT_NE(run.errors.find("is no part of a formula"), std::string::npos) << run.errors;
  }
  // The same formulas, one per line, for the pass that reads standard input.
  std::string input;
  for (const Case& c : cases) input += c.formula + "\n";
  // The first pass sends the formulas as arguments and the second as lines of standard input. Both
  // must give the same records.
  for (const bool fromInput : {false, true}) {
    std::vector<std::string> args = {"--json"};
    if (fromInput) {
      args.insert(args.end(), {"--formula", "-"});
    } else {
      for (const Case& c : cases) args.insert(args.end(), {"--formula", c.formula});
    }
    const ProgramRun run = quillane(args, fromInput ? input : "");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<JsonValue> answers = jsonLines(run.output);
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i]["formula"].text, cases[i].readBack) << i;
      ParsedFormula parsed;
      char figure[64];
      // The expected figure comes from weighFormulaLine and formatWeightFigure, writing into the
      // 64-byte buffer, fed the formula the JSON names. The check is that the read-back formula
      // weighs what the answer weighed.
      formatWeightFigure(weighFormulaLine(answers[i]["formula"].text.c_str(), parsed), figure, sizeof figure);
      EXPECT_EQ(answers[i]["formula_weight"].numberText, figure) << i;
    }
    // Case 2, water with a subscript two, weighs the same 18.0152 as H2O.
    EXPECT_EQ(answers[2]["formula_weight"].numberText, "18.0152");
  }
}

// The test's parser refuses what JSON refuses, so a passing check means
// something.
TEST(CommandLineJson, TheParserIsStrict) {
  for (const char* good : {"{}", "[]", "{\"a\":[1,-2.5e3,true,null,\"\\u00e9\\ud83d\\ude00\"]}", " 0 ", "\"\\/\""})
    EXPECT_TRUE(JsonParser::parse(good)) << good;
  // Refused: a comma with no members, trailing commas, single quotes, a leading zero, a point with
  // no digit on one side, NaN, a raw control byte, an unknown escape, a lone high surrogate, a
  // byte of no UTF-8 character, two values, a missing colon or comma, empty input, a cut literal
  // and an unclosed string.
  for (const char* bad : {"{,}", "[1,]", "{'a':1}", "{\"a\":1,}", "01", "1.", ".5", "NaN", "\"\x01\"", "\"\\x\"",
                          "\"\\ud800\"", "\"\xb7\"", "{} {}", "{\"a\" 1}", "[1 2]", "", "tru", "\"abc"})
    EXPECT_FALSE(JsonParser::parse(bad)) << bad;
}

// ----- many formulas

// 10,000 formulas in one run: one line each, in order, each weighed as the
// calculator weighs it.
TEST(CommandLine, TenThousandFormulasFromStandardInput) {
  const char* const parts[] = {"H2O",       "NaCl",    "C6H12O6", "Ca3(PO4)2", "K4[Fe(CN)6]", "CuSO4.5H2O", "(NH4)2SO4",
                               "Al2(SO4)3", "C(CH3)4", "Mg(OH)2", "UF6",       "Fe2O3 3NH3",  "C12H22O11",  "XeF4"};
  // The fixed seed makes the 10,000 formulas the same on every run, because std::mt19937's
  // sequence is fixed by the standard.
  std::mt19937 random(20);
  std::string input;
  std::vector<std::string> formulas;
  for (int i = 0; i < 10000; ++i) {
    // Picks one of the 14 parts. About a third then gain a hydrate of 1 to 12 waters, and about a
    // fifth a leading count of 2 to 10. For example, NaCl may become NaCl.3H2O and then
    // 4NaCl.3H2O.
    std::string formula = parts[random() % std::size(parts)];
    if (random() % 3 == 0) formula += std::string(".") + std::to_string(random() % 12 + 1) + "H2O";
    if (random() % 5 == 0) formula = std::to_string(random() % 9 + 2) + formula;
    formulas.push_back(formula);
    input += formula + "\n";
  }
  // All 10,000 lines go to one standard input. The output must keep their order, one line per
  // formula.
  const ProgramRun run = quillane({"--formula", "-"}, input);
  // Only the first 500 bytes of standard error are printed on failure, which keeps thousands of
  // messages out of the report.
  ASSERT_EQ(run.status, 0) << run.errors.substr(0, 500);
  EXPECT_EQ(run.errors, "");
  const Lines lines = linesOf(run.output);
  ASSERT_EQ(lines.size(), formulas.size());
  // Each line must be the formula, a tab and the figure the library gives, recomputed here for
  // each one. The first mismatch stops the loop and names its line, counted from 1.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ParsedFormula parsed;
    const FormulaMass mass = weighFormulaLine(formulas[i].c_str(), parsed);
    char figure[64];
    formatWeightFigure(mass, figure, sizeof figure);
    ASSERT_EQ(lines[i], formulas[i] + "\t" + figure) << "line " << i + 1;
  }
}

// A formula written to the program's input is answered before the next
// one comes: a script can keep it running and ask one formula at a time.
TEST(CommandLine, EachFormulaLineIsAnsweredBeforeTheNextComes) {
  // in carries the test's writes to the program's standard input, and out brings its standard
  // output back. Index 0 of each pair reads and index 1 writes.
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  // runProgram takes all input as one string and returns a finished run, so writing the second
  // line only after the first answer needs its own fork and pipes.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  // In the child the pipe ends become standard input and output, and the parent's ends are closed.
  // If the child kept in[1] open, it would hold the write end of its own input and never see end
  // of input.
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(QUILLANE_BINARY, QUILLANE_BINARY, "--formula", "-", static_cast<char*>(nullptr));
    // Reached only when execl fails. The status is 127, and _exit leaves the child without running
    // the test's exit handlers or flushing its copied buffers.
    _exit(127);
  }
  // The parent closes the child's ends. With out[1] still open here, reads would never see end of
  // file.
  close(in[0]);
  close(out[1]);
  // One line back within the time, or what came.
  const auto answer = [&out]() {
    std::string line;
    char c = 0;
    pollfd fd = {out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&fd, 1, 30000) > 0 && read(out[0], &c, 1) == 1) line += c;
    return line;
  };
  // The second formula is written only after the first answer arrives. A program that waits for
  // end of input before answering fails the first comparison once the wait runs out.
  for (const auto& [formula, expected] : {std::pair{"H2O\n", "H2O\t18.0152\n"}, {"NaCl\n", "NaCl\t58.443\n"}}) {
    ASSERT_EQ(write(in[1], formula, std::strlen(formula)), static_cast<ssize_t>(std::strlen(formula)));
    EXPECT_EQ(answer(), expected);
  }
  // Closing the write end gives the program end of input. It must then exit with status 0, and
  // waitpid reaps it before the check.
  close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

namespace {

// Like quillane, but sets QUILLANE_OPTIONS to standing as well as TERM=dumb.
ProgramRun quillaneWithStanding(const std::vector<std::string>& args, const std::string& standing,
                                const std::string& input = "") {
  return runProgram(QUILLANE_BINARY, args, input, {{"TERM", "dumb"}, {"QUILLANE_OPTIONS", standing}});
}

// The answers follow the table: the modern one knows 110 to 118 and weighs
// with the weights of 2021; the classic one knows neither.
TEST(CommandLineModern, TheAnswersFollowTheTable) {
  // Element 118 exists only on the modern table, and its weight is shown as a bracketed mass
  // number, 295.
  const ProgramRun og = quillane({"--modern", "--element", "118"});
  ASSERT_EQ(og.status, 0) << og.errors;
  const Lines lines = linesOf(og.output);
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "name: Oganesson");
  EXPECT_EQ(lines[1], "symbol: Og");
  // The text lines follow IronLines' order: index 3 is the atomic weight, 4 the natural state, and
  // 13 the electron configuration.
  EXPECT_EQ(lines[3], "atomic weight: [295] a.m.u.");
  EXPECT_EQ(lines[4], "natural state: N.A.");
  EXPECT_EQ(lines[13], "electron configuration: [Rn] 5f14 6d10 7s2 7p6 (predicted)");

  // With the modern weights, water is 2 × 1.008 + 15.999 = 18.015, and the single symbols H and O
  // are weighed alone.
  const ProgramRun water = quillane({"--modern", "--formula", "-"}, "H2O\nH\nO\n");
  EXPECT_EQ(water.status, 0) << water.errors;
  EXPECT_EQ(water.output, "H2O\t18.015\nH\t1.008\nO\t15.999\n");

  const ProgramRun einsteinium = quillane({"--modern", "--element", "Es"});
  EXPECT_EQ(linesOf(einsteinium.output).at(3), "atomic weight: [252] a.m.u.");
  // On the classic table einsteinium keeps 254 with no note, where the modern table shows [252].
  const ProgramRun classicEinsteinium = quillane({"--json", "--element", "Es"});
  const std::vector<JsonValue> classicAnswer = jsonLines(classicEinsteinium.output);
  ASSERT_EQ(classicAnswer.size(), 1u);
  EXPECT_EQ(classicAnswer[0]["atomic_weight"].numberText, "254");  // the classic table keeps its figure
  EXPECT_EQ(classicAnswer[0]["notes"]["atomic_weight"].kind, JsonValue::Kind::Null);

  // The classic table refuses Og with a non-zero status and nothing on standard output, and the
  // message points to --modern.
  const ProgramRun classic = quillane({"--element", "Og"});
  EXPECT_NE(classic.status, 0);
  EXPECT_EQ(classic.output, "");
  EXPECT_NE(classic.errors.find("Og (oganesson) is on the 118-element table: use --modern"), std::string::npos)
      << classic.errors;

  // Every element of the modern table answers, as valid JSON.
  std::vector<std::string> args = {"--modern", "--json"};
  // One --element pair for each of the 118 numbers, so answers[z - 1] is element z: 117 is
  // oganesson and 103 is rutherfordium, element 104.
  for (int z = 1; z <= 118; ++z) args.insert(args.end(), {"--element", std::to_string(z)});
  const ProgramRun all = quillane(args);
  ASSERT_EQ(all.status, 0) << all.errors;
  const std::vector<JsonValue> answers = jsonLines(all.output);
  ASSERT_EQ(answers.size(), 118u);
  EXPECT_EQ(answers[117]["name"].text, "Oganesson");
  EXPECT_EQ(answers[103]["name"].text, "Rutherfordium");
  // A predicted configuration: the orbitals as the array, "predicted" as its
  // note, never an orbital named "(predicted)".
  const JsonValue& configuration = answers[117]["electron_configuration"];
  // [Rn] 5f14 6d10 7s2 7p6 gives five items, the bracketed core among them, and "(predicted)" is
  // not one.
  ASSERT_EQ(configuration.items.size(), 5u);
  EXPECT_EQ(configuration.items[0].text, "[Rn]");
  EXPECT_EQ(configuration.items[4].text, "7p6");
  EXPECT_EQ(answers[117]["notes"]["electron_configuration"].text, "predicted");
  EXPECT_EQ(answers[117]["melting_point"].kind, JsonValue::Kind::Null);
  // Index 25 is iron, element 26.
  EXPECT_EQ(answers[25]["notes"]["electron_configuration"].kind, JsonValue::Kind::Null);  // iron: measured
  // No configuration from lawrencium on is measured: Lr's 7p1 is tentative,
  // the rest predicted; every one before it is measured.
  for (int z = 1; z <= 118; ++z) {
    const JsonValue& note = answers[static_cast<std::size_t>(z - 1)]["notes"]["electron_configuration"];
    // For z up to 102 the note is null, for z = 103 it is "tentative", and for 104 to 118 it is
    // "predicted".
    if (z < 103) {
      EXPECT_EQ(note.kind, JsonValue::Kind::Null) << z;
    } else {
      EXPECT_EQ(note.text, z == 103 ? "tentative" : "predicted") << z;
    }
  }
  // An element without a standard atomic weight: the mass number of its
  // longest-lived isotope (NUBASE2020's Es-252, Lr-266, Tc-97), a number
  // marked as such; an element with a standard weight has no such note.
  const std::pair<int, double> massNumbers[] = {{99, 252}, {103, 266}, {43, 97}, {118, 295}};
  // Each pair holds an atomic number and the whole mass number its atomic weight must equal, with
  // the note naming it.
  for (const auto& [z, massNumber] : massNumbers) {
    const JsonValue& e = answers[static_cast<std::size_t>(z - 1)];
    EXPECT_EQ(e["atomic_weight"].kind, JsonValue::Kind::Number) << z;
    EXPECT_EQ(e["atomic_weight"].number, massNumber) << z;
    EXPECT_EQ(e["notes"]["atomic_weight"].text, "mass number of the longest-lived isotope") << z;
  }
  // Index 91 is uranium, element 92, which has a standard weight and so no note.
  EXPECT_EQ(answers[91]["notes"]["atomic_weight"].kind, JsonValue::Kind::Null);  // uranium: a weight
  std::vector<std::string> lawrencium;
  for (const JsonValue& subshell : answers[102]["electron_configuration"].items) lawrencium.push_back(subshell.text);
  // Lawrencium's configuration gives four items, the bracketed core included.
  EXPECT_EQ(lawrencium, (std::vector<std::string>{"[Rn]", "5f14", "7s2", "7p1"}));
}

// QUILLANE_OPTIONS is read before the command line, which wins; a word in
// it that is not a start option stops the program with status 2, named.
TEST(CommandLineModern, StandingOptions) {
  // The standing --modern applies when the command line gives no start option, so water weighs
  // 18.015.
  EXPECT_EQ(quillaneWithStanding({"--formula", "H2O"}, "--modern").output,
            "formula: H2O\nformula weight: 18.015 a.m.u.\nempirical formula: H2O\nH: 11.19 % by weight\n"
            "O: 88.81 % by weight\n");
  // --classic on the command line overrides the standing --modern. Line index 1, the weight line,
  // is back to 18.0152.
  EXPECT_EQ(linesOf(quillaneWithStanding({"--classic", "--formula", "H2O"}, "--modern").output)[1],
            "formula weight: 18.0152 a.m.u.");
  // One unknown word in the standing options stops the run with status 2 before any answer, even
  // though the other words are valid.
  const ProgramRun bad = quillaneWithStanding({"--formula", "H2O"}, "--modern --colour");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "");
  EXPECT_EQ(bad.errors, "quillane: QUILLANE_OPTIONS: --colour: unknown option\nTry quillane --help.\n");
  // Without a terminal too: no silent start of the screens.
  const ProgramRun word = quillaneWithStanding({}, "modern");
  // Even with no arguments at all, a word without dashes stops the run with status 2, and the
  // message names the word and gives start options as examples.
  EXPECT_EQ(word.status, 2);
  EXPECT_EQ(word.errors,
            "quillane: QUILLANE_OPTIONS: modern: is not a start option (such as --modern, --color=never or --mouse)\n"
            "Try quillane --help.\n");
}

}  // namespace
