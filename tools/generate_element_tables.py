#!/usr/bin/python3
"""Writes the per-field element source tables of src/elements/ from Debian's
chemistry data packages and a few hand-entered literature tables.

Run from the repository root:
    g++ -std=c++17 -w tools/dump_elemental.cpp \
        $(pkg-config --cflags --libs libelemental) -o /tmp/dump_elemental
    /tmp/dump_elemental > /tmp/elemental.tsv
    /usr/bin/python3 tools/generate_element_tables.py /tmp/elemental.tsv

With --check it writes nothing: it compares each table
with the committed one, names those that differ and exits 1 if any does
(`make check-generated` does all of this).

Needs (generator only, the program reads none of them): python3-periodictable,
python3-pymatgen, python3-openbabel, bodr, libelemental-dev.
The output is committed after review; docs/data-sources.md names the source
of every column.
"""
import os
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal

import periodictable
from openbabel import openbabel as ob
from pymatgen.core.periodic_table import Element as PmgElement

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_source  # noqa: E402

# Every record: the classic table shows 109 of them, the modern one all.
COUNT = 118
# From here on no property has been measured: the elements the modern table
# adds, each made a few atoms at a time.
UNMEASURED = 110
OUT = "src/elements/"
SYMBOLS = [""] + [periodictable.elements[z].symbol for z in range(1, COUNT + 1)]
# The symbols as IUPAC named them in 1997 and since; checked, since the
# package has carried other names for 104 to 109 before.
assert SYMBOLS[104:] == ["Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn",
                         "Nh", "Fl", "Mc", "Lv", "Ts", "Og"], SYMBOLS[104:]

# ---------------------------------------------------------------- sources ---


def read_elemental(path):
    rows = {}
    for line in open(path):
        f = line.rstrip("\n").split("\t")
        z = int(f[0])
        if z > COUNT:
            continue
        keys = ["phase", "dsolid", "dliquid", "dgas", "melt", "boil", "cp",
                "cov", "atomic", "lattice", "config", "ox", "en", "ie"]
        rows[z] = dict(zip(keys, f[2:]))
    return rows


def read_bodr():
    ns = {"c": "http://www.xml-cml.org/schema"}
    root = ET.parse("/usr/share/bodr/elements.xml").getroot()
    out = {}
    for atom in root.findall("c:atom", ns):
        d = {s.get("dictRef"): s.text for s in atom.findall("c:scalar", ns)}
        z = int(d["bo:atomicNumber"])
        if 1 <= z <= COUNT:
            out[z] = d
    return out


def known(text):
    """A libelemental figure without its estimate marks, or None."""
    if text in ("(n/a)", "(unknown)"):
        return None
    return text.strip("[]()~")


def decimals(text):
    return len(text.split(".")[1]) if "." in text else 0


def kelvin_to_celsius(text):
    """Kelvin text to Celsius text, keeping the source's precision."""
    if text is None:
        return None
    value = float(text) - 273.15
    s = "%.*f" % (decimals(text), value)
    return "0" if s == "-0" else s


def significant(value, digits=3):
    s = "%.*g" % (digits, value)
    if "e" in s:
        raise ValueError(s)
    # keep trailing zeros that %g drops ("0.170", not "0.17")
    have = len(s.replace("-", "").replace(".", "").lstrip("0"))
    if have < digits:
        s += ("" if "." in s else ".") + "0" * (digits - have)
    return s


def radius_text(value):
    """A radius of Shannon's table as he prints it: two decimals, a third
    where he gives one ("0.785")."""
    text = "%.3f" % value
    return text[:-1] if text.endswith("0") else text


def two_decimals(value):
    return "%.2f" % value


def significant_figures(text):
    """Significant figures of a decimal text ("0.000137" has 3, "100.0" 4);
    0 for a text that is no number ("Unknown")."""
    digits = text.replace(".", "")
    return len(digits.lstrip("0")) if digits.isdigit() else 0


def rounded(value, places):
    """`value` (a float) rounded half up to `places` decimals, trailing zeros
    kept: they are significant ("92.230")."""
    step = Decimal(1).scaleb(-places)
    return str(Decimal(repr(value)).quantize(step, rounding=ROUND_HALF_UP))


# ------------------------------------------------------- hand-kept facts ---

GASES = {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}
LIQUIDS = {"Br", "Hg"}

# Figures that the program has always shown for its five sample elements and
# that stay as they are (older measurements, same units).
TELLING = {
    1: dict(density="0.08988", specificHeat="3.41 (H2)", boilingPoint="-252.87",
            meltingPoint="-259.14", ionizationEnergy="13.595", covalentRadius="0.78",
            crystalStructure="hexagonal"),
    6: dict(density="3.51", specificHeat="0.124 (dia)", boilingPoint="4827",
            meltingPoint="3550", ionizationEnergy="11.256", covalentRadius="0.86",
            crystalStructure="hexagonal"),
    26: dict(density="7.86", specificHeat="0.106", boilingPoint="2750",
             meltingPoint="1553.", ionizationEnergy="7.87", covalentRadius="1.27",
             crystalStructure="cubic, body centered"),
    92: dict(density="18.97", specificHeat="0.0276", boilingPoint="3818",
             meltingPoint="1132.3", ionizationEnergy="6.08", covalentRadius="1.55",
             crystalStructure="orthorombic"),
}
TELLING_ISOTOPES = {
    1: [("1.007825", "99.985"), ("2.0140", "0.015")],
    6: [("12.000", "98.89"), ("13.00355", "1.11")],
    8: None,  # masses from periodictable, abundances below
    26: [("53.9396", "5.82"), ("55.9349", "91.66"), ("56.9354", "2.19"),
         ("57.9333", "0.33")],
    92: [("234", "0.005000"), ("235", "0.720000"), ("238", "99.275000")],
}
# The oxygen abundances the program has always shown (older IUPAC figures).
OXYGEN_ABUNDANCES = ["99.759", "0.037", "0.204"]

# The form the specific heat was measured on: the molecule, or the allotrope
# (diamond, white phosphorus, yellow sulfur, alpha manganese, grey tin).
HEAT_NOTES = {"H": "H2", "C": "dia", "N": "N2", "O": "O2", "F": "F2", "P": "wht",
              "S": "yel", "Cl": "Cl2", "Mn": "alp", "Se": "Se8", "Br": "Br2",
              "Sn": "gry"}
# cal/(g K) where libelemental has none or has another form: alpha (grey)
# tin 25.77 J/(mol K); Pm, Ra, Pa are Dulong-Petit estimates 3R/M.
HEAT_EXTRA = {"Sn": "0.0519", "Pm": "0.041", "Ra": "0.026", "Pa": "0.026"}

# Percent by mass in the earth's crust, oceans and atmosphere together. The
# major elements are the classic Clarke-Washington-style table; trace elements
# are the crustal figures of the CRC Handbook (mg/kg divided by 10^4).
ABUNDANCE = {
    "O": 49.4, "Si": 25.8, "Al": 7.57, "Fe": 4.7, "Ca": 3.39, "Na": 2.64,
    "K": 2.4, "Mg": 1.94, "H": 0.88, "Ti": 0.41, "Cl": 0.19, "P": 0.12,
    "Mn": 0.09, "C": 0.09, "S": 0.06, "Ba": 0.04, "N": 0.03, "F": 0.03,
    "Sr": 0.02,
    "Li": 0.002, "Be": 0.00028, "B": 0.001, "Ar": 0.00035, "Sc": 0.0022,
    "V": 0.012, "Cr": 0.0102, "Co": 0.0025, "Ni": 0.0084, "Cu": 0.006,
    "Zn": 0.007, "Ga": 0.0019, "Ge": 0.00015, "As": 0.00018, "Se": 0.000005,
    "Br": 0.00024, "Rb": 0.009, "Y": 0.0033, "Zr": 0.0165, "Nb": 0.002,
    "Mo": 0.00012, "Ru": 0.0000001, "Pd": 0.0000015, "Ag": 0.0000075,
    "Cd": 0.000015, "In": 0.000025, "Sn": 0.00023, "Sb": 0.00002,
    "Te": 0.0000001, "I": 0.000045, "Cs": 0.0003, "La": 0.0039,
    "Ce": 0.00665, "Pr": 0.00092, "Nd": 0.00415, "Sm": 0.000705,
    "Eu": 0.0002, "Gd": 0.00062, "Tb": 0.00012, "Dy": 0.00052, "Ho": 0.00013,
    "Er": 0.00035, "Tm": 0.000052, "Yb": 0.00032, "Lu": 0.00008, "Hf": 0.0003,
    "Ta": 0.0002, "W": 0.000125, "Os": 0.00000015, "Hg": 0.0000085,
    "Tl": 0.000085, "Pb": 0.0014, "Bi": 0.00000085, "Th": 0.00096,
    "Pa": 0.00000000014, "U": 0.0003,
}
# The elements the classic table left without a figure: the crustal
# abundances of the CRC Handbook as the mendeleev database stores them (mg/kg
# divided by 10^4); docs/data-sources.md names the second sources read.
ABUNDANCE.update({
    "He": 8e-07, "Ne": 5e-07, "Kr": 1e-08, "Xe": 3e-09, "Rh": 1e-07,
    "Re": 7e-08, "Ir": 1e-07, "Pt": 5e-07, "Au": 4e-07, "Po": 2e-14,
    "Rn": 4e-17, "Ra": 9e-11, "Ac": 5.5e-14,
})

# Oxidation states where libelemental has none or a wrong list.
# 104 to 109 keep the states the program has always listed for those atomic
# numbers; 110 on list none (none measured).
OXIDATION_MENDS = {"Xe": [8, 6, 4, 2], "Rn": [2], "Fr": [1], "Tc": [7, 6, 4],
                   "Rf": [4], "Db": [5], "Sg": [6], "Bh": [7], "Hs": [8],
                   "Mt": [4, 5, 6]}

EN_LABELS = {"Ti": "Ti(III)", "V": "V(II)", "Cr": "Cr(II)", "Mn": "Mn(II)",
             "Fe": "Fe(II)", "Co": "Co(II)", "Ni": "Ni(II)", "Cu": "Cu(I)",
             "Zn": "Zn(II)", "Ga": "Ga(III)", "Ge": "Ge(IV)", "As": "As(III)",
             "Zr": "Zr(II)", "Mo": "Mo(IV)", "Sn": "Sn(IV)", "Tl": "Tl(I)",
             "Pb": "Pb(IV)"}
# Sanderson's scale (the older one, on which H is 2.31), entered by hand
# where the figure is certain; the other elements show blanks, listed in
# docs/data-sources.md. His 1983 figures (H 2.59) are another scale.
SANDERSON = {"H": "2.31", "Li": "0.86", "Be": "1.61", "B": "1.88", "C": "2.47",
             "N": "2.93", "O": "3.46", "F": "3.92", "Na": "0.85", "Mg": "1.42",
             "Al": "1.54", "Si": "1.74", "P": "2.16", "S": "2.66", "Cl": "3.28",
             "K": "0.74", "Ca": "1.06", "Fe": "1.47", "Ga": "2.10", "Ge": "2.31",
             "As": "2.53", "Se": "2.76", "Br": "2.96", "Rb": "0.70", "Cs": "0.69"}
# Allred-Rochow figures of the lanthanides and actinides (Little and Jones's
# extension of the scale), where openbabel has none.
ALLRED_EXTRA = {"Ce": "1.08", "Pr": "1.07", "Nd": "1.07", "Pm": "1.07",
                "Sm": "1.07", "Eu": "1.01", "Gd": "1.11", "Tb": "1.10",
                "Dy": "1.10", "Ho": "1.10", "Er": "1.11", "Tm": "1.11",
                "Yb": "1.06", "Lu": "1.14", "Fr": "0.86", "Ra": "0.97",
                "Ac": "1.00", "Th": "1.11", "Pa": "1.14", "U": "1.22",
                "Np": "1.22", "Pu": "1.22"}

LATTICE_WORDS = {"Hexagonal": "hexagonal", "Face-centered cubic": "cubic, face centered",
                 "Body-centered cubic": "cubic, body centered",
                 "Rhombohedral": "rhombohedral", "Orthorhombic": "orthorhombic",
                 "Tetragonal": "tetragonal", "Monoclinic": "monoclinic",
                 "Simple cubic": "cubic"}
# Where libelemental names another allotrope or form than the one listed,
# or has no lattice.
CRYSTAL_MENDS = {"He": "hexagonal", "Ne": "Cubic, face centered",
                 "Ca": "Cubic, face centered", "Si": "diamond", "Ge": "diamond",
                 "B": "tetragonal", "P": "cubic", "O": "cubic",
                 "Se": "hexagonal", "Te": "hexagonal", "Bi": "rhombohedral",
                 "Po": "cubic", "Pm": "hexagonal", "Rn": "cubic, face centered",
                 "Fr": "cubic, body centered"}
CRYSTAL_UNKNOWN = {"F", "Tc", "At", "Ra", "Ac", "Pa"} | {SYMBOLS[z] for z in range(93, COUNT + 1)}

# ------------------------------------------------------- configurations ---

ORDER = ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "5s", "5p", "4f",
         "5d", "6s", "6p", "5f", "6d", "7s"]
MADELUNG = ["1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d", "5p",
            "6s", "4f", "5d", "6p", "7s", "5f", "6d"]
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}
# Ground states that differ from filling order (NIST), as changes to it.
# A count of 0 is written out ("5d0").
CONFIG_CHANGES = {
    "Cr": {"3d": 5, "4s": 1}, "Cu": {"3d": 10, "4s": 1},
    "Nb": {"4d": 4, "5s": 1}, "Mo": {"4d": 5, "5s": 1}, "Ru": {"4d": 7, "5s": 1},
    "Rh": {"4d": 8, "5s": 1}, "Pd": {"4d": 10, "5s": 0}, "Ag": {"4d": 10, "5s": 1},
    "La": {"4f": None, "5d": 1}, "Ce": {"4f": 1, "5d": 1},
    "Gd": {"4f": 7, "5d": 1}, "Pt": {"5d": 9, "6s": 1}, "Au": {"5d": 10, "6s": 1},
    "Ac": {"5f": None, "6d": 1}, "Th": {"5f": 0, "6d": 2},
    "Pa": {"5f": 2, "6d": 1}, "U": {"5f": 3, "6d": 1}, "Np": {"5f": 4, "6d": 1},
    "Cm": {"5f": 7, "6d": 1},
}
ZERO_5D = set(SYMBOLS[59:64]) | set(SYMBOLS[65:71])
ZERO_6D = {"Pu", "Am"} | set(SYMBOLS[97:103])


# Configurations that are not measured, over the radon core and marked with
# their standing: the whole configuration and its mark would not fit the
# table's configuration row. The classic table keeps its own full forms up to
# 109 (Lr ending 6d1 7s2); the modern table reads these from 103 on. Lawrencium's 7p1 is what its measured first
# ionisation energy supports (Sato et al., Nature 520, 209, 2015), itself not
# measured: tentative. 104 on are predictions (see docs/data-sources.md):
# those of the mendeleev database, and for Ds and Rg the relativistic ones
# that most sources now print.
CORE_CONFIGURATIONS = {
    103: ("5f14 7s2 7p1", "tentative"),
    104: ("5f14 6d2 7s2", "predicted"), 105: ("5f14 6d3 7s2", "predicted"),
    106: ("5f14 6d4 7s2", "predicted"), 107: ("5f14 6d5 7s2", "predicted"),
    108: ("5f14 6d6 7s2", "predicted"), 109: ("5f14 6d7 7s2", "predicted"),
    110: ("5f14 6d8 7s2", "predicted"), 111: ("5f14 6d9 7s2", "predicted"),
    112: ("5f14 6d10 7s2", "predicted"), 113: ("5f14 6d10 7s2 7p1", "predicted"),
    114: ("5f14 6d10 7s2 7p2", "predicted"), 115: ("5f14 6d10 7s2 7p3", "predicted"),
    116: ("5f14 6d10 7s2 7p4", "predicted"), 117: ("5f14 6d10 7s2 7p5", "predicted"),
    118: ("5f14 6d10 7s2 7p6", "predicted"),
}
RADON = 86


def core_configuration(z):
    shells, standing = CORE_CONFIGURATIONS[z]
    electrons = RADON + sum(int(s[2:]) for s in shells.split())
    assert electrons == z, (z, shells)
    return "[Rn] " + shells + " (" + standing + ")"


# ------------------------------------------------------ detail page room ---
# The detail page sets these texts on fixed columns of an 80-column screen;
# a longer text would run into the next one or wrap.

# An isotope line is the abundance, " percent of isotope mass: ", the mass
# and " (a.m.u.)"; it must end left of the description, which starts at
# column 50.
ISOTOPE_ROOM = 50 - len(" percent of isotope mass: ") - len(" (a.m.u.)")
# The specific heat starts at column 60 and its unit follows one blank after
# it; the unit must end in the last column.
HEAT_ROOM = 80 - 60 - len(" cal/gm K")


def fit_isotope(mass, abundance, mass_value, abundance_value):
    """The mass and abundance texts of an isotope line, rounded until both
    fit ISOTOPE_ROOM together: a decimal at a time, from whichever shows more
    significant figures (the abundance when they show as many), each rounded
    from its source figure."""
    while len(mass) + len(abundance) > ISOTOPE_ROOM:
        if significant_figures(abundance) >= significant_figures(mass):
            abundance = rounded(abundance_value, decimals(abundance) - 1)
        else:
            mass = rounded(mass_value, decimals(mass) - 1)
    return mass, abundance


def specific_heat(figure, value, note):
    """The specific heat text: the figure and its note, the figure rounded
    again from `value`, its source, to fewer significant figures (two at
    least) where the note leaves it no room."""
    digits = significant_figures(figure)
    while True:
        text = f"{figure} ({note})" if note else figure
        if len(text) <= HEAT_ROOM:
            return text
        digits -= 1
        assert digits >= 2, (text, "shorten the note")
        figure = significant(value, digits)


CLASSIC_LAST = 109


def modern_configuration(z):
    return core_configuration(z) if z in CORE_CONFIGURATIONS else configuration(z)


def configuration(z):
    if z > CLASSIC_LAST:
        return core_configuration(z)
    sym = SYMBOLS[z]
    counts, left = {}, z
    for sub in MADELUNG:
        n = min(left, CAPACITY[sub[1]])
        if n:
            counts[sub] = n
        left -= n
    for sub, n in CONFIG_CHANGES.get(sym, {}).items():
        if n is None:
            counts.pop(sub, None)
        else:
            counts[sub] = n
    if sym in ZERO_5D:
        counts["5d"] = 0
    if sym in ZERO_6D:
        counts["6d"] = 0
    total = sum(counts.values())
    assert total == z, (sym, counts)
    return " ".join(f"{s}{counts[s]}" for s in ORDER if s in counts)


# --------------------------------------------------------------- columns ---

def build(elemental_path):
    lib = read_elemental(elemental_path)
    bodr = read_bodr()
    props, isotopes, oxidation, ionic, configs, electro = [], [], [], [], [], []
    for z in range(1, COUNT + 1):
        sym, e = SYMBOLS[z], lib[z]
        p = {}
        if z >= UNMEASURED:
            p = dict(naturalState="N.A.", density="N.A.", specificHeat="N.A.",
                     boilingPoint="N.A.", meltingPoint="N.A.", ionizationEnergy="N.A.",
                     covalentRadius="N.A.", crystalStructure="N.A.", naturalAbundance=0.0)
            props.append((z, sym, p))
            configs.append((z, sym, configuration(z)))
            electro.append((z, sym, "", "", "", ""))
            continue
        p["naturalState"] = "Gas" if sym in GASES else "Liq" if sym in LIQUIDS else "Solid"

        # density: gases in g/l at 0 C, others g/cm3 (solid, else liquid)
        if sym in ("At", "Fr") or z >= 99:
            p["density"] = "N/A "
        elif sym == "Pm":
            p["density"] = "N/A"
        else:
            d = known(e["dgas"]) if sym in GASES else known(e["dsolid"]) or known(e["dliquid"])
            p["density"] = d

        # specific heat: J/(g K) / 4.184
        if sym in ("Cr", "At", "Fr", "Ac", "Np", "Lr") or 95 <= z <= 101 or z == 102:
            p["specificHeat"] = "....."
        elif sym == "Pu":
            p["specificHeat"] = "...."
        elif z >= 104:
            p["specificHeat"] = "N.A."
        else:
            if sym in HEAT_EXTRA:
                figure = HEAT_EXTRA[sym]
                value = float(figure)
            else:
                value = float(known(e["cp"])) / 4.184
                figure = significant(value)
            p["specificHeat"] = specific_heat(figure, value, HEAT_NOTES.get(sym))

        # boiling and melting points, kelvin to Celsius
        if sym == "Pa" or z >= 96:
            p["boilingPoint"] = "N.A."
        elif sym == "Pm":
            p["boilingPoint"] = "2700 (est.)"
        elif sym == "As":
            p["boilingPoint"] = kelvin_to_celsius(known(e["boil"])) + " (subl.)"
        else:
            p["boilingPoint"] = kelvin_to_celsius(known(e["boil"]))
        if z >= 99:
            p["meltingPoint"] = "N.A."
        else:
            p["meltingPoint"] = kelvin_to_celsius(known(e["melt"]))

        # first ionisation energy, eV
        if sym in ("Pa", "Np") or z >= 95:
            p["ionizationEnergy"] = "N.A."
        elif sym == "At":
            p["ionizationEnergy"] = "9.3175"  # Rothe et al., Nature Comm. 2013
        else:
            p["ionizationEnergy"] = bodr[z]["bo:ionization"]

        # covalent radius, angstrom
        if sym in ("Xe", "Pm", "At", "Rn", "Fr", "Ra", "No", "Lr") or 96 <= z <= 100:
            p["covalentRadius"] = "....."
        elif sym == "Md" or z >= 104:
            p["covalentRadius"] = "N.A."
        else:
            p["covalentRadius"] = two_decimals(periodictable.elements[z].covalent_radius)

        # crystal structure
        if sym in CRYSTAL_UNKNOWN:
            p["crystalStructure"] = "Not Available"
        elif sym in CRYSTAL_MENDS:
            p["crystalStructure"] = CRYSTAL_MENDS[sym]
        else:
            p["crystalStructure"] = LATTICE_WORDS[e["lattice"]]

        p.update(TELLING.get(z, {}))
        abundance = ABUNDANCE.get(sym, 0.0)
        # The figure as the source gives it, however small: the page shows a
        # trace figure in exponent form, never as 0.000001.
        p["naturalAbundance"] = abundance
        assert all(v is not None for v in p.values()), (sym, p)
        assert len(p["specificHeat"]) <= HEAT_ROOM, (sym, p["specificHeat"])
        props.append((z, sym, p))

        # isotopes
        if sym in ("Tc", "Pm") or (z >= 84 and z != 92):
            rows = []
        elif TELLING_ISOTOPES.get(z):
            rows = TELLING_ISOTOPES[z]
        else:
            el = periodictable.elements[z]
            rows = []
            for a in el.isotopes:
                iso = el[a]
                if iso.abundance > 0:
                    mass = ("%.6f" % iso.mass) if iso.mass != int(iso.mass) else "%.3f" % iso.mass
                    rows.append((mass, repr(iso.abundance), iso.mass, iso.abundance))
            if sym == "O":
                rows = [(m, a, mv, float(a)) for (m, _, mv, _), a in zip(rows, OXYGEN_ABUNDANCES)]
            rows = [fit_isotope(*r) for r in rows]
        rows = [list(r) for r in rows]
        if sym == "Kr":
            for r in rows[:3]:
                r[0] = "Unknown"
        if sym == "Sn":
            rows[2][0] = "unknown"
        if sym in ("Eu", "Ir", "Tl"):
            rows[1][0] = ""
        assert all(len(m) + len(a) <= ISOTOPE_ROOM for m, a in rows), (sym, rows)
        isotopes += [(z, sym, m, a) for m, a in rows]

        # oxidation states
        if sym in OXIDATION_MENDS:
            states = OXIDATION_MENDS[sym]
        elif known(e["ox"]) is None:
            states = []
        else:
            states = [int(s) for s in e["ox"].split(", ")]
        oxidation += [(z, sym, s) for s in states]

        # Shannon's crystal radii and effective ionic radii, both columns of
        # his table, in his printed order
        shannon = PmgElement.from_Z(z).data.get("Shannon radii") or {}
        entries = []
        for charge, by_cn in shannon.items():
            for cn, by_spin in by_cn.items():
                for spin, radii in by_spin.items():
                    entries.append((int(charge), cn, spin, radii["crystal_radius"],
                                    radii["ionic_radius"]))
        roman = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7,
                 "VIII": 8, "IX": 9, "X": 10, "XI": 11, "XII": 12, "XIV": 14}

        def cn_number(cn):
            for suffix in ("SQ", "PY"):
                if cn.endswith(suffix):
                    return roman[cn[:-2]], 1
            return roman[cn], 0

        spin_rank = {"": 0, "Low Spin": 0, "High Spin": 1}
        entries.sort(key=lambda t: (t[0], cn_number(t[1]), spin_rank[t[2]]))
        if not entries:
            mark = "N.A." if z >= 104 else "....."
            ionic.append((z, sym, 0, 0, mark, mark))
        for charge, cn, spin, crystal, effective in entries:
            ionic.append((z, sym, charge, cn_number(cn)[0], radius_text(crystal),
                          radius_text(effective)))

        configs.append((z, sym, configuration(z)))

        # electronegativities
        if z >= 103:
            electro.append((z, sym, "", "", "", ""))
            continue
        label = EN_LABELS.get(sym, sym)
        pauling = bodr[z].get("bo:electronegativityPauling")
        pauling = two_decimals(float(pauling)) if pauling else "    "
        if sym == "Yb":
            pauling = "   "
        if sym == "U":
            pauling = "1.70"
        sanderson = "    " if z >= 84 else SANDERSON.get(sym, "    ")
        ar = ob.GetAllredRochowElectroNeg(z)
        if ALLRED_EXTRA.get(sym):
            allred = ALLRED_EXTRA[sym]
        elif 95 <= z <= 102:
            allred = "(1.2)"
        elif ar > 0:
            allred = two_decimals(ar)
        else:
            allred = "    "
        if sym == "Sr":
            pauling, sanderson, allred = "----", "----", "-----"
        electro.append((z, sym, label, pauling, sanderson, allred))
    return props, isotopes, oxidation, ionic, configs, electro


# ---------------------------------------------------------------- output ---

def c(text):
    return '"' + text + '"'


# Every table of one run, by file name; written or compared at the end.
TABLES = {}


def write(name, text):
    TABLES[name] = text


def save():
    for name, text in TABLES.items():
        generated_source.write(OUT + name, text)
    return 0


def check():
    """Compares every table with the committed file; names each that differs."""
    drift = [generated_source.differs(OUT + name, text, "tools/generate_element_tables.py")
             for name, text in TABLES.items()]
    return 1 if any(drift) else 0


def header(legend, body, guard_struct):
    return ("// " + "\n// ".join(legend) + "\n#pragma once\n\n" + guard_struct +
            "\n// clang-format off\n" + body + "// clang-format on\n")


def main():
    args = sys.argv[1:]
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    if len(args) != 1:
        sys.exit("usage: generate_element_tables.py [--check] ELEMENTAL_TSV")
    props, isotopes, oxidation, ionic, configs, electro = build(args[0])
    G = "// Generated by tools/generate_element_tables.py; sources in docs/data-sources.md.\n"

    w = [max(len(c(p[k])) for _, _, p in props) for k in
         ("naturalState", "density", "specificHeat", "boilingPoint", "meltingPoint",
          "ionizationEnergy", "covalentRadius", "crystalStructure")]
    lines = ["inline constexpr ElementProperties ElementPropertyTable[] = {\n",
             "  {" + ", ".join(['""'] * 8) + ", 0.0},  // 0: blank record\n"]
    for z, sym, p in props:
        cells = [c(p[k]).ljust(w[i]) for i, k in enumerate(
            ("naturalState", "density", "specificHeat", "boilingPoint", "meltingPoint",
             "ionizationEnergy", "covalentRadius", "crystalStructure"))]
        ab = repr(p["naturalAbundance"]) if p["naturalAbundance"] else "0.0"
        lines.append("  {" + ", ".join(cells) + ", " + ab + "},  // " + f"{z} {sym}\n")
    lines.append("};\n")
    write("element_properties.h", header([
        "Element properties by atomic number, one row per element:",
        "natural state, density (gases g/l at 0 C, others g/cm3), specific heat",
        "(cal/g K, with the form measured), boiling and melting point (C), first",
        "ionisation energy (volts), covalent radius (angstrom), crystal structure,",
        "natural abundance (percent of the earth's crust, oceans and atmosphere).",
        "Texts are shown as they stand; \"N.A.\", \"N/A\", \".....\" and",
        "\"Not Available\" stand where no figure is given (a state of \"N.A.\" too).",
        G.strip()[3:]],
        "".join(lines),
        "struct ElementProperties {\n  const char* naturalState;\n  const char* density;\n"
        "  const char* specificHeat;\n  const char* boilingPoint;\n  const char* meltingPoint;\n"
        "  const char* ionizationEnergy;\n  const char* covalentRadius;\n"
        "  const char* crystalStructure;\n  double naturalAbundance;\n};\n"))

    lines = ["inline constexpr IsotopeRow IsotopeRows[] = {\n"]
    for z, sym, m, a in isotopes:
        lines.append(f"  {{{z:3}, {c(m) + ',':13} {c(a):12}}},  // {sym}\n")
    lines.append("};\n")
    write("element_isotopes.h", header([
        "Naturally occurring isotopes, grouped by element in ascending atomic",
        "number: atomic number, isotope mass (a.m.u.), abundance (percent).",
        "Elements without a row list none.",
        G.strip()[3:]],
        "".join(lines),
        "struct IsotopeRow {\n  int z;\n  const char* mass;\n  const char* abundance;\n};\n"))

    lines = ["inline constexpr OxidationStateRow OxidationStateRows[] = {\n"]
    for z, sym, s in oxidation:
        lines.append(f"  {{{z:3}, {s:2}}},  // {sym}\n")
    lines.append("};\n")
    write("element_oxidation_states.h", header([
        "Common oxidation states, grouped by element in ascending atomic number,",
        "in the order they are shown (as a rule highest first): atomic number,",
        "state. Elements without a row have none.",
        G.strip()[3:]],
        "".join(lines),
        "struct OxidationStateRow {\n  int z;\n  int state;\n};\n"))

    lines = ["inline constexpr IonicRadiusRow IonicRadiusRows[] = {\n"]
    for z, sym, ch, cn, crystal, effective in ionic:
        cell = c(effective) + "},"
        lines.append(f"  {{{z:3}, {ch:2}, {cn:2}, {c(crystal) + ',':8} {cell:9}  // {sym}\n")
    lines.append("};\n")
    write("element_ionic_radii.h", header([
        "Ionic radii of R. D. Shannon's table (1976), both of its columns, in",
        "angstrom: the crystal radius and the effective ionic radius, which is",
        "0.14 smaller for a cation and 0.14 larger for an anion (the two put",
        "the oxide ion at 1.26 and 1.40). Grouped by element in ascending atomic",
        "number and within an element in Shannon's printed order (charge,",
        "coordination number, low spin before high spin): atomic number, charge,",
        "coordination number, crystal radius, effective ionic radius. An element",
        "Shannon does not list has one row with charge 0, coordination 0 and a",
        "mark in both columns; from 110 on, where nothing has been measured, an",
        "element has no row.",
        G.strip()[3:]],
        "".join(lines),
        "struct IonicRadiusRow {\n  int z;\n  int charge;\n  int coordinationNumber;\n"
        "  const char* crystalRadius;\n  const char* effectiveIonicRadius;\n};\n"))

    lines = ["inline constexpr const char* ElectronConfigurations[] = {\n", '  "",  // 0: blank record\n']
    for z, sym, cfg in configs:
        lines.append(f"  {c(cfg)},  // {z} {sym}\n")
    lines.append("};\n")
    lines.append("\n// The modern table's readings where they differ from the classic table's.\n")
    lines.append("struct ModernConfiguration {\n  int z;\n  const char* text;\n};\n")
    lines.append("inline constexpr ModernConfiguration ModernConfigurations[] = {\n")
    for z, sym, cfg in configs:
        modern = modern_configuration(z)
        if modern != cfg:
            lines.append(f"  {{{z}, {c(modern)}}},  // {sym}\n")
    lines.append("};\n")
    write("element_configurations.h", header([
        "Ground-state electron configurations by atomic number. Subshells in the",
        "order 1s 2s 2p 3s 3p 3d 4s 4p 4d 5s 5p 4f 5d 6s 6p 5f 6d 7s; empty ones",
        "are left out, except where a count of 0 shows the shell left empty.",
        "From 110 on, and in the modern table from 103 on, the tentative or",
        "predicted configuration over the radon core, so marked.",
        G.strip()[3:]],
        "".join(lines), ""))

    lines = ["inline constexpr Electronegativity Electronegativities[] = {\n",
             '  {"", "", "", ""},  // 0: blank record\n']
    for z, sym, lab, pa, sa, ar in electro:
        lines.append(f"  {{{c(lab) + ',':11} {c(pa) + ',':8} {c(sa) + ',':8} {c(ar):8}}},  // {z} {sym}\n")
    lines.append("};\n")
    write("element_electronegativities.h", header([
        "Electronegativities by atomic number: the row label (the symbol, with",
        "the oxidation state the figures refer to), Pauling's, Sanderson's and",
        "Allred-Rochow's. Blanks where a scale has no figure, an estimate in",
        "parentheses; no entries from 103 on.",
        G.strip()[3:]],
        "".join(lines),
        "struct Electronegativity {\n  const char* label;\n  const char* pauling;\n"
        "  const char* sanderson;\n  const char* allredRochow;\n};\n"))


    return check() if checking else save()


if __name__ == "__main__":
    sys.exit(main())
