// Definitions glossary.
//
// Shows: the title on row 1, one page of the term menu (two columns from
// row 3, "* Previous Page *" and "* Next Page *" on row 22, the current item
// in bold reverse video) and the hint on row 23 in reverse video; a chosen
// term's whole entry from row 4 with the return prompt on row 18, and
// "Playing Sound File" on row 2 while the term's clip plays.
// Keys: h j k l and the arrows move on the page, stopping quietly at its
// edges; n and p turn to the next and the previous page; Return, space and
// Do choose (a term shows its entry, a page item turns the page); any other
// key, Help included, leaves. On an entry any key returns to the same page
// and item.
// Reads DefinitionList, building the menu from it on each visit, and the
// term's clip below ProgramRoot; leaves nothing behind (the main loop clears
// and redraws the table).
#include "glossary/definitions_screen.h"

#include <curses.h>

#include <cstdio>

#include "glossary/definition_layout.h"
#include "glossary/definition_list.h"
#include "glossary/glossary_menu.h"
#include "platform/sound_clips.h"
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

// "Playing Sound File" while the term's clip plays; a clip shorter than its
// count says is reported after it.
void playClip(const char* label) {
  wrefresh(stdscr);
  setBlink(1);
  drawText(2, 31, "Playing Sound File");
  setBlink(0);
  wrefresh(stdscr);
  const DefinitionClipOutcome clip = playDefinitionClip(label);
  if (clip.found && !clip.complete) {
    char report[48];
    std::snprintf(report, sizeof report, "Read failed, n = %lld\n", clip.blocksRead);
    waddstr(stdscr, report);
    wrefresh(stdscr);
  }
  drawBlanks(2, 31, 18);
}

void showEntry(const char* entry, const char* label) {
  wclear(stdscr);
  const EntryRows layout = layoutEntry(entry, ScreenWidth);
  for (int i = 0; i < layout.count; ++i) {
    const std::string_view row = layout.rows[i];
    if (wmove(stdscr, EntryFirstRow + i, 0) == OK) waddnstr(stdscr, row.data(), static_cast<int>(row.size()));
  }
  playClip(label);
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
        showEntry(DefinitionList[static_cast<std::size_t>(glossary.items[current].entry)],
                  glossary.items[current].label);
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
