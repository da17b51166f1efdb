// Tells the client context where the option values held above it live.
#pragma once

// Fills g_clientContext.Owners() with the sound system, the main window, the skin manager,
// the window manager, the camera and the word filter. Start-up calls it before the context loads.
void RegisterClientContextOwners();
