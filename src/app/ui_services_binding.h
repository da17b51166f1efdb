// Connects the window framework to the shell: mouse, modes and replay.
#pragma once

// Registers the window framework's hooks; called at start-up once the mouse exists.
void RegisterUIServices();
