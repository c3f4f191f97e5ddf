// Laying out the help screen's pages from the registry.
#include "app/help_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "text/characters.h"

namespace {

HelpPages composed;

void setRow(HelpPage& page, int row, const char* text) {
  std::snprintf(page.rows[row], sizeof page.rows[row], "%s", text);
}

// Writes `text` into `row` from `column`, blanks before it where the row is
// shorter.
void placeInRow(HelpPage& page, int row, int column, const char* text) {
  char* line = page.rows[row];
  std::size_t length = std::strlen(line);
  while (length < static_cast<std::size_t>(column)) line[length++] = ' ';
  std::snprintf(line + column, sizeof page.rows[row] - static_cast<std::size_t>(column), "%s", text);
}

// The one key the key list shows an entry under: its first character, or
// 0 for an entry that the list does not show.
char listedKey(const ScreenEntry& entry) {
  if (entry.help == nullptr || entry.through[0] != '\0') return 0;
  return entry.keys[0];
}

void keyLine(char* out, std::size_t size, const ScreenEntry& entry) {
  std::snprintf(out, size, "%c - %s", listedKey(entry), entry.help);
}

void composeKeys(HelpPage& page, std::span<const ScreenEntry> entries) {
  for (int line = 0; line < 5; ++line) setRow(page, 1 + line, HelpHead[line]);
  // The letters in two columns, a to m on the left and n to z on the right
  // where all 26 are there; the other keys one a row below them.
  const ScreenEntry* letters[64];
  const ScreenEntry* others[16];
  int letterCount = 0;
  int otherCount = 0;
  for (const ScreenEntry& entry : entries) {
    const char key = listedKey(entry);
    if (key == 0) continue;
    if (key >= 'a' && key <= 'z') {
      if (letterCount < static_cast<int>(std::size(letters))) letters[letterCount++] = &entry;
    } else if (otherCount < static_cast<int>(std::size(others))) {
      others[otherCount++] = &entry;
    }
  }
  std::sort(letters, letters + letterCount,
            [](const ScreenEntry* a, const ScreenEntry* b) { return listedKey(*a) < listedKey(*b); });
  const int leftRows = (letterCount + 1) / 2;
  char line[HelpRowWidth + 1];
  for (int i = 0; i < letterCount; ++i) {
    keyLine(line, sizeof line, *letters[i]);
    const bool left = i < leftRows;
    placeInRow(page, HelpKeyListRow + (left ? i : i - leftRows), left ? 0 : HelpSecondColumn, line);
  }
  for (int i = 0; i < otherCount; ++i) {
    keyLine(line, sizeof line, *others[i]);
    setRow(page, HelpKeyListRow + leftRows + i, line);
  }
}

// The head of a page of names.
void composeNamesHead(HelpPage& page) {
  setRow(page, 1, HelpHead[0]);
  setRow(page, 3, "                        Screens by Name, after \":\"");
  setRow(page, 5, "Type \":\" and a name or its start, then Enter: \":gl\" opens the glossary, and");
  setRow(page, 6, "\":find Fe\" finds iron. Tab completes a name, Up and Down recall earlier lines.");
  setRow(page, 21, "K - Back a Page                         J - Next Page, or Leave after the Last");
}

}  // namespace

void describeKeys(const ScreenEntry& entry, char* out, int size) {
  out[0] = '\0';
  const auto add = [out, size](const char* text) {
    const std::size_t used = std::strlen(out);
    std::snprintf(out + used, static_cast<std::size_t>(size) - used, "%s%s", used > 0 ? ", " : "", text);
  };
  if (entry.through[0] != '\0') {
    char path[8];
    std::snprintf(path, sizeof path, "%s then", entry.through);
    add(path);
    const std::size_t used = std::strlen(out);
    std::snprintf(out + used, static_cast<std::size_t>(size) - used, " %s", entry.keys);
    return;
  }
  if (entry.namedKey == KeyKind::Enter) add("Enter");
  for (const char* k = entry.keys; *k != '\0'; ++k) {
    const char key[2] = {*k, '\0'};
    add(*k == ' ' ? "space" : key);
  }
  if (entry.namedKey == KeyKind::Help) add("Help");
  if (entry.namedKey == KeyKind::Do) add("Do");
}

const HelpPages& composeHelpPages(std::span<const ScreenEntry> entries) {
  composed = HelpPages{};
  composeKeys(composed.pages[0], entries);
  composed.count = 1;
  // The names in the order of the alphabet, case aside.
  const ScreenEntry* named[HelpPageCapacity * 2 * HelpNameRows];
  int namedCount = 0;
  for (const ScreenEntry& entry : entries)
    if (entry.name != nullptr && namedCount < static_cast<int>(std::size(named))) named[namedCount++] = &entry;
  std::sort(named, named + namedCount, [](const ScreenEntry* a, const ScreenEntry* b) {
    for (const char *p = a->name, *q = b->name;; ++p, ++q) {
      if (lowerCase(*p) != lowerCase(*q) || *p == '\0') return lowerCase(*p) < lowerCase(*q);
    }
  });
  int placed = 0;
  char line[HelpRowWidth + 1];
  char keys[24];
  for (int n = 0; n < namedCount; ++n) {
    const ScreenEntry& entry = *named[n];
    const int onPage = placed % (2 * HelpNameRows);
    if (onPage == 0) {
      if (composed.count == HelpPageCapacity) break;
      composeNamesHead(composed.pages[composed.count++]);
    }
    describeKeys(entry, keys, sizeof keys);
    std::snprintf(line, sizeof line, "%-24s %s", entry.name, keys);
    const bool left = onPage < HelpNameRows;
    placeInRow(composed.pages[composed.count - 1], 8 + (left ? onPage : onPage - HelpNameRows),
               left ? 0 : HelpSecondColumn, line);
    ++placed;
  }
  return composed;
}
