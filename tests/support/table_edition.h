// The table edition a test shows: chosen for the length of a scope, the
// classic table again after it, so no test leaves another the modern one.
#pragma once

#include "elements/element_record.h"

class ShownTableEdition {
 public:
  explicit ShownTableEdition(TableEdition edition) { chooseTableEdition(edition); }
  ~ShownTableEdition() { chooseTableEdition(TableEdition::Classic); }
  ShownTableEdition(const ShownTableEdition&) = delete;
  ShownTableEdition& operator=(const ShownTableEdition&) = delete;
};
