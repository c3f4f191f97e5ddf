// The elements known by a year, from the years of discovery.
#pragma once

// True when element z had been discovered by the end of `year`; an element
// known since antiquity is known in every year.
bool knownBy(int z, int year);

// How many elements of the table shown were known by the end of `year`.
int countKnownBy(int year);

// A year as typed: a whole number, perhaps negative (before the common
// era); false for anything else.
bool readYear(const char* typed, int& year);
