// The pager.
#include "ui/pager.h"

#include <curses.h>

#include <algorithm>

#include "ui/terminal.h"

namespace {

void drawPageEntry(const Pager& pager, int entry, SlotPlace place) {
  if (pager.drawEntry)
    pager.drawEntry(entry, place.row, place.column);
  else
    drawText(place.row, place.column, pager.lines[entry]);
}

// Draws the page from `first`; returns the entry after the last one drawn.
// A slot the cursor cannot reach is skipped without using up an entry.
int drawPage(const Pager& pager, int first) {
  drawPlacedTexts(pager.header);
  int entry = first;
  for (int slot = 0; slot < slotsPerPage(pager.slots) && entry < pager.entryCount; ++slot) {
    const SlotPlace place = slotPlace(pager.slots, slot);
    if (wmove(stdscr, place.row, place.column) != OK) continue;
    drawPageEntry(pager, entry, place);
    ++entry;
  }
  return entry;
}

void showReferences(const ReferencesPage& references) {
  wclear(stdscr);
  drawText(0, 35, references.title);
  drawPlacedTexts(references.lines);
  wrefresh(stdscr);
  readKey();
}

}  // namespace

int slotsPerPage(const PageSlots& slots) { return slots.rows * slots.columnCount; }

SlotPlace slotPlace(const PageSlots& slots, int slot) {
  const int row = slots.acrossFirst ? slot / slots.columnCount : slot % slots.rows;
  const int column = slots.acrossFirst ? slot % slots.columnCount : slot / slots.rows;
  return {slots.firstRow + row, slots.columns[column]};
}

PageCommand pageCommandFor(PagerKeys keys, const KeyEvent& key) {
  if (keys == PagerKeys::Licence) {
    if (key.kind == KeyKind::Space) return PageCommand::Next;
    if (key.kind == KeyKind::Enter) return PageCommand::Back;
    return PageCommand::Leave;
  }
  if (key.kind == KeyKind::Space || key.isLetter('j')) return PageCommand::Next;
  if (key.isLetter('k')) return PageCommand::Back;
  if (key.isLetter('r')) return PageCommand::References;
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

void runPager(const Pager& pager) {
  int first = 0;
  while (first < pager.entryCount) {
    wclear(stdscr);
    const int end = drawPage(pager, first);
    KeyEvent key;
    if (pager.keys == PagerKeys::Reference) {
      key = referencePrompt();
    } else {
      wrefresh(stdscr);
      key = readKey();
    }
    PageCommand command = pageCommandFor(pager.keys, key);
    if (command == PageCommand::References) {
      if (pager.references)
        showReferences(*pager.references);
      else
        command = PageCommand::Leave;
    }
    first = nextReadingPosition(command, end, pager.entryCount, pager.backCount);
    if (first == PagerLeave) return;
  }
}

KeyEvent referencePrompt() {
  setReverse(1);
  drawText(22, 20, "Use \"r\" or \"R\" to read the Reference(s)");
  setReverse(0);
  wrefresh(stdscr);
  return readKey();
}
