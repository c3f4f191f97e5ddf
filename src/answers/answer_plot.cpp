#include "answers/answer_plot.h"

#include <cmath>
#include <cstdio>

#include "answers/answer_json.h"
#include "platform/character_set.h"
#include "trends/plot_series.h"

namespace {

// Large: in static storage, as the screen keeps its own.
PlotSeries answeredSeries;
PlotLayout answeredLayout;

void writePlotRecords(AnswerContext& context, TrendProperty property) {
  for (int z = 1; z <= answeredSeries.count; ++z) {
    JsonWriter json(context.out);
    json.beginObject();
    json.key("atomic_number");
    json.integer(z);
    json.key("symbol");
    json.string(ElementTable[z].symbol);
    json.key("property");
    json.string(trendPropertyInfo(property).jsonName);
    json.key("value");
    if (answeredSeries.has[z] && std::isfinite(answeredSeries.value[z]))
      json.number(answeredSeries.value[z]);
    else
      json.null();
    json.key("unit");
    json.string(answeredSeries.unit);
    json.key("log_scale");
    json.boolean(answeredSeries.logScale);
    // Where its point stands on the 80x24 plot, from 0 at the top left; null
    // for an element without one.
    json.key("column");
    json.integer(answeredLayout.column[z]);
    json.key("row");
    if (answeredLayout.row[z] >= 0)
      json.integer(answeredLayout.row[z]);
    else
      json.null();
    json.endObject();
    std::fputc('\n', context.out);
  }
}

}  // namespace

bool answerPlot(AnswerContext& context, const char* name) {
  const std::optional<TrendProperty> found = findTrendProperty(name);
  if (!found) {
    reportError(context, "--plot: no property matches \"%s\"; the properties are:", name);
    for (const TrendPropertyInfo& info : TrendProperties) std::fprintf(context.err, "  %s\n", info.name);
    return false;
  }
  const TrendProperty property = *found;
  fillPlotSeries(property, answeredSeries);
  // The records say where the points stand in the braille plot, the finer.
  const PlotGlyphs glyphs = context.json || environmentIsUtf8() ? PlotGlyphs::Braille : PlotGlyphs::Asterisk;
  layOutPlot(answeredSeries, glyphs, answeredLayout);
  if (context.json) {
    writePlotRecords(context, property);
    return true;
  }
  beginAnswer(context, true);
  for (const auto& row : answeredLayout.rows) std::fprintf(context.out, "%s\n", row);
  return true;
}
