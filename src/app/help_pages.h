// The help screen's pages, laid out from the registry of screens: the first
// page lists every key of the table with its line, the letters in two
// columns in the order of the alphabet and the other keys below them; the
// pages after it list the names that the ":" line takes, with their keys.
// Composed without a terminal, and by the compiler: the registry lays its
// pages out once, when it is compiled, so that start-up only draws them.
// Everything here is constexpr for that, and so in this header.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "app/screen_entry.h"
#include "help/help_screen.h"
#include "text/characters.h"

inline constexpr int HelpPageCapacity = 4;
inline constexpr int HelpKeyListRow = 7;     // the first row of the key list
inline constexpr int HelpSecondColumn = 40;  // the right-hand column of a list
inline constexpr int HelpNameRows = 13;      // rows of names a page holds in each column

struct HelpPages {
  HelpPage pages[HelpPageCapacity];
  int count;
};

namespace help_layout {

// Appends `text` to the string in `out`, a buffer of `size` bytes, cut
// where it would not fit, as snprintf cuts.
constexpr void append(char* out, std::size_t size, const char* text) {
  std::size_t used = 0;
  while (out[used] != '\0') ++used;
  for (; *text != '\0' && used + 1 < size; ++text) out[used++] = *text;
  out[used] = '\0';
}

constexpr void setRow(HelpPage& page, int row, const char* text) {
  page.rows[row][0] = '\0';
  append(page.rows[row], sizeof page.rows[row], text);
}

// Writes `text` into `row` from `column`, blanks before it where the row is
// shorter.
constexpr void placeInRow(HelpPage& page, int row, int column, const char* text) {
  char* line = page.rows[row];
  int length = 0;
  while (line[length] != '\0') ++length;
  while (length < column) line[length++] = ' ';
  line[column] = '\0';
  append(line + column, sizeof page.rows[row] - static_cast<std::size_t>(column), text);
}

// The one key the key list shows an entry under: its first character, or
// 0 for an entry that the list does not show.
constexpr char listedKey(const ScreenEntry& entry) {
  if (entry.help == nullptr || entry.through[0] != '\0') return 0;
  return entry.keys[0];
}

// "k - its line".
constexpr void keyLine(char* out, std::size_t size, const ScreenEntry& entry) {
  const char key[] = {listedKey(entry), ' ', '-', ' ', '\0'};
  out[0] = '\0';
  append(out, size, key);
  append(out, size, entry.help);
}

constexpr void composeKeys(HelpPage& page, std::span<const ScreenEntry> entries) {
  for (int line = 0; line < 5; ++line) setRow(page, 1 + line, HelpHead[line]);
  setRow(page, 6, HelpMouseLine);
  // The letters in two columns, a to m on the left and n to z on the right
  // where all 26 are there; the other keys one a row below them.
  const ScreenEntry* letters[64] = {};
  const ScreenEntry* others[16] = {};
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
  char line[HelpRowWidth + 1] = {};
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
constexpr void composeNamesHead(HelpPage& page) {
  setRow(page, 1, HelpHead[0]);
  setRow(page, 3, "                        Screens by Name, after \":\"");
  setRow(page, 5, "Type \":\" and a name or its start, then Enter: \":gl\" opens the glossary, and");
  setRow(page, 6, "\":find Fe\" finds iron. Tab completes a name, Up and Down recall earlier lines.");
  setRow(page, 21, "K - Back a Page                         J - Next Page, or Leave after the Last");
}

}  // namespace help_layout

// The label of an entry's keys on the pages of names: "d", "Enter", "?, C".
// `out` holds `size` bytes; a longer label is cut.
constexpr void describeKeys(const ScreenEntry& entry, char* out, int size) {
  using help_layout::append;
  const auto room = static_cast<std::size_t>(size);
  out[0] = '\0';
  const auto add = [out, room](const char* text) {
    if (out[0] != '\0') append(out, room, ", ");
    append(out, room, text);
  };
  if (entry.through[0] != '\0') {
    char path[8] = {};
    append(path, sizeof path, entry.through);
    append(path, sizeof path, " then");
    add(path);
    append(out, room, " ");
    append(out, room, entry.keys);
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

// The pages for `entries`.
constexpr HelpPages composeHelpPages(std::span<const ScreenEntry> entries) {
  using namespace help_layout;
  HelpPages composed{};
  composeKeys(composed.pages[0], entries);
  composed.count = 1;
  // The names in the order of the alphabet, case aside.
  const ScreenEntry* named[HelpPageCapacity * 2 * HelpNameRows] = {};
  int namedCount = 0;
  for (const ScreenEntry& entry : entries)
    if (entry.name != nullptr && namedCount < static_cast<int>(std::size(named))) named[namedCount++] = &entry;
  std::sort(named, named + namedCount,
            [](const ScreenEntry* a, const ScreenEntry* b) { return comesBeforeCaseAside(a->name, b->name); });
  int placed = 0;
  for (int n = 0; n < namedCount; ++n) {
    const ScreenEntry& entry = *named[n];
    const int onPage = placed % (2 * HelpNameRows);
    if (onPage == 0) {
      if (composed.count == HelpPageCapacity) break;
      composeNamesHead(composed.pages[composed.count++]);
    }
    // The name in 24 columns, a blank, its keys.
    char line[HelpRowWidth + 1] = {};
    append(line, sizeof line, entry.name);
    int length = 0;
    while (line[length] != '\0') ++length;
    while (length < 24) line[length++] = ' ';
    line[length] = '\0';
    char keys[24] = {};
    describeKeys(entry, keys, sizeof keys);
    append(line, sizeof line, " ");
    append(line, sizeof line, keys);
    const bool left = onPage < HelpNameRows;
    placeInRow(composed.pages[composed.count - 1], 8 + (left ? onPage : onPage - HelpNameRows),
               left ? 0 : HelpSecondColumn, line);
    ++placed;
  }
  return composed;
}
