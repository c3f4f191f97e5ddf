// Drawing over a row and giving it back.
#include "ui/row_prompt.h"

#include <curses.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/keys.h"
#include "ui/terminal.h"

namespace {

constexpr int RowWidth = 80;

// What a row showed, and where the screen's cursor and attributes stood,
// before something was drawn over it.
class CoveredRow {
 public:
  explicit CoveredRow(int row) : row_(row) {
    getyx(stdscr, cursorRow_, cursorColumn_);
    wattr_get(stdscr, &attributes_, &pair_, nullptr);
    // Wide cells: a row may hold characters of more than one byte.
    mvwin_wchnstr(stdscr, row_, 0, cells_, RowWidth);
    wattrset(stdscr, A_NORMAL);
    wmove(stdscr, row_, 0);
    wclrtoeol(stdscr);
  }
  ~CoveredRow() {
    mvwadd_wchnstr(stdscr, row_, 0, cells_, RowWidth);  // moves no cursor, so the last column is safe
    wattr_set(stdscr, attributes_, pair_, nullptr);
    wmove(stdscr, cursorRow_, cursorColumn_);
    wrefresh(stdscr);
  }
  CoveredRow(const CoveredRow&) = delete;
  CoveredRow& operator=(const CoveredRow&) = delete;

 private:
  int row_;
  cchar_t cells_[RowWidth + 1] = {};  // with room for the terminator curses adds
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  attr_t attributes_ = 0;
  short pair_ = 0;
};

// The rows a listing covers above the prompt being asked, given back
// together when the prompt ends. Each row is covered once, however often
// the listing is drawn again. All zeros at start, set by the compiler
// (constinit): nothing of its 27 kB is written before a listing is drawn.
struct ListedRows {
  int covered = 0;
  alignas(CoveredRow) unsigned char rows[ListedRowsCapacity][sizeof(CoveredRow)];

  CoveredRow& row(int i) { return *reinterpret_cast<CoveredRow*>(rows[i]); }
};
constinit ListedRows listed{};
// The row of the prompt being asked; -1 when none is.
int listedPromptRow = -1;

// Gives back the listed rows, the nearest to the prompt first, so each
// gets what it showed before the listing.
void giveBackListedRows() {
  while (listed.covered > 0) listed.row(--listed.covered).~CoveredRow();
  listedPromptRow = -1;
}

}  // namespace

bool promptOnRow(int row, const char* prompt, char* buffer, int length) {
  const CoveredRow covered(row);
  drawText(row, 0, prompt);
  return readLineUnlessEscaped(buffer, length);
}

bool promptOnRowWithKeys(int row, const char* prompt, char* buffer, int length, LineKeyHandler handler) {
  bool ended = false;
  {
    const CoveredRow covered(row);
    listedPromptRow = row;
    drawText(row, 0, prompt);
    ended = readLineWithKeys(buffer, length, handler);
    giveBackListedRows();  // before the prompt's row, which was covered first
  }
  return ended;
}

void takeListingAway() {
  int cursorRow = 0;
  int cursorColumn = 0;
  getyx(stdscr, cursorRow, cursorColumn);
  const int promptRow = listedPromptRow;
  giveBackListedRows();
  listedPromptRow = promptRow;
  wmove(stdscr, cursorRow, cursorColumn);
}

void listAbovePrompt(const char* const* words, int count) {
  if (listedPromptRow < 0) return;
  int cursorRow = 0;
  int cursorColumn = 0;
  getyx(stdscr, cursorRow, cursorColumn);
  int width = 0;
  for (int i = 0; i < count; ++i) width = std::max(width, static_cast<int>(std::strlen(words[i])));
  width += 2;
  const int columns = std::max(1, RowWidth / width);
  const int rows = std::min({(count + columns - 1) / columns, ListedRowsCapacity, listedPromptRow});
  // Rows covered before by a longer listing are blank now; a new row is
  // covered, nearest to the prompt first.
  for (int i = 0; i < listed.covered; ++i) {
    wmove(stdscr, listedPromptRow - 1 - i, 0);
    wclrtoeol(stdscr);
  }
  for (; listed.covered < rows; ++listed.covered)
    new (listed.rows[listed.covered]) CoveredRow(listedPromptRow - 1 - listed.covered);
  // Down each column, the first row farthest from the prompt.
  const int firstRow = listedPromptRow - rows;
  for (int i = 0; i < count && i / rows < columns; ++i) drawText(firstRow + i % rows, (i / rows) * width, words[i]);
  wmove(stdscr, cursorRow, cursorColumn);
}

void noticeOnRow(int row, const char* notice) {
  const CoveredRow covered(row);
  drawText(row, 0, notice);
  parkCursor();
  wrefresh(stdscr);
  unreadKey(readKey());
}
