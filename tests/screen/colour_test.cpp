// Colour by category and the mouse, as a person sees and uses them: the
// colours read back through the terminal emulator, the legend, the screen
// without colour (NO_COLOR, --color=never) byte for byte as on a terminal
// without colours, and clicks and the wheel sent as the terminal's SGR 1006
// reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "elements/element_record.h"
#include "screens.h"

namespace {

using namespace keys;

// Where the legend stands: on the element panel's first row, above the name.
constexpr int LegendRowShown = 4, LegendColumnShown = 30;
// The colour key's row, and its text.
constexpr int KeyRowShown = 23;
const std::string KeyShown = " Alkali Alk.earth Trans. Lan. Act. Metal Metalloid Nonmetal Halogen Noble Unkn.";

// A session's options by its arguments and the environment added.
SessionOptions colourSessionOptions(std::vector<std::string> args,
                                    std::vector<std::pair<std::string, std::string>> environment = {}) {
  SessionOptions options;
  options.args = std::move(args);
  options.environment = std::move(environment);
  return options;
}

// ----- colours

// Where each element's symbol stands (row, column), for a few of each
// category; the names as the legend gives them.
struct CategorySample {
  const char* legend;
  std::vector<std::pair<int, int>> symbols;  // (row, column)
  std::string keysFromHydrogen;              // to put the cursor on the first
};

// clang-format off
const CategorySample CategorySamples[] = {
  {"Alkali metal",         {{6, 6}, {8, 6}, {10, 6}},    "j"},      // Li Na K
  {"Alkaline earth metal", {{6, 10}, {8, 10}, {10, 10}}, "jl"},     // Be Mg Ca
  {"Transition metal",     {{10, 34}, {12, 46}, {14, 46}}, "jjjlllllll"},  // Fe Ag Au
  {"Lanthanide",           {{20, 18}, {20, 70}, {14, 14}}, ""},     // Ce Lu La
  {"Actinide",             {{22, 18}, {22, 30}, {16, 14}}, ""},     // Th U Ac
  {"Other metal",          {{8, 54}, {14, 58}},          ""},       // Al Pb
  {"Metalloid",            {{6, 54}, {8, 58}},           ""},       // B Si
  {"Other nonmetal",       {{4, 6}, {6, 58}, {6, 66}, {8, 66}, {10, 66}}, ""},  // H C O S Se
  {"Halogen",              {{6, 70}, {8, 70}, {12, 70}}, ""},       // F Cl I
  {"Noble gas",            {{4, 74}, {6, 74}, {14, 74}}, "l"},      // He Ne Rn
};
// clang-format on

// The contrast of a colour with black and with white, as the WCAG defines
// it from the colour's relative luminance.
double categoryLuminance(const ScreenCell& c) {
  const auto linear = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}
double contrastOnBlack(const ScreenCell& c) { return (categoryLuminance(c) + 0.05) / 0.05; }
double contrastOnWhite(const ScreenCell& c) { return 1.05 / (categoryLuminance(c) + 0.05); }

// A colour as the person sees it: the emulator's red, green and blue, and bold.
std::tuple<int, int, int, bool> seenColour(const ScreenCell& c) { return {c.red, c.green, c.blue, c.bold}; }

// No cell has a colour of its own: the terminal's foreground and background.
testing::AssertionResult noColourAnywhere(const ScreenSession& s) {
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column) {
      const ScreenCell c = s.cell(row, column);
      if (!c.defaultForeground || !c.defaultBackground)
        return testing::AssertionFailure() << "a colour at (" << row << ", " << column << ")\n" << s.screenDump();
    }
  return testing::AssertionSuccess();
}

// The background as the sessions give it: libvterm's own, dark, and
// light as COLORFGBG, the terminal's answer or --background says.
struct BackgroundCase {
  const char* what;
  SessionOptions options;
  bool light;
};

std::vector<BackgroundCase> backgroundCases() {
  SessionOptions answered;
  answered.backgroundColour = "rgb:ffff/ffff/ffff";
  SessionOptions answeredDark = answered;
  answeredDark.backgroundColour = "rgb:0000/0000/0000";
  answeredDark.environment = {{"COLORFGBG", "0;15"}};  // the answer wins
  return {
      {"dark, as libvterm", SessionOptions{}, false},
      {"COLORFGBG=0;15", colourSessionOptions({}, {{"COLORFGBG", "0;15"}}), true},
      {"COLORFGBG=15;0", colourSessionOptions({}, {{"COLORFGBG", "15;0"}}), false},
      {"the terminal answers white", answered, true},
      {"the terminal answers black over COLORFGBG", answeredDark, false},
      {"--background=light", colourSessionOptions({"--background=light"}), true},
      {"--background=dark over COLORFGBG", colourSessionOptions({"--background", "dark"}, {{"COLORFGBG", "0;15"}}),
       false},
      {"QUILLANE_OPTIONS' --background=light", colourSessionOptions({}, {{"QUILLANE_OPTIONS", "--background=light"}}),
       true},
  };
}

TEST(Colour, EachCategoryItsOwnColourReadableOnItsBackground) {
  for (const BackgroundCase& b : backgroundCases()) {
    SCOPED_TRACE(b.what);
    TableSession s(b.options);
    ASSERT_TRUE(s.onTable()) << s.screenDump();
    std::set<std::tuple<int, int, int, bool>> colours;
    for (const CategorySample& sample : CategorySamples) {
      SCOPED_TRACE(sample.legend);
      // Not the selected hydrogen: its cell is in reverse video.
      const ScreenCell first = s.cell(sample.symbols.back().first, sample.symbols.back().second);
      ASSERT_FALSE(first.defaultForeground);
      EXPECT_TRUE(first.defaultBackground);
      EXPECT_FALSE(first.bold);
      const double contrast = b.light ? contrastOnWhite(first) : contrastOnBlack(first);
      EXPECT_GE(contrast, 4.5) << first.red << " " << first.green << " " << first.blue;
      for (const auto& [row, column] : sample.symbols) {
        const ScreenCell c = s.cell(row, column);
        EXPECT_EQ(seenColour(c), seenColour(first)) << row << ", " << column;
        // The number line above the symbol, from one column left of it, in
        // the same colour.
        EXPECT_EQ(seenColour(s.cell(row - 1, column - 1)), seenColour(first)) << row - 1 << ", " << column - 1;
      }
      colours.insert(seenColour(first));
    }
    EXPECT_EQ(colours.size(), std::size(CategorySamples));
    // The labels, the title and the blanks between the cells keep the
    // terminal's colours.
    EXPECT_TRUE(s.cell(0, 17).defaultForeground);
    EXPECT_TRUE(s.cell(2, 6).defaultForeground);
    EXPECT_TRUE(s.cell(4, 2).defaultForeground);
    EXPECT_TRUE(s.cell(17, 5).defaultForeground);
    // The terminal is asked for its background only where no option says it.
    const bool asked = s.received().find("\x1b]11;?") != std::string::npos;
    EXPECT_EQ(asked, std::string(b.what).find("background") == std::string::npos);
  }
}

// The key on the bottom row: each category's short name in the colour of
// its elements, on the table and on the groups screen.
TEST(Colour, TheKeyNamesEveryCategoryInItsColour) {
  TableSession s;
  EXPECT_EQ(s.text(KeyRowShown), padded(KeyShown, 80)) << s.screenDump();
  for (const CategorySample& sample : CategorySamples) {
    SCOPED_TRACE(sample.legend);
    const ScreenCell element = s.cell(sample.symbols.back().first, sample.symbols.back().second);
    // The key's word for the category: the sample's legend shortened.
    const std::string legend = sample.legend;
    std::string word = legend == "Alkaline earth metal" ? "Alk.earth"
                       : legend == "Transition metal"   ? "Trans."
                       : legend == "Lanthanide"         ? "Lan."
                       : legend == "Actinide"           ? "Act."
                       : legend == "Other metal"        ? " Metal "
                       : legend == "Other nonmetal"     ? "Nonmetal"
                       : legend == "Noble gas"          ? "Noble"
                       : legend == "Alkali metal"       ? "Alkali"
                                                        : legend;
    const std::size_t at = KeyShown.find(word) + (word[0] == ' ' ? 1 : 0);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(seenColour(s.cell(KeyRowShown, static_cast<int>(at))), seenColour(element)) << word;
  }
  ASSERT_TRUE(s.press("g"));
  EXPECT_EQ(s.text(KeyRowShown), padded(KeyShown, 80)) << s.screenDump();
  EXPECT_FALSE(s.cell(KeyRowShown, 1).defaultForeground);
}

// TERM=xterm: 8 colours, and every element's symbol readable on the
// background in xterm's own palette, bold drawn bright as xterm draws it.
TEST(Colour, EightColoursReadableOnBlackAndOnWhiteInXtermsPalette) {
  static constexpr int Xterm[16][3] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                                       {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                                       {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                       {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (const auto& [colorFgBg, light] : {std::pair{"15;0", false}, std::pair{"0;15", true}}) {
    SCOPED_TRACE(colorFgBg);
    TableSession s(colourSessionOptions({"--modern"}, {{"TERM", "xterm"}, {"COLORFGBG", colorFgBg}}));
    ASSERT_TRUE(s.onTable()) << s.screenDump();
    s.press("l");  // hydrogen plain
    for (int z = 1; z <= 118; ++z) {
      const ScreenCell c = s.cell(ScreenPosition[z].row, ScreenPosition[z].column);
      ASSERT_FALSE(c.defaultForeground) << z;
      ASSERT_GE(c.foreground, 0) << z;
      ASSERT_LE(c.foreground, 7) << z;
      const int shown = c.foreground + (c.bold ? 8 : 0);
      ScreenCell inXterm = c;
      inXterm.red = Xterm[shown][0];
      inXterm.green = Xterm[shown][1];
      inXterm.blue = Xterm[shown][2];
      if (z == 2) continue;  // helium is selected
      EXPECT_GE(light ? contrastOnWhite(inXterm) : contrastOnBlack(inXterm), 4.5) << ElementTable[z].symbol;
    }
  }
}

// The superheavy elements have a category of their own; meitnerium, the
// last of this table, is still a transition metal.
TEST(Colour, TheLastElementsAndTheCursorInReverseVideo) {
  TableSession s;
  EXPECT_EQ(seenColour(s.cell(16, 38)), seenColour(s.cell(10, 34)));  // Mt as Fe
  // The cursor keeps its reverse video, in its element's colour.
  EXPECT_TRUE(s.reverseRun(3, 5, 3));
  EXPECT_TRUE(s.reverseRun(4, 5, 3));
  EXPECT_EQ(seenColour(s.cell(4, 6)), seenColour(s.cell(6, 58)));  // H as C
  s.press("l");
  EXPECT_TRUE(s.plainRun(4, 5, 3));
  EXPECT_EQ(seenColour(s.cell(4, 6)), seenColour(s.cell(6, 58)));
}

TEST(Colour, TheLegendNamesTheCategoryUnderTheCursorInItsColour) {
  // Lanthanum stands with the lanthanides now, on the table and in the legend.
  {
    TableSession s;
    s.type("/la\r");
    EXPECT_EQ(s.text(LegendRowShown, LegendColumnShown, 20), padded("Lanthanide", 20)) << s.screenDump();
  }
  for (const CategorySample& sample : CategorySamples) {
    if (sample.keysFromHydrogen.empty() && std::string(sample.legend) != "Other nonmetal") continue;
    SCOPED_TRACE(sample.legend);
    TableSession s;
    s.type(sample.keysFromHydrogen);
    const std::string legend = sample.legend;
    EXPECT_EQ(s.text(LegendRowShown, LegendColumnShown, 20), padded(legend, 20)) << s.screenDump();
    const ScreenCell c = s.cell(LegendRowShown, LegendColumnShown);
    EXPECT_FALSE(c.reverse);
    EXPECT_EQ(seenColour(c), seenColour(s.cell(sample.symbols.front().first, sample.symbols.front().second)));
  }
}

// The legend's place is free whatever the switches: with each part of the
// screen off, and all of them, the screen is the one without colour but for
// the key's row, which names the category in words without colour.
TEST(Colour, TheLegendStandsInEveryStateOfTheSwitches) {
  for (const char* switches : {"", "w", "x", "y", "z", "wxyz"}) {
    SCOPED_TRACE(switches);
    TableSession coloured;
    TableSession plain(colourSessionOptions({"--color=never"}));
    coloured.type(std::string("jl") + switches);  // beryllium
    plain.type(std::string("jl") + switches);
    EXPECT_EQ(coloured.text(LegendRowShown, LegendColumnShown, 20), padded("Alkaline earth metal", 20))
        << coloured.screenDump();
    EXPECT_EQ(plain.text(LegendRowShown, LegendColumnShown, 20), padded("Alkaline earth metal", 20));
    EXPECT_EQ(coloured.text(KeyRowShown), padded(KeyShown, 80));
    EXPECT_EQ(plain.text(KeyRowShown), padded(" Category: Alkaline earth metal", 80)) << plain.screenDump();
    for (int row = 0; row < KeyRowShown; ++row)
      EXPECT_EQ(coloured.text(row), plain.text(row)) << "row " << row << "\n" << coloured.screenDump();
  }
}

// The screens over the table take the legend away with the panel.
TEST(Colour, TheGroupsScreenLightsInColourAndNamesACategoryInItsColour) {
  TableSession s;
  ASSERT_TRUE(s.press("g"));
  EXPECT_EQ(s.text(LegendRowShown, LegendColumnShown, 20), std::string(20, ' ')) << s.screenDump();
  // The metals: no category, the name in the terminal's colours.
  EXPECT_EQ(s.text(8, 20, 24), "         Metals         ");
  EXPECT_TRUE(s.reverseRun(8, 20, 24));
  EXPECT_TRUE(s.cell(8, 29).defaultForeground);
  EXPECT_TRUE(s.reverseRun(10, 33, 3));  // iron lit, in reverse video and its colour
  EXPECT_FALSE(s.cell(10, 34).defaultForeground);
  // The halogens, seventh: the name in the halogens' colour.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(s.press("l"));
  EXPECT_EQ(s.text(8, 20, 24), "       Halogens         ") << s.screenDump();
  EXPECT_TRUE(s.reverseRun(8, 20, 24));
  const ScreenCell name = s.cell(8, 27);
  EXPECT_FALSE(name.defaultForeground);
  ASSERT_TRUE(s.press("q"));                               // leaves
  EXPECT_EQ(seenColour(name), seenColour(s.cell(8, 70)));  // as chlorine
}

// ----- without colour: the screen of a terminal without colours

// The keys of a short visit: moves, the switches, the groups, the detail
// and radii pages, a pager, the glossary, the converter, help and "/".
const std::vector<std::string_view> ColourlessVisitKeys = {"l", "j",   "j", "x", "w", "z", "y", "x",   "g", "l",
                                                           "q", Enter, "l", "q", "r", "q", "b", Space, "q", "d",
                                                           "j", Enter, "x", "q", "c", "q", "?", "q",   "/", "fe\r"};

struct NoColourCase {
  const char* what;
  SessionOptions options;
};

std::vector<NoColourCase> noColourCases() {
  return {
      {"NO_COLOR=1", colourSessionOptions({}, {{"NO_COLOR", "1"}})},
      {"--color=never", colourSessionOptions({"--color=never"})},
      {"--color never and NO_COLOR", colourSessionOptions({"--color", "never"}, {{"NO_COLOR", "yes"}})},
      {"a terminal without colours", colourSessionOptions({}, {{"TERM", "vt220"}})},
      {"always, a terminal without colours", colourSessionOptions({"--color=always"}, {{"TERM", "vt220"}})},
  };
}

// What colour or the mouse would add to the bytes: an SGR sequence that sets
// a colour (30 to 49, the original colours 39 and 49 among them), or a mouse
// mode.
bool writesColourOrMouse(const std::string& bytes) {
  if (bytes.find("?1000") != std::string::npos || bytes.find("?1006") != std::string::npos) return true;
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';')) ++end;
    if (end >= bytes.size() || bytes[end] != 'm') continue;
    std::size_t start = at + 2;
    while (start < end) {
      const std::size_t stop = std::min(bytes.find(';', start), end);
      const int parameter = stop > start ? std::stoi(bytes.substr(start, stop - start)) : 0;
      if (parameter >= 30 && parameter <= 49) return true;
      start = stop + 1;
    }
  }
  return false;
}

TEST(NoColour, NoColourNoLegendAndNothingWrittenForThem) {
  for (const NoColourCase& c : noColourCases()) {
    SCOPED_TRACE(c.what);
    TableSession s(c.options);
    ASSERT_TRUE(s.onTable()) << s.screenDump();
    s.type("jl");
    EXPECT_TRUE(noColourAnywhere(s));
    // The category in words, beside the panel and on the key's row.
    EXPECT_EQ(s.text(LegendRowShown, LegendColumnShown, 20), "Alkaline earth metal") << s.screenDump();
    EXPECT_EQ(s.trimmedText(KeyRowShown), " Category: Alkaline earth metal");
    s.type("/se\r");
    EXPECT_EQ(s.trimmedText(KeyRowShown), " Category: Other nonmetal") << s.screenDump();
    s.type("/ac\r");
    EXPECT_EQ(s.trimmedText(KeyRowShown), " Category: Actinide") << s.screenDump();
    for (const std::string_view key : ColourlessVisitKeys) s.press(key);
    EXPECT_TRUE(noColourAnywhere(s));
    EXPECT_FALSE(writesColourOrMouse(s.received()));
  }
}

// Every byte the program writes over the visit of ColourlessVisitKeys, to q.
std::string colourVisitBytes(const SessionOptions& options) {
  TableSession s(options);
  for (const std::string_view key : ColourlessVisitKeys) s.press(key);
  s.press("q");
  s.waitExit();
  return s.received();
}

// The same bytes; or where they part, with a few bytes of each either side,
// escaped, rather than both whole (tens of kilobytes).
testing::AssertionResult sameBytes(const std::string& written, const std::string& expected) {
  const auto parted = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first;
  if (parted == written.end() && written.size() == expected.size()) return testing::AssertionSuccess();
  const std::size_t at = static_cast<std::size_t>(parted - written.begin()), from = at < 60 ? 0 : at - 60;
  return testing::AssertionFailure() << "the bytes part at byte " << at << " of " << written.size() << " (expected "
                                     << expected.size()
                                     << ")\n  written: " << testing::PrintToString(written.substr(from, at - from + 60))
                                     << "\n expected: "
                                     << testing::PrintToString(expected.substr(from, at - from + 60));
}

// The terminal of the sessions, tmux-256color, as a terminal without colour
// support: its description with the colour capabilities taken out, made by
// the test build (terminal_without_colour.sh).
SessionOptions withoutColourSupport(std::vector<std::string> args) {
  return colourSessionOptions(std::move(args),
                              {{"TERM", "tmux-256color"}, {"TERMINFO", QUILLANE_TERMINFO_WITHOUT_COLOUR}});
}

// With colour off, whichever way, the same keys write the bytes they write on
// a terminal that has no colours to give, where asking for colour changes
// nothing: no colour is started or reset, and nothing is drawn for one.
TEST(NoColour, TheSameBytesAsOnATerminalWithoutColours) {
  const std::string without = colourVisitBytes(withoutColourSupport({}));
  EXPECT_FALSE(writesColourOrMouse(without));
  EXPECT_TRUE(sameBytes(colourVisitBytes(withoutColourSupport({"--color=always"})), without));
  EXPECT_TRUE(sameBytes(colourVisitBytes(colourSessionOptions({"--color=never"})), without));
  EXPECT_TRUE(sameBytes(colourVisitBytes(colourSessionOptions({}, {{"NO_COLOR", "1"}})), without));
  EXPECT_TRUE(sameBytes(colourVisitBytes(colourSessionOptions({"--color", "never"}, {{"NO_COLOR", ""}})), without));
  // And colour does change them, so the comparison means something.
  EXPECT_FALSE(sameBytes(colourVisitBytes(SessionOptions{}), without));
}

// always is asked for over NO_COLOR; auto is the default.
TEST(Colour, AlwaysWinsOverNoColorAndAutoIsTheDefault) {
  TableSession always(colourSessionOptions({"--color=always"}, {{"NO_COLOR", "1"}}));
  EXPECT_FALSE(always.cell(10, 34).defaultForeground) << always.screenDump();
  TableSession automatic(colourSessionOptions({"--color=never", "--color", "auto"}));
  EXPECT_FALSE(automatic.cell(10, 34).defaultForeground);
  EXPECT_EQ(seenColour(always.cell(10, 34)), seenColour(automatic.cell(10, 34)));
}

// With 8 colours on black, touching categories still differ: bright hues
// by bold.
TEST(Colour, EightColoursTellNeighbouringCategoriesApartWithBold) {
  TableSession s(colourSessionOptions({}, {{"TERM", "xterm"}}));
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  const auto look = [&s](int row, int column) {
    const ScreenCell c = s.cell(row, column);
    return std::pair{c.foreground, c.bold};
  };
  EXPECT_NE(look(10, 10), look(10, 14));  // Ca, Sc
  EXPECT_NE(look(10, 50), look(10, 54));  // Zn, Ga
  EXPECT_NE(look(10, 62), look(10, 66));  // As, Se
  EXPECT_NE(look(10, 66), look(10, 70));  // Se, Br
  EXPECT_NE(look(10, 70), look(10, 74));  // Br, Kr
  EXPECT_NE(look(14, 10), look(14, 14));  // Ba, La
  EXPECT_EQ(look(14, 14), look(20, 18));  // La as Ce
}

// ----- the mouse

std::string sgrMouseReport(int button, int row, int column, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column + 1) + ";" + std::to_string(row + 1) + final;
}
// A click as the terminal reports it: the press, then the release.
void clickWithMouse(ScreenSession& s, int row, int column) {
  s.press(sgrMouseReport(0, row, column, 'M'));
  s.press(sgrMouseReport(0, row, column, 'm'));
}

TEST(Mouse, AClickOnFeMovesThereAndASecondOpensItsPage) {
  TableSession s(colourSessionOptions({"--mouse"}));
  EXPECT_NE(s.received().find("\x1b[?1000h"), std::string::npos);
  EXPECT_NE(s.received().find("\x1b[?1006h"), std::string::npos);
  clickWithMouse(s, 10, 34);
  EXPECT_EQ(s.text(5, 30, 4), "Iron") << s.screenDump();
  EXPECT_TRUE(s.reverseRun(9, 33, 3));
  EXPECT_TRUE(s.reverseRun(10, 33, 3));
  EXPECT_TRUE(s.plainRun(4, 5, 3));  // hydrogen left
  clickWithMouse(s, 9, 35);          // its number line
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Iron")) << s.screenDump();
  // The page stays under clicks and the wheel; its keys go on as before.
  clickWithMouse(s, 10, 38);
  s.press(sgrMouseReport(65, 10, 38, 'M'));
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Iron")) << s.screenDump();
  s.press("l");
  EXPECT_EQ(s.trimmedText(1), DetailSession::titleFor("Cobalt")) << s.screenDump();
  s.press("q");
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  // Between the cells, and on the labels, a click does nothing.
  clickWithMouse(s, 10, 32);
  clickWithMouse(s, 2, 6);
  EXPECT_EQ(s.text(5, 30, 6), "Cobalt") << s.screenDump();
  EXPECT_EQ(s.bells(), 0);
  s.press("q");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_NE(s.received().rfind("\x1b[?1000l"), std::string::npos);
  EXPECT_GT(s.received().rfind("\x1b[?1006l"), s.received().rfind("\x1b[?1006h"));
}

TEST(Mouse, WithoutTheOptionNothingChanges) {
  TableSession s;
  EXPECT_EQ(s.received().find("?1000"), std::string::npos);
  EXPECT_EQ(s.received().find("?1006"), std::string::npos);
  clickWithMouse(s, 10, 34);
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen") << s.screenDump();
  s.press("l");  // the sequence took no key after it
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
}

TEST(Mouse, TheWheelTurnsThePagesOfAPager) {
  TableSession s(colourSessionOptions({"--mouse"}));
  ASSERT_TRUE(s.press("b"));
  const std::string firstPage = s.text(4);
  ASSERT_EQ(firstPage, placed({{5, "H-H   432.07"}, {25, "H-B   389"}, {45, "H-C   411"}, {65, "H-Si  318"}}));
  ASSERT_TRUE(s.press(sgrMouseReport(65, 10, 10, 'M')));
  EXPECT_EQ(s.text(4), placed({{5, "P-P   201"}, {25, "P-O   335"}, {45, "P=O   544"}, {65, "P=S   335"}}))
      << s.screenDump();
  ASSERT_TRUE(s.press(sgrMouseReport(65, 10, 10, 'M')));  // the last page: the wheel stays
  EXPECT_EQ(s.text(4), placed({{5, "P-P   201"}, {25, "P-O   335"}, {45, "P=O   544"}, {65, "P=S   335"}}));
  clickWithMouse(s, 4, 5);
  EXPECT_EQ(s.text(4, 5, 3), "P-P");
  ASSERT_TRUE(s.press(sgrMouseReport(64, 10, 10, 'M')));
  EXPECT_EQ(s.text(4), firstPage) << s.screenDump();
  s.press("q");
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

// Where `label` stands on the screen, as (row, column); (-1, -1) if nowhere.
std::pair<int, int> placeOfLabel(const ScreenSession& s, const std::string& label) {
  for (int row = 0; row < ScreenRows; ++row) {
    const std::size_t at = s.text(row).find(label);
    if (at != std::string::npos) return {row, static_cast<int>(at)};
  }
  return {-1, -1};
}

// As on the table: a click selects an item, a click on the selected one
// chooses it.
TEST(Mouse, AClickSelectsAnItemOfTheGlossaryAndTheConverterASecondChoosesIt) {
  TableSession s(colourSessionOptions({"--mouse"}));
  ASSERT_TRUE(s.press("d"));
  const auto [row, column] = placeOfLabel(s, "Absolute Zero");
  ASSERT_GE(row, 0) << s.screenDump();
  clickWithMouse(s, row, column + 3);
  EXPECT_TRUE(s.reverseRun(row, column, 13)) << s.screenDump();  // selected, not chosen
  EXPECT_FALSE(s.cell(3, 0).reverse);                            // the first item let go
  clickWithMouse(s, row, column + 3);
  EXPECT_EQ(s.text(4, 0, 16), "Absolute Zero :=") << s.screenDump();
  s.press("x");  // back to the glossary
  s.press("q");  // and out
  ASSERT_TRUE(s.onTable()) << s.screenDump();

  ASSERT_TRUE(s.press("c"));
  const auto [massRow, massColumn] = placeOfLabel(s, "Mass");
  ASSERT_GE(massRow, 0) << s.screenDump();
  clickWithMouse(s, massRow, massColumn);
  EXPECT_TRUE(s.reverseRun(massRow, massColumn, 4)) << s.screenDump();  // selected, not chosen
  EXPECT_NE(s.text(1, 0, 14), "Enter Quantity");
  clickWithMouse(s, massRow, massColumn);
  EXPECT_EQ(s.text(1, 0, 14), "Enter Quantity") << s.screenDump();

  // A unit picked by clicks is the only one lit in its column.
  s.type("5\r");
  const auto [firstRow, firstColumn] = placeOfLabel(s, "kilograms");
  ASSERT_GE(firstRow, 0) << s.screenDump();
  const int secondRow = firstRow + 1;
  ASSERT_EQ(s.text(secondRow, firstColumn, 5), "grams") << s.screenDump();
  clickWithMouse(s, secondRow, firstColumn + 1);
  clickWithMouse(s, secondRow, firstColumn + 1);
  int lit = 0;
  for (int r = 0; r < ScreenRows; ++r) lit += s.cell(r, firstColumn).reverse ? 1 : 0;
  EXPECT_EQ(lit, 1) << s.screenDump();  // the picked source alone
  EXPECT_TRUE(s.cell(secondRow, firstColumn).reverse);
  EXPECT_FALSE(s.cell(firstRow, firstColumn).reverse) << s.screenDump();
}

TEST(Mouse, TheWheelStepsTheGroupsAndAClickStays) {
  TableSession s(colourSessionOptions({"--mouse"}));
  ASSERT_TRUE(s.press("g"));
  EXPECT_EQ(s.text(8, 20, 24), "         Metals         ") << s.screenDump();
  s.press(sgrMouseReport(65, 10, 10, 'M'));
  const std::string second = s.text(8, 20, 24);
  EXPECT_NE(second, "         Metals         ") << s.screenDump();
  clickWithMouse(s, 10, 34);
  EXPECT_EQ(s.text(8, 20, 24), second) << s.screenDump();
  s.press(sgrMouseReport(64, 10, 10, 'M'));
  EXPECT_EQ(s.text(8, 20, 24), "         Metals         ") << s.screenDump();
  s.press(sgrMouseReport(64, 10, 10, 'M'));  // round to the last
  EXPECT_NE(s.text(8, 20, 24), "         Metals         ") << s.screenDump();
  s.press("q");
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(Mouse, TheWheelPagesTheGlossaryAndStopsAtTheHelpsLastPage) {
  TableSession s(colourSessionOptions({"--mouse"}));
  ASSERT_TRUE(s.press("d"));
  ASSERT_GE(placeOfLabel(s, "Absolute Entropy").first, 0) << s.screenDump();
  s.press(sgrMouseReport(65, 10, 10, 'M'));
  EXPECT_LT(placeOfLabel(s, "Absolute Entropy").first, 0) << s.screenDump();
  EXPECT_GE(placeOfLabel(s, "* Previous Page *").first, 0);
  s.press(sgrMouseReport(64, 10, 10, 'M'));
  EXPECT_GE(placeOfLabel(s, "Absolute Entropy").first, 0) << s.screenDump();
  s.press("q");
  ASSERT_TRUE(s.onTable()) << s.screenDump();

  ASSERT_TRUE(s.press("?"));
  const std::string firstPage = s.text(0);
  for (int i = 0; i < 12; ++i) s.press(sgrMouseReport(65, 10, 10, 'M'));
  EXPECT_FALSE(s.onTable()) << s.screenDump();  // the wheel never leaves
  const std::string lastPage = s.screenDump();
  s.press(sgrMouseReport(65, 10, 10, 'M'));
  EXPECT_EQ(s.screenDump(), lastPage);
  clickWithMouse(s, 5, 5);  // a click is a key here: it leaves
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(Mouse, TheWheelAwayGoesBackAPageInTheLicence) {
  TableSession s(colourSessionOptions({"--mouse"}));
  ASSERT_TRUE(s.press("?"));
  ASSERT_TRUE(s.press("C"));
  const std::string first = s.text(2);
  s.press(" ");
  const std::string second = s.text(2);
  ASSERT_NE(first, second) << s.screenDump();
  s.press(" ");
  ASSERT_NE(s.text(2), second) << s.screenDump();
  s.press(sgrMouseReport(64, 10, 10, 'M'));
  EXPECT_EQ(s.text(2), second) << s.screenDump();
  s.press(sgrMouseReport(64, 10, 10, 'M'));
  EXPECT_EQ(s.text(2), first) << s.screenDump();
  s.press(sgrMouseReport(64, 10, 10, 'M'));
  EXPECT_EQ(s.text(2), first) << s.screenDump();
}

// The cursor is hidden on the screens, shown on a typing line, and shown
// again at the way out.
TEST(Cursor, HiddenOnScreensShownOnTypingLinesRestoredAtExit) {
  TableSession s;
  // Where the last of a sequence stands in what was written; -1 for nowhere.
  const auto last = [&s](const char* sequence) {
    const std::size_t at = s.received().rfind(sequence);
    return at == std::string::npos ? -1L : static_cast<long>(at);
  };
  const char *hide = "\x1b[?25l", *show = "\x1b[?25h";
  ASSERT_GE(last(hide), 0);
  EXPECT_GT(last(hide), last(show));
  s.press("/");
  EXPECT_GT(last(show), last(hide)) << "shown on the find line";
  s.press("fe\r");
  EXPECT_GT(last(hide), last(show)) << "hidden again";
  s.press("q");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_GT(last(show), last(hide)) << "shown at exit";
}

}  // namespace
