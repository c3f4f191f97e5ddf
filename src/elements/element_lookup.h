// Finding an element from what a person types: its atomic number, its
// symbol in any case, or its name or the start of it, the table's name or
// another a reader may know it by (a British spelling, a Latin name). The "/" prompt of the
// screens and the answers on the command line read a name through this one
// function, so both find the same element.
#pragma once

#include <span>
#include <string_view>

// The atomic number of the element that `typed` names, or 0 when none does.
// Blanks around it do not count. Tried in this order:
//   an atomic number, digits only, 1 to elementsOnTable() ("26", "026");
//   a symbol in any case ("fe", "FE");
//   a name in any case ("iron");
//   another name in any case: "aluminium", "caesium", "sulphur", and the
//   Latin names of the symbols ("natrium", "ferrum", "wolfram" ...);
//   the start of a name: the first element in atomic-number order whose
//   name starts so ("mag" magnesium; "ma" magnesium before manganese);
//   the start of another name ("stann" tin).
// A symbol wins over a name it starts ("co" is cobalt, not copper), and the
// table's names over the other names ("arg" is argon, not argentum).
// Only the elements on the table shown are found.
int lookUpElement(std::string_view typed);

// A name the table does not use but a reader may type, and the symbol of
// its element.
struct OtherElementName {
  const char* name;
  const char* symbol;
};
// The British spellings, then the Latin names behind the symbols, each list
// in atomic-number order.
std::span<const OtherElementName> otherElementNames();
