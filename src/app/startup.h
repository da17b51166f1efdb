// Process start-up and shutdown.
#pragma once
#include <string>

// Brings the client up, runs the modes until quit, takes it down; the process exit code.
int WinMain(const std::string& commandLine);
