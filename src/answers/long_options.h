// The long options: an argument that begins with "--" is one, and the
// values it takes follow it ("--element Fe", "--element=Fe"; "--convert
// '5 km' miles" takes two). They ask for answers on standard output instead
// of the screens, or, as start options (--modern, --classic, --color,
// --mouse, --no-mouse), change how the screens and the answers start.
#pragma once

enum class LongOptionKind { Element, Formula, Convert, Json, Help, Version, Modern, Classic, Color, Mouse, NoMouse, Unknown };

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

// One answer the command line asks for, in the order given: --element,
// --formula or --convert with its values.
struct AnswerRequest {
  LongOptionKind kind;
  const char* values[2];  // into argv
};
