/*
 * Turns one trend property into the series the plot layout reads and into the name line under the
 * plot. Both go through trendValue, so the plotted points and the printed value agree.
 * fillPlotSeries fills every slot up to ModernElementCount; slots past series.count get no point
 * and a value of 0.
 */
#include "trends/plot_series.h"

#include <cstdio>

#include "trends/discovery_years.h"

void fillPlotSeries(TrendProperty property, PlotSeries& series) {
  const TrendPropertyInfo& info = trendPropertyInfo(property);
  series.count = elementsOnTable();
  series.label = info.label;
  series.unit = info.unit;
  series.logScale = info.logScale;
  for (int z = 1; z <= ModernElementCount; ++z) {
    const std::optional<double> value = z <= series.count ? trendValue(ElementTable[z], property) : std::nullopt;
    // A discovery year at or below Antiquity gets no point, though its value slot still holds the
    // year.
    series.has[z] = value.has_value() && !(property == TrendProperty::DiscoveryYear && *value <= Antiquity);
    series.value[z] = value.value_or(0);
  }
}

void composePlotName(TrendProperty property, int z, char* out, std::size_t size) {
  const ElementRecord& e = ElementTable[z];
  const std::optional<double> value = trendValue(e, property);
  if (!value) {
    std::snprintf(out, size, "%d %s %s: N.A.", z, e.symbol, e.name);
    return;
  }
  char figure[32];
  formatTrendValue(property, *value, figure, sizeof figure);
  const char* unit = trendPropertyInfo(property).unit;
  std::snprintf(out, size, "%d %s %s: %s%s%s", z, e.symbol, e.name, figure, unit[0] ? " " : "", unit);
}
