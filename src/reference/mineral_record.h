// One mineral: its name, its crystal system in the list's words
// ("Monoclinic", "Rhombic" for orthorhombic, "Cubic", "Tetragonal",
// "Hexagonal", "Rhombohedral" for trigonal, "Triclinic", "None" for an
// amorphous one) and its formula in the typesetting's alphabet: element
// symbols, counts and count ranges ("1-1.5"), brackets, commas between
// elements that stand for one another, "+" before a one-digit oxidation
// state ("Fe+3") and a blank before a trailing part ("Al2(SO4)3 17H2O").
#pragma once

struct MineralRecord {
  const char* name;     // at most 19 characters: the formula starts at column 20
  const char* form;     // shown in parentheses below the name
  const char* formula;  // fewer than MineralFormulaCapacity characters
};
