// One common ion: its name, its formula (element symbols and counts only),
// and the size of its charge; the list it stands in says the sign.
#pragma once

#include <cstdint>

struct IonRecord {
  char name[40];
  char formula[12];
  int32_t charge;
};
