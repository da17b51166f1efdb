// Everything start-up installs so that the lower floors reach the floors above them.
#pragma once

// Fills every entry the client context reaches above itself (its owners and skill-effect hooks),
// every window port slot and every data source the game mode answers. The process entry calls it
// once the program-wide objects exist and before the client context loads. A port a floor adds is
// registered by one of the calls this makes.
void InstallClientPorts();
