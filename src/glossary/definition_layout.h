// One glossary entry laid out for the screen: a row per line of the entry,
// and a line wider than the screen wrapped at its last blank that fits (a
// word wider than the screen is cut). Nothing here draws.
#pragma once

#include <string_view>

// The entry starts on this row; the return prompt stands below it.
inline constexpr int EntryFirstRow = 4;
inline constexpr int ReturnPromptRow = 18;
inline constexpr int EntryRowCapacity = ReturnPromptRow - EntryFirstRow;

struct EntryRows {
  std::string_view rows[EntryRowCapacity];  // parts of the entry, line feeds left out
  int count;
  bool complete;  // every row fitted above the prompt
};

EntryRows layoutEntry(std::string_view entry, int width);
