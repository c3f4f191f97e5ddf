// What the plot shows of a trend property: its values as a series for the
// layout, and the line that names an element with its value. The plot
// screen and the --plot answer both read it, so they cannot differ.
#pragma once

#include <cstddef>

#include "trends/plot_layout.h"
#include "trends/trend_properties.h"

// The property's values for the elements on the table, with its label,
// unit and scale. An element known since antiquity has no point on the plot
// of the years of discovery: no year stands for it.
void fillPlotSeries(TrendProperty property, PlotSeries& series);

// The name line of element `z`: "26 Fe Iron: 7.9024 eV", the value as the
// trend answers print it ("6 C Carbon: antiquity"), or "N.A." for none.
void composePlotName(TrendProperty property, int z, char* out, std::size_t size);
