// Units and prefixes (key u).
//
// Shows: MetricUnits on one page, its first 12 lines on rows 0 to 11 from
// column 16 and the other 12 on rows 12 to 23 from column 6; no prompt (the
// page's last line says what to do). Keys: any key leaves. Reads
// MetricUnits; leaves the screen to the main loop.
#include <iterator>

#include "reference/metric_units.h"
#include "reference/reference_screens.h"

Pager unitsAndPrefixesPager() {
  return Pager{
      .entryCount = static_cast<int>(std::size(MetricUnits)),
      .lines = MetricUnits,
      .drawEntry = nullptr,
      .header = {},
      .slots = {.firstRow = 0,
                .rows = MetricUnitsLines,
                .columns = {16, 6},
                .columnCount = 2,
                .order = SlotOrder::ColumnsStacked},
      .backCount = 0,
      .keys = PagerKeys::AnyKey,
      .references = nullptr,
  };
}
