// The highlight menu: labels laid out down columns, a current item in bold
// reverse video moved by the arrows and h j k l, chosen or left by the keys
// its rules name. The converter's domain menu and unit lists and the
// glossary are menus of this kind.
//
// The placement and the moves are pure (menuPlace, menuNeighbour,
// stepMenu); runMenu only draws, reads keys and rings the bell.
#pragma once

#include <span>

#include "ui/keys.h"

// Items go down a column, then on to the next column; the columns side by
// side make a page.
struct MenuShape {
  int itemCount;
  int rowsPerColumn;
  int columnsPerPage;
  int firstRow;
  int rowStep;
  int firstColumn;
  int columnStep;
};

struct MenuPlace {
  int row;
  int column;
  friend bool operator==(const MenuPlace&, const MenuPlace&) = default;
};

MenuPlace menuPlace(const MenuShape& shape, int item);
int itemsPerPage(const MenuShape& shape);
int menuPage(const MenuShape& shape, int item);

// The item a move goes to, or -1 when there is none: up and down stay in
// the column, left and right go to the item on the same row of the
// neighbouring column of the same page.
int menuNeighbour(const MenuShape& shape, int item, Direction direction);

// What a key that is no move does to a menu.
enum class MenuVerdict {
  Choose,  // the current item is chosen: the menu returns it
  Leave,   // the menu returns without a choice
  Bell,    // the bell rings and the menu stays
  Pass,    // the menu returns the key to its caller
};

struct MenuRules {
  bool sideways;    // h, l and the side arrows move between columns; otherwise they are other keys
  bool bellAtEdge;  // a move with nowhere to go rings the bell; otherwise it does nothing
  MenuVerdict enter;
  MenuVerdict space;
  MenuVerdict doKey;
  MenuVerdict help;
  MenuVerdict other;         // every other key and unknown sequence
  bool wheelPasses = false;  // the wheel goes to the caller (Pass), which pages; otherwise it is ignored
};

struct Menu {
  MenuShape shape;
  std::span<const char* const> labels;  // one per item
  MenuRules rules;
};

// The item of `page` whose label covers (row, column), or -1.
int menuItemAt(const Menu& menu, int page, int row, int column);

// One key applied to the current item. A click on a label of the page shown
// makes that item the current one, and a click on the current item chooses
// it, whatever Enter does: one rule with the table, where a click selects an
// element and a click on the selected one opens its page. The wheel passes
// to the caller where the rules say so; other mouse reports, and a click
// beside the labels, are ignored.
struct MenuStep {
  enum Kind { Moved, Edge, Verdict, Ignored } kind;
  int item;             // the current item after the key
  MenuVerdict verdict;  // for Verdict
};
MenuStep stepMenu(const Menu& menu, int current, const KeyEvent& key);

// How a menu ended: Choose, Leave or Pass, with the current item then and
// the key that ended it.
struct MenuOutcome {
  MenuVerdict verdict;
  int item;
  KeyEvent key;
};

enum class ItemLook { Plain, Current, Chosen };
// One label at its place: plain, current (bold and reverse) or chosen
// (reverse).
void drawMenuItem(const Menu& menu, int item, ItemLook look);
// Every label of a page, plain.
void drawMenuPage(const Menu& menu, int page);

// Highlights `current` and lets the user move until a key chooses, leaves or
// passes. The labels must be drawn already; the moves stay on the page the
// user is on.
MenuOutcome runMenu(const Menu& menu, int current);
