// Finding the entries of a table that a value on the command line names:
// case and blanks do not count ("absolute zero" is "AbsoluteZero"), a whole
// name wins, and the start of a name is enough when it is the start of one
// name only.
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

// The entries a value names: every entry it names whole, or else every one
// whose name it starts. `count` is what was found, `entries` the first of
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
    const NameMatch match = matchName(nameOf(i), asked);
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
