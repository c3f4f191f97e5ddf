// Element identities: symbol, name and atomic weight as printed, by atomic
// number. The weights and their written precision are those the program has
// always shown; the formula calculator takes its decimals from these texts.
// Source: see docs/data-sources.md.
#pragma once

struct ElementIdentity {
  const char* symbol;
  const char* name;
  const char* weightText;
};

// clang-format off
inline constexpr ElementIdentity ElementIdentities[] = {
  {"",   "",              ""},           // 0: blank record
  {"H",  "Hydrogen",      "1.0079"},     // 1
  {"He", "Helium",        "4.00260"},    // 2
  {"Li", "Lithium",       "6.94"},       // 3
  {"Be", "Beryllium",     "9.01218"},    // 4
  {"B",  "Boron",         "10.81"},      // 5
  {"C",  "Carbon",        "12.011"},     // 6
  {"N",  "Nitrogen",      "14.0067"},    // 7
  {"O",  "Oxygen",        "15.9994"},    // 8
  {"F",  "Fluorine",      "18.998403"},  // 9
  {"Ne", "Neon",          "20.179"},     // 10
  {"Na", "Sodium",        "22.98977"},   // 11
  {"Mg", "Magnesium",     "24.305"},     // 12
  {"Al", "Aluminum",      "26.98154"},   // 13
  {"Si", "Silicon",       "28.0855"},    // 14
  {"P",  "Phosphorus",    "30.97376"},   // 15
  {"S",  "Sulfur",        "32.06"},      // 16
  {"Cl", "Chlorine",      "35.453"},     // 17
  {"Ar", "Argon",         "39.948"},     // 18
  {"K",  "Potassium",     "39.0983"},    // 19
  {"Ca", "Calcium",       "40.08"},      // 20
  {"Sc", "Scandium",      "44.9559"},    // 21
  {"Ti", "Titanium",      "47.90"},      // 22
  {"V",  "Vanadium",      "50.9415"},    // 23
  {"Cr", "Chromium",      "51.996"},     // 24
  {"Mn", "Manganese",     "54.9380"},    // 25
  {"Fe", "Iron",          "55.847"},     // 26
  {"Co", "Cobalt",        "58.9332"},    // 27
  {"Ni", "Nickel",        "58.71"},      // 28
  {"Cu", "Copper",        "63.546"},     // 29
  {"Zn", "Zinc",          "65.38"},      // 30
  {"Ga", "Gallium",       "69.72"},      // 31
  {"Ge", "Germanium",     "72.59"},      // 32
  {"As", "Arsenic",       "74.9216"},    // 33
  {"Se", "Selenium",      "78.96"},      // 34
  {"Br", "Bromine",       "79.904"},     // 35
  {"Kr", "Krypton",       "83.80"},      // 36
  {"Rb", "Rubidium",      "85.467"},     // 37
  {"Sr", "Strontium",     "87.62"},      // 38
  {"Y",  "Yttrium",       "88.9059"},    // 39
  {"Zr", "Zirconium",     "91.22"},      // 40
  {"Nb", "Niobium",       "92.9064"},    // 41
  {"Mo", "Molybdenum",    "95.94"},      // 42
  {"Tc", "Technetium",    "98.9062"},    // 43
  {"Ru", "Ruthenium",     "101.07"},     // 44
  {"Rh", "Rhodium",       "102.9055"},   // 45
  {"Pd", "Palladium",     "106.4"},      // 46
  {"Ag", "Silver",        "107.868"},    // 47
  {"Cd", "Cadmium",       "112.41"},     // 48
  {"In", "Indium",        "114.82"},     // 49
  {"Sn", "Tin",           "118.69"},     // 50
  {"Sb", "Antimony",      "121.75"},     // 51
  {"Te", "Tellurium",     "127.60"},     // 52
  {"I",  "Iodine",        "126.9045"},   // 53
  {"Xe", "Xenon",         "131.30"},     // 54
  {"Cs", "Cesium",        "132.9054"},   // 55
  {"Ba", "Barium",        "137.33"},     // 56
  {"La", "Lanthanum",     "138.9055"},   // 57
  {"Ce", "Cerium",        "140.12"},     // 58
  {"Pr", "Praseodymium",  "140.9077"},   // 59
  {"Nd", "Neodymium",     "144.24"},     // 60
  {"Pm", "Promethium",    "145.00"},     // 61
  {"Sm", "Samarium",      "150.4"},      // 62
  {"Eu", "Europium",      "151.96"},     // 63
  {"Gd", "Gadolinium",    "157.25"},     // 64
  {"Tb", "Terbium",       "158.9254"},   // 65
  {"Dy", "Dysprosium",    "162.50"},     // 66
  {"Ho", "Holmium",       "164.9304"},   // 67
  {"Er", "Erbium",        "167.26"},     // 68
  {"Tm", "Thulium",       "168.9342"},   // 69
  {"Yb", "Ytterbium",     "173.04"},     // 70
  {"Lu", "Lutetium",      "174.967"},    // 71
  {"Hf", "Hafnium",       "178.49"},     // 72
  {"Ta", "Tantalum",      "180.9479"},   // 73
  {"W",  "Tungsten",      "183.85"},     // 74
  {"Re", "Rhenium",       "186.207"},    // 75
  {"Os", "Osmium",        "190.2"},      // 76
  {"Ir", "Iridium",       "192.22"},     // 77
  {"Pt", "Platinum",      "195.09"},     // 78
  {"Au", "Gold",          "196.9665"},   // 79
  {"Hg", "Mercury",       "200.59"},     // 80
  {"Tl", "Thallium",      "204.37"},     // 81
  {"Pb", "Lead",          "207.2"},      // 82
  {"Bi", "Bismuth",       "208.9804"},   // 83
  {"Po", "Polonium",      "209.0"},      // 84
  {"At", "Astatine",      "210.0"},      // 85
  {"Rn", "Radon",         "222.0"},      // 86
  {"Fr", "Francium",      "223.0"},      // 87
  {"Ra", "Radium",        "226.0254"},   // 88
  {"Ac", "Actinium",      "227.0"},      // 89
  {"Th", "Thorium",       "232.0381"},   // 90
  {"Pa", "Protactinium",  "231.0359"},   // 91
  {"U",  "Uranium",       "238.029"},    // 92
  {"Np", "Neptunium",     "237.0482"},   // 93
  {"Pu", "Plutonium",     "244.0"},      // 94
  {"Am", "Americium",     "243.0"},      // 95
  {"Cm", "Curium",        "247.0"},      // 96
  {"Bk", "Berkelium",     "247.0"},      // 97
  {"Cf", "Californium",   "251.0"},      // 98
  {"Es", "Einsteinium",   "254.0"},      // 99
  {"Fm", "Fermium",       "257.0"},      // 100
  {"Md", "Mendelevium",   "258.0"},      // 101
  {"No", "Nobelium",      "259.0"},      // 102
  {"Lr", "Lawrencium",    "260.0"},      // 103
  {"Db", "Dubnium",       "260.0"},      // 104
  {"Jl", "Joliotium",     "260.0"},      // 105
  {"Rf", "Rutherfordium", "266"},        // 106
  {"Bh", "Bohrium",       "261"},        // 107
  {"Hn", "Hahnium",       "264"},        // 108
  {"Mt", "Meitnerium",    "266"},        // 109
};
// clang-format on
