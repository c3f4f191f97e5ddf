// The table screen's interaction: highlight, panel, switches, moves, keys
// sent the way terminals send them, and every way out of the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_options.h"
#include "screens.h"
#include "support/written.h"

namespace {

using namespace keys;

TEST(MainLoop, StartsOnHydrogenHighlightedWithItsPanel) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(3, 5, 3), "1  ");
  EXPECT_EQ(s.text(4, 5, 3), " H ");
  EXPECT_TRUE(s.reverseRun(3, 5, 3));
  EXPECT_TRUE(s.reverseRun(4, 5, 3));
  EXPECT_FALSE(s.cell(4, 8).reverse);
  EXPECT_TRUE(s.plainRun(4, 73, 3));  // helium is not selected
  EXPECT_EQ(s.text(4, 25, 3), "1  ");
  EXPECT_EQ(s.text(5, 30, 15), "Hydrogen       ");
  EXPECT_EQ(s.text(6, 30, 13), "1.0079       ");
  EXPECT_EQ(s.text(17, 5, 23), "electron configuration:");
  EXPECT_EQ(s.bells(), 0);
}

TEST(MainLoop, MovingReturnsTheOldCellToNormalAndUpdatesThePanel) {
  TableSession s;
  s.press("l");  // helium
  EXPECT_TRUE(s.plainRun(3, 5, 3)) << s.screenDump();
  EXPECT_TRUE(s.plainRun(4, 5, 3));
  EXPECT_EQ(s.text(4, 5, 3), " H ");
  EXPECT_EQ(s.text(3, 5, 3), "1  ");
  EXPECT_EQ(s.text(3, 73, 3), "2  ");
  EXPECT_EQ(s.text(4, 73, 3), " He");
  EXPECT_TRUE(s.reverseRun(3, 73, 3));
  EXPECT_TRUE(s.reverseRun(4, 73, 3));
  EXPECT_EQ(s.text(4, 25, 3), "2  ");
  EXPECT_EQ(s.text(5, 30, 15), "Helium         ");
  EXPECT_EQ(s.text(6, 30, 13), "4.00260      ");
}

TEST(MainLoop, ThreeDigitNumbersFillTheHighlight) {
  TableSession s;
  // Hydrogen to lawrencium's row, then right onto element 104.
  s.type("jjjjjj");  // Li Na K Rb Cs Fr
  s.type("lll");     // Ra, Ac, Th
  EXPECT_EQ(s.text(5, 30, 15), "Thorium        ") << s.screenDump();
  s.press("k");  // up from thorium to cerium
  s.press("k");  // up from cerium to 104
  EXPECT_EQ(s.text(15, 17, 3), "104");
  EXPECT_EQ(s.text(16, 17, 3), " Rf");
  EXPECT_TRUE(s.reverseRun(15, 17, 3));
  EXPECT_EQ(s.text(4, 25, 3), "104");
  EXPECT_EQ(s.text(5, 30, 15), "Rutherfordium  ");
  s.press("l");  // element 105; 104 goes back to normal with a trailing blank
  EXPECT_EQ(s.text(15, 17, 4), "104 ");
  EXPECT_TRUE(s.plainRun(15, 17, 3));
}

TEST(MainLoop, WallsRingTheBellAndStay) {
  TableSession s;
  s.press("h");
  EXPECT_EQ(s.bells(), 1);
  s.press("k");
  EXPECT_EQ(s.bells(), 2);
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
  EXPECT_TRUE(s.reverseRun(4, 5, 3));
}

TEST(MainLoop, LettersOfEitherCaseTheDigitNineAndArrowKeysSentWhole) {
  struct Step {
    const char* keys;
    const char* name;
  };
  // clang-format off
  const Step steps[] = {
      {"l", "Helium"},   {"J", "Neon"},      {"H", "Fluorine"}, {"k", "Helium"},   {"9", "Lithium"},
      {Left, "Helium"},  {Down, "Neon"},     {Up, "Helium"},    {Right, "Lithium"},
      {"L", "Beryllium"}, {"K", "Hydrogen"}, {"h", "Hydrogen"},
  };
  // clang-format on
  TableSession s;
  for (const Step& step : steps) {
    s.press(step.keys);
    EXPECT_EQ(s.text(5, 30, 15).substr(0, std::string(step.name).size()), step.name) << "after " << step.keys;
  }
  EXPECT_EQ(s.bells(), 1);  // h from hydrogen
  // Nothing of a sequence is left on the screen or taken as a key.
  EXPECT_EQ(s.text(23), ColourKeyRow);
}

TEST(MainLoop, OtherEscapeSequencesDoNothing) {
  TableSession s;
  s.press(CtrlRight);  // not a key of this screen
  s.press(F10);        // ESC [ 2 1 ~: the digit 1 names nothing
  s.press(BackTab);
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen") << s.screenDump();
  EXPECT_TRUE(s.onTable());
  // Escape, any key, then C moves right, as the table reads sequences.
  s.press("\x1bxC");
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
}

// A sequence that came whole ends at its final byte: the key typed after it
// is a key of its own, on the table and on a page that follows the cursor.
TEST(MainLoop, ASequenceNeverTakesTheKeyAfterIt) {
  for (const char* sequence : {Insert, F10, "\x1b[2x~", BackTab}) {
    SCOPED_TRACE(sequence + 1);
    TableSession s;
    s.press(sequence);
    s.press("l");
    EXPECT_EQ(s.text(5, 30, 6), "Helium") << s.screenDump();
  }
  // A lone Escape names nothing and takes no key: typed piece by piece, the
  // bytes after it are keys of their own (the l moves, the rest name
  // nothing).
  TableSession s;
  s.type({Escape, "[", "2", "l", "~"});
  EXPECT_EQ(s.text(5, 30, 6), "Helium") << s.screenDump();
  s.press("l");
  EXPECT_EQ(s.text(5, 30, 7), "Lithium");
}

TEST(MainLoop, KeysTypedAheadAreDiscarded) {
  TableSession s;
  s.press("jjjjj");
  EXPECT_EQ(s.text(5, 30, 7), "Lithium") << s.screenDump();
  s.press(std::string(Right) + Right + Right);
  EXPECT_EQ(s.text(5, 30, 9), "Beryllium");
}

TEST(MainLoop, SwitchesRemoveAndRestoreTheirParts) {
  TableSession s;
  const std::string labels = s.text(2);
  const std::string numbers = s.text(9);
  const std::string panel = s.text(5, 25, 20);
  const std::string configuration = s.text(17) + s.text(18);

  s.press("w");
  EXPECT_EQ(s.text(17), BlankRow);
  EXPECT_EQ(s.text(18), BlankRow);
  s.press("x");
  EXPECT_EQ(s.text(9), BlankRow) << s.screenDump();
  EXPECT_EQ(s.text(3, 5, 3), "   ");  // the highlighted cell has no number either
  EXPECT_TRUE(s.reverseRun(3, 5, 3));
  s.press("y");
  // The panel goes; the legend above the name stays whatever the switches.
  EXPECT_EQ(s.text(4, 25, 20), "     Other nonmetal ");
  EXPECT_EQ(s.text(5, 25, 20), std::string(20, ' '));
  EXPECT_EQ(s.text(6, 25, 20), std::string(20, ' '));
  s.press("z");
  EXPECT_EQ(s.text(2), BlankRow);
  for (int row = 4; row <= 22; row += 2) EXPECT_EQ(s.text(row, 2, 1), " ") << row;

  s.type("WXYZ");
  EXPECT_EQ(s.text(2), labels);
  EXPECT_EQ(s.text(9), numbers);
  EXPECT_EQ(s.text(5, 25, 20), panel);
  EXPECT_EQ(s.text(17) + s.text(18), configuration);
}

TEST(MainLoop, CommandLineLettersStartWithPartsOff) {
  SessionOptions options;
  options.args = {"-wxyz"};
  TableSession s(options);
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(1, 22, 33), " Use ? key to obtain key bindings");
  EXPECT_EQ(s.text(2), BlankRow);
  EXPECT_EQ(s.text(3), BlankRow);
  EXPECT_EQ(s.text(4, 2, 1), " ");
  EXPECT_EQ(s.text(5, 25, 20), std::string(20, ' '));
  EXPECT_EQ(s.text(17), BlankRow);
  EXPECT_EQ(s.text(4, 74, 2), "He");
  EXPECT_EQ(s.text(22, 70, 2), "Lr");

  SessionOptions wz;
  wz.args = {"yellow", "-z"};  // y and w from "yellow", z: labels, configuration and panel off
  TableSession t(wz);
  EXPECT_EQ(t.text(2), BlankRow);
  EXPECT_EQ(t.text(17), BlankRow);
  EXPECT_EQ(t.text(5, 30, 8), "        ");
  EXPECT_EQ(t.text(3, 5, 1), "1");  // numbers stay
  t.press("z");
  t.press("y");
  EXPECT_EQ(t.text(2, 6, 1), "I");
  EXPECT_EQ(t.text(5, 30, 8), "Hydrogen");
}

TEST(MainLoop, QuitEndsWithStatusZeroAndRestoresTheTerminal) {
  for (const char* key : {"q", "Q"}) {
    TableSession s;
    s.send(key);
    EXPECT_EQ(s.waitExit(), 0);
    EXPECT_TRUE(s.terminalRestored());
    // Back on the terminal's own screen, which the program never wrote on.
    EXPECT_EQ(s.text(0), BlankRow);
  }
}

TEST(MainLoop, InterruptTerminateAndHangUpRestoreTheTerminal) {
  {
    TableSession s;
    s.send(CtrlC);
    EXPECT_EQ(s.waitExit(), 128 + SIGINT);
    EXPECT_TRUE(s.terminalRestored());
  }
  {
    TableSession s;
    kill(s.pid(), SIGTERM);
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    EXPECT_TRUE(s.terminalRestored());
    EXPECT_EQ(s.text(0), BlankRow);
  }
  {
    TableSession s;
    kill(s.pid(), SIGHUP);
    EXPECT_EQ(s.waitExit(), 128 + SIGHUP);
    EXPECT_TRUE(s.terminalRestored());
  }
}

TEST(MainLoop, ClosedTerminalEndsTheProgram) {
  TableSession s;
  s.hangUp();
  const int status = s.waitExit();
  EXPECT_TRUE(status == 128 + SIGHUP || status == 0) << status;
  EXPECT_EQ(s.termSignal(), 0);
}

TEST(MainLoop, InputAtEndOfFileEndsTheProgram) {
  SessionOptions options;
  options.inputAtEnd = true;
  ScreenSession s(options);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_TRUE(s.terminalRestored());
}

// The refusal fits the narrowest terminal it is written on.
TEST(StartUp, SmallTerminalIsRefusedInOneLine) {
  for (auto [rows, columns] : {std::pair{23, 80}, std::pair{24, 79}, std::pair{20, 70}, std::pair{9, 40}}) {
    SessionOptions options;
    options.rows = rows;
    options.columns = columns;
    ScreenSession s(options);
    EXPECT_EQ(s.waitExit(), 1);
    const std::string message = "quillane: needs a terminal of at least 80x24; this one is " + std::to_string(columns) +
                                "x" + std::to_string(rows);
    EXPECT_EQ(s.errorOutput(), message + "\n");
    EXPECT_LE(message.size(), 79u);
    EXPECT_TRUE(s.terminalRestored());
  }
}

// A terminal that cannot place the cursor, or one the system does not know,
// is refused before anything is drawn.
TEST(StartUp, TerminalsThatCannotPlaceTheCursorAreRefused) {
  struct Case {
    const char* term;
    const char* message;
  };
  const Case cases[] = {
      {"dumb", "quillane: the terminal \"dumb\" cannot place the cursor\n"},
      {"no-such-terminal", "quillane: cannot use the terminal type \"no-such-terminal\"\n"},
  };
  for (const Case& c : cases) {
    SessionOptions options;
    options.environment = {{"TERM", c.term}};
    ScreenSession s(options);
    EXPECT_EQ(s.waitExit(), 1) << c.term;
    EXPECT_EQ(s.errorOutput(), c.message);
    EXPECT_TRUE(s.terminalRestored()) << c.term;
    EXPECT_EQ(s.text(0), BlankRow) << c.term;
  }
}

TEST(StartUp, LargerTerminalDrawsInTheTopLeftCorner) {
  SessionOptions options;
  options.rows = 40;
  options.columns = 120;
  TableSession s(options);
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(4, 74, 2), "He");
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
  s.send("q");
  EXPECT_EQ(s.waitExit(), 0);
}

// The usage is printUsage's text (which the unit tests check), a line a
// row from the top, with the program's own folder as its root.
TEST(StartUp, UsageForAnArgumentWithAnH) {
  SessionOptions options;
  options.args = {"-x", "-h"};
  ScreenSession s(options);
  EXPECT_EQ(s.waitExit(), 1);
  const std::string root = std::filesystem::path(QUILLANE_BINARY).parent_path().string() + "/";
  std::istringstream usage(written([&](FILE* out) { printUsage(out, root.c_str()); }));
  std::vector<std::string> rows;
  for (std::string line; std::getline(usage, line);) rows.push_back(padded(line));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_TRUE(rowsMatch(s, rows));
}

// Started by its bare name, the program finds itself on PATH without a
// shell, a temporary file or a message.
TEST(StartUp, BareNameIsFoundOnTheSearchPath) {
  char home[] = "/tmp/quillane-home-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  const std::filesystem::path binary = std::filesystem::absolute(QUILLANE_BINARY);
  SessionOptions options;
  options.argv0 = binary.filename().string();
  options.args = {"-h"};
  options.environment = {{"PATH", "/nonexistent:" + binary.parent_path().string() + ":/usr/bin"}, {"HOME", home}};
  ScreenSession s(options);
  EXPECT_EQ(s.waitExit(), 1);
  EXPECT_EQ(s.text(7), padded(" program root = " + binary.parent_path().string() + "/"));
  for (int row = 0; row < 24; ++row) EXPECT_EQ(s.text(row).find("temporary"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(home));
  std::filesystem::remove(home);
}

}  // namespace
