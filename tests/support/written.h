// What a function writes to a FILE*, caught in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// The text that `write(out)` writes to `out`.
template <typename Write>
std::string written(Write write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  write(out);
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}
