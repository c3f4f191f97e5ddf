// Finding an element by typing it.
#include "table/element_prompt.h"

#include <cstdio>

#include "elements/element_lookup.h"
#include "table/cursor.h"
#include "ui/row_prompt.h"
#include "ui/terminal.h"

namespace {

// Puts the cursor on the element `typed` names; else, unless it is blank,
// rings the bell and says so on the prompt's row until the next key.
int findTyped(std::string_view typed) {
  const int found = lookUpElement(typed);
  if (found != 0) {
    placeCursorOn(found);
    return found;
  }
  bool onlyBlanks = true;
  for (const char c : typed) onlyBlanks = onlyBlanks && c == ' ';
  if (onlyBlanks) return 0;  // nothing asked for
  ringBell();
  char notice[ElementPromptLength + 32];
  const int shown = typed.size() < ElementPromptLength ? static_cast<int>(typed.size()) : ElementPromptLength;
  std::snprintf(notice, sizeof notice, "No element matches \"%.*s\"", shown, typed.data());
  noticeOnRow(ElementPromptRow, notice);
  return 0;
}

}  // namespace

int promptForElement() {
  char typed[ElementPromptLength + 1];
  if (!promptOnRow(ElementPromptRow, ElementPrompt, typed, ElementPromptLength)) return 0;
  return findTyped(typed);
}

void findElementNamed(std::string_view typed) { findTyped(typed); }

void findElementOnTable() { promptForElement(); }

int followCursor(const KeyEvent& key) {
  // The keys move these pages; the mouse neither moves nor leaves them.
  if (isMouseReport(key)) return StayOnElement;
  if (!key.is('/')) return stepCursor(key);
  const int found = promptForElement();
  return found != 0 ? found : StayOnElement;
}
