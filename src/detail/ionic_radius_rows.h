// The rows of the ionic radii screen, computed apart from the screen.
#pragma once

#include <cstddef>

#include "elements/element_record.h"

// The list's column headings, drawn at column 10 on rows 5 and 6: the two
// radii of Shannon's table are headed on two rows each, "Crystal radius"
// and "Effective ionic radius", over their figures.
inline constexpr const char* IonicRadiusHeadingAbove =
    "                                      Crystal         Effective";
inline constexpr const char* IonicRadiusHeading =
    "Ionic state    Coordination Number    radius          ionic radius\n";

// Where the effective ionic radius stands in a row: two columns right of
// its heading, as the crystal radius stands to its own.
inline constexpr int EffectiveRadiusOffset = 56;

// The ionic-radius rows the screen lists: the record's count, never past its
// slots.
int listedIonicRadii(const ElementRecord& e);

// One row of the list: ionic state (always signed), coordination number,
// crystal radius and unit, as the screen prints it at column 10, then the
// effective ionic radius and unit at EffectiveRadiusOffset.
void formatIonicRadiusRow(char* line, std::size_t size, const ElementRecord& e, int row);
