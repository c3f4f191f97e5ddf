// The plot screen: a property against atomic number (":plot density").
#pragma once

#include <string_view>

// The first ionization energies' plot, with the marker on the table's
// selected element.
void showPlot();
// The plot of the property `typed` names; a name that names none is said on
// the bottom row of the table, with the bell.
void showPlotOf(std::string_view typed);
