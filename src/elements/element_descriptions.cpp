// Element descriptions: a paragraph of up to 13 lines of at most 31
// characters per element, by atomic number. A word split between two lines
// ends its first line with a hyphen. Written for this program.
#include "elements/element_record.h"

// clang-format off
constinit const DescriptionParagraph ElementDescription[ElementCount + 1] = {
  {},  // 0: blank
};
// clang-format on
