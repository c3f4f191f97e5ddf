// The ":" line: names read, completed, recalled and asked for.
#include "app/screen_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "answers/answer_matching.h"
#include "calc/unit_lookup.h"
#include "text/characters.h"
#include "ui/row_prompt.h"
#include "ui/terminal.h"

namespace {

// The words of a line: where each starts and ends.
constexpr int MaxWords = ScreenCommandLength;
// A line's words as byte positions into it, each end one past its last byte. A line of
// ScreenCommandLength bytes holds at most 39 words, so the MaxWords cap is reached only by longer
// text.
struct Words {
  std::size_t start[MaxWords];
  std::size_t end[MaxWords];
  int count;
};

// Skips blanks, then takes a run of non-blanks. For example, "  find Fe" gives starts {2, 7}, ends
// {6, 9} and count 2; a blank-only line gives count 0.
Words wordsOf(std::string_view typed) {
  Words words{};
  for (std::size_t i = 0; i < typed.size() && words.count < MaxWords;) {
    while (i < typed.size() && isBlank(typed[i])) ++i;
    if (i == typed.size()) break;
    words.start[words.count] = i;
    while (i < typed.size() && !isBlank(typed[i])) ++i;
    words.end[words.count++] = i;
  }
  return words;
}

// Part of a text; the caller keeps within it (substr would check, and may
// throw, which this program has no runtime for).
std::string_view slice(std::string_view text, std::size_t from, std::size_t length = std::string_view::npos) {
  // Both bounds are clamped, so a start past the end gives an empty view at the end rather than
  // failing.
  if (from > text.size()) from = text.size();
  if (length > text.size() - from) length = text.size() - from;
  return {text.data() + from, length};
}

// Entries without a name (the moves and ":") are never matched, completed or offered as nearest.
bool named(const ScreenEntry& entry) { return entry.name != nullptr; }

void addCandidate(ScreenCommand& command, int entry) {
  // Candidates past ScreenCommandCandidates are dropped without notice.
  if (command.candidateCount < ScreenCommandCandidates) command.candidates[command.candidateCount++] = entry;
}

// The text without its blanks, in lower case, cut at `size` - 1 bytes.
std::string_view squeezed(std::string_view text, char* out, std::size_t size) {
  // `size` must be at least 1, for the terminating NUL. For example, "Nobel prizes" becomes
  // "nobelprizes".
  std::size_t used = 0;
  for (const char c : text)
    if (!isBlank(c) && used + 1 < size) out[used++] = lowerCase(c);
  out[used] = '\0';
  return {out, used};
}

// How far `asked` is from a name: from the whole name, or from as much of
// its start as was typed, whichever is nearer.
int distanceFromName(std::string_view asked, const char* name) {
  char buffer[SpellingCompared + 1];
  // Names are cut to SpellingCompared bytes before they are compared.
  const std::string_view whole = squeezed(name, buffer, sizeof buffer);
  const int fromWhole = spellingDistance(asked, whole);
  // This compares against the name's first asked.size() bytes, so a misspelt start scores as close
  // as a misspelt whole name: "elektro" is 1 from "electro".
  const int fromStart = spellingDistance(asked, slice(whole, 0, asked.size()));
  return fromWhole < fromStart ? fromWhole : fromStart;
}

// The nearest names to the first words of a line that opens nothing.
void addNearestNames(std::span<const ScreenEntry> entries, std::string_view typed, const Words& words,
                     ScreenCommand& command) {
  // At most three names are suggested, even when more are equally near.
  constexpr int Nearest = 3;
  // Entries past the array's size are never considered.
  int distance[ScreenCommandCandidates * 4] = {};
  // The start value is above any distance, so the first named entry always sets `best`.
  int best = 1 << 20;
  const int entryCount = static_cast<int>(entries.size());
  for (int e = 0; e < entryCount && e < static_cast<int>(std::size(distance)); ++e) {
    distance[e] = 1 << 20;
    if (!named(entries[static_cast<std::size_t>(e)])) continue;
    // Each run of leading words is tried (word 1, words 1-2, and so on), and the entry keeps its
    // smallest distance, since the name may be followed by an argument.
    for (int k = 1; k <= words.count; ++k) {
      char buffer[SpellingCompared + 1];
      const std::string_view asked =
          squeezed(slice(typed, words.start[0], words.end[k - 1] - words.start[0]), buffer, sizeof buffer);
      const int d = distanceFromName(asked, entries[static_cast<std::size_t>(e)].name);
      if (d < distance[e]) distance[e] = d;
    }
    if (distance[e] < best) best = distance[e];
  }
  // Only entries exactly at the best distance are added, in registry order. candidateCount is 0 on
  // entry here, because readScreenCommand reaches this point only when no run of words started a
  // name.
  for (int e = 0; e < entryCount && e < static_cast<int>(std::size(distance)) && command.candidateCount < Nearest; ++e)
    if (named(entries[static_cast<std::size_t>(e)]) && distance[e] == best) addCandidate(command, e);
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Appends `text` to `out` (`size` bytes in all) where it fits whole; false
// where it does not.
bool append(char* out, int size, const char* text, int textLength = -1) {
  // `out` must already hold a NUL-terminated string. Text that does not fit whole leaves `out`
  // unchanged: with size 10, 7 bytes used and "abc", 7+3+1 = 11 > 10 gives false.
  const std::size_t used = std::strlen(out);
  const std::size_t length = textLength < 0 ? std::strlen(text) : static_cast<std::size_t>(textLength);
  if (used + length + 1 > static_cast<std::size_t>(size)) return false;
  std::memcpy(out + used, text, length);
  out[used + length] = '\0';
  return true;
}

// What the user typed, quoted: at most a part of a row, cut at a whole
// UTF-8 character.
void appendQuoted(char* out, int size, std::string_view typed) {
  constexpr std::size_t Shown = 24;
  std::size_t length = typed.size() < Shown ? typed.size() : Shown;
  while (length < typed.size() && length > 0 && (static_cast<unsigned char>(typed[length]) & 0xc0) == 0x80) --length;
  append(out, size, "\"");
  append(out, size, typed.data(), static_cast<int>(length));
  // A cut line gets "..." inside its closing quote.
  append(out, size, length < typed.size() ? "...\"" : "\"");
}

// The screen's names, a comma between, as many as fit; "..." for the rest.
void appendNames(char* out, int size, std::span<const ScreenEntry> entries, const int* candidates, int count) {
  for (int i = 0; i < count; ++i) {
    const char* name = entries[static_cast<std::size_t>(candidates[i])].name;
    const std::size_t used = std::strlen(out);
    const bool last = i + 1 == count;
    // Room for the name, its comma, and "..." should the next not fit.
    if (used + std::strlen(name) + (last ? 0 : 2) + 3 + 1 > static_cast<std::size_t>(size)) {
      append(out, size, "...");
      return;
    }
    append(out, size, name);
    if (!last) append(out, size, ", ");
  }
}

// ----- the earlier lines of this run

constexpr int HistoryCapacity = 32;
// At most HistoryCapacity trimmed lines, oldest at index 0, newest at historyCount - 1.
char History[HistoryCapacity][ScreenCommandLength + 1];
int historyCount = 0;
// While a line is asked: the earlier line shown (historyCount: none), and
// what was typed before Up was first pressed.
int recalled = 0;
char draft[ScreenCommandLength + 1];

std::span<const ScreenEntry> asked;  // the entries of the line being asked

bool recall(LineKey key, char* text, int length) {
  if (key == LineKey::Earlier) {
    if (recalled == 0) return false;
    // On the first step back from the line being typed, that text is saved so that stepping
    // forward again brings it back. With historyCount 3, Up moves recalled from 3 to 2 and shows
    // History[2]; Down back to 3 shows the draft.
    if (recalled == historyCount) std::snprintf(draft, sizeof draft, "%s", text);
    --recalled;
  } else {
    if (recalled == historyCount) return false;
    ++recalled;
  }
  const char* line = recalled == historyCount ? draft : History[recalled];
  // `text` holds length + 1 bytes, so a recalled line is cut to fit.
  std::snprintf(text, static_cast<std::size_t>(length) + 1, "%s", line);
  return true;
}

bool complete(char* text, int length) {
  const NameCompletion completion = completeScreenName(asked, text);
  // No name matches: the bell rings and the text stays.
  if (completion.candidateCount == 0) {
    ringBell();
    return false;
  }
  // A single match takes away any listing left by an earlier Tab.
  if (completion.candidateCount == 1) takeListingAway();
  if (completion.candidateCount > 1) {
    // candidateCount never exceeds ScreenCommandCandidates, so this array holds all of them.
    const char* names[ScreenCommandCandidates];
    for (int i = 0; i < completion.candidateCount; ++i)
      names[i] = asked[static_cast<std::size_t>(completion.candidates[i])].name;
    std::sort(names, names + completion.candidateCount, comesBeforeCaseAside);
    listAbovePrompt(names, completion.candidateCount);
  }
  // Returns true only where the text was replaced, so an unchanged line is left as it was.
  if (std::strcmp(completion.text, text) == 0) return false;
  std::snprintf(text, static_cast<std::size_t>(length) + 1, "%s", completion.text);
  return true;
}

// The key callback of promptOnRowWithKeys: Tab completes, Up and Down recall.
bool handleLineKey(LineKey key, char* text, int length) {
  return key == LineKey::Complete ? complete(text, length) : recall(key, text, length);
}

}  // namespace

ScreenCommand readScreenCommand(std::span<const ScreenEntry> entries, std::string_view typed) {
  ScreenCommand command{};
  const Words words = wordsOf(typed);
  if (words.count == 0) {
    command.outcome = ScreenCommandOutcome::Nothing;
    return command;
  }
  const int entryCount = static_cast<int>(entries.size());
  // The longest run of leading words is tried first. For ":find Fe", "find Fe" starts no name,
  // then "find" starts "find an element", leaving "Fe" as the argument.
  for (int k = words.count; k >= 1; --k) {
    const std::string_view name = slice(typed, words.start[0], words.end[k - 1] - words.start[0]);
    int whole = -1;
    for (int e = 0; e < entryCount; ++e) {
      const ScreenEntry& entry = entries[static_cast<std::size_t>(e)];
      if (!named(entry)) continue;
      const NameMatch match = matchName(entry.name, name);
      // A whole match wins over any number of Start matches; where several names match whole, the
      // last one in the registry wins.
      if (match == NameMatch::Whole) whole = e;
      if (match == NameMatch::Start) addCandidate(command, e);
    }
    // Nothing matched these words: one word fewer is tried next, with no candidates carried over.
    if (whole < 0 && command.candidateCount == 0) continue;
    if (whole < 0 && command.candidateCount > 1) {
      command.outcome = ScreenCommandOutcome::Several;
      return command;
    }
    // A unique start, or a whole name, opens. The Start candidates collected beside a whole match
    // are discarded.
    command.entry = whole >= 0 ? whole : command.candidates[0];
    command.candidateCount = 0;
    // Index k is the first word after the name's k words, because indices count from 0.
    command.argument = k < words.count ? trimmed(slice(typed, words.start[k])) : std::string_view();
    const bool takesIt = entries[static_cast<std::size_t>(command.entry)].openWith != nullptr;
    // Text after the name of an entry without openWith is reported as Argument instead of being
    // ignored.
    command.outcome = command.argument.empty() || takesIt ? ScreenCommandOutcome::Open : ScreenCommandOutcome::Argument;
    return command;
  }
  command.outcome = ScreenCommandOutcome::Unknown;
  addNearestNames(entries, typed, words, command);
  return command;
}

NameCompletion completeScreenName(std::span<const ScreenEntry> entries, std::string_view typed) {
  NameCompletion completion{};
  // By default the text stays as typed.
  std::snprintf(completion.text, sizeof completion.text, "%.*s", static_cast<int>(typed.size()), typed.data());
  const bool empty = trimmed(typed).empty();
  const int entryCount = static_cast<int>(entries.size());
  for (int e = 0; e < entryCount; ++e) {
    const ScreenEntry& entry = entries[static_cast<std::size_t>(e)];
    if (!named(entry) || !(empty || matchName(entry.name, typed) != NameMatch::None)) continue;
    if (completion.candidateCount < ScreenCommandCandidates) completion.candidates[completion.candidateCount++] = e;
  }
  // A blank line lists every named entry and leaves the text as it is.
  if (completion.candidateCount == 0 || empty) return completion;
  const ScreenEntry& first = entries[static_cast<std::size_t>(completion.candidates[0])];
  if (completion.candidateCount == 1) {
    // One candidate: its whole name, plus a blank when it takes an argument, so the argument can
    // be typed at once.
    std::snprintf(completion.text, sizeof completion.text, "%s%s", first.name, first.openWith ? " " : "");
    return completion;
  }
  // As much as every candidate's name shares, where that is more than typed.
  std::size_t shared = std::strlen(first.name);
  for (int i = 1; i < completion.candidateCount; ++i) {
    const char* name = entries[static_cast<std::size_t>(completion.candidates[i])].name;
    std::size_t same = 0;
    while (same < shared && name[same] != '\0' && lowerCase(name[same]) == lowerCase(first.name[same])) ++same;
    shared = same;
  }
  char typedSqueezed[ScreenCommandLength + 1];
  char sharedSqueezed[ScreenCommandLength + 1];
  // The lengths are compared without blanks or case, so retyping the same start differently never
  // counts as progress. With candidates "electronegativities" and "element panel" and "el" typed,
  // the shared part is "ele" (3 > 2), so the text becomes "ele".
  if (squeezed(std::string_view(first.name, shared), sharedSqueezed, sizeof sharedSqueezed).size() >
      squeezed(typed, typedSqueezed, sizeof typedSqueezed).size())
    std::snprintf(completion.text, sizeof completion.text, "%.*s", static_cast<int>(shared), first.name);
  return completion;
}

void describeScreenCommand(std::span<const ScreenEntry> entries, const ScreenCommand& command, std::string_view typed,
                           char* out, int size) {
  // Open and Nothing leave `out` empty.
  out[0] = '\0';
  switch (command.outcome) {
    case ScreenCommandOutcome::Open:
    case ScreenCommandOutcome::Nothing: return;
    case ScreenCommandOutcome::Unknown:
      append(out, size, "No screen is named ");
      appendQuoted(out, size, trimmed(typed));
      if (command.candidateCount > 0) append(out, size, "; nearest: ");
      break;
    case ScreenCommandOutcome::Several:
      appendQuoted(out, size, trimmed(typed));
      append(out, size, " starts several names: ");
      break;
    case ScreenCommandOutcome::Argument:
      append(out, size, entries[static_cast<std::size_t>(command.entry)].name);
      // The Argument message returns before any names are appended.
      append(out, size, " takes nothing after its name");
      return;
  }
  // With no candidates this appends nothing, leaving just the Unknown sentence.
  appendNames(out, size, entries, command.candidates, command.candidateCount);
}

void rememberScreenCommand(std::string_view line) {
  line = trimmed(line);
  if (line.empty()) return;
  // A line equal to the newest is not stored twice.
  if (historyCount > 0 && line == History[historyCount - 1]) return;
  if (historyCount == HistoryCapacity) {
    // Moves rows 1 to 31 down one place, dropping the oldest line.
    std::memmove(History[0], History[1], sizeof History - sizeof History[0]);
    --historyCount;
  }
  // A stored line is cut to ScreenCommandLength bytes.
  std::snprintf(History[historyCount++], sizeof History[0], "%.*s", static_cast<int>(line.size()), line.data());
}

ScreenCommand promptForScreen(std::span<const ScreenEntry> entries, char* typed) {
  asked = entries;
  // recalled starts at historyCount (no line recalled), so the first Up saves what has been typed.
  recalled = historyCount;
  draft[0] = '\0';
  // A line given up is emptied, and reading an empty line gives Nothing.
  if (!promptOnRowWithKeys(ScreenCommandRow, ScreenCommandPrompt, typed, ScreenCommandLength, handleLineKey)) {
    typed[0] = '\0';
    return readScreenCommand(entries, "");
  }
  // Every line given is remembered, including one that opens nothing, so it can be recalled and
  // corrected.
  rememberScreenCommand(typed);
  const ScreenCommand command = readScreenCommand(entries, typed);
  if (command.outcome != ScreenCommandOutcome::Open && command.outcome != ScreenCommandOutcome::Nothing) {
    // 79 characters and a NUL.
    char message[80];  // a row, its last column left free
    describeScreenCommand(entries, command, typed, message, sizeof message);
    ringBell();
    noticeOnRow(ScreenCommandRow, message);
  }
  return command;
}
