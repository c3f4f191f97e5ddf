// The equation balancer, opened with "=" on the table screen or ":balance"
// on the ":" line, where an equation may follow the name.
#pragma once

#include <string_view>

// An equation typed on its line (an empty line returns at once), then the
// balanced equation with each species' molar mass, and a quantity line for
// the amounts until an empty line.
void showEquationBalancer();
// The same with `equation` as if typed.
void openEquationBalancer(std::string_view equation);
