// The glossary's menu, computed: its items built from a list of entries,
// their places on pages of two columns, and what a key that ends the
// highlight menu asks of the glossary. Nothing here draws.
//
// A page is two columns of twenty items from row 3: nineteen terms and
// "* Previous Page *" under them on the left, nineteen terms and
// "* Next Page *" on the right. One more "* Previous Page *" follows the
// last term.
#pragma once

#include <span>

#include "ui/menu.h"

inline constexpr int GlossaryItemCapacity = 300;
inline constexpr int GlossaryLabelCapacity = 52;  // 51 characters and the terminator
inline constexpr const char* PreviousPageLabel = "* Previous Page *";
inline constexpr const char* NextPageLabel = "* Next Page *";

enum class GlossaryItemKind { Term, PreviousPage, NextPage };

struct GlossaryItem {
  GlossaryItemKind kind;
  int entry;  // a term's index in the list of entries; -1 otherwise
  char label[GlossaryLabelCapacity];
};

struct GlossaryMenu {
  GlossaryItem items[GlossaryItemCapacity];
  int itemCount;
  bool complete;  // no entry was left out for want of room
};

// A term's label is its entry up to ":=", the blank before it included. An
// entry without ":=" makes no item.
void buildGlossaryMenu(std::span<const char* const> entries, GlossaryMenu& menu);

MenuShape glossaryShape(int itemCount);

// Moves go sideways too and stop quietly at the edges; Return, space and Do
// choose, Help leaves, every other key goes back to the glossary (n and p
// page, and the wheel, towards the user on and away back; the rest leave).
inline constexpr MenuRules GlossaryRules = {.sideways = true,
                                            .bellAtEdge = false,
                                            .enter = MenuVerdict::Choose,
                                            .space = MenuVerdict::Choose,
                                            .doKey = MenuVerdict::Choose,
                                            .help = MenuVerdict::Leave,
                                            .other = MenuVerdict::Pass,
                                            .wheelPasses = true};

enum class GlossaryAction { ShowEntry, NextPage, PreviousPage, Leave };
GlossaryAction glossaryAction(const GlossaryMenu& menu, const MenuOutcome& outcome);

// The first item of the page after `item`'s, or -1 on the last page.
int nextPageItem(const MenuShape& shape, int item);
// The first item of the page before `item`'s; on the first page its first
// item.
int previousPageItem(const MenuShape& shape, int item);
