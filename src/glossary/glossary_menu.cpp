// The glossary's menu, computed.
#include "glossary/glossary_menu.h"

#include <string_view>

namespace {

// Forty items make a page, and the foot items go at indexes 19 and 39 of each page.
constexpr int RowsPerColumn = 20;
constexpr int ColumnsPerPage = 2;
constexpr int ItemsPerPage = RowsPerColumn * ColumnsPerPage;

// Adds an item; false when it does not fit.
bool addItem(GlossaryMenu& menu, GlossaryItemKind kind, int entry, std::string_view label) {
  // The terminator needs room too, so a label fits only if it has 51 characters at most.
  if (menu.itemCount == GlossaryItemCapacity || label.size() >= GlossaryLabelCapacity) return false;
  GlossaryItem& item = menu.items[menu.itemCount++];
  item.kind = kind;
  item.entry = entry;
  label.copy(item.label, label.size());
  item.label[label.size()] = '\0';
  return true;
}

// The foot of each column is a page item: the left one goes back, the right
// one on.
bool addPageItemAtFoot(GlossaryMenu& menu) {
  // Only the index of the next item decides: 19 takes the left foot's Previous Page, 39 the right
  // foot's Next Page.
  switch (menu.itemCount % ItemsPerPage) {
    case RowsPerColumn - 1: return addItem(menu, GlossaryItemKind::PreviousPage, -1, PreviousPageLabel);
    case ItemsPerPage - 1: return addItem(menu, GlossaryItemKind::NextPage, -1, NextPageLabel);
    default: return true;
  }
}

}  // namespace

void buildGlossaryMenu(std::span<const char* const> entries, GlossaryMenu& menu) {
  menu.itemCount = 0;
  menu.complete = true;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    const std::size_t mark = entry.find(":=");
    if (mark == std::string_view::npos) continue;
    // A foot item comes before the term it displaces; a failed addition marks the menu incomplete,
    // and the loop goes on with the next entry.
    const bool added =
        addPageItemAtFoot(menu) && addItem(menu, GlossaryItemKind::Term, static_cast<int>(i), entry.substr(0, mark));
    if (!added) menu.complete = false;
  }
  // Example: 25 terms fill items 0 to 18, Previous Page takes 19, the other terms fill 20 to 25,
  // and the closing Previous Page lands at 26.
  if (!addPageItemAtFoot(menu) || !addItem(menu, GlossaryItemKind::PreviousPage, -1, PreviousPageLabel))
    menu.complete = false;
}

MenuShape glossaryShape(int itemCount) {
  // Starting at row 3 and stepping by 1 puts the twentieth row on row 22, and the right column
  // starts at column 40.
  return {.itemCount = itemCount,
          .rowsPerColumn = RowsPerColumn,
          .columnsPerPage = ColumnsPerPage,
          .firstRow = 3,
          .rowStep = 1,
          .firstColumn = 0,
          .columnStep = 40};
}

GlossaryAction glossaryAction(const GlossaryMenu& menu, const MenuOutcome& outcome) {
  // Leave, Bell and any passed key other than n, p and the wheel all end the glossary.
  switch (outcome.verdict) {
    case MenuVerdict::Choose:
      switch (menu.items[outcome.item].kind) {
        case GlossaryItemKind::Term: return GlossaryAction::ShowEntry;
        case GlossaryItemKind::PreviousPage: return GlossaryAction::PreviousPage;
        case GlossaryItemKind::NextPage: return GlossaryAction::NextPage;
      }
      break;
    case MenuVerdict::Pass:
      if (outcome.key.isLetter('n') || outcome.key.kind == KeyKind::WheelDown) return GlossaryAction::NextPage;
      if (outcome.key.isLetter('p') || outcome.key.kind == KeyKind::WheelUp) return GlossaryAction::PreviousPage;
      break;
    case MenuVerdict::Leave:
    case MenuVerdict::Bell: break;
  }
  return GlossaryAction::Leave;
}

int nextPageItem(const MenuShape& shape, int item) {
  // Example with 40-item pages and 27 items: from item 5 the next page would start at 40, past the
  // end, so the result is -1.
  const int first = (menuPage(shape, item) + 1) * itemsPerPage(shape);
  return first < shape.itemCount ? first : -1;
}

int previousPageItem(const MenuShape& shape, int item) {
  const int page = menuPage(shape, item);
  return (page > 0 ? page - 1 : 0) * itemsPerPage(shape);
}
