// The ":" line's reader, completion and message, fed any line the editor
// could hold (at most ScreenCommandLength bytes) against the program's own
// registry. Properties, computed here apart from the reader with a plain
// squeeze (blanks out, ASCII letters in lower case):
// - blanks only open nothing, and anything else is never "Nothing";
// - a line that opens a screen names it: some run of its leading words,
//   squeezed, starts the screen's squeezed name, and what follows those
//   words is the argument, trimmed; an argument stands only where the screen
//   reads one, or the outcome says it does not;
// - "several" and "unknown" come with named candidates in range;
// - a completion's candidates are all named and each starts with what was
//   typed, and its text is never shorter, squeezed, than what was typed;
// - the message for a line that opens nothing fits its buffer whole.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "app/screen_command.h"
#include "app/screen_registry.h"
#include "fuzz_check.h"

namespace {

std::string squeeze(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

std::string trim(std::string_view text) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
  return std::string(text.substr(from, to - from));
}

// Whether some leading words of `typed` name `name` by its start, with the
// rest of the line, trimmed, being `argument`.
bool leadingWordsName(std::string_view typed, const char* name, std::string_view argument) {
  const std::string whole = squeeze(name);
  for (std::size_t end = 1; end <= typed.size(); ++end) {
    const bool wordEnds = end == typed.size() || typed[end] == ' ' || typed[end] == '\t';
    if (!wordEnds || typed[end - 1] == ' ' || typed[end - 1] == '\t') continue;
    const std::string words = squeeze(typed.substr(0, end));
    if (!words.empty() && startsWith(whole, words) && trim(typed.substr(end)) == argument) return true;
  }
  return false;
}

void checkCandidates(std::span<const ScreenEntry> entries, const int* candidates, int count) {
  fuzzCheck(count >= 0 && count <= ScreenCommandCandidates, "the candidates fit their array");
  for (int i = 0; i < count; ++i) {
    fuzzCheck(candidates[i] >= 0 && candidates[i] < static_cast<int>(entries.size()), "a candidate is an entry");
    fuzzCheck(entries[static_cast<std::size_t>(candidates[i])].name != nullptr, "a candidate has a name");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(ScreenCommandLength)) return 0;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string_view typed = line;
  const std::span<const ScreenEntry> entries = registeredScreens();
  const bool blank = squeeze(typed).empty();

  const ScreenCommand command = readScreenCommand(entries, typed);
  fuzzCheck((command.outcome == ScreenCommandOutcome::Nothing) == blank, "blanks alone, and only they, open nothing");
  switch (command.outcome) {
    case ScreenCommandOutcome::Open:
    case ScreenCommandOutcome::Argument: {
      fuzzCheck(command.entry >= 0 && command.entry < static_cast<int>(entries.size()), "the entry is in range");
      const ScreenEntry& entry = entries[static_cast<std::size_t>(command.entry)];
      fuzzCheck(entry.name != nullptr, "an opened entry has a name");
      fuzzCheck(leadingWordsName(typed, entry.name, command.argument), "leading words name it, the rest is argument");
      const bool argumentRefused = !command.argument.empty() && entry.openWith == nullptr;
      fuzzCheck(argumentRefused == (command.outcome == ScreenCommandOutcome::Argument),
                "an argument is refused exactly where the screen reads none");
      break;
    }
    case ScreenCommandOutcome::Several:
      fuzzCheck(command.candidateCount >= 2, "several names are at least two");
      checkCandidates(entries, command.candidates, command.candidateCount);
      break;
    case ScreenCommandOutcome::Unknown:
      fuzzCheck(command.candidateCount >= 1, "an unknown name comes with the nearest");
      checkCandidates(entries, command.candidates, command.candidateCount);
      break;
    case ScreenCommandOutcome::Nothing: break;
  }

  char message[81];
  std::memset(message, 'x', sizeof message);
  describeScreenCommand(entries, command, typed, message, static_cast<int>(sizeof message));
  fuzzCheck(std::memchr(message, '\0', sizeof message) != nullptr, "the message ends within its buffer");

  const NameCompletion completion = completeScreenName(entries, typed);
  checkCandidates(entries, completion.candidates, completion.candidateCount);
  fuzzCheck(std::memchr(completion.text, '\0', sizeof completion.text) != nullptr,
            "the completion ends within its text");
  if (!blank) {
    for (int i = 0; i < completion.candidateCount; ++i)
      fuzzCheck(startsWith(squeeze(entries[static_cast<std::size_t>(completion.candidates[i])].name), squeeze(typed)),
                "every candidate starts with what was typed");
    if (completion.candidateCount > 0)
      fuzzCheck(squeeze(completion.text).size() >= squeeze(typed).size(), "a completion never takes back typing");
  }
  return 0;
}
