// One item of a right-click menu and the opening of the menu window (18) with a window's items.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MenuEntry {
    std::string text;
    int32_t value = 0;  // the action the owning window switches on when the item is picked
};

// Makes the menu window anew with the entries' texts, reporting the pick to ownerId as message 48,
// and puts it at (x + 1, y + 1) kept on the screen. Nothing opens for no entries.
void OpenMenuWindow(const std::vector<MenuEntry>& entries, int ownerId, int x, int y);
