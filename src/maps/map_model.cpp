/*
 * Works out what the maps need short of drawing them: the colour pairs to start, each cell's
 * colour or mark, the key row, and what a key does. mapColours fills its table in setCellColour's
 * numbering, so colour n sits at index n-1, and the style functions return those same numbers.
 * RowBuilder builds each key row piece by piece, placing every text at the width the row has
 * reached. The temperature and year keys share one mapping that differs only in its step sizes.
 */
#include "maps/map_model.h"

#include <cstdio>
#include <cstring>

#include "table/cursor.h"

namespace {

// Grey text on the terminal's background, kept faint on either.
constexpr short DimmedOnDark = 240;
constexpr short DimmedOnLight = 250;

// The states take steps of the property ramp: dark for the solid, the
// middle for the liquid, light for the gas.
constexpr int SolidStep = 3;
constexpr int LiquidStep = 4;
constexpr int GasStep = 7;

class RowBuilder {
 public:
  // Clearing the row first sets count and width to zero, so the first piece lands at column 0.
  explicit RowBuilder(KeyRow& row) : row_(row) { row_ = {}; }
  void add(const char* text, int colour = 0) {
    // Pieces past the capacity are dropped without notice.
    if (row_.count == KeyPieceCapacity) return;
    KeyPiece& piece = row_.pieces[row_.count++];
    piece.column = row_.width;
    piece.colour = colour;
    std::snprintf(piece.text, sizeof piece.text, "%s", text);
    // The width grows by the text as stored, which snprintf cuts to 39 characters.
    row_.width += static_cast<int>(std::strlen(piece.text));
  }

 private:
  KeyRow& row_;
};

}  // namespace

MapColours mapColours(Background background) {
  MapColours colours{};
  for (int s = 0; s < TrendSteps; ++s) colours.colours[s] = StepColours[s];
  // Each state reuses a step's pair; solid, for one, takes step 3's pair from StepColours[2].
  colours.colours[SolidColour - 1] = StepColours[SolidStep - 1];
  colours.colours[LiquidColour - 1] = StepColours[LiquidStep - 1];
  colours.colours[GasColour - 1] = StepColours[GasStep - 1];
  colours.colours[DimmedColour - 1] = {background == Background::Dark ? DimmedOnDark : DimmedOnLight, -1};
  return colours;
}

int stateColour(MatterState state) {
  switch (state) {
    case MatterState::Solid: return SolidColour;
    case MatterState::Liquid: return LiquidColour;
    case MatterState::Gas: return GasColour;
    case MatterState::NotKnown: return 0;
  }
  return 0;
}

CellStyle trendCellStyle(int step, bool colour) {
  CellStyle style{0, "", true};
  // A step outside 1 to TrendSteps means no figure and is marked "-" even with colour; without
  // colour, step 5 shows "5".
  if (step < 1 || step > TrendSteps)
    std::snprintf(style.mark, sizeof style.mark, "-");
  else if (colour)
    style.colour = stepColour(step);
  else
    std::snprintf(style.mark, sizeof style.mark, "%d", step);
  return style;
}

CellStyle stateCellStyle(MatterState state, bool colour) {
  CellStyle style{0, "", true};
  const char* letters[] = {"S", "L", "G", "?"};
  if (state == MatterState::NotKnown)
    std::snprintf(style.mark, sizeof style.mark, "?");
  else if (colour)
    style.colour = stateColour(state);
  else
    std::snprintf(style.mark, sizeof style.mark, "%s", letters[static_cast<int>(state)]);
  return style;
}

CellStyle knownCellStyle(bool known, bool colour) {
  CellStyle style{0, "", true};
  if (!known) {
    style.colour = colour ? DimmedColour : 0;
    style.shown = colour;
  }
  return style;
}

KeyRow composeScaleRow(const TrendScale& scale, bool colour) {
  KeyRow row;
  RowBuilder put(row);
  const TrendPropertyInfo& info = trendPropertyInfo(scale.property);
  char text[40];
  std::snprintf(text, sizeof text, "%s%s%s: ", info.name, info.unit[0] != '\0' ? ", " : "", info.unit);
  put.add(text);
  // There are TrendSteps+1 edges with a step label between each pair; breaking after the last edge
  // leaves one label fewer, so with the name the row has 2*TrendSteps+2 pieces.
  for (int s = 0; s <= TrendSteps; ++s) {
    formatScaleEdge(scale.edges[s], text, sizeof text);
    put.add(text);
    if (s == TrendSteps) break;
    // Both forms take three columns for a one-digit step: " 3 " on the step's colour, or "[3]"
    // plain.
    std::snprintf(text, sizeof text, colour ? " %d " : "[%d]", s + 1);
    put.add(text, colour ? stepColour(s + 1) : 0);
  }
  return row;
}

KeyRow composeStatesRow(double kelvin, bool colour) {
  KeyRow row;
  RowBuilder put(row);
  const MatterState states[] = {MatterState::Solid, MatterState::Liquid, MatterState::Gas, MatterState::NotKnown};
  for (const MatterState state : states) {
    const CellStyle style = stateCellStyle(state, colour);
    char text[40];
    // With colour each state gets a swatch of three blanks in its colour; the unknown state has
    // colour 0 and shows "?" either way.
    std::snprintf(text, sizeof text, colour && style.colour != 0 ? "   " : "%s", style.mark);
    put.add(text, style.colour);
    std::snprintf(text, sizeof text, " %s  ", matterStateName(state));
    put.add(text);
  }
  char text[40];
  std::snprintf(text, sizeof text, "at %.2f K = %.2f C = %.2f F", kelvin, celsiusOf(kelvin), fahrenheitOf(kelvin));
  put.add(text);
  return row;
}

KeyRow composeKnownRow(int year, int known) {
  KeyRow row;
  RowBuilder put(row);
  char text[40];
  // A negative year reads as B.C., so -300 gives "in 300 B.C.: ".
  if (year < 0)
    std::snprintf(text, sizeof text, "in %d B.C.: ", -year);
  else
    std::snprintf(text, sizeof text, "by the end of %d: ", year);
  put.add(text);
  // Only exactly one takes the singular; 0 reads "0 elements known".
  std::snprintf(text, sizeof text, "%d element%s known", known, known == 1 ? "" : "s");
  put.add(text);
  return row;
}

MapAction mapActionFor(const KeyEvent& key) {
  // Movement is tested first, so any key that cursorDirection takes moves, even if a later test
  // would match it.
  if (cursorDirection(key) != Direction::None) return MapAction::Move;
  if (key.is('\t') || key.is(']')) return MapAction::NextProperty;
  if (key.is('[')) return MapAction::PreviousProperty;
  if (key.kind == KeyKind::Enter) return MapAction::OpenDetail;
  return MapAction::Leave;
}

namespace {

StepKey stepKey(const KeyEvent& key, int big, int small) {
  if (key.is('+')) return {StepAction::Change, big};
  if (key.is('-')) return {StepAction::Change, -big};
  if (key.is('>')) return {StepAction::Change, small};
  if (key.is('<')) return {StepAction::Change, -small};
  if (key.isLetter('t')) return {StepAction::Type, 0};
  return {StepAction::Leave, 0};
}

}  // namespace

StepKey temperatureKey(const KeyEvent& key) { return stepKey(key, 100, 10); }
StepKey yearKey(const KeyEvent& key) { return stepKey(key, 10, 1); }

double changedTemperature(double kelvin, int by) {
  const double changed = kelvin + by;
  // Only the lower end is held: 50 K lowered by 100 gives 0, and there is no upper limit.
  return changed < 0 ? 0 : changed;
}
