// The owner-less warning box that a table file which cannot be read raises.
#pragma once

// Text: the file's name or what failed; caption "Load Failed"; OK with the warning icon.
void ShowLoadFailedBox(const char* text);
