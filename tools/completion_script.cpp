// Writes a shell completion script from its template, with the words that
// come from the program's own data put in: the element symbols and names,
// the converter's units and their other spellings, and the glossary's
// terms. Generated at build time, so the lists never drift from the data.
//
//   completion_script TEMPLATE OUTPUT
//
// The template's line "# @WORDS@" becomes three array assignments that bash
// and zsh read alike; every other line is copied as it is.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calc/unit_abbreviations.h"
#include "calc/unit_tables.h"
#include "elements/element_record.h"
#include "glossary/definition_list.h"

namespace {

// One word in single quotes; a quote in it closes, escapes and reopens.
std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string assignment(const char* name, const std::vector<std::string>& words) {
  std::string line = std::string(name) + "=(";
  for (const std::string& word : words) line += "\n  " + quoted(word);
  return line + "\n)\n";
}

// Every element of either table: 110 to 118 answer with --modern, which may
// stand in QUILLANE_OPTIONS where the completion cannot see it.
std::vector<std::string> elementWords() {
  std::vector<std::string> words;
  for (int number = 1; number <= ModernElementCount; ++number) words.emplace_back(ElementTable[number].symbol);
  for (int number = 1; number <= ModernElementCount; ++number) words.emplace_back(ElementTable[number].name);
  return words;
}

// Each unit once, though several domains share some ("C" is a temperature
// and a charge); in the converter's order, the other spellings after.
std::vector<std::string> unitWords() {
  std::vector<std::string> words;
  std::set<std::string> seen;
  auto add = [&](const std::string& word) {
    if (seen.insert(word).second) words.push_back(word);
  };
  for (const ConversionDomain& domain : ConversionDomains)
    for (const UnitRecord& unit : domain.units) add(unit.name);
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations) add(abbreviation.written);
  return words;
}

// A glossary entry is "term := definition".
std::vector<std::string> termWords() {
  std::vector<std::string> words;
  for (const char* entry : DefinitionList) {
    const std::string text = entry;
    words.push_back(text.substr(0, text.find(" :=")));
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: completion_script TEMPLATE OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "completion_script: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string script;
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "# @WORDS@") {
      script += assignment("_quillane_elements", elementWords());
      script += assignment("_quillane_units", unitWords());
      script += assignment("_quillane_terms", termWords());
      placed = true;
    } else {
      script += line + "\n";
    }
  }
  if (!placed) {
    std::fprintf(stderr, "completion_script: no line \"# @WORDS@\" in %s\n", argv[1]);
    return 1;
  }
  // Written whole under another name, then renamed: a shell never reads half.
  const std::string partial = std::string(argv[2]) + ".new";
  std::ofstream out(partial);
  out << script;
  out.close();
  if (!out || std::rename(partial.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "completion_script: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
