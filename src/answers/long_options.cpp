// The long options' names, their values and why one is refused.
#include "answers/long_options.h"

#include <cstddef>
#include <cstring>

namespace {

struct LongOptionName {
  const char* name;
  LongOptionKind kind;
  int values;
  const char* missing;  // what to say when its values are missing
};

// clang-format off
constexpr LongOptionName LongOptionNames[] = {
  {"element", LongOptionKind::Element, 1, "needs an element: its symbol, its name or its atomic number"},
  {"formula", LongOptionKind::Formula, 1, "needs a formula, or - to read formulas from standard input"},
  {"convert", LongOptionKind::Convert, 2, "needs a quantity with its unit, then the unit wanted"},
  {"list",      LongOptionKind::List,      0, nullptr},
  {"glossary",  LongOptionKind::Glossary,  1, "needs a term of the glossary, or the start of one"},
  {"group",     LongOptionKind::Group,     1, "needs the name of a group of elements, or the start of one"},
  {"mineral",   LongOptionKind::Mineral,   1, "needs the name of a mineral, or the start of one"},
  {"constant",  LongOptionKind::Constant,  1, "needs the name or the symbol of a physical constant"},
  {"ion",       LongOptionKind::Ion,       1, "needs the name or the formula of a common ion"},
  {"bond",      LongOptionKind::Bond,      1, "needs a bond between two atoms, as C-H, C=O or N#N"},
  {"potential", LongOptionKind::Potential, 1, "needs a species of a half reaction, as Cu(2+) or Cl2"},
  {"ksp",       LongOptionKind::Ksp,       1, "needs a compound's formula, as AgCl"},
  {"json",    LongOptionKind::Json,    0, nullptr},
  {"help",    LongOptionKind::Help,    0, nullptr},
  {"version", LongOptionKind::Version, 0, nullptr},
  {"color",    LongOptionKind::Color,   1, "needs auto, always or never"},
  {"mouse",    LongOptionKind::Mouse,   0, nullptr},
  {"no-mouse", LongOptionKind::NoMouse, 0, nullptr},
  {"modern",  LongOptionKind::Modern,  0, nullptr},
  {"classic", LongOptionKind::Classic, 0, nullptr},
};
// clang-format on

const LongOptionName* findLongOption(const char* name, std::size_t length) {
  for (const LongOptionName& option : LongOptionNames)
    if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0) return &option;
  return nullptr;
}

}  // namespace

bool isLongOption(const char* argument) { return argument[0] == '-' && argument[1] == '-'; }

bool isStartOption(LongOptionKind kind) {
  switch (kind) {
    case LongOptionKind::Modern:
    case LongOptionKind::Classic:
    case LongOptionKind::Color:
    case LongOptionKind::Mouse:
    case LongOptionKind::NoMouse: return true;
    default: return false;
  }
}

bool isEndOfOptions(const char* argument) { return std::strcmp(argument, "--") == 0; }

bool isAnswerOption(LongOptionKind kind) {
  // Named one by one: an option added later (a start option) is no answer
  // unless it is added here.
  switch (kind) {
    case LongOptionKind::Element:
    case LongOptionKind::Formula:
    case LongOptionKind::Convert:
    case LongOptionKind::List:
    case LongOptionKind::Glossary:
    case LongOptionKind::Group:
    case LongOptionKind::Mineral:
    case LongOptionKind::Constant:
    case LongOptionKind::Ion:
    case LongOptionKind::Bond:
    case LongOptionKind::Potential:
    case LongOptionKind::Ksp: return true;
    default: return false;
  }
}

const char* longOptionRefusal(const LongOption& option) {
  if (option.kind == LongOptionKind::Unknown) return "unknown option";
  if (option.valueNotWanted) return "takes no value";
  if (option.valueCount < option.valuesWanted)
    for (const LongOptionName& known : LongOptionNames)
      if (known.kind == option.kind) return known.missing;
  return nullptr;
}

LongOption readLongOption(int argc, const char* const* argv, int index) {
  LongOption option = {LongOptionKind::Unknown, {nullptr, nullptr}, 0, 0, 1, false};
  const char* name = argv[index] + 2;
  const char* equals = std::strchr(name, '=');
  const LongOptionName* known =
      findLongOption(name, equals ? static_cast<std::size_t>(equals - name) : std::strlen(name));
  if (!known) return option;
  option.kind = known->kind;
  option.valuesWanted = known->values;
  if (equals) {
    if (known->values == 0)
      option.valueNotWanted = true;
    else
      option.values[option.valueCount++] = equals + 1;
  }
  // The values are the arguments that follow, whatever they look like: "-"
  // and "-40 celcius" are values here.
  while (option.valueCount < option.valuesWanted && index + option.argumentsUsed < argc)
    option.values[option.valueCount++] = argv[index + option.argumentsUsed++];
  return option;
}
