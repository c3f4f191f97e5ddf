// The maps of the table (a property's steps, the states of matter, the
// elements known by a year) apart from their drawing: the cell colours,
// each cell's look, the key rows, and what a key does. Nothing here draws.
#pragma once

#include <span>

#include "trends/matter_states.h"
#include "trends/trend_properties.h"
#include "ui/background.h"
#include "ui/keys.h"
#include "ui/terminal.h"

// The terminal's background (terminalBackground) decides the colours of
// plain text on it (the dimmed elements); the cells of a map carry their own
// background and read alike on either.

// The cell colours the maps start (setCellColour numbers them from 1): the
// steps of a property from 1 to TrendSteps, the states, the dimmed text.
// The steps run from dark to light, a hue of their own each, so that the
// order reads by lightness and the steps stay apart for eyes that tell red
// from green poorly; each step's text is black or white, whichever reads.
inline constexpr int SolidColour = TrendSteps + 1;
inline constexpr int LiquidColour = TrendSteps + 2;
inline constexpr int GasColour = TrendSteps + 3;
inline constexpr int DimmedColour = TrendSteps + 4;
inline constexpr int MapColourCount = TrendSteps + 4;
// clang-format off
inline constexpr CellColour StepColours[TrendSteps] = {
  // text  cell
  {231,    53},   // purple
  {231,    56},   // violet
  {231,    61},   // slate blue
  {16,     37},   // teal
  {16,     115},  // mint
  {16,     191},  // lime
  {16,     229},  // pale yellow
};
// clang-format on
// All the maps' colours for a background, in setCellColour's order.
struct MapColours {
  CellColour colours[MapColourCount];
};
MapColours mapColours(Background background);

constexpr int stepColour(int step) { return step; }
int stateColour(MatterState state);

// What a cell shows on a map: its colour with colour, else a mark.
struct CellStyle {
  int colour;    // a cell colour, or 0 to draw the cell plainly
  char mark[4];  // the number line's text, or "" for the atomic number
  bool shown;    // false: the cell stays blank
};

// A property's map: the step's colour; without colour the step's digit in
// place of the atomic number. An element without a figure is plain and
// marked "-" either way.
CellStyle trendCellStyle(int step, bool colour);
// The states: the state's colour; without colour its letter (S, L, G);
// "?" and plain for an unknown state.
CellStyle stateCellStyle(MatterState state, bool colour);
// Known by a year: the known in their category's colours as on the table;
// the others dimmed, or blank without colour.
CellStyle knownCellStyle(bool known, bool colour);

// The key row (row 23) as pieces: a text at a column, in a cell colour or
// plain. It fits the 80 columns, its last one left free.
struct KeyPiece {
  int column;
  char text[40];
  int colour;
};
inline constexpr int KeyPieceCapacity = 2 * TrendSteps + 4;
struct KeyRow {
  KeyPiece pieces[KeyPieceCapacity];
  int count;
  int width;  // the columns it takes from column 0
};
// The property's name and unit, then the edges with the steps between
// them: a step's digit on its colour, or in brackets without colour.
KeyRow composeScaleRow(const TrendScale& scale, bool colour);
// The states with their colours or letters, and the temperature in K, C, F.
KeyRow composeStatesRow(double kelvin, bool colour);
// The year and how many elements were known by then.
KeyRow composeKnownRow(int year, int known);

// What a key does on a property's map.
enum class MapAction { Move, NextProperty, PreviousProperty, OpenDetail, Leave };
MapAction mapActionFor(const KeyEvent& key);

// What a key does on the states and on the years: changes the value by a
// step, asks for one, or leaves.
enum class StepAction { Change, Type, Leave };
struct StepKey {
  StepAction action;
  int by;  // for Change
};
// + and - by 100 kelvins, < and > by 10; t types one.
StepKey temperatureKey(const KeyEvent& key);
// + and - by 10 years, < and > by 1; t types one.
StepKey yearKey(const KeyEvent& key);

// A temperature changed by `by` kelvins, never below absolute zero.
double changedTemperature(double kelvin, int by);

inline constexpr double RoomTemperature = 298.15;
inline constexpr int PeriodicSystemYear = 1869;
