// What every fuzz target shares: a property that fails stops the run with a
// message, and libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void fuzzCheck(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}
