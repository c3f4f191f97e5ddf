// Definitions glossary.
//
// Shows: the title on row 1, one page of the term menu (two columns from
// row 3, "* Previous Page *" and "* Next Page *" on row 22, the current item
// in bold reverse video) and the hint on row 23 in reverse video; a chosen
// term's whole entry from row 4 with the return prompt on row 18.
// Keys: h j k l and the arrows move on the page, stopping quietly at its
// edges; n and p turn to the next and the previous page; Return, space and
// Do choose (a term shows its entry, a page item turns the page); any other
// key, Help included, leaves. On an entry any key returns to the same page
// and item.
// Reads DefinitionList, building the menu from it on each visit; leaves
// nothing behind (the main loop clears and redraws the table).
#include "glossary/definitions_screen.h"

#include <curses.h>

#include "glossary/definition_layout.h"
#include "glossary/definition_list.h"
#include "glossary/glossary_menu.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/terminal.h"

namespace {

constexpr const char* Title = "Definitions Menu of the Quillane Periodic Table of the Elements";
constexpr const char* Hint = " Use Carriage Return or Space Bar to read the defintion, other keys to return";
constexpr const char* ReturnPrompt = "Press any other key to return to the Definitions\n";
constexpr int ScreenWidth = 80;

void drawPage(const Menu& menu, int page) {
  drawText(1, 6, Title);
  drawMenuPage(menu, page);
  setReverse(1);
  drawText(23, 0, Hint);
  setReverse(0);
}

// A clean screen with the page of `item`; runMenu highlights the item.
void redrawPageOf(const Menu& menu, int item) {
  wclear(stdscr);
  drawPage(menu, menuPage(menu.shape, item));
}

void showEntry(const char* entry) {
  wclear(stdscr);
  const EntryRows layout = layoutEntry(entry, ScreenWidth);
  for (int i = 0; i < layout.count; ++i) {
    const std::string_view row = layout.rows[i];
    if (wmove(stdscr, EntryFirstRow + i, 0) == OK) waddnstr(stdscr, row.data(), static_cast<int>(row.size()));
  }
  // The term's sound clip is played here, with the item's label, once the
  // program has its clips (playDefinitionClip); until then the entry is
  // shown silently and no "Playing Sound File" line appears.
  drawText(ReturnPromptRow, 10, ReturnPrompt);
  parkCursor();
  wrefresh(stdscr);
  readKey();
}

}  // namespace

void showDefinitions() {
  GlossaryMenu glossary;
  buildGlossaryMenu(DefinitionList, glossary);
  const char* labels[GlossaryItemCapacity];
  for (int i = 0; i < glossary.itemCount; ++i) labels[i] = glossary.items[i].label;
  const Menu menu{glossaryShape(glossary.itemCount), std::span(labels, static_cast<std::size_t>(glossary.itemCount)),
                  GlossaryRules};

  int current = 0;
  drawPage(menu, 0);
  for (;;) {
    const MenuOutcome outcome = runMenu(menu, current);
    current = outcome.item;
    switch (glossaryAction(glossary, outcome)) {
      case GlossaryAction::Leave: return;
      case GlossaryAction::ShowEntry:
        showEntry(DefinitionList[static_cast<std::size_t>(glossary.items[current].entry)]);
        redrawPageOf(menu, current);
        break;
      case GlossaryAction::NextPage:
        // n on the last page changes nothing.
        if (const int first = nextPageItem(menu.shape, current); first >= 0) {
          current = first;
          redrawPageOf(menu, current);
        }
        break;
      case GlossaryAction::PreviousPage:
        current = previousPageItem(menu.shape, current);
        redrawPageOf(menu, current);
        break;
    }
  }
}
