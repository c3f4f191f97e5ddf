// The glossary's terms and their definitions, in the order of its menu.
#pragma once

#include <span>
#include <string_view>

// What one entry may hold; the menu's columns and the entry screen are laid
// out for these.
inline constexpr int TermLimit = 38;        // characters before " := "
inline constexpr int EntryLimit = 339;      // characters, line feeds included
inline constexpr int EntryLineLimit = 5;    // lines, as the line feeds break them
inline constexpr int EntryLineLength = 93;  // characters of one line; longer than the screen, so it may wrap

// Each entry is "term := definition"; the definition's line feeds break it
// into lines.
extern const std::span<const char* const> DefinitionList;

// An entry's term, before " := ", and its definition, after it (the whole
// entry and nothing where there is no " := ").
std::string_view entryTerm(std::string_view entry);
std::string_view entryDefinition(std::string_view entry);
