// The registry of screens against what a person reads about the keys: the
// help screen's key list, the manual page's keys of the table and the
// README's. A key
// bound without a word there, or a word about a key bound to nothing, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "app/screen_registry.h"
#include "help/help_screen.h"
#include "platform/version.h"
#include "ui/keys.h"

namespace {

namespace fs = std::filesystem;

// The printable keys that open something on the table, space aside (the
// help screen does not list it).
std::set<char> boundTableKeys() {
  std::set<char> keys;
  for (const ScreenEntry& entry : registeredScreens())
    if (entry.through[0] == '\0')
      for (const char* k = entry.keys; *k != '\0'; ++k)
        if (*k != ' ') keys.insert(*k);
  return keys;
}

bool isMoveKey(char key) { return directionOf({KeyKind::Char, key}) != Direction::None; }

// "k - action" at column 0 of the key list and, beside it, at column 40, "/ - ..." and
// "? or Help Key ...".
std::set<char> helpScreenKeys() {
  std::set<char> keys;
  for (const std::string_view line : helpLines()) {
    const auto entryAt = [&line](std::size_t column) {
      return line.size() > column + 3 && line.substr(column + 1, 3) == " - ";
    };
    if (entryAt(0)) keys.insert(line[0]);
    if (entryAt(0) && entryAt(40)) keys.insert(line[40]);
    if (line.find("? or Help Key") != std::string_view::npos) keys.insert('?');
  }
  return keys;
}

TEST(ScreenRegistry, EveryBoundKeyIsOnTheHelpScreenAndEveryListedKeyIsBound) {
  const std::set<char> bound = boundTableKeys();
  const std::set<char> listed = helpScreenKeys();
  for (const char key : bound) EXPECT_TRUE(listed.contains(key)) << "the help screen does not list " << key;
  for (const char key : listed)
    EXPECT_TRUE(bound.contains(key) || isMoveKey(key)) << "the help screen lists " << key << ", bound to nothing";
}

// The manual page's "The table" part of KEYS: the words set in bold.
std::string manualTableKeys() {
  std::ifstream in(fs::path(__FILE__).parent_path() / ".." / ".." / "docs" / "quillane.1");
  std::string part;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(".SS")) inside = line == ".SS The table";
    if (inside && (line.starts_with(".B ") || line.starts_with(".BR "))) part += line + "\n";
  }
  return part;
}

// ".B q", ".BR a \", \" b" and the like name the key as a word of its own.
bool manualNames(const std::string& part, std::string_view word) {
  for (std::size_t at = part.find(word); at != std::string::npos; at = part.find(word, at + 1)) {
    const char before = at == 0 ? '\n' : part[at - 1];
    const char after = at + word.size() < part.size() ? part[at + word.size()] : '\n';
    if ((before == ' ' || before == '"') && (after == ' ' || after == '"' || after == '\n')) return true;
  }
  return false;
}

TEST(ScreenRegistry, EveryBoundKeyIsInTheManualPage) {
  const std::string part = manualTableKeys();
  ASSERT_FALSE(part.empty()) << "no KEYS part for the table in docs/quillane.1";
  for (const ScreenEntry& entry : registeredScreens()) {
    if (entry.through[0] != '\0') continue;
    for (const char* k = entry.keys; *k != '\0'; ++k)
      EXPECT_TRUE(manualNames(part, *k == ' ' ? "space" : std::string(1, *k))) << entry.name << ": " << *k;
    if (entry.namedKey == KeyKind::Enter) {
      EXPECT_TRUE(manualNames(part, "Enter")) << entry.name;
    }
    if (entry.namedKey == KeyKind::Help) {
      EXPECT_NE(part.find("the Help key"), std::string::npos) << entry.name;
    }
  }
  // The Do key is named in the text of the reference pages' entry.
  for (const char key : {'h', 'j', 'k', 'l'}) EXPECT_TRUE(manualNames(part, std::string(1, key))) << key;
}

// The README's table of the keys on the table: the first cell of each row,
// split at its commas ("a, b, e", "Enter, space").
std::set<std::string> readmeTableKeys() {
  std::ifstream in(fs::path(__FILE__).parent_path() / ".." / ".." / "README.md");
  std::set<std::string> keys;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inside = line == "## Keys on the table";
    if (!inside || !line.starts_with("| ")) continue;
    const std::string cell = line.substr(2, line.find(" |", 2) - 2);
    for (std::size_t start = 0; start < cell.size();) {
      const std::size_t end = std::min(cell.find(", ", start), cell.size());
      keys.insert(cell.substr(start, end - start));
      start = end + 2;
    }
  }
  return keys;
}

TEST(ScreenRegistry, EveryBoundKeyIsInTheReadme) {
  const std::set<std::string> keys = readmeTableKeys();
  ASSERT_FALSE(keys.empty()) << "no keys table in README.md";
  for (const ScreenEntry& entry : registeredScreens()) {
    if (entry.through[0] != '\0') continue;
    for (const char* k = entry.keys; *k != '\0'; ++k)
      EXPECT_TRUE(keys.contains(*k == ' ' ? "space" : std::string(1, *k))) << entry.name << ": " << *k;
    if (entry.namedKey == KeyKind::Enter) {
      EXPECT_TRUE(keys.contains("Enter")) << entry.name;
    }
  }
}

// The table's keys each open one thing; a screen reached through another
// is never opened from the table.
TEST(ScreenRegistry, EachTableKeyOpensOneEntry) {
  std::set<char> seen;
  for (const ScreenEntry& entry : registeredScreens()) {
    EXPECT_FALSE(entry.keys[0] == '\0' && entry.namedKey == KeyKind::Unknown) << entry.name << " has no key";
    if (entry.through[0] != '\0') continue;
    for (const char* k = entry.keys; *k != '\0'; ++k) {
      EXPECT_TRUE(seen.insert(*k).second) << *k << " is bound twice";
      EXPECT_FALSE(isMoveKey(*k)) << *k << " moves the cursor";
      const ScreenEntry* opened = screenForTableKey({*k == ' ' ? KeyKind::Space : KeyKind::Char, *k});
      EXPECT_EQ(opened, &entry) << *k;
      if (*k >= 'a' && *k <= 'z') {
        EXPECT_EQ(screenForTableKey({KeyKind::Char, *k - 'a' + 'A'}), &entry) << *k;
      }
    }
  }
  EXPECT_EQ(screenForTableKey({KeyKind::Help, 0})->name, std::string_view("help"));
  EXPECT_EQ(screenForTableKey({KeyKind::Do, 0})->name, std::string_view("ions"));
  EXPECT_EQ(screenForTableKey({KeyKind::Enter, 13})->name, std::string_view("detail page"));
  EXPECT_EQ(screenForTableKey({KeyKind::Char, 'C'})->name, std::string_view("unit converter"));
  EXPECT_EQ(screenForTableKey({KeyKind::Unknown, 0}), nullptr);
  EXPECT_EQ(screenForTableKey({KeyKind::Char, '1'}), nullptr);
}

// Each kind of screen has what the main loop calls for it.
TEST(ScreenRegistry, EveryEntryHasWhatItsKindRuns) {
  for (const ScreenEntry& entry : registeredScreens()) {
    SCOPED_TRACE(entry.name);
    switch (entry.kind) {
      case ScreenKind::Pager: EXPECT_NE(entry.pager, nullptr); break;
      case ScreenKind::CursorPage: EXPECT_NE(entry.showElement == nullptr, entry.show == nullptr); break;
      case ScreenKind::Menu:
      case ScreenKind::OneShot:
      case ScreenKind::Toggle: EXPECT_NE(entry.show, nullptr); break;
      case ScreenKind::Quit: EXPECT_TRUE(entry.show == nullptr && entry.pager == nullptr); break;
    }
  }
}

// The help screen's title shows the version that --version prints.
TEST(ScreenRegistry, HelpTitleShowsTheVersion) {
  const std::string_view title = helpLines()[0];
  EXPECT_TRUE(title.ends_with(std::string(" v") + ProgramVersion)) << title;
}

}  // namespace
