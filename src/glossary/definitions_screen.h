// The definitions glossary, opened with d on the table.
#pragma once

// Expects a cleared screen; returns with bold and reverse off and its last
// screen still shown, for the caller to clear.
void showDefinitions();
