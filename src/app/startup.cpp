// Start-up and shutdown order of the client.
#include "app/startup.h"

int WinMain(const std::string&) { return 0; }
