// The pager.
#include "ui/pager.h"

#include <curses.h>

#include <algorithm>

#include "ui/terminal.h"

namespace {

void drawPage(const Pager& pager, int first) {
  drawPlacedTexts(pager.header);
  const int end = pageEnd(pager, first);
  for (int entry = first; entry < end; ++entry) {
    const SlotPlace place = slotPlace(pager.slots, entry - first);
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
  switch (keys) {
    case PagerKeys::Licence:
      if (key.kind == KeyKind::Space) return PageCommand::Next;
      if (key.kind == KeyKind::Enter) return PageCommand::Back;
      return PageCommand::Leave;
    case PagerKeys::Reference:
    case PagerKeys::Drawings:
      if (key.kind == KeyKind::Space || key.isLetter('j')) return PageCommand::Next;
      if (key.isLetter('k')) return PageCommand::Back;
      if (keys == PagerKeys::Reference && key.isLetter('r')) return PageCommand::References;
      return PageCommand::Leave;
    case PagerKeys::AnyKey: break;
  }
  return PageCommand::Leave;
}

int nextReadingPosition(PageCommand command, int end, int entryCount, int backCount) {
  int next = PagerLeave;
  switch (command) {
    case PageCommand::Next:
    case PageCommand::References: next = end; break;
    case PageCommand::Back: next = std::max(end - backCount, 0); break;
    case PageCommand::Leave: return PagerLeave;
  }
  return next < entryCount ? next : PagerLeave;
}

int pageEnd(const Pager& pager, int first) { return std::min(first + slotsPerPage(pager.slots), pager.entryCount); }

PagerView pagerAfterKey(const Pager& pager, PagerView view, const KeyEvent& key) {
  if (view.first == PagerLeave) return view;
  const int end = pageEnd(pager, view.first);
  if (view.references) return {nextReadingPosition(PageCommand::References, end, pager.entryCount, 0), false};
  PageCommand command = pageCommandFor(pager.keys, key);
  if (command == PageCommand::References) {
    if (pager.references) return {view.first, true};
    command = PageCommand::Leave;
  }
  if (command == PageCommand::Back && view.first == 0 && pager.backOnFirstPageTurns) command = PageCommand::Next;
  return {nextReadingPosition(command, end, pager.entryCount, pager.backCount), false};
}

void runPager(const Pager& pager) {
  PagerView view = PagerStart;
  if (pager.entryCount <= 0) return;
  for (;;) {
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
  setReverse(1);
  drawText(22, 20, "Use \"r\" or \"R\" to read the Reference(s)");
  setReverse(0);
  wrefresh(stdscr);
  return readKey();
}
