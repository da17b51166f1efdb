// The hooks by which lower floors call up into the floors above them, all registered in one place.
#pragma once

// Registers every hook: the first step of the program-wide objects' list, so error boxes, textures
// and the rest reach their owners from the start. The hooks stay for the process's lifetime; what
// they reach is only used while it is built.
void RegisterFloorHooks();
