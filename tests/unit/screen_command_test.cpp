// The ":" line against the registry: names read whole or by a unique start,
// case and blanks aside; the words after a name as its argument; the
// nearest names for a typo; Tab's completion.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/screen_command.h"
#include "app/screen_registry.h"

namespace {

std::string nameOf(int entry) { return registeredScreens()[static_cast<std::size_t>(entry)].name; }

std::set<std::string> namesOf(const int* entries, int count) {
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) names.insert(nameOf(entries[i]));
  return names;
}

struct OpenCase {
  const char* typed;
  const char* opens;
  const char* argument;
};

TEST(ScreenCommand, OpensANameOrAUniqueStartCaseAndBlanksAside) {
  const OpenCase cases[] = {
      {"time", "time line", ""},
      {"gl", "glossary", ""},
      {"  TimeLine ", "time line", ""},
      {"time line", "time line", ""},
      {"tim eli", "time line", ""},
      {"groups", "groups", ""},  // whole, though "group labels" starts alike
      {"quit", "quit", ""},
      {"licence", "licence", ""},  // reached from the help screen by a key, here by name
      {"find Fe", "find an element", "Fe"},
      {"find an element  iron ", "find an element", "iron"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const ScreenCommand command = readScreenCommand(registeredScreens(), c.typed);
    ASSERT_EQ(command.outcome, ScreenCommandOutcome::Open);
    EXPECT_EQ(nameOf(command.entry), c.opens);
    EXPECT_EQ(command.argument, c.argument);
  }
}

TEST(ScreenCommand, SeveralUnknownAndUnwantedArguments) {
  const ScreenCommand several = readScreenCommand(registeredScreens(), "electro");
  ASSERT_EQ(several.outcome, ScreenCommandOutcome::Several);
  EXPECT_EQ(namesOf(several.candidates, several.candidateCount),
            (std::set<std::string>{"electronegativities", "electrochemical series", "electron configuration"}));

  const ScreenCommand typo = readScreenCommand(registeredScreens(), "glosary");
  ASSERT_EQ(typo.outcome, ScreenCommandOutcome::Unknown);
  EXPECT_EQ(namesOf(typo.candidates, typo.candidateCount), std::set<std::string>{"glossary"});
  char message[80];
  describeScreenCommand(registeredScreens(), typo, "glosary", message, sizeof message);
  EXPECT_STREQ(message, "No screen is named \"glosary\"; nearest: glossary");

  const ScreenCommand extra = readScreenCommand(registeredScreens(), "quit now");
  ASSERT_EQ(extra.outcome, ScreenCommandOutcome::Argument);
  describeScreenCommand(registeredScreens(), extra, "quit now", message, sizeof message);
  EXPECT_STREQ(message, "quit takes nothing after its name");

  // "f26" starts no name and "f" several: no argument is read off a start
  // that names no one screen.
  EXPECT_EQ(readScreenCommand(registeredScreens(), "f 26").outcome, ScreenCommandOutcome::Several);
  EXPECT_EQ(readScreenCommand(registeredScreens(), "   ").outcome, ScreenCommandOutcome::Nothing);
  // A message never passes a row, whatever was typed.
  const std::string longTyped(200, 'x');
  const ScreenCommand unknown = readScreenCommand(registeredScreens(), longTyped);
  describeScreenCommand(registeredScreens(), unknown, longTyped, message, sizeof message);
  EXPECT_LT(std::string_view(message).size(), 80u);
  describeScreenCommand(registeredScreens(), readScreenCommand(registeredScreens(), "e"), "e", message, sizeof message);
  EXPECT_TRUE(std::string_view(message).ends_with("...")) << message;
}

// Every name, by its own spelling and by each of its starts that no other
// name shares, opens its entry.
TEST(ScreenCommand, EveryNameOpensItselfAndItsUniqueStarts) {
  const auto entries = registeredScreens();
  for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
    if (entries[static_cast<std::size_t>(e)].name == nullptr) continue;
    const std::string name = nameOf(e);
    const ScreenCommand whole = readScreenCommand(entries, name);
    ASSERT_EQ(whole.outcome, ScreenCommandOutcome::Open) << name;
    EXPECT_EQ(whole.entry, e) << name;
    for (std::size_t length = 1; length < name.size(); ++length) {
      const std::string start = name.substr(0, length);
      int sharing = 0;
      for (const ScreenEntry& other : entries)
        if (other.name && std::string_view(other.name).starts_with(start)) ++sharing;
      const ScreenCommand command = readScreenCommand(entries, start);
      if (sharing == 1 && start.back() != ' ') {
        EXPECT_EQ(command.outcome, ScreenCommandOutcome::Open) << start;
        EXPECT_EQ(command.entry, e) << start;
      }
    }
  }
}

TEST(ScreenCommand, TabCompletesAndListsTheCandidates) {
  const auto entries = registeredScreens();
  int named = 0;
  for (const ScreenEntry& entry : entries) named += entry.name != nullptr;
  const NameCompletion all = completeScreenName(entries, "");
  EXPECT_EQ(all.candidateCount, named);
  EXPECT_STREQ(all.text, "");

  const NameCompletion one = completeScreenName(entries, "TIME");
  EXPECT_EQ(one.candidateCount, 1);
  EXPECT_STREQ(one.text, "time line");
  EXPECT_STREQ(completeScreenName(entries, "find").text, "find an element ");  // it takes an element after it

  const NameCompletion shared = completeScreenName(entries, "el");
  EXPECT_STREQ(shared.text, "ele");
  EXPECT_EQ(namesOf(shared.candidates, shared.candidateCount),
            (std::set<std::string>{"electronegativities", "electrochemical series", "electron configuration",
                                   "element panel"}));
  const NameCompletion none = completeScreenName(entries, "xyz");
  EXPECT_EQ(none.candidateCount, 0);
  EXPECT_STREQ(none.text, "xyz");
}

}  // namespace
