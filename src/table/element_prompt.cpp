// Finding an element by typing it.
#include "table/element_prompt.h"

#include <cstdio>

#include "elements/element_lookup.h"
#include "table/cursor.h"
#include "ui/row_prompt.h"
#include "ui/terminal.h"

int promptForElement() {
  char typed[ElementPromptLength + 1];
  if (!promptOnRow(ElementPromptRow, ElementPrompt, typed, ElementPromptLength)) return 0;
  const int found = lookUpElement(typed);
  if (found != 0) {
    placeCursorOn(found);
    return found;
  }
  bool onlyBlanks = true;
  for (const char* c = typed; *c != '\0'; ++c) onlyBlanks = onlyBlanks && *c == ' ';
  if (onlyBlanks) return 0;  // nothing asked for
  ringBell();
  char notice[ElementPromptLength + 32];
  std::snprintf(notice, sizeof notice, "No element matches \"%s\"", typed);
  noticeOnRow(ElementPromptRow, notice);
  return 0;
}

void findElementOnTable() { promptForElement(); }

int followCursor(const KeyEvent& key) {
  // The keys move these pages; the mouse neither moves nor leaves them.
  if (isMouseReport(key)) return StayOnElement;
  if (!key.is('/')) return stepCursor(key);
  const int found = promptForElement();
  return found != 0 ? found : StayOnElement;
}
