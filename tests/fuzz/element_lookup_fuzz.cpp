// Finding an element by what is typed after "/" or --element.
// Properties: the answer is an element or none; blanks around the text and
// the case of its letters change nothing; an element is found by its own
// number, symbol and name.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/element_lookup.h"
#include "elements/element_record.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const int z = lookUpElement(typed);
  fuzzCheck(z >= 0 && z <= ElementCount, "an element or none");

  fuzzCheck(lookUpElement("  " + typed + " ") == z, "blanks around the text do not count");
  std::string upper = typed;
  std::string lower = typed;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  fuzzCheck(lookUpElement(upper) == lookUpElement(lower), "the case of the letters does not count");

  if (z != 0) {
    const ElementRecord& e = ElementTable[z];
    fuzzCheck(lookUpElement(std::to_string(z)) == z, "found by its number");
    fuzzCheck(lookUpElement(e.symbol) == z, "found by its symbol");
    fuzzCheck(lookUpElement(e.name) == z, "found by its name");
  }
  return 0;
}
