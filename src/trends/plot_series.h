// The properties the plot shows and each one's series: the plot screen and
// the --plot answer find a property by its name and step through them here.
#pragma once

#include <string_view>

#include "trends/plot_layout.h"

// How many properties there are; Tab steps through them in their order.
int plotPropertyCount();
// Property `index`'s name as it is typed (":plot density").
const char* plotPropertyName(int index);
// The property a typed name names (case and blanks aside, a whole name
// before the start of one), or -1.
int findPlotProperty(std::string_view typed);
// Property `index`'s values for the elements on the table.
void fillPlotSeries(int index, PlotSeries& series);
