// The ionic radii screen of one element, following the cursor.
#pragma once

#include <cstddef>

#include "elements/element_record.h"

// One row of the list: ionic state (always signed), coordination number,
// radius and unit, as the screen prints it at column 10.
void formatIonicRadiusRow(char* line, std::size_t size, const ElementRecord& e, int row);

// The radii of `atomicNumber` (1 to ElementCount). Returns with the screen
// cleared and the table drawn (not refreshed), CursorCell on the last element
// shown.
void showIonicRadii(int atomicNumber);
