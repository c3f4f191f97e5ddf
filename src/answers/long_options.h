// The long options: an argument that begins with "--" is one, and the
// values it takes follow it ("--element Fe", "--element=Fe"; "--convert
// '5 km' miles" takes two). They ask for answers on standard output instead
// of the screens, or, as start options (--modern, --classic, --color,
// --mouse, --no-mouse), change how the screens and the answers start. A lone
// "--" ends the options: what follows it is values.
#pragma once

enum class LongOptionKind {
  Element,
  Formula,
  Convert,
  List,
  Glossary,
  Group,
  Mineral,
  Constant,
  Ion,
  Bond,
  Potential,
  Ksp,
  Json,
  Help,
  Version,
  Modern,
  Classic,
  Color,
  Mouse,
  NoMouse,
  Unknown
};

// Whether the option asks for an answer (--element, --list, ...), as
// against one that says how to answer (--json) or what to print instead.
bool isAnswerOption(LongOptionKind kind);

// Whether the option is a start option: one that may also stand in
// QUILLANE_OPTIONS.
bool isStartOption(LongOptionKind kind);

struct LongOption {
  LongOptionKind kind;
  const char* values[2];  // into argv
  int valueCount;         // the values found
  int valuesWanted;       // the values the option takes
  int argumentsUsed;      // the option's own argument and the values after it
  bool valueNotWanted;    // "=value" given to an option that takes none
};

bool isLongOption(const char* argument);
LongOption readLongOption(int argc, const char* const* argv, int index);

// Why the option cannot be used as written, or nullptr.
const char* longOptionRefusal(const LongOption& option);

// "--": the end of the options.
bool isEndOfOptions(const char* argument);

// One answer the command line asks for, in the order given: an answer
// option with its values (none for --list).
struct AnswerRequest {
  LongOptionKind kind;
  const char* values[2];  // into argv
};
