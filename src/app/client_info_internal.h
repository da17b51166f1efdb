// What the two halves of the client-information reader share.
#pragma once
#include <string_view>

// atoi's reading (leading blanks, sign, digits), with values past the int range held at its ends.
int ParseIntText(std::string_view text);
// The connection values back to their start.
void ResetConnectionInfo();
