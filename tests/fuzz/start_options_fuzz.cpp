// The command line: arguments are the input split at its NUL bytes.
// Property: without long options, the toggles and the action are those the
// letters name, read argument by argument: an argument that holds an h asks
// for the usage, and a long option's name after one dash ("-json") is
// refused, unless an h came before it; with long options, nothing breaks.
#include <cstdint>
#include <string>
#include <vector>

#include "answers/long_options.h"
#include "app/start_options.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments{"quillane"};
  std::string argument;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(argument);
      argument.clear();
    } else {
      argument += static_cast<char>(data[i]);
    }
  }
  arguments.push_back(argument);
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  const CommandLine line = readCommandLine(static_cast<int>(arguments.size()), argv.data());
  const StartAction action = line.action;
  const DisplayToggles toggles = line.toggles;
  // A long option ("--...") and the values it takes are read as options, not
  // letters; the model below is the letters' rule alone.
  for (std::size_t i = 1; i < arguments.size(); ++i)
    if (arguments[i].starts_with("--")) return 0;

  DisplayToggles expected;
  bool usage = false;
  bool refused = false;
  for (std::size_t i = 1; i < arguments.size() && !refused; ++i) {
    const std::string& a = arguments[i];
    const std::string name = a.size() > 1 && a[0] == '-' ? a.substr(1, a.find('=') - 1) : "";
    if (!name.empty() && findLongOption(name) != nullptr) {
      refused = true;
      break;
    }
    usage = usage || a.find('h') != std::string::npos;
    if (a.find('w') != std::string::npos) expected.showGroupLabels = 0;
    if (a.find('x') != std::string::npos) expected.showAtomicNumbers = 0;
    if (a.find('y') != std::string::npos) expected.showConfiguration = 0;
    if (a.find('z') != std::string::npos) expected.showExpandedView = 0;
  }
  const StartAction expectedAction = usage ? StartAction::ShowUsage : refused ? StartAction::Refuse : StartAction::Run;
  fuzzCheck(action == expectedAction, "usage exactly when an argument holds h, a refusal for -json");
  fuzzCheck(toggles.showGroupLabels == expected.showGroupLabels &&
                toggles.showAtomicNumbers == expected.showAtomicNumbers &&
                toggles.showConfiguration == expected.showConfiguration &&
                toggles.showExpandedView == expected.showExpandedView,
            "each letter switches off its part");
  return 0;
}
