// Ionic radii screen.
//
// Shows: the ionic radii of one element, one line per ionic state and
// coordination number, each with both of Shannon's radii (crystal and
// effective ionic), under the title and the source of the figures.
// Keys: h j k l (either case), 9 and the arrows move the table's cursor and
// the screen follows it; "/" asks for an element on the bottom row and shows
// it; any other key (r included) leaves. Reads the element's name and
// ionic-radius rows, and speaks the name where there is a sound output.
// Leaves the screen cleared with the table drawn, CursorCell on the last
// element shown.
#include "detail/ionic_radii.h"

#include <curses.h>

#include "detail/ionic_radius_rows.h"
#include "detail/sound.h"
#include "table/element_prompt.h"
#include "table/table_view.h"
#include "ui/keys.h"
#include "ui/terminal.h"

namespace {

// An element of which no ionic radius has been measured (110 on).
constexpr const char* NoIonicRadii = "No data: no ionic radius of this element has been measured.";

// Shannon's table of effective ionic radii, where the figures come from.
constexpr const char* Citation = "R. D. Shannon, Acta Cryst. A32, page 751 (1976)";

void drawRadii(int atomicNumber) {
  const ElementRecord& e = ElementTable[atomicNumber];
  wclear(stdscr);
  drawText(1, 20, "Effective Ionic Radii of the Elements");
  drawText(2, 13, Citation);
  drawText(4, 30, e.name);
  const int rows = listedIonicRadii(e);
  if (rows > 0) {
    drawText(5, 10, IonicRadiusHeadingAbove);
    drawText(6, 10, IonicRadiusHeading);
  } else {
    drawText(6, 10, NoIonicRadii);
  }
  for (int i = 0; i < rows; ++i) {
    char line[96];
    formatIonicRadiusRow(line, sizeof line, e, i);
    drawText(7 + i, 10, line);
  }
  wrefresh(stdscr);
}

}  // namespace

void showIonicRadii(int atomicNumber) {
  int shown = atomicNumber;
  for (;;) {
    drawRadii(shown);
    // A missing clip passes unreported here.
    if (soundOn()) playNameClip(shown, false);
    int next = StayOnElement;
    while (next == StayOnElement) next = followCursor(readKey());
    if (next == 0) break;
    shown = next;
  }
  wclear(stdscr);
  drawTableScreen();
}
