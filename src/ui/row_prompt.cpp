// Drawing over a row and giving it back.
#include "ui/row_prompt.h"

#include <curses.h>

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

}  // namespace

bool promptOnRow(int row, const char* prompt, char* buffer, int length) {
  const CoveredRow covered(row);
  drawText(row, 0, prompt);
  return readLineUnlessEscaped(buffer, length);
}

void noticeOnRow(int row, const char* notice) {
  const CoveredRow covered(row);
  drawText(row, 0, notice);
  parkCursor();
  wrefresh(stdscr);
  unreadKey(readKey());
}
