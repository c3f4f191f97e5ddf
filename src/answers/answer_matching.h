// Finding the entries of a table that a value on the command line names,
// by the one rule of every answer: case and blanks do not count ("absolute
// zero" is "AbsoluteZero"); a whole name wins; else the start of a name, or
// words that fit words of it ("zero", "rare earths" for "Rare Earth
// Metals"), is enough when it fits one name only, and the answer lists the
// names it fits when they are several.
#pragma once

#include <string_view>

#include "text/characters.h"

enum class NameMatch { None, Start, Whole };

// How `asked` matches `name`, case and blanks aside. An empty `asked` (or
// one of blanks only) matches nothing.
constexpr NameMatch matchName(std::string_view name, std::string_view asked) {
  std::size_t n = 0;
  std::size_t a = 0;
  bool anything = false;
  for (;;) {
    while (n < name.size() && isBlank(name[n])) ++n;
    while (a < asked.size() && isBlank(asked[a])) ++a;
    if (a == asked.size()) return !anything ? NameMatch::None : n == name.size() ? NameMatch::Whole : NameMatch::Start;
    if (n == name.size() || lowerCase(name[n]) != lowerCase(asked[a])) return NameMatch::None;
    anything = true;
    ++n;
    ++a;
  }
}

// A word of a text: its letters and digits, up to the next other character.
constexpr bool isWordCharacter(char c) { return isDigit(c) || isLower(c) || isUpper(c); }

// The next word of `text` from `at`, which moves past it; empty at the end.
constexpr std::string_view nextWord(std::string_view text, std::size_t& at) {
  while (at < text.size() && !isWordCharacter(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && isWordCharacter(text[at])) ++at;
  return std::string_view(text.data() + start, at - start);
}

// Whether the word asked fits a word of a name: it starts it ("earth" of
// "Earths"), or is it with a plural's "s" or "es" ("earths" of "Earth").
constexpr bool wordFits(std::string_view name, std::string_view asked) {
  if (startsIgnoringCase(name, asked)) return true;
  if (!startsIgnoringCase(asked, name)) return false;
  const std::string_view rest(asked.data() + name.size(), asked.size() - name.size());
  return sameIgnoringCase(rest, "s") || sameIgnoringCase(rest, "es");
}

// Whether every word of `asked` fits a word of `name`, in their order.
constexpr bool wordsFit(std::string_view name, std::string_view asked) {
  std::size_t a = 0;
  std::size_t n = 0;
  bool any = false;
  for (std::string_view word = nextWord(asked, a); !word.empty(); word = nextWord(asked, a)) {
    for (;;) {
      const std::string_view named = nextWord(name, n);
      if (named.empty()) return false;
      if (wordFits(named, word)) break;
    }
    any = true;
  }
  return any;
}

// The entries a value names: every entry it names whole, or else every one
// whose name it starts or whose words it fits. `count` is what was found, `entries` the first of
// them.
inline constexpr int MatchCapacity = 400;
struct NameMatches {
  int entries[MatchCapacity];
  int count;
  bool whole;  // the entries are named whole
};

// `nameOf(i)` is entry i's name, `names` how many there are.
template <typename NameOf>
NameMatches findNamed(int names, std::string_view asked, NameOf nameOf) {
  NameMatches found{};
  NameMatches starts{};
  for (int i = 0; i < names; ++i) {
    NameMatch match = matchName(nameOf(i), asked);
    if (match == NameMatch::None && wordsFit(nameOf(i), asked)) match = NameMatch::Start;
    NameMatches& into = match == NameMatch::Whole ? found : starts;
    if (match == NameMatch::None) continue;
    if (into.count < MatchCapacity) into.entries[into.count] = i;
    ++into.count;
  }
  if (found.count > 0) {
    found.whole = true;
    return found;
  }
  return starts;
}
