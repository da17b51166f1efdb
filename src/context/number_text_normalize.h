// The check of a typed number: grouping commas taken out, then digits and blanks only.
#pragma once
#include <string>

// In place: each comma is removed by shifting the rest left and putting a blank in the last place;
// true when the text then holds only the digits 0-9 and blanks.
bool NormalizeNumberText(std::string& text);
