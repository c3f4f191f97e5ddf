// The registry of screens against what a person reads about the keys: the
// help screen's pages, laid out from it, the manual page's keys of the table
// and the README's. A key bound without a word there, or a word about a key
// bound to nothing, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "app/help_pages.h"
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

// "k - action" at column 0 of the key list and, beside it, at column 40,
// "/ - ..." and "? or Help Key ...".
std::set<char> helpScreenKeys() {
  std::set<char> keys;
  const HelpPages& pages = composeHelpPages(registeredScreens());
  for (const char* row : pages.pages[0].rows) {
    const std::string_view line = row;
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
    // A screen without a key is reached by its name on the ":" line.
    EXPECT_FALSE(entry.keys[0] == '\0' && entry.namedKey == KeyKind::Unknown && entry.name == nullptr)
        << "an entry with neither key nor name";
    if (entry.through[0] != '\0') continue;
    for (const char* k = entry.keys; *k != '\0'; ++k) {
      EXPECT_TRUE(seen.insert(*k).second) << *k << " is bound twice";
      EXPECT_EQ(isMoveKey(*k), entry.kind == ScreenKind::Move) << *k;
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

// The check that stops the build where an entry's kind and what it runs
// disagree: it refuses each mismatch.
void showNothing() {}
void showNoElement(int) {}
Pager noPager() { return {}; }
TEST(ScreenRegistry, AKindThatDisagreesWithWhatRunsIsRefused) {
  const ScreenEntry refused[] = {
      {.name = "a", .keys = "a", .kind = ScreenKind::Pager, .show = showNothing},
      {.name = "a", .keys = "a", .kind = ScreenKind::Pager, .show = showNothing, .pager = noPager},
      {.name = "a", .keys = "a", .kind = ScreenKind::Menu},
      {.name = "a", .keys = "a", .kind = ScreenKind::Toggle, .pager = noPager},
      {.name = "a", .keys = "a", .kind = ScreenKind::CursorPage},
      {.name = "a", .keys = "a", .kind = ScreenKind::CursorPage, .show = showNothing, .showElement = showNoElement},
      {.name = "a", .keys = "h", .kind = ScreenKind::Move, .direction = Direction::Left},  // a move has no name
      {.name = nullptr, .keys = "h", .kind = ScreenKind::Move},
      {.name = "a", .keys = "q", .kind = ScreenKind::Quit, .show = showNothing},
  };
  for (const ScreenEntry& entry : refused) EXPECT_FALSE(holdsWhatItsKindRuns(entry)) << &entry - refused;
  for (const ScreenEntry& entry : registeredScreens()) EXPECT_TRUE(holdsWhatItsKindRuns(entry)) << entry.keys;
}

// Every screen has a name for the ":" line, and no two share one; only the
// moves and the ":" line itself have none.
TEST(ScreenRegistry, EveryScreenHasANameOfItsOwn) {
  std::set<std::string, std::less<>> names;
  for (const ScreenEntry& entry : registeredScreens()) {
    if (entry.name == nullptr) {
      EXPECT_TRUE(entry.kind == ScreenKind::Move || std::string_view(entry.keys) == ":") << entry.keys;
      continue;
    }
    std::string squeezed;
    for (const char c : std::string_view(entry.name))
      if (c != ' ') squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(names.insert(squeezed).second) << entry.name << " is named twice (case and blanks aside)";
  }
}

// The first page of help, laid out from the registry, is the classic help
// screen: these lines are the program's own, word for word, with the mouse's
// rule in the blank row under the head.
TEST(HelpPages, TheFirstPageIsTheClassicKeyList) {
  // clang-format off
  const char* const classic[] = {
    "",
    "             The Quillane Periodic Table of the Elements v2.0",
    "          Copyright (C) 2026 The Quillane developers",
    "                          To see copyright press \"C\"",
    "                         Commands:  {key} - {action}",
    "                      ? or Help Key Gives This Help Screen       ",
    "   Mouse (--mouse): a click selects, a click on the selected opens; wheel pages",  // the one rule, added
    "a - Attributes of the Various Metals    n - Nobel Prize Awards for Chemistry",
    "b - Bond Energies of Inorg. Compounds   o - Oxidation Potentials of Elements ",
    "c - Conversion between Unit Quantities  p - Physical Constants of Chemistry",
    "d - Definitions of Chemistry            q - Quit the Program",
    "e - Electronegativity of the Elements   r - Radii, Ionic with Charge States",
    "f - Formula Weight Calculator           s - Solubility Products of Compounds",
    "g - Groups of Elements by Common Name   t - Time Line of Chemical Events",
    "h - Move LEFT or Use Left Arrow         u - Units and Prefixes of Metric System ",
    "i - Ions of the Elements with Names     v - Various Forms of Periodic Tables",
    "j - Move DOWN or Use Down Arrow         w - Orbital Filling on Table  (toggle)",
    "k - Move UP or Use Up Arrow             x - Number the Periodic Table (toggle)",
    "l - Move RIGHT or Use Right Arrow       y - Element Weight on table   (toggle)",
    "m - Minerals of the Earth with Formulas z - Group Labels on Table     (toggle)",
    "/ - Find an Element by its Symbol, Name or Atomic Number",
  };
  // clang-format on
  const HelpPages& pages = composeHelpPages(registeredScreens());
  for (std::size_t row = 0; row < std::size(classic); ++row)
    EXPECT_STREQ(pages.pages[0].rows[row], classic[row]) << "row " << row;
  EXPECT_TRUE(std::string_view(pages.pages[0].rows[21]).starts_with(": - ")) << pages.pages[0].rows[21];
  EXPECT_STREQ(WelcomeLine, "           Welcome to the Quillane Periodic Table of the Elements           ");
}

// The pages after the first list every name once, with its keys, within the
// rows the page gives them; every row of every page fits the screen.
TEST(HelpPages, TheNamesPagesListEveryNameWithItsKeys) {
  const HelpPages& pages = composeHelpPages(registeredScreens());
  ASSERT_GE(pages.count, 2);
  for (const ScreenEntry& entry : registeredScreens()) {
    if (entry.name == nullptr) continue;
    char keys[24];
    describeKeys(entry, keys, sizeof keys);
    int found = 0;
    for (int page = 1; page < pages.count; ++page)
      for (int row = 8; row < 8 + HelpNameRows; ++row)
        for (const std::size_t column : {0u, 40u}) {
          const std::string_view line = pages.pages[page].rows[row];
          if (line.size() > column && line.substr(column).starts_with(std::string(entry.name) + " ") &&
              line.substr(column, 40).find(keys) != std::string_view::npos)
            ++found;
        }
    EXPECT_EQ(found, 1) << entry.name << " (" << keys << ")";
  }
  for (int page = 0; page < pages.count; ++page)
    for (const char* row : pages.pages[page].rows) EXPECT_LE(std::string_view(row).size(), 80u) << row;
}

// The help screen's title shows the version that --version prints.
TEST(ScreenRegistry, HelpTitleShowsTheVersion) {
  const std::string_view title = HelpHead[0];
  EXPECT_TRUE(title.ends_with(std::string(" v") + ProgramVersion)) << title;
}

}  // namespace
