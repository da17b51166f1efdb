// The modes by number, for the mode host: they sit above the shell, so the composition root makes them.
#pragma once

class CMode;

// The login mode for 0, the game mode for 1; null for other numbers.
CMode* CreateModeByNumber(int modeNumber);
// Builds the mode host with the factory above: the mode host's row of the static-object list.
void BuildModeHost();
