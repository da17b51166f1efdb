// Wrapping interface texts into lines by byte counts; the pixel wraps are UIWindow's.
#pragma once
#include <string>
#include <vector>

// Appends the lines of text, broken at spaces so that a line holds about maxBytes; a word longer
// than that is cut. A pipe colour code of the text starts every further line.
void WrapText(const char* text, std::vector<std::string>& lines, int maxBytes);
// WrapText that steps over caret colour codes without counting them, gives each item link's name a
// line of its own and, with breakAtReturns, ends lines at carriage returns.
void WrapTextWithItemLinks(const char* text, std::vector<std::string>& lines, int maxBytes,
                           bool breakAtReturns);
// Puts the text's pipe colour code (when it has one) at the head of lines[from + 1 ...]; after a
// caret colour code that starts a line when afterCaretCode.
void PropagatePipeCode(const char* text, std::vector<std::string>& lines, size_t from, bool afterCaretCode);
