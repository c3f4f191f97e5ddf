// The physical constants page read back as constants: each block of lines
// between the separating " " lines is one constant, its name in the words
// of columns 1 to 18, its symbol at column 19 with a subscript on a line
// below, and its values (the molar gas constant has three) from column 30,
// each with the exponent of its "X 10" and of its units raised on the line
// above. Nothing here draws; the answers read the page the screen shows.
#pragma once

#include <span>

#include "reference/physical_constants.h"

inline constexpr int ConstantValueCapacity = 3;
inline constexpr int ConstantTextCapacity = 64;

struct ConstantValue {
  char number[ConstantTextCapacity];  // in JSON's form: "2.99792458e8"
  char unit[ConstantTextCapacity];    // exponents after "^": "m s^-1", or "" for none
  char uncertainty[16];               // relative standard uncertainty in parts per million, or "exact"
};

struct PhysicalConstantBlock {
  int firstLine;                    // into PhysicalConstants
  int lineCount;                    // the separating line not counted
  char name[ConstantTextCapacity];  // "Speed of light in vacuum"
  char symbol[16];                  // "c"; a subscript after "_": "N_A"
  ConstantValue values[ConstantValueCapacity];
  int valueCount;
};

inline constexpr int PhysicalConstantCount = 29;

// Every constant of the page, in its order.
std::span<const PhysicalConstantBlock> physicalConstantBlocks();
