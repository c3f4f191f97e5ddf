// The maps of the table: a property's steps (":trend", and its key), the
// states of matter at a temperature (":states") and the elements known by
// a year (":discovery"). Each draws the table in its own looks with its key
// on row 23, and leaves the screen to the registry, which draws the table
// again.
#pragma once

#include <string_view>

// The map of the property shown last (electronegativity at first). The
// cursor moves as on the table and stays where it is left; Tab or ] and [
// step the property; Enter leaves it for the detail page of the selected
// element; any other key leaves.
void showTrendMap();
// The map of the property `name` names; a name that names none says so on
// row 23 and opens the map shown last.
void showTrendMapOf(std::string_view name);

// The states at 25 C, or at the temperature typed after the name; + and -
// change it by 100 K, < and > by 10 K, t asks for one; any other key leaves.
void showStates();
void showStatesAt(std::string_view temperature);

// The elements known by 1869, or by the year typed after the name; + and -
// change it by 10 years, < and > by 1, t asks for one; any other key leaves.
void showDiscovery();
void showDiscoveryIn(std::string_view year);
