#include "answers/answer_plot.h"

#include <cstdio>

#include "answers/answer_json.h"
#include "platform/character_set.h"
#include "trends/plot_series.h"

namespace {

// Large: in static storage, as the screen keeps its own.
PlotSeries answeredSeries;
PlotLayout answeredLayout;

// One object, as --trend writes its property: the property's names, unit
// and scale, the range of the value axis, and an element a record with its
// value and the place of its point on the 80x24 plot, from 0 at the top
// left (its row null where it has no point).
void writePlotObject(AnswerContext& context, TrendProperty property) {
  const TrendPropertyInfo& info = trendPropertyInfo(property);
  JsonWriter json(context.out);
  beginJsonRecord(json, context);
  json.key("property");
  json.string(info.name);
  json.key("label");
  json.string(info.label);
  json.key("unit");
  json.string(info.unit);
  json.key("log_scale");
  json.boolean(info.logScale);
  json.key("least");
  answeredLayout.hasRange ? json.number(answeredLayout.least) : json.null();
  json.key("greatest");
  answeredLayout.hasRange ? json.number(answeredLayout.greatest) : json.null();
  json.key("elements");
  json.beginArray();
  for (int z = 1; z <= answeredSeries.count; ++z) {
    json.beginObject();
    json.key("atomic_number");
    json.integer(z);
    json.key("symbol");
    json.string(ElementTable[z].symbol);
    json.key("value");
    answeredSeries.has[z] ? json.number(answeredSeries.value[z]) : json.null();
    json.key("column");
    json.integer(answeredLayout.column[z]);
    json.key("row");
    answeredLayout.row[z] >= 0 ? json.integer(answeredLayout.row[z]) : json.null();
    json.endObject();
  }
  json.endArray();
  json.endObject();
  std::fputc('\n', context.out);
}

}  // namespace

bool answerPlot(AnswerContext& context, const char* name) {
  const std::optional<TrendProperty> found = findTrendProperty(name);
  if (!found) {
    reportError(context, "--plot: no property matches \"%s\"; the properties are:", quoteInput(name).text);
    for (const TrendPropertyInfo& info : TrendProperties) std::fprintf(context.err, "  %s\n", info.name);
    return false;
  }
  const TrendProperty property = *found;
  fillPlotSeries(property, answeredSeries);
  // The records say where the points stand in the braille plot, the finer.
  const PlotGlyphs glyphs = context.json || environmentIsUtf8() ? PlotGlyphs::Braille : PlotGlyphs::Asterisk;
  layOutPlot(answeredSeries, glyphs, answeredLayout);
  if (context.json) {
    writePlotObject(context, property);
    return true;
  }
  beginAnswer(context, true);
  for (const auto& row : answeredLayout.rows) std::fprintf(context.out, "%s\n", row);
  return true;
}
