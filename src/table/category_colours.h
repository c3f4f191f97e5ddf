// The colour of each element category on the table, its legend and the
// groups screen: foreground colours on the terminal's own background, each
// as readable on a dark background as on a light one (a screen test reads
// them through the terminal emulator and holds both contrasts). With 256
// colours every category has a hue of its own at about the same lightness;
// with 8, six hues share out the categories, made bright by bold. The 256
// are chosen to keep a contrast of 3 or more with both black and white in
// xterm's palette and in the older one of libvterm and others, whose cube
// is darker.
#pragma once

#include <span>

#include "elements/element_categories.h"
#include "ui/terminal.h"

// In the order of ElementCategory; setColour names them from 1.
// clang-format off
inline constexpr TextColour CategoryColours[] = {
  // 256    basic  bold
  {160,     1,     false},  // alkali metal: red
  {166,     1,     true},   // alkaline earth metal: orange; bright red
  {136,     3,     false},  // transition metal: ochre; yellow
  {163,     5,     false},  // lanthanide: magenta
  {134,     5,     true},   // actinide: purple; bright magenta
  {67,      6,     false},  // other metal: steel blue; cyan
  {30,      6,     true},   // metalloid: teal; bright cyan
  {64,      2,     false},  // other nonmetal: green
  {33,      2,     true},   // halogen: azure; bright green
  {99,      4,     true},   // noble gas: violet; bright blue
  {244,     4,     false},  // unknown properties: grey; blue
};
// clang-format on
static_assert(std::size(CategoryColours) == ElementCategoryCount);

// The setColour number of a category.
constexpr int categoryColour(ElementCategory category) { return static_cast<int>(category) + 1; }
