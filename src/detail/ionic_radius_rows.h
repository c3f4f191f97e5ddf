// The rows of the ionic radii screen, computed apart from the screen.
#pragma once

#include <cstddef>

#include "elements/element_record.h"

// The ionic-radius rows the screen lists: the record's count, never past its
// slots.
int listedIonicRadii(const ElementRecord& e);

// One row of the list: ionic state (always signed), coordination number,
// radius and unit, as the screen prints it at column 10.
void formatIonicRadiusRow(char* line, std::size_t size, const ElementRecord& e, int row);
