// Living in a real window: resizing on every screen (larger, too small and
// back), suspending and resuming, SIGQUIT, and escape sequences consumed
// exactly on the table and on the detail page.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "keys.h"
#include "screens.h"
#include "support/screen_cells.h"

namespace {

using namespace keys;

testing::AssertionResult sameScreen(const std::vector<ScreenCell>& before, const ScreenSession& s) {
  const std::vector<ScreenCell> now = shown(s);
  for (std::size_t i = 0; i < now.size(); ++i) {
    const ScreenCell& a = before[i];
    const ScreenCell& b = now[i];
    if (!sameLook(a, b))
      return testing::AssertionFailure() << "row " << i / ScreenColumns << ", column " << i % ScreenColumns
                                         << ": was \"" << a.text << "\", is \"" << b.text << "\"\n"
                                         << s.screenDump();
  }
  return testing::AssertionSuccess();
}

// A screen reached by typing `keys` from the table, and a key that shows its
// state was kept: the row and text it shows after that key.
struct ScreenCase {
  const char* screen;
  std::vector<std::string> keys;
  std::string next;
  int row;
  int column;
  std::string expected;
};

const ScreenCase ResizeCases[] = {
    {"table on iron", {"j", "j", "j", "l", "l", "l", "l", "l", "l", "l"}, "l", 5, 30, "Cobalt"},
    {"detail page of iron", {"j", "j", "j", "l", "l", "l", "l", "l", "l", "l", Enter}, "l", 1, 32, "Cobalt"},
    {"ionic radii of sodium", {"j", "j", "r"}, "k", 4, 30, "Lithium"},
    {"help screen", {"?"}, "C", 2, 0, "GNU GENERAL PUBLIC LICENSE"},
    {"first licence page", {"?", "C"}, Enter, 2, 0, "**************************"},
    {"a half-typed formula", {"f", "C", "u", "S"}, "O4\r", 1, 20, "CuSO"},
    {"the converter's menu on Force", {"c", "l"}, "j", 5, 42, "Pressure"},
    {"a half-typed quantity", {"c", "\r", "1", "2"}, ".5\r", 1, 15, "12.5"},
    {"the second unit list", {"c", "\r", "5\r", "j", "\r", "j"}, "\r", 5, 5, "5 kilometers"},
    {"the glossary's second page on Buffer", {"d", "n", "j"}, "\r", 4, 0, "Buffer := "},
    {"a glossary entry", {"d", "j", "\r"}, "k", 4, 0, "Absolute Uncertainty    "},
    {"second page of electronegativities", {"e", " "}, " ", 4, 2, "Rb"},
    {"the non-metals lit on the table", {"g", "l"}, "l", 8, 20, "Semi-conducting elements"},
};

// The screen and its state survive a larger window, a window too small to
// draw in (a notice, keys wait) and the way back.
TEST(Resize, EveryScreenComesBackWholeWithItsState) {
  for (const ScreenCase& c : ResizeCases) {
    SCOPED_TRACE(c.screen);
    TableSession s;
    for (const std::string& key : c.keys) ASSERT_TRUE(s.press(key)) << key;
    const std::vector<ScreenCell> before = shown(s);

    ASSERT_TRUE(s.resize(30, 100));
    EXPECT_TRUE(sameScreen(before, s)) << "larger";

    ASSERT_TRUE(s.resize(20, 70));
    const std::string notice = "Quillane needs 80x24; this window is 70x20";
    EXPECT_EQ(s.text(10, (70 - static_cast<int>(notice.size())) / 2, static_cast<int>(notice.size())), notice)
        << s.screenDump();
    s.press("j");  // waits: keys do nothing while the window is too small
    s.press(Space);
    EXPECT_TRUE(s.running());

    ASSERT_TRUE(s.resize(24, 80));
    EXPECT_TRUE(sameScreen(before, s)) << "back to 80x24";
    EXPECT_EQ(s.bells(), 0);

    s.press(c.next);
    EXPECT_EQ(s.text(c.row, c.column, static_cast<int>(c.expected.size())), c.expected) << s.screenDump();
  }
}

TEST(Resize, QStillQuitsWhileTheWindowIsTooSmall) {
  TableSession s;
  ASSERT_TRUE(s.resize(10, 40));
  s.send("q");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_TRUE(s.terminalRestored());
}

// Ctrl-Z gives the terminal back as it was; fg brings the screen back, also
// in the middle of a typed line.
TEST(Suspend, CtrlZRestoresTheTerminalAndResumingRedraws) {
  const ScreenCase cases[] = {
      {"table on lithium", {"j"}, "l", 5, 30, "Beryllium"},
      {"a half-typed formula", {"f", "H", "2"}, "O\r", 3, 45, "Formula Weight:  18.0152 a.m.u."},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.screen);
    SessionOptions options;
    options.asJob = true;
    TableSession s(options);
    for (const std::string& key : c.keys) ASSERT_TRUE(s.press(key)) << key;
    const std::vector<ScreenCell> before = shown(s);

    s.send("\x1a");  // Ctrl-Z
    ASSERT_TRUE(s.waitStopped());
    EXPECT_TRUE(s.terminalRestored());

    s.foreground();  // fg
    ASSERT_TRUE(s.waitRedraw());
    EXPECT_TRUE(sameScreen(before, s));
    s.press(c.next);
    EXPECT_EQ(s.text(c.row, c.column, static_cast<int>(c.expected.size())), c.expected) << s.screenDump();
  }
}

// Continued in the background (bg), the program draws nothing and stops
// again until it has the terminal back; fg then shows the screen as it was.
TEST(Suspend, InTheBackgroundNothingIsDrawnUntilFg) {
  SessionOptions options;
  options.asJob = true;
  TableSession s(options);
  ASSERT_TRUE(s.press("j"));
  const std::vector<ScreenCell> before = shown(s);
  s.send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(s.waitStopped());
  const long written = s.bytesReceived();

  s.continueInBackground();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(s.waitStopped());
  EXPECT_EQ(s.bytesReceived(), written) << "drawn from the background";
  EXPECT_TRUE(s.terminalRestored());

  s.foreground();
  ASSERT_TRUE(s.waitRedraw());
  EXPECT_TRUE(sameScreen(before, s));
  s.press("l");
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Beryllium") << s.screenDump();
}

// kill %1 on a stopped program: SIGTERM, then SIGCONT with the terminal
// still the shell's. The program ends at once, the terminal as the stop
// left it (restored), without drawing.
TEST(Suspend, KillOfAStoppedJobEndsIt) {
  const char* const screens[] = {"", "f"};  // the table; a typed line
  for (const char* keys : screens) {
    SCOPED_TRACE(keys);
    SessionOptions options;
    options.asJob = true;
    TableSession s(options);
    ASSERT_TRUE(s.type(keys));
    s.send("\x1a");  // Ctrl-Z
    ASSERT_TRUE(s.waitStopped());
    const long written = s.bytesReceived();
    s.killJob();
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    EXPECT_EQ(s.termSignal(), 0);
    EXPECT_TRUE(s.terminalRestored());
    EXPECT_EQ(s.bytesReceived(), written) << "drawn from the background";
  }
}

TEST(Signals, QuitSignalRestoresTheTerminal) {
  TableSession s;
  s.send("\x1c");  // Ctrl-\ .
  EXPECT_EQ(s.waitExit(), 128 + SIGQUIT);
  EXPECT_TRUE(s.terminalRestored());
  EXPECT_EQ(s.text(0), BlankRow);
  EXPECT_EQ(s.termSignal(), 0);
}

// Drawing into a pipe is refused at start, before the terminal is touched.
TEST(Signals, OutputThatIsNoTerminalIsRefused) {
  SessionOptions options;
  options.outputToPipe = true;
  ScreenSession s(options);
  EXPECT_EQ(s.waitExit(), 1);
  EXPECT_EQ(s.errorOutput(), "quillane: standard output is not a terminal\n");
  EXPECT_EQ(s.termSignal(), 0);
  EXPECT_TRUE(s.terminalRestored());
}

// Ctrl-S is no flow control here: the screen goes on changing, and a signal
// still ends the program at once.
TEST(Signals, CtrlSHoldsNothing) {
  TableSession s;
  s.press("\x13");
  s.press("l");
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Helium") << s.screenDump();
  s.send("\x13");
  kill(s.pid(), SIGTERM);
  EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
  EXPECT_TRUE(s.terminalRestored());
}

// A signal that comes with a resize, at a prompt, still ends the program.
TEST(Signals, ASignalWithAResizeIsNeverLost) {
  for (int round = 0; round < 5; ++round) {
    ConverterSession s;
    s.press("\r");  // the quantity prompt
    ASSERT_TRUE(s.onQuantity()) << s.screenDump();
    kill(s.pid(), SIGTERM);
    s.resize(30, 100);
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM) << "round " << round;
    EXPECT_TRUE(s.terminalRestored());
  }
}

// ----- escape sequences

// The keys terminals send, each consumed whole: what follows is a key of its
// own. On the table they move or do nothing; on the detail page the arrows
// move and every other key leaves.
struct SequenceCase {
  const char* key;
  const char* sequence;
  int tableMove;  // columns the cursor moves right from carbon's neighbour boron: 0 or 1
  bool detailLeaves;
};

// clang-format off
const SequenceCase SequenceCases[] = {
  {"Right",              "\x1b[C",    1, false},
  {"Right (application)","\x1bOC",    1, false},
  {"Insert",             "\x1b[2~",   0, true},
  {"Delete",             "\x1b[3~",   0, true},
  {"Home (vt220)",       "\x1b[1~",   0, true},
  {"End (vt220)",        "\x1b[4~",   0, true},
  {"Home (xterm)",       "\x1b[H",    0, true},
  {"End (xterm)",        "\x1b[F",    0, true},
  {"Home (application)", "\x1bOH",    0, true},
  {"Page Up",            "\x1b[5~",   0, true},
  {"Page Down",          "\x1b[6~",   0, true},
  {"F1 (xterm)",         "\x1bOP",    0, true},
  {"F4 (xterm)",         "\x1bOS",    0, true},
  {"F1 (vt220)",         "\x1b[11~",  0, true},
  {"F1 (linux)",         "\x1b[[A",   0, true},
  {"F5 (linux)",         "\x1b[[E",   0, true},
  {"F5",                 "\x1b[15~",  0, true},
  {"F8",                 "\x1b[19~",  0, true},
  {"F9",                 "\x1b[20~",  0, true},
  {"F10",                "\x1b[21~",  0, true},
  {"F11",                "\x1b[23~",  0, true},
  {"F12",                "\x1b[24~",  0, true},
  {"Shift-F5",           "\x1b[15;2~",0, true},
  {"Ctrl-Right",         "\x1b[1;5C", 0, true},
  {"Shift-Tab",          "\x1b[Z",    0, true},
};
// clang-format on

TEST(EscapeSequences, OnTheTableEachIsConsumedWhole) {
  for (const SequenceCase& c : SequenceCases) {
    SCOPED_TRACE(c.key);
    TableSession s;
    s.type("jl");  // lithium, beryllium
    s.press("l");  // boron
    s.press(c.sequence);
    EXPECT_TRUE(s.onTable());
    EXPECT_EQ(s.trimmedText(5, 30, 15), c.tableMove ? "Carbon" : "Boron") << s.screenDump();
    s.press("l");  // the next key is a key of its own
    EXPECT_EQ(s.trimmedText(5, 30, 15), c.tableMove ? "Nitrogen" : "Carbon") << s.screenDump();
    EXPECT_EQ(s.bells(), 0);
  }
}

// An arrow whose bytes come apart, as over a slow link, is still the arrow,
// and the key after it is not lost.
TEST(EscapeSequences, AnArrowSplitByADelayStaysWhole) {
  TableSession s;
  s.send(Escape);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  s.press("[C");
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Helium") << s.screenDump();
  s.press("l");
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Lithium") << s.screenDump();
}

// Escape pressed on its own leaves the detail page at once, and what is
// typed after it counts on the table.
TEST(EscapeSequences, ALoneEscapeTakesNoKeyAfterIt) {
  DetailSession s;
  s.press(Escape);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  s.press("l");
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Helium") << s.screenDump();
}

TEST(EscapeSequences, OnTheDetailPageEachIsConsumedWhole) {
  for (const SequenceCase& c : SequenceCases) {
    SCOPED_TRACE(c.key);
    DetailSession s("jll");  // boron's page
    s.press(c.sequence);
    if (c.detailLeaves) {
      EXPECT_TRUE(s.onTable()) << s.screenDump();
      s.press("l");  // on the table, from boron
      EXPECT_EQ(s.trimmedText(5, 30, 15), "Carbon") << s.screenDump();
    } else {
      EXPECT_EQ(s.title(), DetailSession::titleFor("Carbon"));
      s.press("l");
      EXPECT_EQ(s.title(), DetailSession::titleFor("Nitrogen"));
    }
  }
}

}  // namespace

// ----- typing a line

// The calculators' input line: the erase key takes back a character (a
// UTF-8 one whole), Ctrl-U the line, an arrow types nothing, and the signal
// keys act as everywhere else.
TEST(LineInput, EraseKillArrowsAndSignalKeys) {
  {
    FormulaSession s;
    s.type({"N", "a", "C", "x", "\x7f", "l", "\xC2\xB7", "\x7f", "\x7f", "l", Left, Up, "\r"});
    EXPECT_EQ(s.text(1, 20, 4), "NaCl") << s.screenDump();
    EXPECT_EQ(s.trimmedText(1, 20), "NaCl");
  }
  {
    FormulaSession s;
    s.type({"X", "y", "z", "\x15", "H", "e", "\r"});
    EXPECT_EQ(s.trimmedText(1, 20), "He") << s.screenDump();
  }
  {
    FormulaSession s;
    s.type({"C", "u"});
    s.send(CtrlC);
    EXPECT_EQ(s.waitExit(), 128 + SIGINT);
    EXPECT_TRUE(s.terminalRestored());
  }
  {
    ConverterSession s;
    s.type({"\r", "1"});
    s.send("\x1c");  // Ctrl-\ .
    EXPECT_EQ(s.waitExit(), 128 + SIGQUIT);
    EXPECT_TRUE(s.terminalRestored());
  }
}

// A character that takes no column, such as a combining mark typed on its
// own, types nothing: it would stand in another cell on the terminal than on
// the screen the program keeps, and a resize would move it. Characters
// around it, and wide ones, are typed as ever.
TEST(LineInput, ACharacterOfNoWidthTypesNothing) {
  {
    FormulaSession s;
    s.type({"N", "a", "\xcc\x81", "C", "l", "\r"});
    EXPECT_EQ(s.trimmedText(1, 20), "NaCl") << s.screenDump();
  }
  for (const std::vector<std::string_view>& keys : std::vector<std::vector<std::string_view>>{
           {"H", " ", "\xcc", "\x90"}, {"H", "\xe2\x82\x82", "\xcc\x90", "O"}, {"\xe4\xb8\xad", "\xcd\x8f"}}) {
    FormulaSession s;
    for (std::string_view key : keys) ASSERT_TRUE(s.press(key));
    const std::vector<ScreenCell> before = shown(s);
    ASSERT_TRUE(s.resize(30, 100));
    ASSERT_TRUE(s.resize(24, 80));
    EXPECT_TRUE(sameScreen(before, s));
  }
}
