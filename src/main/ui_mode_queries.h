// The window framework's questions to the modes, answered from the composition root.
#pragma once

// Registers the hooks through which the windows read the game mode; called at start-up.
void RegisterUIModeQueries();
