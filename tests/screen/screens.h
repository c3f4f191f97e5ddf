// One session per screen: it opens that screen the way a person does and
// offers the checks the screen's tests share. The checks that compare whole
// screens return an AssertionResult that names every row that differs.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_registry.h"
#include "harness.h"
#include "help/help_screen.h"
#include "help/licence_text.h"

// For the screens opened from the table: an open key that leaves the session
// on the table, for a check there before the test opens the screen itself.
inline constexpr const char* StayOnTable = "";

// Whole rows from row 0 down; the failure names every row that differs.
inline testing::AssertionResult rowsMatch(const ScreenSession& s, const std::vector<std::string>& expected) {
  std::ostringstream differences;
  for (std::size_t row = 0; row < expected.size(); ++row) {
    const std::string shown = s.text(static_cast<int>(row));
    if (shown != expected[row])
      differences << "row " << row << ": expected \"" << expected[row] << "\"\n"
                  << "        shown \"" << shown << "\"\n";
  }
  if (differences.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences.str() << s.screenDump();
}

// ----- the element detail page and the ionic radii

// The element detail page, opened with `openKey` after the cursor moved
// from hydrogen by `keysFromHydrogen`, typed one key at a time.
struct DetailSession : TableSession {
  explicit DetailSession(std::string_view keysFromHydrogen = "", std::string_view openKey = keys::Enter) {
    type(keysFromHydrogen);
    if (!openKey.empty()) press(openKey);
  }
  // Row 1, the element's name: title() as shown, titleFor(name) as it must be.
  std::string title() const { return trimmedText(1); }
  static std::string titleFor(std::string_view name) { return std::string(32, ' ').append(name); }
};

// The ionic radii screen, opened like the detail page.
struct RadiiSession : TableSession {
  explicit RadiiSession(std::string_view keysFromHydrogen = "", std::string_view openKey = "r") {
    type(keysFromHydrogen);
    if (!openKey.empty()) press(openKey);
  }
  static inline const std::string Title = std::string(20, ' ') + "Effective Ionic Radii of the Elements";  // row 1
  static inline const std::string Citation =
      std::string(13, ' ') + "R. D. Shannon, Acta Cryst. A32, page 751 (1976)";  // row 2
  // Rows 5 and 6, over the radii: the two columns of Shannon's table.
  static inline const std::string HeadingAbove =
      "                                                Crystal         Effective";
  static inline const std::string Heading =
      "          Ionic state    Coordination Number    radius          ionic radius";
  // Row 4, the element's name: as shown, and as it must be.
  std::string nameRow() const { return trimmedText(4); }
  static std::string nameRowFor(std::string_view name) { return std::string(30, ' ').append(name); }
  // The column headings stand over a list of radii.
  bool hasRadii() const { return trimmedText(5) == HeadingAbove && trimmedText(6) == Heading; }
};

// ----- the help screen and the licence viewer

// The help screen, the welcome screen at start, and the licence viewer that
// C opens from it.
struct HelpSession : TableSession {
  enum class Start { Welcome, Table };

  // Idle on the welcome screen, or past it on the table.
  explicit HelpSession(Start start = Start::Welcome, const SessionOptions& options = {})
      : TableSession(AtWelcome{}, options) {
    ready_ = waitIdle();
    if (start == Start::Table && !onTable()) ready_ = press(keys::Space) && ready_;
  }
  // Every step of the start went idle.
  bool ready() const { return ready_; }

  // The help screen's first page as the registry of screens says it must
  // be: the head, then every key with its line, the letters a row each in
  // two columns in the order of the alphabet (the first half on the left,
  // from column 0, the rest from column 40), the other keys below them, and
  // the welcome line on row 22.
  static std::vector<std::string> helpRows() {
    std::vector<std::string> rows(ScreenRows);
    for (int line = 0; line < 5; ++line) rows[static_cast<std::size_t>(1 + line)] = trimmed(HelpHead[line]);
    rows[6] = trimmed(HelpMouseLine);
    std::map<char, std::string> letters;
    std::vector<std::string> others;
    for (const ScreenEntry& entry : registeredScreens()) {
      // A screen without a key is on the pages of names only.
      if (entry.help == nullptr || entry.through[0] != '\0' || entry.keys[0] == '\0') continue;
      const std::string line = std::string(1, entry.keys[0]) + " - " + entry.help;
      if (entry.keys[0] >= 'a' && entry.keys[0] <= 'z')
        letters[entry.keys[0]] = line;
      else
        others.push_back(line);
    }
    const std::size_t half = (letters.size() + 1) / 2;
    std::size_t i = 0;
    for (const auto& [key, line] : letters) {
      std::string& row = rows[7 + (i < half ? i : i - half)];
      row = i < half ? line : padded(row, 40) + line;
      ++i;
    }
    for (std::size_t j = 0; j < others.size(); ++j) rows[7 + half + j] = others[j];
    rows[WelcomeRow] = trimmed(WelcomeLine);
    return rows;
  }

  // The licence viewer pages the program's own licence lines (LicenceText),
  // 21 a page on rows 2 to 22; the pages before the last are full.
  static constexpr int LicencePageLines = 21;
  static int licenceFullPages() { return (LicenceLineCount - 1) / LicencePageLines; }

  // Every row of the help screen, and its welcome line, blanks included, in
  // reverse video; nothing else.
  testing::AssertionResult showsHelpScreen() const {
    std::vector<std::string> rows;
    for (const std::string& row : helpRows()) rows.push_back(padded(trimmed(row)));
    if (testing::AssertionResult result = rowsMatch(*this, rows); !result) return result;
    for (int column = 0; column < ScreenColumns; ++column) {
      if (cell(22, column).reverse != (column < 76))
        return testing::AssertionFailure()
               << "row 22, column " << column << ": reverse is " << cell(22, column).reverse;
      if (cell(1, column).reverse) return testing::AssertionFailure() << "row 1, column " << column << " is reverse";
    }
    return testing::AssertionSuccess();
  }

  // Rows 2 on hold `count` licence lines from line `first`; every other row
  // is blank.
  testing::AssertionResult showsLicencePage(int first, int count) const {
    if (first < 0 || first + count > LicenceLineCount)
      return testing::AssertionFailure() << "lines " << first << " to " << first + count << " of " << LicenceLineCount;
    std::vector<std::string> rows;
    for (int row = 0; row < ScreenRows; ++row) {
      const bool shown = row >= 2 && row < 2 + count;
      rows.push_back(padded(shown ? LicenceText[first + row - 2] : ""));
    }
    return rowsMatch(*this, rows);
  }

  // The program runs on, on the table with hydrogen selected as at start.
  testing::AssertionResult onTableAtHydrogen() {
    if (!onTable()) return testing::AssertionFailure() << "not on the table\n" << screenDump();
    if (!running()) return testing::AssertionFailure() << "the program ended";
    if (!cell(4, 6).reverse) return testing::AssertionFailure() << "hydrogen is not highlighted\n" << screenDump();
    if (text(5, 30, 8) != "Hydrogen")
      return testing::AssertionFailure() << "the panel shows \"" << text(5, 30, 8) << "\"\n" << screenDump();
    return testing::AssertionSuccess();
  }

 private:
  bool ready_ = false;
};

// ----- the calculators

// The formula weight calculator: the rules and the input line, then the
// result screen.
struct FormulaSession : TableSession {
  explicit FormulaSession(std::string_view openKey = "f") {
    if (!openKey.empty()) press(openKey);
  }
  static constexpr const char* ResultPrompt = "Press Any Key to Return to the Periodic Table";
  bool onRules() const { return text(1, 0, 24) == "Rules for Formula Input:"; }
};

// The equation balancer: the equation line, the balanced equation with the
// table of species, and the quantity line.
struct BalanceSession : TableSession {
  explicit BalanceSession(std::string_view openKey = "=") {
    if (!openKey.empty()) press(openKey);
  }
  bool onEquationLine() const { return text(0, 1, 17) == "Equation Balancer" && text(1, 1, 9) == "Equation:"; }
};

// The unit converter: the domain menu, the quantity, the two unit lists and
// the result line.
struct ConverterSession : TableSession {
  explicit ConverterSession(std::string_view openKey = "c") {
    if (!openKey.empty()) press(openKey);
  }
  static constexpr const char* ResultHint =
      "Press Return to Exit. Use Up and Down and Return to Select new conversion.";
  bool onMenu() const { return text(0, 27, 26) == "Choose A Conversion Domain"; }
  bool onQuantity() const { return text(1, 0, 14) == "Enter Quantity"; }
  // Highlighted as the menu's and the lists' current entry; or neither bold
  // nor reverse.
  bool current(int row, int column) const { return cell(row, column).bold && cell(row, column).reverse; }
  bool plain(int row, int column) const { return !cell(row, column).bold && !cell(row, column).reverse; }
  // The result line from (5, 5) on; and with the part that wrapped into row 6.
  std::string result() const { return text(5, 5, 75); }
  std::string resultRows() const { return text(5, 5, 75) + text(6); }
  // `count` times j, then Return, one key at a time (typed-ahead keys are
  // dropped).
  void pick(int count) {
    for (int i = 0; i < count; ++i) press("j");
    press(keys::Enter);
  }
  // Menu entry `downs` below Distance, a quantity, and the two units by
  // their places in the list.
  void convert(int downs, std::string_view quantity, int source, int target) {
    pick(downs);
    press(std::string(quantity) + keys::Enter);
    pick(source);
    pick(target);
  }
};

// ----- the definitions glossary

// The glossary: the pages of its term menu and a term's entry.
struct GlossarySession : TableSession {
  explicit GlossarySession(std::string_view openKey = "d") {
    if (!openKey.empty()) press(openKey);
  }
  static constexpr std::string_view Title =
      "Definitions Menu of the Quillane Periodic Table of the Elements";  // at (1, 6)
  static constexpr std::string_view Hint =
      " Use Carriage Return or Space Bar to read the defintion, other keys to return";  // at (23, 0), reverse
  static constexpr std::string_view ReturnPrompt = "Press any other key to return to the Definitions";  // at (18, 10)

  // The rows of a menu page: the title, the labels of the left and the right
  // column from row 3, and the hint.
  static std::vector<std::string> pageRows(const std::vector<std::string_view>& left,
                                           const std::vector<std::string_view>& right) {
    std::vector<std::string> rows(ScreenRows, BlankRow);
    rows[1] = placed({{6, Title}});
    for (std::size_t i = 0; i < left.size(); ++i) rows[3 + i] = placed({{0, left[i]}});
    for (std::size_t i = 0; i < right.size(); ++i) rows[3 + i].replace(40, right[i].size(), right[i]);
    rows[23] = padded(Hint);
    return rows;
  }

  bool onMenu() const {
    return text(1, 6, static_cast<int>(Title.size())) == Title && trimmedText(23) == Hint &&
           reverseRun(23, 0, static_cast<int>(Hint.size()));
  }
  bool onEntry() const { return text(18, 10, static_cast<int>(ReturnPrompt.size())) == ReturnPrompt; }
  // The label at a place of the menu.
  std::string label(int row, int column) const { return trimmedText(row, column, 40); }

  // The item at (row, column) is the current one, and the only one: its
  // label, and after a term's label the blank that ends it, are bold and
  // reverse; no other cell is bold, and none but the hint's is reverse.
  testing::AssertionResult current(int row, int column) const {
    const std::string shown = label(row, column);
    const bool pageItem = shown == "* Previous Page *" || shown == "* Next Page *";
    const int end = column + static_cast<int>(shown.size()) + (pageItem ? 0 : 1);
    for (int r = 0; r < ScreenRows; ++r) {
      for (int c = 0; c < ScreenColumns; ++c) {
        const bool inItem = r == row && c >= column && c < end;
        const bool inHint = r == 23 && c < static_cast<int>(Hint.size());
        const ScreenCell look = cell(r, c);
        if (look.bold != inItem || look.reverse != (inItem || inHint))
          return testing::AssertionFailure()
                 << "row " << r << ", column " << c << ": bold " << look.bold << ", reverse " << look.reverse << "\n"
                 << screenDump();
      }
    }
    return testing::AssertionSuccess();
  }
};

// ----- the reference screens

// A reference screen, opened from the table by its key (either case).
struct ReferenceSession : TableSession {
  explicit ReferenceSession(std::string_view openKey) {
    if (!openKey.empty()) press(openKey);
  }
  static constexpr std::string_view Prompt = "Use \"r\" or \"R\" to read the Reference(s)";
  static constexpr int PromptRow = 22, PromptColumn = 20;
  // The prompt at (22, 20), in reverse video, and nothing else on its row.
  bool prompting() const {
    return text(PromptRow) == placed({{PromptColumn, Prompt}}) &&
           reverseRun(PromptRow, PromptColumn, static_cast<int>(Prompt.size()));
  }
  // The title word of a references screen at (0, 35).
  std::string referencesTitle() const { return trimmedText(0, 35); }
};

// ----- the plot of a property against atomic number

// The plot screen, opened on the ":" line with a property from the table,
// hydrogen selected.
struct PlotSession : TableSession {
  explicit PlotSession(std::string_view property, const SessionOptions& options = {}) : TableSession(options) {
    press(":");
    type(std::string("plot ").append(property));
    press(keys::Enter);
  }
  // Rows 0 down, blanks at their ends aside, against the rows the plot's
  // layout computes.
  testing::AssertionResult plotRowsMatch(const std::vector<std::string>& rows) const {
    std::ostringstream differences;
    for (std::size_t row = 0; row < rows.size(); ++row)
      if (trimmedText(static_cast<int>(row)) != rows[row])
        differences << "row " << row << ": expected \"" << rows[row] << "\"\n"
                    << "        shown \"" << trimmedText(static_cast<int>(row)) << "\"\n";
    if (differences.str().empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differences.str() << screenDump();
  }
};
