// The pager.
#include "ui/pager.h"

#include <curses.h>

#include <algorithm>

#include "ui/terminal.h"

namespace {

// The rows of the entries of differing heights on the page from `first`:
// calls `visit(entry, row)` for each entry that fits and returns the end.
// The first entry always fits, so every page shows something.
template <typename Visit>
int flowEntries(const Pager& pager, int first, Visit visit) {
  // Example: slots from row 2 for 20 rows end at row 21. With entryRows 1 and rowsAbove 2, entries
  // start at rows 4, 7, 10, 13, 16 and 19; the seventh would start at 22, which is past 21, so the
  // page holds six entries.
  const int lastRow = pager.slots.firstRow + pager.slots.rows - 1;
  int row = pager.slots.firstRow;
  int entry = first;
  for (; entry < pager.entryCount; ++entry) {
    const int start = row + pager.rowsAbove(entry);
    // Only the row an entry starts at is checked, so an entry taller than one row may still start
    // on the last row.
    if (start > lastRow && entry > first) break;
    if (!visit(entry, start)) break;
    row = start + pager.entryRows;
  }
  return entry;
}

void drawPage(const Pager& pager, int first) {
  drawPlacedTexts(pager.header);
  const int end = pageEnd(pager, first);
  for (int entry = first; entry < end; ++entry) {
    const SlotPlace place = entryPlace(pager, first, entry);
    if (pager.drawEntry)
      pager.drawEntry(entry, place.row, place.column);
    else
      drawText(place.row, place.column, pager.lines[entry]);
  }
}

void drawReferences(const ReferencesPage& references) {
  drawText(0, 35, references.title);
  drawPlacedTexts(references.lines);
}

}  // namespace

int slotsPerPage(const PageSlots& slots) { return slots.rows * slots.columnCount; }

// Example with rows 10: slot 13 is row firstRow + 3 of columns[1] down each column, but row
// firstRow + 13 of columns[1] when stacked. Across each row with 3 columns, slot 4 is row firstRow
// + 1 of columns[1].
SlotPlace slotPlace(const PageSlots& slots, int slot) {
  switch (slots.order) {
    case SlotOrder::AcrossEachRow:
      return {slots.firstRow + slot / slots.columnCount, slots.columns[slot % slots.columnCount]};
    case SlotOrder::DownEachColumn: return {slots.firstRow + slot % slots.rows, slots.columns[slot / slots.rows]};
    case SlotOrder::ColumnsStacked: break;
  }
  return {slots.firstRow + slot, slots.columns[slot / slots.rows]};
}

PageCommand pageCommandFor(PagerKeys keys, const KeyEvent& key) {
  // Under AnyKey even a wheel turn or a click leaves, as every key does.
  if (keys != PagerKeys::AnyKey) {
    if (key.kind == KeyKind::WheelDown) return PageCommand::Next;
    if (key.kind == KeyKind::WheelUp) return PageCommand::Back;
    if (isMouseReport(key)) return PageCommand::Stay;
  }
  switch (keys) {
    case PagerKeys::Licence:
      if (key.kind == KeyKind::Space) return PageCommand::Next;
      if (key.kind == KeyKind::Enter) return PageCommand::Back;
      return PageCommand::Leave;
    case PagerKeys::Reference:
    case PagerKeys::Drawings:
      if (key.kind == KeyKind::Space || key.isLetter('j')) return PageCommand::Next;
      if (key.isLetter('k')) return PageCommand::Back;
      // Drawings takes R as any other key, so it leaves.
      if (keys == PagerKeys::Reference && key.isLetter('r')) return PageCommand::References;
      return PageCommand::Leave;
    case PagerKeys::AnyKey: break;
  }
  return PageCommand::Leave;
}

// Example: end 40 with a back count of 30 gives 10. BackToFirstPage gives end minus the largest
// int, which cannot overflow for an end of 0 or more, and is then raised to 0.
int nextReadingPosition(PageCommand command, int end, int entryCount, int backCount) {
  int next = PagerLeave;
  switch (command) {
    case PageCommand::Next:
    case PageCommand::References: next = end; break;
    case PageCommand::Back: next = std::max(end - backCount, 0); break;
    case PageCommand::Leave:
    case PageCommand::Stay: return PagerLeave;  // the pager keeps its view: no position to read from here
  }
  // Paging on from the last page, where end equals entryCount, leaves.
  return next < entryCount ? next : PagerLeave;
}

int pageEnd(const Pager& pager, int first) {
  // With rowsAbove, the flow decides how many entries fit; otherwise each slot holds one entry,
  // and the last page may be short.
  if (pager.rowsAbove) return flowEntries(pager, first, [](int, int) { return true; });
  return std::min(first + slotsPerPage(pager.slots), pager.entryCount);
}

SlotPlace entryPlace(const Pager& pager, int first, int entry) {
  if (!pager.rowsAbove) return slotPlace(pager.slots, entry - first);
  int row = pager.slots.firstRow;
  // The visitor keeps each start row and stops once it reaches `entry`, so row ends as that
  // entry's start. Flowed entries all go in columns[0].
  flowEntries(pager, first, [&](int shown, int start) {
    row = start;
    return shown < entry;
  });
  return {row, pager.slots.columns[0]};
}

PagerView pagerAfterKey(const Pager& pager, PagerView view, const KeyEvent& key) {
  if (view.first == PagerLeave) return view;
  const int end = pageEnd(pager, view.first);
  // On the references screen the key itself is not looked at.
  if (view.references) return {nextReadingPosition(PageCommand::References, end, pager.entryCount, 0), false};
  PageCommand command = pageCommandFor(pager.keys, key);
  if (command == PageCommand::References) {
    if (pager.references) return {view.first, true};
    // Without a references page, R is just a key that leaves.
    command = PageCommand::Leave;
  }
  const bool wheel = key.kind == KeyKind::WheelUp || key.kind == KeyKind::WheelDown;
  // The wheel back on the first page changes nothing, even where backOnFirstPageTurns would turn
  // the page for a key.
  if (command == PageCommand::Stay || (wheel && command == PageCommand::Back && view.first == 0)) return view;
  // Enter's step back in the licence ends a line further on; the wheel goes
  // back a whole page there.
  if (wheel && command == PageCommand::Back && pager.keys == PagerKeys::Licence && !pager.rowsAbove)
    return {std::max(view.first - slotsPerPage(pager.slots), 0), false};
  if (command == PageCommand::Back && view.first == 0 && pager.backOnFirstPageTurns) command = PageCommand::Next;
  const PagerView next = {nextReadingPosition(command, end, pager.entryCount, pager.backCount), false};
  // The wheel stops at the last page; only a key leaves.
  return wheel && next.first == PagerLeave ? view : next;
}

void runPager(const Pager& pager) {
  PagerView view = PagerStart;
  // An empty list returns before the screen is ever cleared.
  if (pager.entryCount <= 0) return;
  for (;;) {
    // The screen is cleared on every pass, so a short page keeps nothing of the one before it.
    wclear(stdscr);
    KeyEvent key;
    if (view.references) {
      drawReferences(*pager.references);
      wrefresh(stdscr);
      key = readKey();
    } else {
      drawPage(pager, view.first);
      if (pager.keys == PagerKeys::Reference) {
        key = referencePrompt();
      } else {
        wrefresh(stdscr);
        key = readKey();
      }
    }
    view = pagerAfterKey(pager, view, key);
    if (view.first == PagerLeave) return;
  }
}

KeyEvent referencePrompt() {
  // Reverse video is turned off after the prompt, so later drawing is plain.
  setReverse(1);
  drawText(22, 20, "Use \"r\" or \"R\" to read the Reference(s)");
  setReverse(0);
  wrefresh(stdscr);
  return readKey();
}
