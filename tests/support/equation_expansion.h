// An equation as the balancer writes it ("4 Fe + 3 O2 → 2 Fe2O3"),
// expanded into flat counts of atoms and charge for each side, apart from
// the balancer and the formula weigher: a recursive reading with its own
// rules, so a fault of theirs is not repeated here. A property test and a
// fuzz target count with it that a balanced equation conserves each element
// and the charge.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace expansion {

struct Side {
  std::map<std::string, __int128> atoms;
  __int128 charge = 0;
};

struct Expanded {
  bool read = false;
  Side left, right;
};

inline bool startsWithText(std::string_view text, std::size_t at, std::string_view part) {
  return text.substr(at, part.size()) == part;
}

// Digits from `at`, moving it; 1 when there are none.
inline int64_t countAt(std::string_view text, std::size_t& at) {
  static const char* const Subscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  int64_t n = 0;
  bool any = false;
  for (;;) {
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      n = n * 10 + (text[at++] - '0');
      any = true;
      continue;
    }
    bool sub = false;
    for (int d = 0; d < 10 && !sub; ++d)
      if (startsWithText(text, at, Subscripts[d])) {
        n = n * 10 + d;
        at += 3;
        sub = any = true;
      }
    if (!sub) break;
  }
  return any ? n : 1;
}

// A group up to its closing bracket or the end, counts multiplied in.
inline bool expandGroup(std::string_view text, std::size_t& at, std::map<std::string, __int128>& atoms) {
  while (at < text.size()) {
    const char c = text[at];
    if (c == ')' || c == ']' || c == '}') return true;
    if (c == '(' || c == '[' || c == '{') {
      ++at;
      std::map<std::string, __int128> inner;
      if (!expandGroup(text, at, inner) || at >= text.size()) return false;
      ++at;
      const int64_t n = countAt(text, at);
      for (const auto& [symbol, count] : inner) atoms[symbol] += count * n;
      continue;
    }
    if (c >= 'A' && c <= 'Z') {
      std::string symbol(1, c);
      ++at;
      while (at < text.size() && text[at] >= 'a' && text[at] <= 'z') symbol += text[at++];
      atoms[symbol] += countAt(text, at);
      continue;
    }
    return false;
  }
  return true;
}

// A charge mark's value: "2+" is 2, "-" is -1.
inline int64_t markCharge(const std::string& mark) {
  int sign = 0;
  std::string digits;
  for (char c : mark) {
    if (c == '+')
      sign = 1;
    else if (c == '-')
      sign = -1;
    else
      digits += c;
  }
  return sign * (digits.empty() ? 1 : std::stoll(digits));
}

// One species: coefficient aside, a formula of parts parted by a dot, a
// blank or a star, a count standing apart multiplying the part after it, a
// charge at its end, a state label after it.
inline bool expandSpecies(std::string text, int64_t coefficient, Side& side) {
  // A state label: "(aq)" and kin at the end.
  const std::size_t open = text.rfind('(');
  if (open != std::string::npos && text.back() == ')' && open + 2 < text.size()) {
    bool lower = true;
    for (std::size_t i = open + 1; i + 1 < text.size(); ++i) lower = lower && text[i] >= 'a' && text[i] <= 'z';
    if (lower) text.erase(open);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  int64_t charge = 0;
  auto superscriptDigit = [&](std::size_t at) -> int {
    static const char* const Supers[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (int d = 0; d < 10; ++d)
      if (startsWithText(text, at, Supers[d])) return d;
    return -1;
  };
  if (text.ends_with("⁺") || text.ends_with("⁻")) {
    const int sign = text.ends_with("⁺") ? 1 : -1;
    text.erase(text.size() - 3);
    std::string digits;
    while (!text.empty()) {
      const std::size_t two = text.size() >= 2 ? text.size() - 2 : std::string::npos;
      const std::size_t three = text.size() >= 3 ? text.size() - 3 : std::string::npos;
      if (three != std::string::npos && superscriptDigit(three) >= 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + superscriptDigit(three)));
        text.erase(three);
      } else if (two != std::string::npos && superscriptDigit(two) >= 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + superscriptDigit(two)));
        text.erase(two);
      } else {
        break;
      }
    }
    charge = sign * (digits.empty() ? 1 : std::stoll(digits));
  } else if (const std::size_t caret = text.find('^'); caret != std::string::npos) {
    const std::string mark = text.substr(caret + 1);
    text.erase(caret);
    charge = markCharge(mark);
  } else if (!text.empty() && text.back() == '}' && text.find_last_of("+-") != std::string::npos &&
             text.rfind('{') != std::string::npos && text.find_last_of("+-") > text.rfind('{')) {
    const std::size_t brace = text.rfind('{');
    const std::string mark = text.substr(brace + 1, text.size() - brace - 2);
    text.erase(brace);
    charge = markCharge(mark);
  } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
    const int sign = text.back() == '+' ? 1 : -1;
    text.pop_back();
    std::string digits;
    if (text.find(']') != std::string::npos) {
      while (!text.empty() && text.back() >= '0' && text.back() <= '9') {
        digits.insert(digits.begin(), text.back());
        text.pop_back();
      }
    }
    charge = sign * (digits.empty() ? 1 : std::stoll(digits));
  }
  side.charge += static_cast<__int128>(charge) * coefficient;
  if (text == "e") return charge == -1;
  // Parts: "CuSO4·5H2O", each with a multiplier of its own.
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 0; i < text.size();) {
    if (startsWithText(text, i, "·")) {
      parts.push_back(part);
      part.clear();
      i += 2;
    } else if (text[i] == '.' || text[i] == '*' || text[i] == ' ') {
      parts.push_back(part);
      part.clear();
      ++i;
    } else {
      part += text[i++];
    }
  }
  parts.push_back(part);
  // A count standing apart ("5 H2O", "*2 H") multiplies the part after it.
  int64_t apart = 1;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    std::size_t at = 0;
    int64_t multiplier = !(p[0] >= '0' && p[0] <= '9') ? 1 : countAt(p, at);
    if (at == p.size()) {
      apart *= multiplier;
      continue;
    }
    multiplier *= apart;
    apart = 1;
    std::map<std::string, __int128> atoms;
    if (!expandGroup(p, at, atoms) || at != p.size()) return false;
    for (const auto& [symbol, count] : atoms) side.atoms[symbol] += count * multiplier * coefficient;
  }
  return true;
}

inline Expanded expandEquation(std::string_view equation) {
  Expanded e;
  const std::size_t arrow = equation.find(" → ");
  if (arrow == std::string_view::npos) return e;
  const std::string_view sides[2] = {equation.substr(0, arrow), equation.substr(arrow + 5)};
  for (int s = 0; s < 2; ++s) {
    std::string_view rest = sides[s];
    for (;;) {
      const std::size_t plus = rest.find(" + ");
      std::string_view term = rest.substr(0, plus);
      int64_t coefficient = 1;
      const std::size_t blank = term.find(' ');
      if (!term.empty() && term[0] >= '0' && term[0] <= '9' && blank != std::string_view::npos) {
        coefficient = std::stoll(std::string(term.substr(0, blank)));
        term.remove_prefix(blank + 1);
      }
      if (!expandSpecies(std::string(term), coefficient, s == 0 ? e.left : e.right)) return e;
      if (plus == std::string_view::npos) break;
      rest.remove_prefix(plus + 3);
    }
  }
  e.read = true;
  return e;
}

// Whether both sides hold the same atoms, each element counted, and charge.
inline bool conservesEverything(const Expanded& e) {
  auto nonZero = [](const std::map<std::string, __int128>& atoms) {
    std::map<std::string, __int128> kept;
    for (const auto& [symbol, count] : atoms)
      if (count != 0) kept[symbol] = count;
    return kept;
  };
  return e.read && nonZero(e.left.atoms) == nonZero(e.right.atoms) && e.left.charge == e.right.charge;
}

}  // namespace expansion
