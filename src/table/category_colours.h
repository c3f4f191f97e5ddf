// The colour of each element category on the table, its key, its legend and
// the groups screen: foreground colours on the terminal's own background,
// one palette for a dark background and one for a light one (ui/background),
// each with 256 colours and with 8. Every colour has a contrast of at least
// 4.5:1 (the WCAG's figure for text) with its background, in xterm's
// palettes and, for 8 colours, in the Linux console's; the selected element
// and the lit groups are the same colours in reverse video, so the same
// contrast. With 256 colours, categories that touch on the table stay apart
// for a reader without red or without green cones (deuteranopia,
// protanopia): a colour difference (CIE76) of 10 or more in the simulated
// colours. The unit tests compute all of these.
//
// With 8 colours, few hues are readable: on black, red, magenta, yellow and
// the bright ones need bold, which xterm and the Linux console draw bright
// (a terminal of 16 colours is given the bright colour itself); on white
// only red, blue, magenta and black are, and bold would brighten them, so
// categories that do not touch share a hue and the key and the legend tell
// them apart.
#pragma once

#include <span>

#include "elements/element_categories.h"
#include "ui/terminal.h"

// In the order of ElementCategory; setColour names them from 1.
// clang-format off
inline constexpr TextColour CategoryColoursOnDark[] = {
  // 256    basic  bold
  {204,     1,     true},   // alkali metal: rose; bright red
  {214,     2,     true},   // alkaline earth metal: orange; bright green
  {229,     6,     false},  // transition metal: pale yellow; cyan
  {175,     5,     true},   // lanthanide: pink; bright magenta
  {171,     1,     true},   // actinide: orchid; bright red
  {105,     7,     false},  // other metal: periwinkle; white
  {42,      3,     true},   // metalloid: jade; bright yellow
  {82,      2,     false},  // other nonmetal: green
  {51,      6,     true},   // halogen: aqua; bright cyan
  {165,     5,     true},   // noble gas: violet; bright magenta
  {243,     7,     true},   // unknown properties: grey; bright white
};
inline constexpr TextColour CategoryColoursOnLight[] = {
  // 256    basic  bold
  {88,      1,     false},  // alkali metal: dark red; red
  {125,     0,     false},  // alkaline earth metal: raspberry; black
  {58,      4,     false},  // transition metal: olive; blue
  {53,      5,     false},  // lanthanide: plum; magenta
  {97,      1,     false},  // actinide: lavender grey; red
  {17,      0,     false},  // other metal: navy; black
  {23,      1,     false},  // metalloid: dark teal; red
  {28,      4,     false},  // other nonmetal: green; blue
  {26,      5,     false},  // halogen: blue; magenta
  {57,      1,     false},  // noble gas: violet; red
  {240,     0,     false},  // unknown properties: grey; black
};
// clang-format on
static_assert(std::size(CategoryColoursOnDark) == ElementCategoryCount);
static_assert(std::size(CategoryColoursOnLight) == ElementCategoryCount);

inline constexpr ColourPalettes CategoryColours = {CategoryColoursOnDark, CategoryColoursOnLight};

// The setColour number of a category.
constexpr int categoryColour(ElementCategory category) { return static_cast<int>(category) + 1; }
