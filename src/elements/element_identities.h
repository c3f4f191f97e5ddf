// Element identities: symbol, name and two atomic weights as printed, by
// atomic number. The classic weight is the one the program has always shown;
// the 2021 weight is the standard atomic weight of IUPAC/CIAAW 2021 without
// its uncertainty (the conventional value where the standard weight is an
// interval; the abridged value for Ar and Pb, which have no conventional
// one). An element with no standard weight has in its place the mass number
// of its longest-lived isotope (NUBASE2020), in brackets as the modern table
// prints it ("[252]"); the classic table keeps its own figure, for 104 to 109
// the same mass number without brackets. The formula calculator takes its
// decimals from these texts, the brackets aside.
// Source: see docs/data-sources.md.
#pragma once

// One row per element, at the index of its atomic number, so row 0 is the blank record with all
// four texts empty. The texts end up in ElementRecord's fixed arrays, so each must fit with its
// terminator: a symbol of at most 2 characters, a name of at most 14, weightText of at most 9, and
// weightText2021 of at most 12. The longest rows already fill the weight capacities exactly:
// "18.998403" is 9 characters, and "132.90545196" is 12.
struct ElementIdentity {
  const char* symbol;
  const char* name;
  const char* weightText;
  const char* weightText2021;
};

// clang-format off
inline constexpr ElementIdentity ElementIdentities[] = {
  {"",   "",              "",           ""},             // 0: blank record
  {"H",  "Hydrogen",      "1.0079",     "1.008"},        // 1
  {"He", "Helium",        "4.00260",    "4.002602"},     // 2
  {"Li", "Lithium",       "6.94",       "6.94"},         // 3
  {"Be", "Beryllium",     "9.01218",    "9.0121831"},    // 4
  {"B",  "Boron",         "10.81",      "10.81"},        // 5
  {"C",  "Carbon",        "12.011",     "12.011"},       // 6
  {"N",  "Nitrogen",      "14.0067",    "14.007"},       // 7
  {"O",  "Oxygen",        "15.9994",    "15.999"},       // 8
  {"F",  "Fluorine",      "18.998403",  "18.998403162"}, // 9
  {"Ne", "Neon",          "20.179",     "20.1797"},      // 10
  {"Na", "Sodium",        "22.98977",   "22.98976928"},  // 11
  {"Mg", "Magnesium",     "24.305",     "24.305"},       // 12
  {"Al", "Aluminum",      "26.98154",   "26.9815384"},   // 13
  {"Si", "Silicon",       "28.0855",    "28.085"},       // 14
  {"P",  "Phosphorus",    "30.97376",   "30.973761998"}, // 15
  {"S",  "Sulfur",        "32.06",      "32.06"},        // 16
  {"Cl", "Chlorine",      "35.453",     "35.45"},        // 17
  {"Ar", "Argon",         "39.948",     "39.95"},        // 18
  {"K",  "Potassium",     "39.0983",    "39.0983"},      // 19
  {"Ca", "Calcium",       "40.08",      "40.078"},       // 20
  {"Sc", "Scandium",      "44.9559",    "44.955907"},    // 21
  {"Ti", "Titanium",      "47.90",      "47.867"},       // 22
  {"V",  "Vanadium",      "50.9415",    "50.9415"},      // 23
  {"Cr", "Chromium",      "51.996",     "51.9961"},      // 24
  {"Mn", "Manganese",     "54.9380",    "54.938043"},    // 25
  {"Fe", "Iron",          "55.847",     "55.845"},       // 26
  {"Co", "Cobalt",        "58.9332",    "58.933194"},    // 27
  {"Ni", "Nickel",        "58.71",      "58.6934"},      // 28
  {"Cu", "Copper",        "63.546",     "63.546"},       // 29
  {"Zn", "Zinc",          "65.38",      "65.38"},        // 30
  {"Ga", "Gallium",       "69.72",      "69.723"},       // 31
  {"Ge", "Germanium",     "72.59",      "72.630"},       // 32
  {"As", "Arsenic",       "74.9216",    "74.921595"},    // 33
  {"Se", "Selenium",      "78.96",      "78.971"},       // 34
  {"Br", "Bromine",       "79.904",     "79.904"},       // 35
  {"Kr", "Krypton",       "83.80",      "83.798"},       // 36
  {"Rb", "Rubidium",      "85.467",     "85.4678"},      // 37
  {"Sr", "Strontium",     "87.62",      "87.62"},        // 38
  {"Y",  "Yttrium",       "88.9059",    "88.905838"},    // 39
  {"Zr", "Zirconium",     "91.22",      "91.224"},       // 40
  {"Nb", "Niobium",       "92.9064",    "92.90637"},     // 41
  {"Mo", "Molybdenum",    "95.94",      "95.95"},        // 42
  {"Tc", "Technetium",    "98.9062",    "[97]"},         // 43
  {"Ru", "Ruthenium",     "101.07",     "101.07"},       // 44
  {"Rh", "Rhodium",       "102.9055",   "102.90549"},    // 45
  {"Pd", "Palladium",     "106.4",      "106.42"},       // 46
  {"Ag", "Silver",        "107.868",    "107.8682"},     // 47
  {"Cd", "Cadmium",       "112.41",     "112.414"},      // 48
  {"In", "Indium",        "114.82",     "114.818"},      // 49
  {"Sn", "Tin",           "118.69",     "118.710"},      // 50
  {"Sb", "Antimony",      "121.75",     "121.760"},      // 51
  {"Te", "Tellurium",     "127.60",     "127.60"},       // 52
  {"I",  "Iodine",        "126.9045",   "126.90447"},    // 53
  {"Xe", "Xenon",         "131.30",     "131.293"},      // 54
  {"Cs", "Cesium",        "132.9054",   "132.90545196"}, // 55
  {"Ba", "Barium",        "137.33",     "137.327"},      // 56
  {"La", "Lanthanum",     "138.9055",   "138.90547"},    // 57
  {"Ce", "Cerium",        "140.12",     "140.116"},      // 58
  {"Pr", "Praseodymium",  "140.9077",   "140.90766"},    // 59
  {"Nd", "Neodymium",     "144.24",     "144.242"},      // 60
  {"Pm", "Promethium",    "145.00",     "[145]"},        // 61
  {"Sm", "Samarium",      "150.4",      "150.36"},       // 62
  {"Eu", "Europium",      "151.96",     "151.964"},      // 63
  {"Gd", "Gadolinium",    "157.25",     "157.25"},       // 64
  {"Tb", "Terbium",       "158.9254",   "158.925354"},   // 65
  {"Dy", "Dysprosium",    "162.50",     "162.500"},      // 66
  {"Ho", "Holmium",       "164.9304",   "164.930329"},   // 67
  {"Er", "Erbium",        "167.26",     "167.259"},      // 68
  {"Tm", "Thulium",       "168.9342",   "168.934219"},   // 69
  {"Yb", "Ytterbium",     "173.04",     "173.045"},      // 70
  {"Lu", "Lutetium",      "174.967",    "174.9668"},     // 71
  {"Hf", "Hafnium",       "178.49",     "178.486"},      // 72
  {"Ta", "Tantalum",      "180.9479",   "180.94788"},    // 73
  {"W",  "Tungsten",      "183.85",     "183.84"},       // 74
  {"Re", "Rhenium",       "186.207",    "186.207"},      // 75
  {"Os", "Osmium",        "190.2",      "190.23"},       // 76
  {"Ir", "Iridium",       "192.22",     "192.217"},      // 77
  {"Pt", "Platinum",      "195.09",     "195.084"},      // 78
  {"Au", "Gold",          "196.9665",   "196.966570"},   // 79
  {"Hg", "Mercury",       "200.59",     "200.592"},      // 80
  {"Tl", "Thallium",      "204.37",     "204.38"},       // 81
  {"Pb", "Lead",          "207.2",      "207.2"},        // 82
  {"Bi", "Bismuth",       "208.9804",   "208.98040"},    // 83
  {"Po", "Polonium",      "209.0",      "[209]"},        // 84
  {"At", "Astatine",      "210.0",      "[210]"},        // 85
  {"Rn", "Radon",         "222.0",      "[222]"},        // 86
  {"Fr", "Francium",      "223.0",      "[223]"},        // 87
  {"Ra", "Radium",        "226.0254",   "[226]"},        // 88
  {"Ac", "Actinium",      "227.0",      "[227]"},        // 89
  {"Th", "Thorium",       "232.0381",   "232.0377"},     // 90
  {"Pa", "Protactinium",  "231.0359",   "231.03588"},    // 91
  {"U",  "Uranium",       "238.029",    "238.02891"},    // 92
  {"Np", "Neptunium",     "237.0482",   "[237]"},        // 93
  {"Pu", "Plutonium",     "244.0",      "[244]"},        // 94
  {"Am", "Americium",     "243.0",      "[243]"},        // 95
  {"Cm", "Curium",        "247.0",      "[247]"},        // 96
  {"Bk", "Berkelium",     "247.0",      "[247]"},        // 97
  {"Cf", "Californium",   "251.0",      "[251]"},        // 98
  {"Es", "Einsteinium",   "254.0",      "[252]"},        // 99
  {"Fm", "Fermium",       "257.0",      "[257]"},        // 100
  {"Md", "Mendelevium",   "258.0",      "[258]"},        // 101
  {"No", "Nobelium",      "259.0",      "[259]"},        // 102
  {"Lr", "Lawrencium",    "260.0",      "[266]"},        // 103
  {"Rf", "Rutherfordium", "267",        "[267]"},        // 104
  {"Db", "Dubnium",       "268",        "[268]"},        // 105
  {"Sg", "Seaborgium",    "269",        "[269]"},        // 106
  {"Bh", "Bohrium",       "270",        "[270]"},        // 107
  {"Hs", "Hassium",       "269",        "[269]"},        // 108
  {"Mt", "Meitnerium",    "277",        "[277]"},        // 109
  {"Ds", "Darmstadtium",  "282",        "[282]"},        // 110
  {"Rg", "Roentgenium",   "282",        "[282]"},        // 111
  {"Cn", "Copernicium",   "285",        "[285]"},        // 112
  {"Nh", "Nihonium",      "286",        "[286]"},        // 113
  {"Fl", "Flerovium",     "290",        "[290]"},        // 114
  {"Mc", "Moscovium",     "290",        "[290]"},        // 115
  {"Lv", "Livermorium",   "293",        "[293]"},        // 116
  {"Ts", "Tennessine",    "294",        "[294]"},        // 117
  {"Og", "Oganesson",     "295",        "[295]"},        // 118
};
// clang-format on
