// The character classes, letter case and trimming that every parser reads
// text with. ASCII only and the same in every locale, unlike <cctype>, whose
// functions take an int and are undefined for a negative char. A byte of 0x80
// and above (a piece of a UTF-8 character, negative where char is signed)
// belongs to no class and keeps its case. Each test takes a char or an
// unsigned char alike.
#pragma once

#include <string_view>

constexpr bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isDigit(char c) { return isDigit(static_cast<unsigned char>(c)); }

// The value of a digit: 0 to 9 for '0' to '9'.
constexpr int digitValue(unsigned char c) { return c - '0'; }
constexpr int digitValue(char c) { return digitValue(static_cast<unsigned char>(c)); }

constexpr bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLower(char c) { return isLower(static_cast<unsigned char>(c)); }

constexpr bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isUpper(char c) { return isUpper(static_cast<unsigned char>(c)); }

// A character that takes one column as it is: ' ' to '~'.
constexpr bool isPrintable(unsigned char c) { return c >= 0x20 && c < 0x7F; }
constexpr bool isPrintable(char c) { return isPrintable(static_cast<unsigned char>(c)); }

constexpr unsigned char lowerCase(unsigned char c) {
  return isUpper(c) ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
constexpr char lowerCase(char c) { return static_cast<char>(lowerCase(static_cast<unsigned char>(c))); }

constexpr unsigned char upperCase(unsigned char c) {
  return isLower(c) ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
constexpr char upperCase(char c) { return static_cast<char>(upperCase(static_cast<unsigned char>(c))); }

// Whether the text `a` comes before `b` in the order of the alphabet, case
// aside: how names are listed for a person.
constexpr bool comesBeforeCaseAside(const char* a, const char* b) {
  for (;; ++a, ++b)
    if (lowerCase(*a) != lowerCase(*b) || *a == '\0') return lowerCase(*a) < lowerCase(*b);
}

// A space or a tab: what the parsers skip around and between what is typed.
// Line ends are not blanks; a reader of lines takes them off first.
constexpr bool isBlank(unsigned char c) { return c == ' ' || c == '\t'; }
constexpr bool isBlank(char c) { return isBlank(static_cast<unsigned char>(c)); }

// The space alone, without the tab that isBlank adds: where a tab is kept as
// typed (the target unit of --convert as its messages quote it) or cannot
// occur (where a glossary line wraps).
constexpr bool isSpace(unsigned char c) { return c == ' '; }
constexpr bool isSpace(char c) { return isSpace(static_cast<unsigned char>(c)); }

// The text from its first character that is not blank.
constexpr const char* skipBlanks(const char* text) {
  while (isBlank(*text)) ++text;
  return text;
}

// The text without the characters that `dropped` names at its end, or at
// either end.
constexpr std::string_view withoutTrailing(std::string_view text, bool (*dropped)(char)) {
  while (!text.empty() && dropped(text.back())) text.remove_suffix(1);
  return text;
}
constexpr std::string_view trimmed(std::string_view text, bool (*dropped)(char)) {
  while (!text.empty() && dropped(text.front())) text.remove_prefix(1);
  return withoutTrailing(text, dropped);
}

constexpr std::string_view withoutBlanks(std::string_view text) { return trimmed(text, isBlank); }
constexpr std::string_view withoutSpaces(std::string_view text) { return trimmed(text, isSpace); }

// Equal, or starting with, when letters are compared in either case.
constexpr bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerCase(a[i]) != lowerCase(b[i])) return false;
  return true;
}
constexpr bool startsIgnoringCase(std::string_view text, std::string_view start) {
  // No substr: its range check could throw, which the program leaves out.
  return text.size() >= start.size() && sameIgnoringCase({text.data(), start.size()}, start);
}
