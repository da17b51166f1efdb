// The records of the item scripts ("item.txt", "eventItem.txt") as the table reader's mode 2 cuts
// them: id, null, identified name, null, identified lines, null, then either the token
// "idenitfied equal unidentified" and a null, or the unidentified name, null, lines, null.
#pragma once
#include <vector>

#include "data/item_desc.h"

// Applies every record to the table: names (blanks for underscores, in place) overwrite, lines
// accumulate. A record cut short by the end of the tokens shows the error box and ends the walk;
// what it had read is dropped.
void ApplyItemScript(const std::vector<char*>& tokens, ItemDescTable& table);
